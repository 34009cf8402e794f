#include "platform/descripteur.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "platform/fichiers.h"
#include "platform/natif/descripteurs.h"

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
  return lit_au_plus(fd, octets, std::numeric_limits<qsizetype>::max() - 1);
}

bool lit_au_plus(int fd, QByteArray& octets, qsizetype maximum) {
  char tampon[65536];
  while (octets.size() <= maximum) {
    const long n = natif::lit_octets(fd, tampon, sizeof tampon);
    if (n == 0) return true;
    if (n < 0) return false;
    octets.append(tampon, n);
  }
  return true;
}

bool descripteur_ouvert(int fd) { return natif::descripteur_ouvert(fd); }

void remplace_par_vide(int fd) { natif::remplace_par_vide(fd); }

bool ecrit_tout(int fd, const char* octets, std::size_t taille) {
  return natif::ecrit_tout(fd, octets, taille);
}

}  // namespace platform
