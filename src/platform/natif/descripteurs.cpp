/*
 * Wraps the raw descriptor calls so that interruptions and short writes stay hidden from callers,
 * and fills closed standard descriptors with /dev/null. The filling must run before the program
 * opens other files, which would otherwise take the free numbers.
 */
#include "platform/natif/descripteurs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform::natif {

bool ecrit_tout(int fd, const char* octets, std::size_t taille) {
  while (taille > 0) {
    const ssize_t n = ::write(fd, octets, taille);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of 0 bytes sets no errno, so one is given here in place of a stale value.
      if (n == 0) errno = EIO;
      return false;
    }
    octets += n;
    taille -= static_cast<std::size_t>(n);
  }
  return true;
}

long lit_octets(int fd, char* octets, std::size_t taille) {
  for (;;) {
    const ssize_t n = ::read(fd, octets, taille);
    if (n >= 0 || errno != EINTR) return static_cast<long>(n);
  }
}

void ferme(int fd) { ::close(fd); }

bool descripteur_ouvert(int fd) { return ::fcntl(fd, F_GETFD) != -1 || errno != EBADF; }

void remplace_par_vide(int fd) {
  const int vide = ::open("/dev/null", (fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) | O_CLOEXEC);
  if (vide < 0) return;
  // open() returns the lowest free number, which may be `fd` itself; O_CLOEXEC must then be
  // cleared by hand, whereas a dup2 copy never carries it.
  if (vide == fd) {
    ::fcntl(fd, F_SETFD, 0);  // a standard descriptor passes to the programs we start
  } else {
    ::dup2(vide, fd);
    ::close(vide);
  }
}

int reserve_descripteurs_standard() {
  int fermes = 0;
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (descripteur_ouvert(fd)) continue;
    // Input and error closed give 1 | 4 = 5.
    fermes |= 1 << fd;
    remplace_par_vide(fd);
  }
  return fermes;
}

}  // namespace platform::natif
