#include "platform/fichiers.h"

#include <fcntl.h>
#include <unistd.h>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>

namespace platform {

bool renomme_sans_remplacer(const QString& source, const QString& cible) {
  return renomme_sans_remplacer(source.toLocal8Bit(), cible.toLocal8Bit());
}

bool renomme_sans_remplacer(const QByteArray& de, const QByteArray& vers) {
  if (::renameat2(AT_FDCWD, de.constData(), AT_FDCWD, vers.constData(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) return false;
  // File systems without RENAME_NOREPLACE: link() refuses an existing name too.
  if (::link(de.constData(), vers.constData()) != 0) return false;
  ::unlink(de.constData());
  return true;
}

bool ecrit_atomiquement(const QString& chemin, const QByteArray& octets, QString* erreur) {
  QSaveFile fichier(chemin);
  if (!fichier.open(QIODevice::WriteOnly)) {
    if (erreur) *erreur = fichier.errorString();
    return false;
  }
  // The bytes may still wait in the file's buffer: a commit does not notice that writing them
  // out fails (a full disk) and would put a short file in place of the old one.
  if (fichier.write(octets) != octets.size() || !fichier.flush()) {
    if (erreur) *erreur = fichier.errorString();
    fichier.cancelWriting();
    return false;
  }
  if (!fichier.commit()) {
    if (erreur) *erreur = fichier.errorString();
    return false;
  }
  return true;
}

}  // namespace platform
