#include "platform/natif/verrou.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace platform::natif {

std::string nom_fichier_verrou_simple(const std::string& nom) {
  const auto sur = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  };
  if (nom.empty() || nom.size() > 100 || !std::all_of(nom.begin(), nom.end(), sur)) return {};
  return "." + nom + ".lock";
}

namespace {

// The lock file opened for use: a regular file of the user, owner-only; -1 otherwise.
int ouvre_fichier_verrou(const std::string& chemin, int options) {
  // O_NONBLOCK: a FIFO or a device planted under the name must not block the open.
  const int communes = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
  int fd = ::open(chemin.c_str(), options | communes, 0600);
  // A lock file of the user's left without the right to write is still a lock: flock needs no
  // more than a descriptor (its rights are set right below).
  if (fd < 0 && errno == EACCES && (options & O_ACCMODE) != O_RDONLY)
    fd = ::open(chemin.c_str(), O_RDONLY | communes);
  if (fd < 0) return -1;
  struct stat etat {};
  if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode) || etat.st_uid != ::geteuid()) {
    ::close(fd);
    return -1;
  }
  if ((etat.st_mode & 077) != 0) ::fchmod(fd, 0600);
  return fd;
}

// The part of the file that start marks lock: its first byte (past the end of the empty file,
// which record locks allow).
struct flock zone_marque(short genre) {
  struct flock zone {};
  zone.l_type = genre;
  zone.l_whence = SEEK_SET;
  zone.l_start = 0;
  zone.l_len = 1;
  return zone;
}

// Takes the lock of the open descriptor `fd` (none: -1) without waiting: the descriptor, or -1
// (closed) with what kept it from being taken.
int verrouille(int fd, issue_verrou& issue) {
  issue = issue_verrou::inutilisable;
  if (fd < 0) return -1;
  int r;
  do {
    r = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  if (r != 0) {
    if (errno == EWOULDBLOCK) issue = issue_verrou::tenu_ailleurs;
    ::close(fd);
    return -1;
  }
  issue = issue_verrou::pris;
  return fd;
}

}  // namespace

int prend_verrou(const std::string& chemin, issue_verrou& issue) {
  return verrouille(ouvre_fichier_verrou(chemin, O_RDWR | O_CREAT), issue);
}

int prend_verrou(const std::string& chemin) {
  issue_verrou issue;
  return prend_verrou(chemin, issue);
}

std::string raison_verrou_inutilisable(const std::string& chemin) {
  struct stat etat {};
  if (::lstat(chemin.c_str(), &etat) != 0) return "il ne peut pas être créé dans ce dossier";
  if (S_ISLNK(etat.st_mode)) return "c'est un lien symbolique";
  if (S_ISDIR(etat.st_mode)) return "c'est un dossier";
  if (S_ISFIFO(etat.st_mode)) return "c'est un tube nommé";
  if (S_ISCHR(etat.st_mode) || S_ISBLK(etat.st_mode)) return "c'est un périphérique";
  if (!S_ISREG(etat.st_mode)) return "ce n'est pas un fichier ordinaire";
  if (etat.st_uid != ::geteuid()) return "il appartient à un autre utilisateur";
  return "il ne peut pas être ouvert";
}

defaut_dossier_verrou defaut_dossier_de_verrou(const std::string& chemin) {
  struct stat etat {};
  if (::lstat(chemin.c_str(), &etat) == 0) return defaut_dossier_verrou::aucun;
  const auto selon = [](int erreur) {
    switch (erreur) {
      case ENAMETOOLONG: return defaut_dossier_verrou::chemin_trop_long;
      case ENOTDIR: return defaut_dossier_verrou::pas_un_dossier;
      case ENOENT: return defaut_dossier_verrou::absent;
      case EACCES: return defaut_dossier_verrou::interdit;
      default: return defaut_dossier_verrou::autre;
    }
  };
  if (errno != ENOENT) return selon(errno);
  const std::size_t barre = chemin.rfind('/');
  const std::string dossier = barre == std::string::npos
                                  ? std::string(".")
                                  : chemin.substr(0, std::max<std::size_t>(barre, 1));
  if (::stat(dossier.c_str(), &etat) != 0) return selon(errno);
  if (!S_ISDIR(etat.st_mode)) return defaut_dossier_verrou::pas_un_dossier;
  if (::access(dossier.c_str(), W_OK | X_OK) != 0) return defaut_dossier_verrou::interdit;
  return defaut_dossier_verrou::autre;
}

