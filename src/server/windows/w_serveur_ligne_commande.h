// The received-command-line window, for the programmer of a client of the server function: the
// command line the program received and the parameters drawn from it, shown before anything is
// done with them, with an 8-second countdown. Stopped, it offers to go on, to quit, and to stop
// showing itself at later launches (saved at once).
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "server/windows/w_compte_a_rebours.h"

namespace serveur::fenetres {

class w_serveur_ligne_commande : public w_compte_a_rebours {
  Q_OBJECT
 public:
  w_serveur_ligne_commande();

  // Writes the parameter-count text for `nb_parametres`, starts the countdown and shows the
  // window modally; returns once it has closed.
  void montre_et_attend(qsizetype nb_parametres);
  bool stop_timer() override;
  void ferme();
  // True once "Quitter" was chosen.
  bool quitter_choisi() const { return quitter_; }

  void bt_stop_Action();
  void bt_quitter_Action();
  void cb_ne_plus_afficher_Action();
  void bt_aide_MouseDown();

  QLabel* canvas_logo;
  QLabel* label_titre;
  QLabel* label_sous_titre;
  QLabel* label_message;
  QLabel* label_ligne_recue;
  QPlainTextEdit* ta_ligne_recue;
  QLabel* label_ligne_decomposee;
  QPlainTextEdit* ta_ligne_decomposee;
  QPushButton* bt_aide;
  QPushButton* bt_stop;
  QPushButton* bt_quitter;
  QCheckBox* cb_ne_plus_afficher;

 protected:
  QPushButton* bouton_entree() const override { return bt_stop; }
  void fin_compte_a_rebours() override { ferme(); }

 private:
  bool quitter_ = false;
};

namespace acces {
serveur::fenetres::w_serveur_ligne_commande& w_serveur_ligne_commande();
}  // namespace acces

}  // namespace serveur::fenetres
