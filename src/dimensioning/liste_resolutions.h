// The printer resolution list of the single barcode page and its editor, as models without
// widgets: the pop-up's rows (resolutions in ascending order, then "Autre..."), its value, the
// value remembered at the last press and the going back to it, the editor's list with its
// sorted insertion, its buttons' availability and its writing back into the pop-up.
//
// The widget that shows the list (a combo box) and the editor window drive these models and
// mirror them; the settings functions save and restore the list through menu_resolution.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "settings/controles.h"

namespace dimensionnement {

inline const QString texte_autre = QStringLiteral("Autre...");
// The page's rows before the preferences are read.
QStringList resolutions_initiales();
// The value of a row: its text read with "," or "." as decimal separator; 0 for a text that
// does not start with a number.
double valeur_ligne(const QString& texte);

class liste_resolutions : public parametres::menu_resolution {
 public:
  liste_resolutions();

  // The owner's two events. `change` is raised when the chosen resolution changed or the editor
  // was used; `presse_souris` when the mouse is pressed on the list, before its menu opens.
  std::function<void()> change;
  std::function<void()> presse_souris;
  // Shows the editor for this list and returns once it is hidden (see editeur_resolutions).
  std::function<void(liste_resolutions&)> montre_editeur;
  // Called whenever the rows or the selection change, so that a widget can mirror them.
  std::function<void()> modifiee;

  double valeur = 0;

  // The control opens: its value is the selected row's, "Autre..." is appended.
  void ouvre();
  // The mouse is pressed on the control.
  void presse();
  // Brings back the resolution chosen at the last press, when a row still holds it.
  void annule_changement();
  // The user (or code) selects a row; the change handling runs as for a user's choice.
  void choisit_ligne(int ligne) override;

  const QStringList& lignes() const { return lignes_; }

  // menu_resolution
  QString nom() const override { return QStringLiteral("popup_resolution"); }
  int nb_lignes() const override { return int(lignes_.size()); }
  int ligne_choisie() const override { return choisie_; }
  QString texte_ligne(int ligne) const override;
  void insere_ligne(int ligne, const QString& texte) override;
  void supprime_lignes() override;
  void ajoute_lignes(const QStringList& textes) override;
  void ajoute_item_autre() override;
  void ajoute_ligne(const QString& texte);

 private:
  void sur_change();
  void chemin_editeur();
  void signale();

  QStringList lignes_;
  int choisie_ = -1;
  double valeur_memo_ = 0;
};

// The editor `w_resolution` without its widgets.
class editeur_resolutions {
 public:
  QStringList lignes;
  int choisie = -1;
  QString champ;
  bool ajouter = false, modifier = false, supprimer = false, ok = false;
  liste_resolutions* origine = nullptr;
  // Messages go to the program's message window.

  // The pop-up opens the editor: its resolution rows, no selection, an empty field.
  void ouvre(liste_resolutions& liste);
  void clic_ligne(int ligne);
  // The field's text changed (after its own filter accepted it).
  void texte_change(const QString& texte);
  void bt_ajouter();
  void bt_modifier();
  void bt_supprimer();
  // Writes the list back into the pop-up; the window then hides.
  void valider();
  // A double-click on the row under the pointer (-1 below the last row); false when the list
  // is empty and nothing happens.
  bool double_clic(int ligne_sous_pointeur);

  static QString message_plage();
  static QString message_doublon();

 private:
  bool controler_saisie(double x);
  // Inserts the text at its place by value; false when a row of that value exists.
  bool ajouter_ligne(double x, const QString& texte);
  void vide_champ();
  bool changement_interne_ = false;
};

}  // namespace dimensionnement
