#include "platform/ecriture_sans_lien.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

void dit(QString* erreur, const QString& quoi, int numero) {
  if (erreur) *erreur = quoi + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(numero));
}

bool ecrit_tout(int fd, const QByteArray& octets) {
  const char* p = octets.constData();
  qsizetype reste = octets.size();
  while (reste > 0) {
    const ssize_t n = ::write(fd, p, size_t(reste));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    reste -= n;
  }
  return true;
}

}  // namespace

bool ecrit_sans_suivre_lien(const QString& chemin, const QByteArray& octets, QString* erreur) {
  const QFileInfo info(chemin);
  const QString nom = info.fileName();
  if (nom.isEmpty()) {
    dit(erreur, chemin, EISDIR);
    return false;
  }
  const QString dossier = info.path();
  QByteArray temporaire;
  int fd = -1;
  for (int essai = 0; essai < 16 && fd < 0; ++essai) {
    const QString alea = QString::number(QRandomGenerator::global()->generate64(), 36);
    temporaire =
        (dossier + QStringLiteral("/.") + nom + QLatin1Char('.') + alea + QStringLiteral(".tmp"))
            .toLocal8Bit();
    fd = ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    dit(erreur, QString::fromLocal8Bit(temporaire), errno);
    return false;
  }
  if (!ecrit_tout(fd, octets)) {
    const int numero = errno;
    ::close(fd);
    ::unlink(temporaire.constData());
    dit(erreur, QString::fromLocal8Bit(temporaire), numero);
    return false;
  }
  if (::close(fd) != 0) {
    const int numero = errno;
    ::unlink(temporaire.constData());
    dit(erreur, QString::fromLocal8Bit(temporaire), numero);
    return false;
  }
  const QByteArray cible = chemin.toLocal8Bit();
  if (::rename(temporaire.constData(), cible.constData()) != 0) {
    const int numero = errno;
    ::unlink(temporaire.constData());
    dit(erreur, chemin, numero);
    errno = numero;
    return false;
  }
  return true;
}

}  // namespace platform
