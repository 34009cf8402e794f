// What the hosts ask of one page in particular, beyond the protocol of classe_page that every page
// follows: the page that takes part derives from the interface too, and the hosts find it on that
// page of the declaration (w_main::interface_page, acces::page_existante). A page without the
// interface is not asked, which gives what the comment of each operation says.
#pragma once

#include <cstdint>

namespace ui {

// The symbology page: validates the symbology shown and makes it the current one; false (after
// its own message unless `silencieux`) when it cannot be. Not asked: true.
class interface_codage {
 public:
  virtual bool teste_valide_saisie(bool silencieux) = 0;

 protected:
  ~interface_codage() = default;
};

// The options page: true while its label "no transcription option" is shown. Not asked: false.
class interface_options {
 public:
  virtual bool label_sans_detail_visible() const = 0;

 protected:
  ~interface_options() = default;
};

// The welcome page: the stage it shows when it is shown, and the display of a stage.
class interface_accueil {
 public:
  virtual std::int64_t stade_initial() const = 0;
  virtual void definit_stade_initial(std::int64_t stade) = 0;
  virtual void affiche_stade_accueil(std::int64_t stade) = 0;

 protected:
  ~interface_accueil() = default;
};

// The version page: fetches the announced version, then says whether the user is to be told of
// a newer one. Not asked: not told.
class interface_version {
 public:
  virtual void acquiert_version_web() = 0;
  virtual bool prevenir_version_web() const = 0;

 protected:
  ~interface_version() = default;
};

// The client-programming page: runs an instruction file the user picks.
class interface_programmeur {
 public:
  virtual void executer_fichier_instructions() = 0;

 protected:
  ~interface_programmeur() = default;
};

}  // namespace ui
