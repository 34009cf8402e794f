// The manual font page, tab 7 of the main window: every barcode font of the catalogue, as a tree
// by coding or a flat list by name, with where it is installed; the actions menu (under the
// "Actions manuelles" button and as the list's contextual menu) installs, uninstalls, saves as
// files or shows the fonts folders of the selected fonts. The list's contents, the menu and the
// install-mode decisions are the pure functions of pages_polices_logique.h; the statuses and the
// work come from the font management (polices_fonctions).
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <cstdint>
#include <functional>

#include "fonts/pages/pages_polices_logique.h"
#include "fonts/polices_fonctions.h"
#include "ui/controls/label_lien.h"
#include "ui/main/classe_page.h"

namespace fonts::pages {

class csp_polices_manu : public ui::classe_page {
  Q_OBJECT
 public:
  explicit csp_polices_manu(QWidget* parent = nullptr);

  // The font management the page works with (the program's by default). Its jobs step the
  // page's progress bar and end its busy state through their port (liaisons_polices), which the
  // interface hands to the main window's manual page.
  void definit_module(polices_fonctions& module);
  polices_fonctions& module() const { return *module_; }

  // "police" refreshes the statuses shown, "init" and "pref" build the list again.
  void maj_depuis(parametres::motif_maj origine) override;
  void import_export_parametres(const QString& contexte, parametres::sens_echange sens) override;
  // A count other than 0 makes the page busy for a job of that many steps; 0 ends it.
  void activer_interface(std::int64_t nombre) override;
  bool interface_active() const override { return !occupee_; }
  // One step of the progress bar of a job (repainted, pending events processed).
  void avance();
  // Shows the font `nom` selected alone in the list by name.
  void affiche_polices_avec_une_selectionnee(const QString& nom);

  // The list, as the arrangement pop-up names it.
  void lister_selon_popup();
  // Records the selection and fills `menu` with the action rows.
  QMenu& menu_manuel_compose(QMenu& menu, int origine);
  void menu_manuel_traite(int choix);
  void voir_dossier_polices(const QString& niveau, const QString& emplacement);
  void menu_manuel_traite_installer(int choix);
  void menu_manuel_traite_desinstaller_selection(int choix);
  void menu_manuel_traite_desinstaller_tout(int choix);

  // The actions button's menu, as a press on it shows it.
  void bt_actions_manu_MouseDown();

  // The selection record of the last composed menu.
  selection_polices selection;

  QLabel* label_titre = nullptr;
  QLabel* label_polices = nullptr;
  QLabel* label_lister_par = nullptr;
  QComboBox* popup_lister_par = nullptr;
  QLabel* label_corps = nullptr;
  QLabel* label_dossier_installation = nullptr;
  QTreeWidget* lb_polices = nullptr;
  QLabel* label_selection_multiple = nullptr;
  QPushButton* bt_aide = nullptr;
  QProgressBar* pb_polices = nullptr;
  ui::label_lien* lien_actions_auto = nullptr;
  QPushButton* bt_actions_manu = nullptr;

 protected:
  void init_formation_page(QString& message, QString& url) override;
  void init_formation_controles() override;
  void ouverture() override;
  // The list's keys for its folders.
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  // A key on the list's current row: Right or "+" opens a folder (on an open one, goes to its
  // first row), Left or "-" closes it (from a font or a closed sub-folder, goes to the folder
  // above), Return, Enter and Space open or close it. True when the key was used.
  bool lb_polices_KeyDown(int touche, Qt::KeyboardModifiers modificateurs);
  void lister_par_codages();
  void lister_par_noms();
  QTreeWidgetItem* ajoute_dossier(QTreeWidgetItem* parent, const dossier_liste& d, bool racine);
  void ajoute_polices(QTreeWidgetItem* parent, const dossier_polices& d);
  void lb_polices_ExpandRow(QTreeWidgetItem* item);
  void popup_lister_par_Change();
  void bt_aide_MouseDown();
  void contextuel(const QPoint& position);
  bool liste_par_noms() const;

  polices_fonctions* module_ = nullptr;
  bool occupee_ = false;
  int derniere_ligne_popup_ = 0;
  // Set while the page opens or closes folders itself.
  bool en_expansion_ = false;
};

}  // namespace fonts::pages
