#include "platform/fichiers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>

#include "platform/descripteur.h"

namespace platform {

namespace {

void dit(QString* erreur, const QString& quoi, int numero) {
  if (erreur) *erreur = quoi + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(numero));
}

}  // namespace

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

bool existe_sans_suivre(const QString& chemin) {
  struct stat st;
  return ::lstat(chemin.toLocal8Bit().constData(), &st) == 0;
}

bool absent_sans_suivre(const QString& chemin) {
  struct stat st;
  return ::lstat(chemin.toLocal8Bit().constData(), &st) != 0 && errno == ENOENT;
}

bool existe_sans_etre_un_fichier(const QString& chemin) {
  struct stat st;
  return ::stat(QFile::encodeName(chemin).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

std::int64_t maintenant_horloge_fichiers_ns() {
  // The coarse clock is the one the kernel stamps file times with.
  timespec maintenant{};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &maintenant);
  return std::int64_t(maintenant.tv_sec) * 1000000000 + maintenant.tv_nsec;
}

bool detruit_fichier(const QString& chemin) {
  return ::unlink(chemin.toLocal8Bit().constData()) == 0 || errno == ENOENT;
}

bool examine_entree(const QString& chemin, nature_entree& nature) {
  return examine_entree(chemin.toLocal8Bit(), nature);
}

bool examine_entree(const QByteArray& chemin, nature_entree& nature) {
  struct statx st;
  if (::statx(AT_FDCWD, chemin.constData(), AT_SYMLINK_NOFOLLOW, STATX_TYPE, &st) != 0)
    return false;
  nature.genre = S_ISDIR(st.stx_mode)   ? genre_entree::dossier
                 : S_ISLNK(st.stx_mode) ? genre_entree::lien
                 : S_ISREG(st.stx_mode) ? genre_entree::fichier
                                        : genre_entree::autre;
  nature.verrouille = (st.stx_attributes & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND)) != 0;
  return true;
}

std::vector<QByteArray> noms_du_dossier(const QString& dossier) {
  std::vector<QByteArray> noms;
  DIR* d = ::opendir(dossier.toLocal8Bit().constData());
  if (d == nullptr) return noms;
  while (const dirent* e = ::readdir(d)) noms.emplace_back(e->d_name);
  ::closedir(d);
  return noms;
}

bool cree_dossier_prive(const QString& chemin) {
  const QByteArray octets = chemin.toLocal8Bit();
  if (::mkdir(octets.constData(), 0700) != 0) return false;
  ::chmod(octets.constData(), 0700);
  return true;
}

bool dossier_lisible(const QString& chemin) {
  return ::access(chemin.toLocal8Bit().constData(), R_OK | X_OK) == 0;
}

bool dossier_inscriptible(const QString& chemin) {
  return ::access(chemin.toLocal8Bit().constData(), W_OK | X_OK) == 0;
}

namespace {

// A writer that opens the file while the lease is held makes the kernel signal the holder with
// SIGIO, which would end the process; the lease is given up right after the read anyway.
void ignore_rupture_de_bail() {
  static std::once_flag fait;
  std::call_once(fait, [] {
    struct sigaction actuelle {};
    if (::sigaction(SIGIO, nullptr, &actuelle) == 0 && actuelle.sa_handler == SIG_DFL)
      ::signal(SIGIO, SIG_IGN);
  });
}

}  // namespace

lecture_sous_bail lit_sous_bail(const QString& chemin, bool sans_ecrivain) {
  lecture_sous_bail l;
  const QByteArray nom = chemin.toLocal8Bit();
  descripteur fd(::open(nom.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd) {
    l.interdit = errno == EACCES || errno == EPERM;
    return l;
  }
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) return l;
  l.a_soi = st.st_uid == ::geteuid();
  l.modifie_ns = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  if (!S_ISREG(st.st_mode)) {
    l.ouvert = true;
    return l;
  }
  bool bail = false;
  if (sans_ecrivain) {
    ignore_rupture_de_bail();
    if (::fcntl(fd.get(), F_SETLEASE, F_RDLCK) == 0) {
      bail = true;
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      return l;  // still being written
    }
  }
  l.octets.reserve(qsizetype(st.st_size));
  if (!lit_tout(fd.get(), l.octets)) {
    l.octets.clear();
    return l;
  }
  l.ouvert = true;
  l.regulier = true;
  l.complet = ::fstat(fd.get(), &st) == 0 && qint64(st.st_size) == l.octets.size();
  if (bail) ::fcntl(fd.get(), F_SETLEASE, F_UNLCK);
  return l;
}

etape_ecriture ecrit_par_renommage(const QString& chemin, const QByteArray& octets,
                                   const options_ecriture& options, QString* erreur) {
  const QFileInfo info(chemin);
  const QString nom = info.fileName();
  if (nom.isEmpty()) {
    dit(erreur, chemin, EISDIR);
    errno = EISDIR;
    return etape_ecriture::creation;
  }
  const QString dossier = info.path();
  QByteArray temporaire;
  descripteur fd;
  for (int essai = 0; essai < 16 && !fd; ++essai) {
    const QString alea = QString::number(QRandomGenerator::global()->generate64(), 36);
    temporaire =
        (dossier + QStringLiteral("/.") + nom + QLatin1Char('.') + alea + QStringLiteral(".tmp"))
            .toLocal8Bit();
    fd = descripteur(
        ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd && errno != EEXIST) break;
  }
  if (!fd) {
    const int numero = errno;
    dit(erreur, QString::fromLocal8Bit(temporaire), numero);
    errno = numero;
    return etape_ecriture::creation;
  }
  const auto echoue = [&](etape_ecriture etape, const QString& quoi) {
    const int numero = errno;
    fd.ferme();
    ::unlink(temporaire.constData());
    dit(erreur, quoi, numero);
    errno = numero;
    return etape;
  };
  if (!ecrit_tout(fd.get(), octets)) {
    return echoue(etape_ecriture::ecriture, QString::fromLocal8Bit(temporaire));
  }
  if ((options.mode >= 0 && ::fchmod(fd.get(), static_cast<mode_t>(options.mode)) != 0) ||
      (options.sur_disque && ::fsync(fd.get()) != 0) || !fd.ferme()) {
    return echoue(etape_ecriture::finalisation, QString::fromLocal8Bit(temporaire));
  }
  const QByteArray cible = chemin.toLocal8Bit();
  if (::rename(temporaire.constData(), cible.constData()) != 0) {
    return echoue(etape_ecriture::renommage, chemin);
  }
  return etape_ecriture::reussie;
}

bool ecrit_atomiquement(const QString& chemin, const QByteArray& octets, QString* erreur) {
  QString cible = chemin;
  const QFileInfo lien(chemin);
  if (lien.isSymLink()) cible = lien.symLinkTarget();
  options_ecriture options;
  const QByteArray local = cible.toLocal8Bit();
  struct stat etat {};
  if (::stat(local.constData(), &etat) == 0) {
    if (S_ISDIR(etat.st_mode) || ::access(local.constData(), W_OK) != 0) {
      dit(erreur, cible, S_ISDIR(etat.st_mode) ? EISDIR : EACCES);
      return false;
    }
    options.mode = static_cast<int>(etat.st_mode & 07777);
  }
  return ecrit_par_renommage(cible, octets, options, erreur) == etape_ecriture::reussie;
}

bool meme_fichier(const QString& a, const QString& b) {
  struct stat sa {};
  struct stat sb {};
  if (::stat(QFile::encodeName(a).constData(), &sa) != 0) return false;
  if (::stat(QFile::encodeName(b).constData(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace platform
