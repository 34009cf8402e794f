// Texts that several parts of the server engine put into their messages.
#pragma once

#include <QString>

#include "server/natif/fichier_instructions.h"

namespace serveur {

// The platform line end, between the sentences of a message and the lines of the error log.
inline const QString fin_de_ligne_systeme = QStringLiteral("\n");

// Closes every message of a failure that blocks the polling server.
inline const QString phrase_blocage =
    QStringLiteral("Cette erreur entraîne le blocage du serveur en scrutation\u00A0!");

// The server function's name, which titles its windows and messages.
inline const QString nom_serveur = QStringLiteral("Quorvine Serveur");

// The second title line of the report of a failed command line, and of an instruction file given
// alone that failed.
inline const QString titre_erreur_ligne_commande = QStringLiteral("Erreur en ligne de commande");
inline const QString titre_erreur_execution_fichier =
    QStringLiteral("Erreur en exécution de fichier");

// How the report of an instruction file that could not be answered ends: whether the file went
// to "Errors".
inline const QString phrase_range_dans_erreurs =
    QStringLiteral("Il a été transféré dans le dossier des fichiers d'instructions erronés.");
inline const QString phrase_non_range_dans_erreurs =
    QStringLiteral("Il n'a pas pu être transféré dans le dossier des erreurs\u00A0!");

// The client files' paths shown in a message: the button that copies them, and what is said
// once it has.
inline const QString bouton_transferer = QStringLiteral("Transférer dans le presse-papier");
inline const QString confirmation_transfert =
    QStringLiteral("L'information a été transférée dans le presse-papier\u00A0!");

// The link to the menu of the server's folders, in its windows and pages.
inline const QString texte_lien_dossiers = QStringLiteral("Dossiers du serveur");

// The version that the error log and the client files name.
inline const QString version_courte = QStringLiteral("6.0");

}  // namespace serveur
