/*
 * Reads regular files whole, and replaces files atomically by writing a fresh one beside the
 * target and naming it last. A write goes through ouvre_en_cours, then ecrit_tout, then
 * termine_en_cours, with fichier_en_cours carrying the state between them. An empty `temporaire`
 * in it means the file has no name yet and must be linked into place; otherwise the file is
 * renamed. Failures are reported through errno, which the cleanup steps save and restore.
 */
#include "platform/natif/fichiers.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/natif/descripteurs.h"

namespace platform::natif {

namespace {

genre genre_de(mode_t mode) {
  return S_ISREG(mode)   ? genre::fichier
         : S_ISDIR(mode) ? genre::dossier
         : S_ISLNK(mode) ? genre::lien
                         : genre::autre;
}

}  // namespace

// Any failure of lstat gives rien, so an entry in a folder that may not be searched looks the same
// as a missing one.
genre genre_sans_suivre(const std::string& chemin) {
  struct stat st;
  return ::lstat(chemin.c_str(), &st) == 0 ? genre_de(st.st_mode) : genre::rien;
}

genre genre_suivi(const std::string& chemin) {
  struct stat st;
  return ::stat(chemin.c_str(), &st) == 0 ? genre_de(st.st_mode) : genre::rien;
}

// The header spells these values as plain numbers without including unistd.h; the build stops if
// they differ from the system's.
static_assert(droit_lecture == R_OK && droit_ecriture == W_OK && droit_passage == X_OK);

bool accessible(const std::string& chemin, int droits) {
  return ::access(chemin.c_str(), droits) == 0;
}

lecture lit_fichier_regulier(const std::string& chemin, std::string& contenu, std::size_t maximum) {
  contenu.clear();
  // O_NONBLOCK keeps the opening of a pipe from waiting for a writer, and O_NOCTTY keeps a
  // terminal from becoming the controlling one. The type is then checked on the descriptor, so the
  // file checked is the file read, even if the path changes meanwhile.
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return errno == ENOENT || errno == EACCES ? lecture::absente : lecture::autre;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return lecture::autre;
  }
  // One byte more than the size leaves room for the read that returns 0: a 10-byte file gets 11
  // bytes and never grows the buffer. The size is only a first guess; a file that reports 0 starts
  // with 1 byte, then grows to 1 * 2 + 4096 = 4098.
  contenu.resize(std::min<std::size_t>(maximum, static_cast<std::size_t>(st.st_size) + 1));
  std::size_t lu = 0;
  for (;;) {
    if (lu == contenu.size()) {
      // A file longer than `maximum` is cut there and still reported as lue.
      if (lu >= maximum) break;
      contenu.resize(std::min(maximum, contenu.size() * 2 + 4096));
    }
    const ssize_t n = ::read(fd, contenu.data() + lu, contenu.size() - lu);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      contenu.clear();
      return lecture::autre;
    }
    if (n == 0) break;
    lu += static_cast<std::size_t>(n);
  }
  ::close(fd);
  contenu.resize(lu);
  return lecture::lue;
}

