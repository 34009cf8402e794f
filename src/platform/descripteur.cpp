#include "platform/descripteur.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/fichiers.h"

namespace platform {

bool descripteur::ferme() {
  if (fd_ < 0) return true;
  return ::close(std::exchange(fd_, -1)) == 0;
}

namespace {

// `fd` when it is open on a regular file; otherwise it is closed, errno EINVAL.
descripteur si_regulier(descripteur fd) {
  if (!fd) return fd;
  struct stat etat {};
  if (::fstat(fd.get(), &etat) != 0) return {};
  if (!S_ISREG(etat.st_mode)) {
    fd.ferme();
    errno = EINVAL;
    return {};
  }
  // Opened without waiting (a pipe would have blocked the open); reads and writes may wait.
  const int drapeaux = ::fcntl(fd.get(), F_GETFL);
  if (drapeaux != -1) ::fcntl(fd.get(), F_SETFL, drapeaux & ~O_NONBLOCK);
  return fd;
}

// False, errno EINVAL, when something other than a regular file bears the name (`suivre`: links
// followed); a missing name is fine.
bool rien_ou_regulier(const QByteArray& nom, bool suivre) {
  struct stat etat {};
  const int lu = suivre ? ::stat(nom.constData(), &etat) : ::lstat(nom.constData(), &etat);
  if (lu != 0 || S_ISREG(etat.st_mode) || (!suivre && S_ISLNK(etat.st_mode))) return true;
  errno = EINVAL;
  return false;
}

}  // namespace

descripteur ouvre_en_ajout(const QString& chemin, int mode) {
  const QByteArray nom = octets_du_chemin(chemin);
  // A link is refused by the open itself (O_NOFOLLOW).
  if (!rien_ou_regulier(nom, false)) return {};
  return si_regulier(descripteur(
      ::open(nom.constData(),
             O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
             static_cast<mode_t>(mode))));
}

descripteur ouvre_fichier_en_lecture(const QString& chemin) {
  const QByteArray nom = octets_du_chemin(chemin);
  if (!rien_ou_regulier(nom, true)) return {};
  return si_regulier(
      descripteur(::open(nom.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)));
}

bool lit_tout(int fd, QByteArray& octets) {
  char tampon[65536];
  for (;;) {
    const ssize_t n = ::read(fd, tampon, sizeof tampon);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    octets.append(tampon, n);
  }
}

bool descripteur_ouvert(int fd) { return ::fcntl(fd, F_GETFD) != -1 || errno != EBADF; }

void remplace_par_vide(int fd) {
  const int vide = ::open("/dev/null", (fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) | O_CLOEXEC);
  if (vide < 0) return;
  if (vide == fd) {
    ::fcntl(fd, F_SETFD, 0);  // a standard descriptor passes to the programs we start
  } else {
    ::dup2(vide, fd);
    ::close(vide);
  }
}

bool ecrit_tout(int fd, const char* octets, std::size_t taille) {
  while (taille > 0) {
    const ssize_t n = ::write(fd, octets, taille);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    octets += n;
    taille -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace platform
