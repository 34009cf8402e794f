// What the other pages read of the symbology page and of the options page: each of the two derives
// from its interface here, which the pages find on that page of the main window
// (ui::acces::page_existante); nullptr when there is no window or no such page. Main thread only.
#pragma once

#include <QString>

#include <string>

namespace pages::liaisons {

// The symbology page.
class page_codage {
 public:
  // The text of its name field: the symbology it shows.
  virtual QString nom_codage_affiche() const = 0;
  // The content text of the row it shows, with the system's line ends.
  virtual QString texte_contenu() const = 0;

 protected:
  ~page_codage() = default;
};
page_codage* page_codage_existante();

// The options page.
class page_options {
 public:
  // The summary of the objective in the variant of the typed line ends.
  virtual QString mention_objectif_saisie() const = 0;
  // The tag of the chosen line-end row (codes 8 and 9): empty, U+0000, CR LF, LF or CR.
  virtual QString tag_fins_ligne() const = 0;
  virtual bool reserves_coche() const = 0;
  virtual bool controle_coche() const = 0;
  // The PZN row's tag, "7" or "8", and the row of the ISBN header menu.
  virtual std::u32string tag_pzn() const = 0;
  virtual int indice_isbn() const = 0;

 protected:
  ~page_options() = default;
};
page_options* page_options_existante();

}  // namespace pages::liaisons
