// Processing of one received file: an instruction file is transcribed and answered with a result
// file; a message from a later instance or a saved state is acted on; anything else is refused.
//
// For a file of the polled "Instructions" folder (origin 2):
//   - the result is written as "Pre_N.txt" in "Results", the instruction file is put aside under
//     a private name that the scan skips (".Quorvine_en_cours_N_" + its name), then the result is
//     renamed "Result_N.txt" and the put-aside file removed. A client that sees "Result_N.txt"
//     can read it at once, and the name of its instruction file is already free. A process that
//     dies on the way leaves no "Result_N.txt" for that request, and the next start answers it
//     (serveur_reprend_travaux_interrompus);
//   - a request that cannot be answered, a file that is not a valid instruction file and one that
//     the user may not read, is moved to "Errors" and reported, never dropped;
//   - a file still open for writing by its writer, an empty file, a file that begins with eight
//     zero bytes or that grew while it was read is left in place and met again at a later pass;
//   - a message is acted on only when it belongs to the user running the program.
#pragma once

#include <QString>

namespace serveur {

// Where a received file comes from.
enum origine_fichier : int {
  origine_ligne_de_commande = 0,  // the path after "-p"
  origine_lancement = 1,          // a file path given alone on the command line
  origine_scrutation = 2,         // the polled "Instructions" folder
  origine_restauration = 3,       // the launch file, handled once the interface runs
  origine_essai = 4,              // the operator's test run
};

struct issue_traitement {
  QString message;                // empty: nothing to report (for a test run: the process number)
  bool lignes_en_erreur = false;  // a result line carries an error text instead of a transcription
};

issue_traitement serveur_traite_fi(const QString& fichier, int origine);

// The message of serveur_traite_fi.
QString serveur_traite_fi_tous(const QString& fichier, int origine);

// A file dropped on the main window as a saved state: restored as one the server receives (the
// user is asked first); one that is no state after all is reported in a message, as it would be
// given on the command line.
void serveur_restaure_fichier_depose(const QString& fichier);

// While the server is blocked: acts on the polled file `fichier` only when it is a quit message
// of the user's own, as serveur_traite_fi does (the file is removed and the program quits);
// any other file is left as it is. True when it was such a message.
bool serveur_traite_demande_arret(const QString& fichier);

// After a process that died while it answered a polled request: each put-aside instruction file
// of `instructions` whose result was not published goes back under its own name to be answered
// again; the others, already answered, are removed.
void serveur_reprend_travaux_interrompus(const QString& instructions);

}  // namespace serveur