long detenteur_verrou(const std::string& chemin) {
  struct stat etat {};
  if (::stat(chemin.c_str(), &etat) != 0) return -1;
  std::FILE* verrous = std::fopen("/proc/locks", "re");
  if (verrous == nullptr) return -1;
  // "1: FLOCK  ADVISORY  WRITE 1234 08:02:131 0 EOF": kind, mode, holder, device (hex
  // major:minor) and inode of the file; lines of waiters bear "->" after the number.
  char ligne[256];
  long detenteur = -1;
  while (detenteur < 0 && std::fgets(ligne, sizeof ligne, verrous) != nullptr) {
    char genre[16], mode[16];
    long pid = 0;
    unsigned majeur = 0, mineur = 0;
    unsigned long inode = 0;
    if (std::sscanf(ligne, "%*d: %15s %*s %15s %ld %x:%x:%lu", genre, mode, &pid, &majeur, &mineur,
                    &inode) == 6 &&
        std::strcmp(genre, "FLOCK") == 0 && std::strcmp(mode, "WRITE") == 0 &&
        majeur == major(etat.st_dev) && mineur == minor(etat.st_dev) && inode == etat.st_ino &&
        pid > 0)
      detenteur = pid;
  }
  std::fclose(verrous);
  return detenteur;
}

bool processus_suspendu(long pid) {
  if (pid <= 0) return false;
  std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "re");
  if (f == nullptr) return false;
  // "1234 (name) T ...": the state follows the last ")", the name itself may hold one.
  char ligne[512];
  const bool lu = std::fgets(ligne, sizeof ligne, f) != nullptr;
  std::fclose(f);
  if (!lu) return false;
  const char* fin_nom = std::strrchr(ligne, ')');
  return fin_nom != nullptr && fin_nom[1] == ' ' && (fin_nom[2] == 'T' || fin_nom[2] == 't');
}

int prend_verrou_dossier(const std::string& chemin, issue_verrou& issue) {
  return verrouille(::open(chemin.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), issue);
}

void libere_verrou(int descripteur) {
  if (descripteur < 0) return;
  ::flock(descripteur, LOCK_UN);
  ::close(descripteur);
}

int marque_demarrage(const std::string& chemin) {
  const int fd = ouvre_fichier_verrou(chemin, O_RDWR | O_CREAT);
  if (fd < 0) return -1;
  struct flock zone = zone_marque(F_RDLCK);
  int r;
  do {
    r = ::fcntl(fd, F_OFD_SETLK, &zone);
  } while (r != 0 && errno == EINTR);
  if (r != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool demarrage_en_cours(const std::string& chemin) {
  // A file that is not there bears no mark: it is not created for a look.
  const int fd = ouvre_fichier_verrou(chemin, O_RDONLY);
  if (fd < 0) return false;
  struct flock zone = zone_marque(F_WRLCK);
  const bool marque = ::fcntl(fd, F_OFD_GETLK, &zone) == 0 && zone.l_type != F_UNLCK;
  ::close(fd);
  return marque;
}

bool attend_fin_demarrages(const std::string& chemin,
                           std::chrono::steady_clock::time_point limite) {
  while (demarrage_en_cours(chemin)) {
    if (std::chrono::steady_clock::now() >= limite) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

}  // namespace platform::natif
