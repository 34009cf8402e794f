#include "platform/verrou_nomme.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>

#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

bool caractere_sur(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'_' || c == u'-' || c == u'.';
}

// Lock names become file names one to one and of bounded length. A short name made of harmless
// characters is used as it stands; any other name becomes its first characters (harmless ones
// kept, the others as "_"), "~" and the SHA-256 of the whole name. "~" never appears in the first
// form, so the two forms never meet, and different names never share a digest in practice.
QString nom_de_fichier(const QString& nom) {
  constexpr qsizetype longueur_directe = 100;
  constexpr qsizetype longueur_lisible = 40;
  if (!nom.isEmpty() && nom.size() <= longueur_directe &&
      std::all_of(nom.begin(), nom.end(), caractere_sur)) {
    return nom;
  }
  QString lisible;
  for (const QChar c : QStringView(nom).left(longueur_lisible)) {
    lisible += caractere_sur(c) ? c : QChar(u'_');
  }
  // The digest of the UTF-16 units themselves: an encoding could merge names (a lone surrogate
  // and "?" both become "?" in UTF-8).
  const QByteArray unites(reinterpret_cast<const char*>(nom.utf16()),
                          nom.size() * qsizetype(sizeof(char16_t)));
  return lisible + u'~' +
         QString::fromLatin1(QCryptographicHash::hash(unites, QCryptographicHash::Sha256).toHex());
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
