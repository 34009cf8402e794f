#include "platform/natif/verrou.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform::natif {

std::string nom_fichier_verrou_simple(const std::string& nom) {
  const auto sur = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  };
  if (nom.empty() || nom.size() > 100 || !std::all_of(nom.begin(), nom.end(), sur)) return {};
  return "." + nom + ".lock";
}

int prend_verrou(const std::string& chemin) {
  // O_NONBLOCK: a FIFO or a device planted under the name must not block the open.
  const int fd = ::open(chemin.c_str(),
                        O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0600);
  if (fd < 0) return -1;
  struct stat etat {};
  if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode) || etat.st_uid != ::geteuid()) {
    ::close(fd);
    return -1;
  }
  if ((etat.st_mode & 077) != 0) ::fchmod(fd, 0600);
  int r;
  do {
    r = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  if (r != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

void libere_verrou(int descripteur) {
  if (descripteur < 0) return;
  ::flock(descripteur, LOCK_UN);
  ::close(descripteur);
}

}  // namespace platform::natif
