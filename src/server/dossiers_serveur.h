// The server folders shared with client software, in the user's documents folder:
//   Quorvine_Server/               main folder, with the client files (fichiers_clients.h)
//   Quorvine_Server/Instructions/  instruction files from clients, messages from later instances
//   Quorvine_Server/Results/       result files
//   Quorvine_Server/Errors/        rejected instruction files
// Folders created here are readable and writable by their owner only (0700); folders that exist
// keep the rights the user gave them. A link in place of a sub-folder is never used: it counts as
// a file of that name ("... est en réalité un fichier et non un répertoire !"), so that nothing is
// written or moved through it to a folder elsewhere. Each function returns the folder's path, or
// an empty text when no usable folder is available for the mode, and records what is wrong in
// etat().serveur_erreur_dossier_principal / etat().serveur_erreur_sous_dossier (etat_serveur.h).
#pragma once

#include <QString>

namespace serveur {

// How a lookup behaves when something is missing or wrong.
enum class mode_dossier {
  scan,       // the polling scan: creates nothing, records nothing
  traite,     // processing a received file
  open,       // a later instance leaving a message for the running one
  operateur,  // a request of the operator or of a page
};

QString serveur_fi_dossier_principal(mode_dossier mode);
QString serveur_fi_dossier_instructions(mode_dossier mode);
QString serveur_fi_dossier_resultats(mode_dossier mode);
QString serveur_fi_dossier_erreurs(mode_dossier mode);

// "Result_" + process number + ".txt" in the results folder (mode "operateur"); the file need
// not exist. The number is written as the server writes it (007 names Result_7.txt); empty when
// the results folder is not available or the text is not a decimal number.
QString serveur_fi_resultat_operateur(const QString& numero_process);

// Checks, and creates where missing, the whole tree; the problem texts joined by line ends,
// empty when all is well.
QString serveur_verifie_dossiers();

// The operator's warning about folder problems, `texte` being what serveur_verifie_dossiers gave.
QString serveur_message_probleme_dossiers(const QString& texte);

// Checks the tree, opens the main folder in the file manager and shows the warning when a
// problem was found.
void serveur_montre_dossiers();

}  // namespace serveur
