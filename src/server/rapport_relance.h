// The start-up report that a failing run hands to the program's own relaunch ("-@"): a UTF-8 file
// in the program's folder of the user's application data, one per failing run, so that two runs
// that fail together never overwrite each other's report. The failing run passes the file's name
// (never a path) to the relaunched process in the environment variable below; a relaunch started
// by hand, without it, reads "erreur.txt".
#pragma once

#include <QString>

namespace serveur {

inline constexpr char variable_rapport_relance[] = "QUORVINE_RAPPORT_RELANCE";
inline const QString nom_rapport_relance_defaut = QStringLiteral("erreur.txt");

// True for the names these functions write ("erreur_PID_NUMBER.txt") and for "erreur.txt": the
// relaunched process opens nothing else, whatever its environment says.
bool nom_rapport_relance_valide(const QString& nom);

// Writes `rapport` to a new report file (owner-only) and returns its name; empty on failure.
QString serveur_ecrit_rapport_relance(const QString& rapport);

// Reads the report file `nom` (empty: "erreur.txt") and removes it. False, `rapport` untouched,
// when the name is not one of ours or the file cannot be read; an empty file reads as "" and gives
// false too.
bool serveur_lit_rapport_relance(const QString& nom, QString& rapport);

}  // namespace serveur
