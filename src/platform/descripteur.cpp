#include "platform/descripteur.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

bool descripteur::ferme() {
  if (fd_ < 0) return true;
  return ::close(std::exchange(fd_, -1)) == 0;
}

descripteur ouvre_en_ajout(const QString& chemin, int mode) {
  const QByteArray nom = chemin.toLocal8Bit();
  return descripteur(::open(nom.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                            static_cast<mode_t>(mode)));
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
