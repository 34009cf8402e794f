// Writing a file by name in a folder that other people or programs can also write to.
#pragma once

#include <QByteArray>
#include <QString>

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

}  // namespace platform