int ouvre_fichier_regulier(const std::string& chemin) {
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool taille_egale(int descripteur, std::uint64_t taille) {
  struct stat st;
  return ::fstat(descripteur, &st) == 0 && static_cast<std::uint64_t>(st.st_size) == taille;
}

bool taille_au_plus(int descripteur, std::uint64_t maximum) {
  struct stat st;
  return ::fstat(descripteur, &st) == 0 && static_cast<std::uint64_t>(st.st_size) <= maximum;
}

bool detruit_fichier(const std::string& chemin) {
  return ::unlink(chemin.c_str()) == 0 || errno == ENOENT;
}

bool renomme_sans_remplacer(const char* de, const char* vers) {
  if (::renameat2(AT_FDCWD, de, AT_FDCWD, vers, RENAME_NOREPLACE) == 0) return true;
  // These two errors mean that the flag or the call is not supported; any other, EEXIST among
  // them, is the final answer.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // File systems without RENAME_NOREPLACE: link() refuses an existing name too.
  if (::link(de, vers) != 0) return false;
  ::unlink(de);
  return true;
}

std::string nom_temporaire(const std::string& dossier, std::string_view nom, std::uint64_t alea) {
  // Enough for any 64-bit number, which takes at most 13 digits in base 36. They come out lowest
  // first and are appended backwards: 71 = 1 * 36 + 35 is stored as "z", "1" and written "1z". The
  // do-while gives 0 its one digit.
  char chiffres[16];
  std::size_t n = 0;
  do {
    const unsigned chiffre = static_cast<unsigned>(alea % 36);
    chiffres[n++] = static_cast<char>(chiffre < 10 ? '0' + chiffre : 'a' + chiffre - 10);
    alea /= 36;
  } while (alea != 0);
  std::string temporaire = dossier;
  temporaire += "/.";
  temporaire += nom;
  temporaire += '.';
  while (n > 0) temporaire += chiffres[--n];
  temporaire += ".tmp";
  return temporaire;
}

std::uint64_t alea_systeme() {
  std::uint64_t alea = 0;
  // When the system gives no full number, the clock and the process id stand in. Such a value is
  // easier to repeat, but the callers here create names exclusively and try again on a clash.
  if (::getrandom(&alea, sizeof alea, 0) != static_cast<ssize_t>(sizeof alea)) {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    alea = (static_cast<std::uint64_t>(t.tv_nsec) << 20) ^ static_cast<std::uint64_t>(::getpid());
  }
  return alea;
}

namespace {

// The folder and the name of `chemin`; false (EISDIR) when it names no file.
bool separe(const std::string& chemin, std::string& dossier, std::string_view& nom) {
  // "notes/a" splits into "notes" and "a", "/a" into "/" and "a", "a" into "." and "a"; "notes/"
  // is refused. `nom` is a view into `chemin`, which must outlive it.
  const std::size_t barre = chemin.rfind('/');
  nom = barre == std::string::npos ? std::string_view(chemin)
                                   : std::string_view(chemin).substr(barre + 1);
  if (nom.empty()) {
    errno = EISDIR;
    return false;
  }
  dossier = barre == std::string::npos ? std::string(".")
            : barre == 0               ? std::string("/")
                                       : chemin.substr(0, barre);
  return true;
}

// Gives the file open on `descripteur` (one without a name) the fresh name of an atomic write
// of `chemin`, in `temporaire`.
bool nomme_a_part(int descripteur, const std::string& chemin, std::string& temporaire) {
  std::string dossier;
  std::string_view nom;
  if (!separe(chemin, dossier, nom)) return false;
  const std::string lui = "/proc/self/fd/" + std::to_string(descripteur);
  for (int essai = 0; essai < 16; ++essai) {
    temporaire = nom_temporaire(dossier, nom, alea_systeme());
    // AT_SYMLINK_FOLLOW makes the link point to the open file behind the /proc entry, not to the
    // entry itself. Only a name already taken is worth another try with a new number.
    if (::linkat(AT_FDCWD, lui.c_str(), AT_FDCWD, temporaire.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return true;
    if (errno != EEXIST) break;
  }
  temporaire.clear();
  return false;
}

}  // namespace

int ouvre_temporaire(const std::string& chemin, std::string& temporaire) {
  std::string dossier;
  std::string_view nom;
  if (!separe(chemin, dossier, nom)) return -1;
  int fd = -1;
  for (int essai = 0; essai < 16 && fd < 0; ++essai) {
    temporaire = nom_temporaire(dossier, nom, alea_systeme());
    // O_EXCL refuses a name that exists, a link included, so nothing already there is opened or
    // truncated. The umask reduces the 0666.
    fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  return fd;
}

fichier_en_cours ouvre_en_cours(const std::string& chemin) {
  fichier_en_cours f;
#ifdef O_TMPFILE
  std::string dossier;
  std::string_view nom;
  if (!separe(chemin, dossier, nom)) return f;
  // The file is given its name through /proc/self/fd, the one way open to every user.
  if (::access("/proc/self/fd", X_OK) == 0) {
    // Any failure here, such as a file system without unnamed files, falls through to the named
    // temporary below.
    f.descripteur = ::open(dossier.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (f.descripteur >= 0) return f;
  }
#endif
  f.descripteur = ouvre_temporaire(chemin, f.temporaire);
  return f;
}

bool termine_en_cours(fichier_en_cours& f, const std::string& chemin, bool garde) {
  if (f.descripteur < 0) return false;
  const int descripteur = f.descripteur;
  // Cleared first, so that a second call returns false instead of closing a number that may by
  // then belong to another file.
  f.descripteur = -1;
  if (!f.temporaire.empty()) return termine_temporaire(descripteur, f.temporaire, chemin, garde);
  if (!garde) {
    ::close(descripteur);
    return false;
  }
  // Straight under its name when nothing bears it, else under a fresh name renamed onto it.
  const std::string lui = "/proc/self/fd/" + std::to_string(descripteur);
  // linkat never replaces an entry, so it succeeds only for a new name. On EEXIST the file first
  // gets a temporary name, because rename, which does replace, needs a name to start from.
  bool nomme =
      ::linkat(AT_FDCWD, lui.c_str(), AT_FDCWD, chemin.c_str(), AT_SYMLINK_FOLLOW) == 0;
  if (!nomme && errno == EEXIST && nomme_a_part(descripteur, chemin, f.temporaire)) {
    nomme = ::rename(f.temporaire.c_str(), chemin.c_str()) == 0;
    if (!nomme) {
      const int numero = errno;
      ::unlink(f.temporaire.c_str());
      errno = numero;
    }
  }
  f.temporaire.clear();
  // Closed only after the naming, since the /proc/self/fd path exists only while the descriptor is
  // open.
  if (::close(descripteur) != 0 && nomme) {
    const int numero = errno;
    ::unlink(chemin.c_str());
    errno = numero;
    return false;
  }
  return nomme;
}

bool termine_temporaire(int descripteur, const std::string& temporaire, const std::string& chemin,
                        bool garde) {
  // The order matters: close can report a late write error, and the rename is then skipped,
  // leaving the old `chemin` in place.
  if (::close(descripteur) == 0 && garde && ::rename(temporaire.c_str(), chemin.c_str()) == 0)
    return true;
  // Saved because unlink may overwrite the reason of the failure.
  const int numero = errno;
  ::unlink(temporaire.c_str());
  errno = numero;
  return false;
}

bool ecrit_sans_suivre_lien(const std::string& chemin, std::string_view octets) {
  fichier_en_cours f = ouvre_en_cours(chemin);
  if (f.descripteur < 0) return false;
  // A failed write is passed on as `garde` false, so the incomplete file is discarded and never
  // named `chemin`.
  const bool ecrit = ecrit_tout(f.descripteur, octets.data(), octets.size());
  return termine_en_cours(f, chemin, ecrit);
}

}  // namespace platform::natif
