/*
 * Moves a file into the user's trash by writing its record under "info" first and renaming the
 * file into "files" second. The record is created exclusively, so it reserves the name against
 * another program trashing a file of the same name. When the name is taken on either side,
 * met_a_la_poubelle goes on to the next number, and a failed rename takes its record away again.
 */
#include "platform/poubelle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cerrno>

#include "platform/dossiers.h"
#include "platform/fichiers.h"

namespace platform {

namespace {

bool dossier_prive(const QString& chemin) {
  if (::mkdir(octets_du_chemin(chemin).constData(), 0700) == 0) return true;
  // A folder already there will do, even one made by another program a moment ago, but a plain
  // file under that name will not.
  return errno == EEXIST && est_dossier(chemin);
}

bool ecrit_nouveau(const QByteArray& chemin, const QByteArray& octets) {
  const int fd =
      ::open(chemin.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool ecrit =
      ::write(fd, octets.constData(), size_t(octets.size())) == ssize_t(octets.size());
  const int numero = errno;
  if (::close(fd) != 0 || !ecrit) {
    ::unlink(chemin.constData());
    errno = ecrit ? EIO : numero;
    return false;
  }
  return true;
}

}  // namespace

QString dossier_poubelle() {
  // The trash sits beside our own data folder: $XDG_DATA_HOME/Trash.
  return QDir::cleanPath(dossier_donnees_application() + QStringLiteral("/../Trash"));
}

bool met_a_la_poubelle(const QString& chemin) {
  const QFileInfo source(chemin);
  const QString poubelle = dossier_poubelle();
  cree_dossiers(QFileInfo(poubelle).path());
  if (!dossier_prive(poubelle) || !dossier_prive(poubelle + QStringLiteral("/files")) ||
      !dossier_prive(poubelle + QStringLiteral("/info"))) {
    return false;
  }
  // The slashes of the path stay as they are and other special bytes are escaped: "/a/b c" becomes
  // "/a/b%20c". The date is local time, without a zone.
  const QByteArray enregistrement =
      QByteArrayLiteral("[Trash Info]\nPath=") +
      octets_du_chemin(chemin_absolu(chemin)).toPercentEncoding("/") +
      QByteArrayLiteral("\nDeletionDate=") +
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1() +
      '\n';
  // For note.txt the names tried are note.txt, note.txt.2, and so on up to note.txt.999.
  for (int numero = 1; numero < 1000; ++numero) {
    const QString nom = numero == 1
                            ? source.fileName()
                            : source.fileName() + QLatin1Char('.') + QString::number(numero);
    const QByteArray info =
        octets_du_chemin(poubelle + QStringLiteral("/info/") + nom + QStringLiteral(".trashinfo"));
    if (!ecrit_nouveau(info, enregistrement)) {
      if (errno == EEXIST) continue;
      return false;
    }
    if (renomme_sans_remplacer(chemin, poubelle + QStringLiteral("/files/") + nom)) return true;
    // Saved before unlink, which may change errno: the test below and the caller need the error of
    // the rename.
    const int erreur = errno;
    ::unlink(info.constData());
    if (erreur != EEXIST) {
      errno = erreur;
      return false;
    }
  }
  errno = EEXIST;
  return false;
}

}  // namespace platform
