// The launch stages of the application object (its stade_lancement), as the opening, the server
// engine, the interface's launch and quit and the pages read them. Nothing stores them; the
// numbers are those the launch has always used. And its launch modes (its lancement_reel), which
// the server engine keeps and the windows follow.
#pragma once

#include <cstdint>

namespace bibliotheque {

enum class stade_de_lancement : int {
  aucun = 0,
  ouverture = 1,                    // the opening runs
  tempo_apropos = 3,                // the full interface shows its splash
  interface_complete = 4,           // the full operator interface has started
  serveur_seul_en_preparation = 5,  // the server-alone window is being set up
  serveur_lance = 6,  // the launch choice, the server-alone window or the headless server
  ligne_de_commande_quittee = 7,  // "Quitter" in the received-command-line window
  rapport_de_lancement = 8,       // the opening ends by showing a start-up report
};

// The launch modes, with the values the server settings record and the error log keep
// (serveur::mode_lancement).
enum class mode_lancement : std::int64_t {
  aucun = 0,              // none chosen: the full interface is imposed
  ligne_de_commande = 1,  // a command-line run
  serveur_seul = 2,
  choix_minute = 3,  // server alone, with the timed launch-choice window first (-w)
  toutes_fonctions = 5,
  fichier = 7,               // a file given alone at launch
  rapport_relance = 8,       // a relaunch that shows its start-up report
  relance_sans_rapport = 9,  // a relaunch (-@) whose report could not be read: the run ends
};

}  // namespace bibliotheque
