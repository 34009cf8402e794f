#include "platform/verrou_nomme.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

// Lock names become file names: keep only harmless characters.
QString nom_de_fichier(const QString& nom) {
  QString sur;
  sur.reserve(nom.size());
  for (const QChar c : nom) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-' || c == '.';
    sur += ok ? c : QChar('_');
  }
  if (sur.isEmpty() || sur.startsWith('.')) sur.prepend('_');
  return sur;
}

}  // namespace

verrou_nomme::verrou_nomme(const QString& nom, const QString& dossier)
    : chemin_(dossier + "/." + nom_de_fichier(nom) + ".lock") {}

verrou_nomme::~verrou_nomme() { libere(); }

bool verrou_nomme::essaie() {
  if (descripteur_ >= 0) return true;
  const QByteArray chemin = chemin_.toLocal8Bit();
  // O_NONBLOCK: a FIFO or a device planted under the name must not block the open.
  const int fd = ::open(chemin.constData(),
                        O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0600);
  if (fd < 0) return false;
  struct stat etat {};
  if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode) || etat.st_uid != ::geteuid()) {
    ::close(fd);
    return false;
  }
  if ((etat.st_mode & 077) != 0) ::fchmod(fd, 0600);
  int r;
  do {
    r = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  if (r != 0) {
    ::close(fd);
    return false;
  }
  descripteur_ = fd;
  return true;
}

void verrou_nomme::libere() {
  if (descripteur_ < 0) return;
  ::flock(descripteur_, LOCK_UN);
  ::close(descripteur_);
  descripteur_ = -1;
}

}  // namespace platform
