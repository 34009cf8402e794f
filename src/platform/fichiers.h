// File operations the OS offers and Qt does not.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Renames `source` to `cible` only when no file of that name exists (never replaces).
// Returns false, with errno set (EEXIST when the name is taken), on failure.
bool renomme_sans_remplacer(const QString& source, const QString& cible);
// The same with the paths as the system spells them (bytes, not necessarily valid UTF-8).
bool renomme_sans_remplacer(const QByteArray& source, const QByteArray& cible);

// Writes `octets` to `chemin` through a temporary file of the same folder that is flushed and
// then renamed over the target, so a reader never sees a partial file. On failure the old file
// stays as it was and `erreur` (when given) receives the reason.
bool ecrit_atomiquement(const QString& chemin, const QByteArray& octets, QString* erreur = nullptr);

}  // namespace platform
