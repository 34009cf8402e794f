#include "platform/ecriture_sans_lien.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fichiers.h"

namespace platform {

bool ecrit_sans_suivre_lien(const QString& chemin, const QByteArray& octets, QString* erreur) {
  options_ecriture options;
  options.sur_disque = false;
  return ecrit_par_renommage(chemin, octets, options, erreur) == etape_ecriture::reussie;
}

// The fresh files are named by ecrit_par_renommage (fichiers.cpp): keep the two in step.
bool est_nom_temporaire_sans_lien(const QString& nom) {
  const QLatin1String fin(".tmp");
  // "." + at least one character of final name + "." + at least one random character + ".tmp".
  if (!nom.startsWith(QLatin1Char('.')) || !nom.endsWith(fin) || nom.size() < 1 + 1 + 1 + 1 + 4)
    return false;
  const qsizetype fin_alea = nom.size() - fin.size();
  qsizetype debut_alea = fin_alea;
  while (debut_alea > 0) {
    const QChar c = nom[debut_alea - 1];
    if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
          (c >= QLatin1Char('a') && c <= QLatin1Char('z'))))
      break;
    --debut_alea;
  }
  // A 64-bit number in base 36 has at most 13 digits.
  const qsizetype longueur_alea = fin_alea - debut_alea;
  if (longueur_alea < 1 || longueur_alea > 13) return false;
  return debut_alea >= 3 && nom[debut_alea - 1] == QLatin1Char('.');
}

int retire_temporaires_sans_lien(const QString& dossier,
                                 std::chrono::system_clock::time_point avant) {
  const QByteArray chemin_dossier = octets_du_chemin(dossier);
  const int fd_dossier = ::open(chemin_dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_dossier < 0) return 0;
  DIR* d = ::fdopendir(fd_dossier);
  if (d == nullptr) {
    ::close(fd_dossier);
    return 0;
  }
  int retires = 0;
  const uid_t moi = ::geteuid();
  while (const dirent* e = ::readdir(d)) {
    if (!est_nom_temporaire_sans_lien(QString::fromLocal8Bit(e->d_name))) continue;
    struct stat st;
    // The entry itself, never what a link there points to.
    if (::fstatat(fd_dossier, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    const auto modifie = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(st.st_mtim.tv_sec) +
            std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
    if (!S_ISREG(st.st_mode) || st.st_uid != moi || modifie >= avant) continue;
    if (::unlinkat(fd_dossier, e->d_name, 0) == 0) ++retires;
  }
  ::closedir(d);
  return retires;
}

}  // namespace platform
