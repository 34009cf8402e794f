// The launch stages of the application object (its stade_lancement), as the opening, the server
// engine, the interface's launch and quit and the pages read them. Nothing stores them; the
// numbers are those the launch has always used.
#pragma once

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

}  // namespace bibliotheque
