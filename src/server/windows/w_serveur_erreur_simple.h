// The single-error window: one error of the server function under a two-line title that says
// where it arose (running a file, a command-line run, the polling of the instruction folder). It
// neither logs nor reads the log. One instance at a time (acces::w_serveur_erreur_simple()); it
// never closes by itself. Main thread only.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "ui/controls/label_centre.h"

namespace serveur::fenetres {

class w_serveur_erreur_simple : public QWidget {
  Q_OBJECT
 public:
  w_serveur_erreur_simple();

  // Shows `texte` (origin letter, then the message); a window on screen changes in place.
  void montrer(const QString& texte);
  void bt_fermer_Action();
  void bt_afficher_MouseDown();

  QLabel* canvas_logo;
  QLabel* label_titre;
  ui::label_centre* label_message_justifie_centre;
  QPushButton* bt_fermer;
  QPushButton* bt_afficher;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

namespace acces {
serveur::fenetres::w_serveur_erreur_simple& w_serveur_erreur_simple();
serveur::fenetres::w_serveur_erreur_simple* w_serveur_erreur_simple_existante();
}  // namespace acces

}  // namespace serveur::fenetres
