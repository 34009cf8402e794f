// The automatic font page, tab 8 of the main window: what the program does with the current
// barcode font at launch, when the current font changes during work, and at close. The page
// keeps the choices (checked against the install mode by pages_polices_logique.h) and carries out
// the close choice itself; the launch and work-time choices are carried out by the entry
// functions below, which the launch and the pages that change the current font call.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>

#include "dimensioning/services_polices.h"
#include "fonts/pages/pages_polices_logique.h"
#include "fonts/polices_fonctions.h"
#include "platform/port.h"
#include "settings/stade_lancement.h"
#include "ui/controls/label_lien.h"
#include "ui/main/classe_page.h"

namespace fonts::pages {

// What the page needs of the rest of the interface, through its port (platform/port.h): the
// single barcode page registers itself for its lifetime. Unregistered: no current font, the
// launch not ended, nothing shown.
class liaison_polices_auto {
 public:
  virtual ~liaison_polices_auto() = default;
  // The current barcode font (the single barcode page's font name field).
  virtual QString police_courante() const { return {}; }
  // The pieces of the description: the symbology's name, the nominal size, the legend row.
  virtual QString nom_codage() const { return {}; }
  virtual std::int64_t corps_nominal() const { return 0; }
  virtual QString ligne_legende() const { return {}; }
  // The launch stage (the page shows only once the full interface has started).
  virtual bibliotheque::stade_de_lancement stade_lancement() const {
    return bibliotheque::stade_de_lancement::aucun;
  }
  // Shows the output window in a size mode, hides both output windows.
  virtual void montre_w_sortie(std::int64_t) {}
  virtual void cache_w_sortie() {}
  // The explanation of the current font, for the "Plus d'information" note (not shown while
  // nothing is registered).
  virtual QString explique_police_courante() const { return {}; }
};
platform::port<liaison_polices_auto>& port_liaison_polices_auto();

class csp_polices_auto : public ui::classe_page {
  Q_OBJECT
 public:
  explicit csp_polices_auto(QWidget* parent = nullptr);

  // The font management whose install mode the choices follow (the program's by default).
  polices_fonctions* module = nullptr;
  polices_fonctions& module_polices_page() const;
  // The install mode, computed on first need.
  std::int64_t mode_installation() const;

  // The choices: 8 nothing, 3 the computer's folder, 4 the user's.
  std::int64_t statut_lancement = 0;
  std::int64_t statut_fonctionnement_installer = 0;
  bool statut_fonctionnement_desinstaller = false;

  void montrer() override;
  void cacher(const QString& quoi) override;
  // "quit" carries out the close choice; every other reason does nothing.
  void maj_depuis(parametres::motif_maj origine) override;
  void import_export_parametres(const QString& contexte, parametres::sens_echange sens) override;

  QLabel* label_titre = nullptr;
  QPushButton* bt_aide = nullptr;
  QGroupBox* gb_lancement = nullptr;
  QComboBox* popup_lancement = nullptr;
  QGroupBox* gb_fonctionnement = nullptr;
  QComboBox* popup_fonctionnement_installer = nullptr;
  QComboBox* popup_fonctionnement_desinstaller = nullptr;
  QGroupBox* gb_fermeture = nullptr;
  QComboBox* popup_fermeture = nullptr;
  ui::label_lien* lien_creer_unit = nullptr;
  QPushButton* bt_enregistrer_restaurer = nullptr;
  QGroupBox* gb_police_courante = nullptr;
  QLineEdit* tf_police_courante = nullptr;
  QLabel* label_objectif = nullptr;
  ui::label_lien* lien_apropos_police = nullptr;

 protected:
  void init_formation_page(QString& message, QString& url) override;
  void init_formation_controles() override;
  void ouverture() override;

 private:
  void choix_installation(QComboBox* menu, std::int64_t& valeur, bool lancement);
  void popup_fonctionnement_desinstaller_Change();
  void popup_fermeture_Change();
  void bt_aide_MouseDown();
  void bt_enregistrer_restaurer_MouseDown();

  // The close choice runs once, whichever of the quit's paths asks first.
  bool fermeture_faite_ = false;
};

// The automatic page of the main window, if both exist.
csp_polices_auto* page_polices_auto();

// What the sizing and the output windows read of the font management and of this page's
// choices (dimensionnement::services_polices): the program's font module and the automatic
// page of the main window; the page's default choices while it does not exist. The launch
// choice (statut_lancement) is carried out there: the single barcode page's first composition
// installs its current font where the choice says when it is not active.
class services_polices_pages;
dimensionnement::services_polices& services_polices_programme();

// The interface's start: gives the program's font module the system's fonts
// (prepare_polices_interface). Call once, after the application object exists and before the
// main window. (The program registers services_polices_programme() with the sizing, and the font
// operations' windows, liaisons_polices_fenetres(): app/implementations.h; the launch's
// activation refreshes the active fonts through ui::liaison_application.)
void lie_polices_interface();

}  // namespace fonts::pages
