// The server documentation window: four topics on the server function, read one at a time and
// stepped through with two arrows, with a link to the matching section of the online
// documentation and a copy-only menu bar. One instance for the run: closing it only hides it,
// and it comes back where the operator left it.
#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include "server/windows/outils_fenetres.h"
#include "ui/controls/fleches.h"
#include "ui/controls/label_lien.h"

class QMenu;

namespace serveur::fenetres {

class w_serveur_documentation : public QWidget {
  Q_OBJECT
 public:
  w_serveur_documentation();

  // Shows topic `numero`; `origine` "lien" (a link of the server settings page) or "bouton" (an
  // arrow of this window).
  void montre(std::int64_t numero, const QString& origine);
  void lien_serveur_documentation_Action();
  // The context menu of the text, and what its entries do.
  QMenu* ta_texte_ConstructContextualMenu();
  void ta_texte_ContextualMenuAction(const QString& entree);

  std::int64_t numero_courant = 0;
  bool positionnee = false;
  std::int64_t x = 0, y = 0, w = 0, h = 0;
  // Whether the window was hidden with the main window is its Qt property "minimisee", which the
  // main window reads and writes.

  QLabel* label_titre;
  QPlainTextEdit* ta_texte;
  ui::fleche_gauche* bt_moins;
  ui::fleche_droite* bt_plus;
  ui::label_lien* lien_serveur_documentation;

 protected:
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QWidget* contenu_;
  ancrages ancrages_{{490, 325}};
  bool quitte_ = false;
  friend void ferme_w_serveur_documentation();
};

namespace acces {
serveur::fenetres::w_serveur_documentation& w_serveur_documentation();
}  // namespace acces
// Closes the window for good (the program quits).
void ferme_w_serveur_documentation();

}  // namespace serveur::fenetres
