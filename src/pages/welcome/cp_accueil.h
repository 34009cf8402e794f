// The welcome page (page 13): the program greets the user after the splash, offers the choice
// between the self-training mode and the expert mode, shows what version 5 changed to users who
// update, and carries the box that stops the page from opening at start-up (mirrored by the
// self-training window's box; this page's copy is the one kept in the preferences).
//
// Four stages: 0 welcome and choice, 1 news of version 5, 2 self-training chosen, 3 expert chosen.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <cstdint>
#include <optional>

#include "settings/declaration_pages.h"
#include "ui/controls/cadre_focus.h"
#include "ui/controls/label_centre.h"
#include "ui/controls/label_lien.h"
#include "ui/main/classe_page.h"
#include "ui/main/interfaces_pages.h"

namespace pages::accueil {

// What a stage shows: its title (and whether the title takes several lines), its message, the
// message label's height above its base height, and which controls are shown.
struct stade_accueil {
  QString titre;
  bool multiligne = false;
  QString message;
  int supplement_hauteur = 0;
  bool boutons_choix = false;  // "Mode d'autoformation" and "Mode expert"
  bool bouton_ok = false;
  bool lien_version_5 = false;
  // The two font links: shown and enabled (true), hidden and disabled (false), left as they
  // are (empty).
  std::optional<bool> liens_polices;
};
// The stage's content; an unknown stage shows stage 0.
stade_accueil contenu_stade_accueil(std::int64_t stade);
// The self-training message of the page step.
QString message_formation_accueil();

class cp_accueil : public ui::classe_page, public ui::interface_accueil {
  Q_OBJECT
 public:
  explicit cp_accueil(QWidget* parent = nullptr);

  // ui::classe_page
  std::int64_t stade_initial() const override { return stade_initial_; }
  void definit_stade_initial(std::int64_t stade) override { stade_initial_ = stade; }
  void affiche_stade_accueil(std::int64_t stade) override;
  void maj_depuis(parametres::motif_maj origine) override;
  void import_export_parametres(const QString& contexte, parametres::sens_echange sens) override;

  // The self-training window is about to be hidden: on this page, the expert stage.
  void transfert_en_cacher_w_formation();
  std::int64_t stade_reel() const { return stade_reel_; }

  // Handlers (public so that tests reach them as the controls do).
  void bt_formation_Action();
  void bt_expert_Action();
  void bt_ok_Action();
  void lien_version_5_Action();
  void lien_polices_Action(ui::numero_page page);
  void cb_ne_pas_afficher_au_demarrage_Action();

  QPushButton* bt_ok() const { return bt_ok_; }
  QPushButton* bt_expert() const { return bt_expert_; }
  QPushButton* bt_formation() const { return bt_formation_; }
  QCheckBox* cb_ne_pas_afficher_au_demarrage() const { return cb_ne_pas_afficher_au_demarrage_; }
  ui::label_centre* label_message() const { return label_message_; }
  ui::label_lien* lien_version_5() const { return lien_version_5_; }
  ui::label_lien* lien_polices_auto() const { return lien_polices_auto_; }
  ui::label_lien* lien_polices_manu() const { return lien_polices_manu_; }
  QLabel* label_titre() const { return label_titre_; }
  ui::cadre_focus* marque_focus() const { return cadre_focus_; }

  // The pause after "Mode expert" (100 ms); tests shorten it.
  int pause_expert_ms = 100;

 protected:
  void init_formation_page(QString& message, QString& url) override;
  void ouverture() override;
  void showEvent(QShowEvent* event) override;

 private:
  QPushButton* bt_ok_ = nullptr;
  QPushButton* bt_expert_ = nullptr;
  QPushButton* bt_formation_ = nullptr;
  QCheckBox* cb_ne_pas_afficher_au_demarrage_ = nullptr;
  ui::label_centre* label_message_ = nullptr;
  ui::label_lien* lien_version_5_ = nullptr;
  QLabel* canvas_logo_ = nullptr;
  ui::label_lien* lien_polices_auto_ = nullptr;
  ui::label_lien* lien_polices_manu_ = nullptr;
  QLabel* label_titre_ = nullptr;
  ui::cadre_focus* cadre_focus_ = nullptr;

  // Gives the focus to the stage's first button when the page is on screen.
  void focus_du_stade();

  std::int64_t stade_initial_ = 0;
  std::int64_t stade_reel_ = 0;
  int hauteur_initiale_label_message_ = 230;
  // Re-entry guard of the stage display: a stage asked for while one is being shown is shown
  // right after it.
  bool dans_affichage_ = false;
  std::optional<std::int64_t> stade_en_attente_;
};

}  // namespace pages::accueil
