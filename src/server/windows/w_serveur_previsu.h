// The launch-choice window of a launch in the mode "server alone with a timed window": it offers
// the full operator functions instead, for this launch or for the next ones too, and applies its
// choice by itself after an 8-second countdown. Its result is the launch mode it leaves with the
// application (5 or 2; 3 when it was closed otherwise) and, through the help menu, the start page.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "server/windows/w_compte_a_rebours.h"

namespace serveur::fenetres {

class w_serveur_previsu : public w_compte_a_rebours {
  Q_OBJECT
 public:
  w_serveur_previsu();

  // Starts the countdown and shows the window modally; returns once it has closed.
  void montre();
  bool stop_timer() override;
  void traite_choix_operateur();

  void bt_quitter_Action();
  void bt_aide_MouseDown();

  QLabel* canvas_logo;
  QLabel* label_titre;
  QLabel* label_sous_titre;
  QLabel* label_message;
  QGroupBox* gb_lancer;
  QRadioButton* radio_lancer[2];
  QGroupBox* gb_memoriser;
  QRadioButton* radio_memoriser[2];
  QPushButton* bt_aide;
  QPushButton* bt_quitter;

 protected:
  QPushButton* bouton_entree() const override { return bt_quitter; }
  void fin_compte_a_rebours() override;
};

extern const QString message_previsu;

namespace acces {
serveur::fenetres::w_serveur_previsu& w_serveur_previsu();
}  // namespace acces

}  // namespace serveur::fenetres
