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

// The result of every non-empty value when the transcription parameter word is not valid.
inline const QString erreur_mot_parametre = QString::fromUtf16(
    natif::erreur_mot_parametre.data(), static_cast<qsizetype>(natif::erreur_mot_parametre.size()));

// The version that the error log and the client files name.
inline const QString version_courte = QStringLiteral("6.0");

}  // namespace serveur
