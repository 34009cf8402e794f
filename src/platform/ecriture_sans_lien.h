// Writing a file by name in a folder that other people or programs can also write to.
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>

namespace platform {

// Writes `octets` as the whole content of `chemin`, replacing whatever bears that name, without
// ever writing through a link planted there: the bytes go to a fresh file of the same folder
// (created exclusively, never through a link, under a name that begins with "."), which is then
// renamed onto `chemin`. A symbolic or hard link at `chemin` is replaced itself; its target is
// never opened. A reader of `chemin` sees the old file or the whole new one, never a part. The
// bytes are not flushed to the disk (see ecrit_par_renommage in fichiers.h).
// On failure nothing is left behind, `chemin` is as it was, and `erreur` (when given) says why.
bool ecrit_sans_suivre_lien(const QString& chemin, const QByteArray& octets,
                            QString* erreur = nullptr);

// True when `nom` is a name that ecrit_sans_suivre_lien gives its fresh files:
// "." + the final name + "." + a random part (digits and lower-case letters) + ".tmp".
bool est_nom_temporaire_sans_lien(const QString& nom);

// Removes from `dossier` (not below it) the fresh files that an interrupted ecrit_sans_suivre_lien
// left behind: regular files bearing such a name, belonging to the user running the program and
// last changed before `avant` (a writer still at work has changed its file since). Links and
// anything else are left alone. Returns the number of files removed.
int retire_temporaires_sans_lien(const QString& dossier,
                                 std::chrono::system_clock::time_point avant);

}  // namespace platform
