/*
 * Opens the pop-up menus of the file creation page at their controls and writes the choice back to
 * the page's data and widgets. The extra-column and line-end menus are rebuilt on each call from
 * what the current symbology or encoding offers; the presenter hands back the chosen action, whose
 * position tells what to change. The help and save menus are delegated to the shared button code.
 */
#include "pages/create_file/menus_pages_fichiers.h"

#include <QMenu>

#include <exception>

#include "pages/create_file/csp_creer_fichier.h"
#include "settings/debug.h"
#include "settings/parametres.h"
#include "transcription/codage_courant.h"
#include "ui/main/boutons_pages.h"
#include "ui/main/w_main.h"
#include "ui/windows/etat_application.h"

namespace creer_fichier {

namespace {

// The names of the symbologies, by code, for the stand-in summary.
QString nom_codage(std::int64_t codage) {
  static const char* const noms[] = {"Ean 13",
                                     "Ean 8",
                                     "Code 39",
                                     "Upc-A",
                                     "Upc-E",
                                     "Code 2/5 non entrelacé",
                                     "Code 2/5 entrelacé",
                                     "Code 128",
                                     "Code 128 A",
                                     "Code 128 B",
                                     "Code 128 C",
                                     "Ean 128 - GS1 128",
                                     "ITF 14",
                                     "Codabar",
                                     "MSI",
                                     "Code S",
                                     "CIP 39",
                                     "CIP HR",
                                     "PZN",
                                     "ISBN",
                                     "Italian Pharmacode",
                                     "APB",
                                     "CIP 128"};
  // Codes start at 1 and the table at 0, so code 1 gives noms[0], "Ean 13", and 23 gives noms[22],
  // "CIP 128". Other codes yield an empty string instead of reading outside the table; adding a
  // name means raising this bound too.
  if (codage < 1 || codage > 23) return {};
  return QString::fromUtf8(noms[codage - 1]);
}

// Shows a menu through the presenter, `dx`, `dy` pixels off `controle`'s corner.
QAction* montre_menu(QMenu& menu, QWidget* controle, int dx, int dy) {
  return presentateur_menus()(menu, controle->mapToGlobal(QPoint(dx, dy)));
}

}  // namespace

// A registered summary function takes precedence; without one, a code outside the name table
// leaves just "Codage ".
QString objectif_courant() {
  return mention_objectif()
             ? mention_objectif()()
             : QStringLiteral("Codage ") + nom_codage(transcription::numero_codage.load());
}

void menu_aide(QWidget* page, QPushButton* bouton) {
  ui::gere_bouton_aide(*bouton, page, presentateur_menus());
}

void menu_enregistrer_restaurer(QWidget* page, QPushButton* bouton) {
  (void)page;
  ui::gere_bouton_enregistrer_restaurer(*bouton, presentateur_menus());
}

void menu_colonnes(QWidget* page, QPushButton* bouton, demandes_colonnes& d, QLineEdit* champ) {
  const details_disponibles offert = details_courants();
  // One index serves both arrays and noms_colonnes(), so all three must keep the same column
  // order.
  const bool disponibles[] = {offert.checksum, offert.reel, offert.legende};
  bool* demandes[] = {&d.colonne_checksum, &d.colonne_reel, &d.colonne_legende};
  QMenu menu(page);
  QList<QAction*> actions;
  const QStringList noms = noms_colonnes();
  for (int i = 0; i < 3; ++i) {
    QAction* a = menu.addAction(noms[i]);
    a->setEnabled(disponibles[i]);
    a->setCheckable(true);
    // A column that is not on offer appears greyed and unticked, but its request stays stored:
    // with colonne_reel true and offert.reel false, the tick returns once the column is offered
    // again.
    a->setChecked(disponibles[i] && *demandes[i]);
    actions << a;
  }
  QAction* choix = montre_menu(menu, bouton, 4, 4);
  const qsizetype i = actions.indexOf(choix);
  // A null action gives -1, so closing the menu without choosing changes no request.
  if (i >= 0) *demandes[i] = !*demandes[i];
  champ->setText(libelle_affichage_colonnes(d, offert));
  bouton->setDown(false);
}

bool menu_fin_ligne(QWidget* page, QComboBox* fin_ligne, const QString& codage) {
  try {
    QMenu menu(page);
    const QList<ligne_menu>& lignes = lignes_fin_ligne();
    QList<QAction*> actions;
    for (int i = 0; i < lignes.size(); ++i) {
      QAction* a = menu.addAction(lignes[i].texte);
      a->setEnabled(fin_ligne_offerte(codage, i));
      a->setCheckable(true);
      a->setChecked(lignes[i].texte == fin_ligne->currentText());
      actions << a;
    }
    QAction* choix = montre_menu(menu, fin_ligne, 0, fin_ligne->height() + 2);
    const int ligne = static_cast<int>(actions.indexOf(choix));
    // The menu row is used directly as the combo box index, so the box must hold the same line
    // ends in the same order. Without a choice the box is left alone and the result is still true.
    if (ligne >= 0) fin_ligne->setCurrentIndex(ligne);
    return true;
  } catch (const std::exception&) {
    bibliotheque::debug(QStringLiteral("Exception dans popup_fin_ligne"));
    return false;
  }
}

}  // namespace creer_fichier
