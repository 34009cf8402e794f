#include "platform/ecriture_sans_lien.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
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
  // The name is recognised by est_nom_temporaire_sans_lien: keep the two in step.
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

bool est_nom_temporaire_sans_lien(const QString& nom) {
  const QLatin1String fin(".tmp");
  // "." + at least one character of final name + "." + at least one random character + ".tmp".
  if (!nom.startsWith(QLatin1Char('.')) || !nom.endsWith(fin) || nom.size() < 1 + 1 + 1 + 1 + 4)
    return false;
  const qsizetype fin_alea = nom.size() - fin.size();
  qsizetype debut_alea = fin_alea;
  while (debut_alea > 0) {
    const QChar c = nom[debut_alea - 1];
    if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
          (c >= QLatin1Char('a') && c <= QLatin1Char('z'))))
      break;
    --debut_alea;
  }
  // A 64-bit number in base 36 has at most 13 digits.
  const qsizetype longueur_alea = fin_alea - debut_alea;
  if (longueur_alea < 1 || longueur_alea > 13) return false;
  return debut_alea >= 3 && nom[debut_alea - 1] == QLatin1Char('.');
}

int retire_temporaires_sans_lien(const QString& dossier,
                                 std::chrono::system_clock::time_point avant) {
  const QByteArray chemin_dossier = dossier.toLocal8Bit();
  const int fd_dossier = ::open(chemin_dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_dossier < 0) return 0;
  DIR* d = ::fdopendir(fd_dossier);
  if (d == nullptr) {
    ::close(fd_dossier);
    return 0;
  }
  int retires = 0;
  const uid_t moi = ::geteuid();
  while (const dirent* e = ::readdir(d)) {
    if (!est_nom_temporaire_sans_lien(QString::fromLocal8Bit(e->d_name))) continue;
    struct stat st;
    // The entry itself, never what a link there points to.
    if (::fstatat(fd_dossier, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    const auto modifie = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(st.st_mtim.tv_sec) +
            std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
    if (!S_ISREG(st.st_mode) || st.st_uid != moi || modifie >= avant) continue;
    if (::unlinkat(fd_dossier, e->d_name, 0) == 0) ++retires;
  }
  ::closedir(d);
  return retires;
}

}  // namespace platform
