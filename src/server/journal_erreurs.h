// Reports of the server function and its error log.
//
// The log: "Quorvine_Server_New_Errors.txt" (entries not yet seen by the operator; appended here)
// and "Quorvine_Server_Errors.txt" (entries seen), in the program's folder of the user's
// application data, UTF-8 without mark. An entry is a header line that begins with "@"
// ("@1er mars 2027 - 9h 5mn 3s - Serveur 6.0 par scrutation de dossier"), the lines of the report,
// and a line end; the next entry's "@" always opens a line. Every process of the program appends
// under the named lock serveur_nom_mutex_erreurs.
//
// Display texts: a text that begins with "@" is a log entry for the error-history window; "L"
// (command-line run), "D" (file given at launch) or "S" (folder polling) followed by the report
// is for the single-error window.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

#include "server/etat_serveur.h"
#include "server/requete.h"
#include "settings/sens_echange.h"

namespace serveur {

// The two log files for `sens` (exporting creates the program's folder when missing; importing),
// whether or not they exist; empty when the folder cannot serve that way.
QString serveur_fi_erreurs_nouvelles(parametres::sens_echange sens);
QString serveur_fi_erreurs(parametres::sens_echange sens);

// The header line of an entry written at `moment` in launch mode `lancement_reel`.
QString serveur_entete_entree(const QDateTime& moment, mode_lancement lancement_reel);

// Logs `rapport` when the rules call for it and returns the display text (empty: show nothing):
//   - display mode 3, or a file given at launch, while the server is not blocked: not logged; the
//     origin letter followed by the report;
//   - otherwise the entry is appended (a blocked server adds the folder problems it knows of) and
//     returned, except in display mode 2 while the server is not blocked (logged, not shown).
// The log lock is tried for about 20 seconds; an entry that cannot be written is dropped.
QString serveur_compose_rapport_erreur(const QString& rapport);

// Routes a display text to the error-history window ("@") or the single-error window (any other);
// an empty text does nothing. Callable from any thread: the windows are shown on the main thread.
void serveur_affiche_erreur(const QString& texte);
void serveur_montre_erreurs_liste_par_timer(const QString& entree);
// Shows etat().serveur_message_a_afficher; a request made while one is waiting is merged with it.
void serveur_montre_erreur_simple_par_timer();

// Moves a faulty file of the instruction folder into "Errors" under `nom` (its own name when
// empty), replacing an item of that name there. True when it is there.
bool serveur_range_dans_erreurs(const QString& fichier, const QString& nom = QString());

// Moves a faulty file of the instruction folder into "Errors" and returns the report that says
// what became of it; a move that fails blocks the server, one that succeeds unblocks it.
QString serveur_deplace_vers_erreurs(const requete& demande, const QString& raison);
QString serveur_deplace_vers_erreurs(const QString& fichier, const QString& raison);

}  // namespace serveur
