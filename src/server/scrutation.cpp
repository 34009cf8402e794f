#include "server/scrutation.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/ecriture_sans_lien.h"
#include "platform/fichiers.h"
#include "server/dossiers_serveur.h"
#include "server/etat_serveur.h"
#include "server/journal_erreurs.h"
#include "server/services.h"
#include "server/textes_serveur.h"
#include "server/traitement.h"

namespace serveur {

namespace {

std::mutex garde;
std::condition_variable fin_du_fil;
std::thread fil;
bool lance = false;

// Wakes the thread out of its pauses (stop request).
int reveil = -1;
// Tells of files closed or renamed into the watched folder.
int notifications = -1;
bool reprise_faite = false;  // put-aside files of a previous run have been looked at

// When the process started, taken before it can write anything: a temporary file changed before
// then is not this process's. File times come from a coarser clock than this one, which can lag
// it by a tick: a few milliseconds are kept in hand.
const std::chrono::system_clock::time_point debut_du_processus =
    std::chrono::system_clock::now() - std::chrono::milliseconds(20);

// Removes the temporary files that a run killed in the middle of a write left in the server's
// folders (its own names only, see platform::retire_temporaires_sans_lien).
void retire_restes_d_ecriture(const QString& instructions) {
  for (const QString& dossier : {instructions, serveur_fi_dossier_resultats(mode_dossier::scan),
                                 serveur_fi_dossier_principal(mode_dossier::scan),
                                 serveur_fi_dossier_erreurs(mode_dossier::scan)}) {
    if (!dossier.isEmpty()) platform::retire_temporaires_sans_lien(dossier, debut_du_processus);
  }
}

void vide(int fd) {
  char tampon[4096];
  while (fd >= 0 && ::read(fd, tampon, sizeof tampon) > 0) {
  }
}

// Sleeps `ms`, or less when woken; with `sur_nouveau_fichier`, a file arriving in the watched
// folder ends the pause too.
void attend(int ms, bool sur_nouveau_fichier) {
  pollfd fds[2] = {{reveil, POLLIN, 0}, {notifications, POLLIN, 0}};
  const nfds_t nombre = sur_nouveau_fichier && notifications >= 0 ? 2 : 1;
  if (reveil < 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  if (::poll(fds, nombre, ms) > 0 && nombre == 2 && (fds[1].revents & POLLIN)) vide(notifications);
}

void surveille(const QString& dossier) {
  if (notifications < 0) return;
  // Adding the same folder again only returns its watch; a folder made anew gets one.
  ::inotify_add_watch(notifications, dossier.toLocal8Bit().constData(),
                      IN_CLOSE_WRITE | IN_MOVED_TO);
}

// The names of the folder's items as the system gives them (bytes).
std::vector<QByteArray> liste(const QString& dossier) {
  std::vector<QByteArray> noms;
  DIR* d = ::opendir(dossier.toLocal8Bit().constData());
  if (d == nullptr) return noms;
  while (const dirent* e = ::readdir(d)) noms.emplace_back(e->d_name);
  ::closedir(d);
  return noms;
}

// A name that is not valid in the system's encoding (UTF-8) has no text form that leads back to
// the file: the item is first renamed, in its folder, to the readable form of its name (each
// invalid sequence shown as U+FFFD, a number added when that name is taken), and is then handled
// under that name like any other item. Empty when it cannot be renamed (met again later).
QString nom_lisible(const QString& dossier, const QByteArray& nom) {
  const QString lisible = QString::fromLocal8Bit(nom);
  if (lisible.toLocal8Bit() == nom) return lisible;
  const QByteArray source = dossier.toLocal8Bit() + '/' + nom;
  for (int numero = 1; numero < 100; ++numero) {
    const QString essai =
        numero == 1 ? lisible : lisible + QLatin1Char(' ') + QString::number(numero);
    if (platform::renomme_sans_remplacer(source,
                                         (dossier + QLatin1Char('/') + essai).toLocal8Bit()))
      return essai;
    if (errno != EEXIST) break;
  }
  return {};
}

QString message_verrouille(const QString& chemin) {
  return serveur_prefixe_fichier(chemin, origine_scrutation) +
         QStringLiteral("est verrouillé et ne pourra être ni détruit ni déplacé par Quorvine.") +
         fin_de_ligne_systeme + phrase_blocage + fin_de_ligne_systeme +
         QStringLiteral(
             "Affichez le dossier des instructions et déplacez ou supprimez ce fichier manuellement\u00A0!");
}

// One file of the folder; a failure that escapes the processing sends the file to "Errors".
QString traite_element(const QString& chemin) {
  try {
    return serveur_traite_fi(chemin, origine_scrutation).message;
  } catch (const std::exception& e) {
    services().debug(QStringLiteral("Exception dans serveur_scrute_dossier : ") +
                         QString::fromLocal8Bit(e.what()),
                     false);
  } catch (...) {
    services().debug(QStringLiteral("Exception dans serveur_scrute_dossier"), false);
  }
  return serveur_deplace_vers_erreurs(
      chemin, QStringLiteral("n'a pas pu être traité en raison d'une erreur."));
}

void corps() {
  struct fin {
    ~fin() {
      {
        std::lock_guard<std::mutex> verrou(garde);
        serveur_thread_actif = false;
      }
      fin_du_fil.notify_all();
    }
  } garde_fin;
  try {
    for (;;) {
      if (serveur_bloque) {
        attend(100, false);
      } else {
        serveur_scrute_dossier();
      }
      std::this_thread::yield();
      if (serveur_arret_demande) break;
    }
  } catch (...) {
    services().debug(QStringLiteral("Exception dans serveur_thread_scrutation_run"), true);
  }
}

}  // namespace

void serveur_scrute_dossier() {
  const QString instructions = serveur_fi_dossier_instructions(mode_dossier::scan);
  if (instructions.isEmpty()) {
    attend(services().lancement_reel() == lancement_toutes_fonctions ? 1000 : 100, false);
    return;
  }
  surveille(instructions);
  if (!reprise_faite) {
    retire_restes_d_ecriture(instructions);
    serveur_reprend_travaux_interrompus(instructions);
    reprise_faite = true;
  }
  for (const QByteArray& octets : liste(instructions)) {
    if (octets.startsWith('.') || octets.startsWith('_')) continue;
    struct statx st;
    if (::statx(AT_FDCWD, (instructions.toLocal8Bit() + '/' + octets).constData(),
                AT_SYMLINK_NOFOLLOW, STATX_TYPE, &st) != 0)
      continue;
    if (S_ISDIR(st.stx_mode)) continue;
    QString message;
    if (st.stx_attributes & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND)) {
      serveur_bloque = true;
      message =
          message_verrouille(instructions + QLatin1Char('/') + QString::fromLocal8Bit(octets));
    } else {
      const QString nom = nom_lisible(instructions, octets);
      if (nom.isEmpty()) continue;
      const QString chemin = instructions + QLatin1Char('/') + nom;
      message = S_ISLNK(st.stx_mode)
                    ? serveur_deplace_vers_erreurs(chemin, QStringLiteral("est un alias."))
                    : traite_element(chemin);
    }
    if (!message.isEmpty()) serveur_affiche_erreur(serveur_compose_rapport_erreur(message));
    if (serveur_bloque || serveur_arret_demande) break;
  }
  attend(10, true);
}

void serveur_lance_thread_scrutation() {
  std::lock_guard<std::mutex> verrou(garde);
  if (lance) return;
  lance = true;
  reveil = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  notifications = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  // A stop request from now on is kept: the thread never clears it.
  serveur_arret_demande = false;
  serveur_thread_actif = true;
  try {
    fil = std::thread(corps);
  } catch (...) {
    serveur_thread_actif = false;
    services().debug(QStringLiteral("Exception dans serveur_lance_thread_scrutation"), true);
  }
}

bool serveur_arrete_thread_scrutation(std::chrono::milliseconds limite) {
  serveur_arret_demande = true;
  if (reveil >= 0) {
    const std::uint64_t un = 1;
    [[maybe_unused]] const ssize_t n = ::write(reveil, &un, sizeof un);
  }
  std::unique_lock<std::mutex> verrou(garde);
  const bool fini =
      fin_du_fil.wait_for(verrou, limite, [] { return !serveur_thread_actif.load(); });
  if (!fil.joinable()) return fini;
  if (fini) {
    fil.join();
  } else {
    fil.detach();
  }
  return fini;
}

}  // namespace serveur
