#include "server/scrutation.h"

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
#include "platform/surveillance.h"
#include "server/dossiers_serveur.h"
#include "server/etat_serveur.h"
#include "server/historique_erreurs.h"
#include "server/journal_erreurs.h"
#include "server/messages_instances.h"
#include "server/services.h"
#include "server/textes_serveur.h"
#include "server/traitement.h"

namespace serveur {

namespace {

std::mutex garde;
std::condition_variable fin_du_fil;
std::thread fil;
bool lance = false;

// The polling thread's pauses: a stop request wakes it, and a file arriving in the watched
// folder ends its short pause between two scans. Never closed: a thread that did not stop in
// time is left running with it.
platform::surveillance_dossier& surveillance = *new platform::surveillance_dossier;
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

void attend(int ms, bool sur_nouveau_fichier) { surveillance.attend(ms, sur_nouveau_fichier); }

// A name that is not valid in the system's encoding (UTF-8) has no text form that leads back to
// the file: the item is first renamed, in its folder, to the readable form of its name (each
// invalid sequence shown as U+FFFD, a number added when that name is taken), and is then handled
// under that name like any other item. Empty when it cannot be renamed (met again later).
QString nom_lisible(const QString& dossier, const QByteArray& nom) {
  const QString lisible = QString::fromLocal8Bit(nom);
  if (lisible.toLocal8Bit() == nom) return lisible;
  const QByteArray source = platform::octets_du_chemin(dossier) + '/' + nom;
  for (int numero = 1; numero < 100; ++numero) {
    const QString essai =
        numero == 1 ? lisible : lisible + QLatin1Char(' ') + QString::number(numero);
    if (platform::renomme_sans_remplacer(
            source, platform::octets_du_chemin(dossier + QLatin1Char('/') + essai)))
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
    debug(QStringLiteral("Exception dans serveur_scrute_dossier : ") +
              QString::fromLocal8Bit(e.what()),
          false);
  } catch (...) {
    debug(QStringLiteral("Exception dans serveur_scrute_dossier"), false);
  }
  return serveur_deplace_vers_erreurs(
      chemin, QStringLiteral("n'a pas pu être traité en raison d'une erreur."));
}

// While the server is blocked no file is processed, but a later instance's quit request ("-q")
// is still read: otherwise nothing but a signal could stop the blocked server.
void lit_demande_arret() {
  const QString instructions = serveur_fi_dossier_instructions(mode_dossier::scan);
  if (instructions.isEmpty()) return;
  const QString chemin = instructions + QLatin1Char('/') + nom_instruction_interne;
  platform::nature_entree nature;
  if (!platform::examine_entree(chemin, nature) ||
      nature.genre != platform::genre_entree::fichier || nature.verrouille)
    return;
  serveur_traite_demande_arret(chemin);
}

void corps() {
  struct fin {
    ~fin() {
      {
        std::lock_guard<std::mutex> verrou(garde);
        etat().serveur_thread_actif = false;
      }
      fin_du_fil.notify_all();
    }
  } garde_fin;
  try {
    for (;;) {
      if (etat().serveur_bloque) {
        lit_demande_arret();
        attend(100, false);
      } else {
        serveur_scrute_dossier();
      }
      std::this_thread::yield();
      if (etat().serveur_arret_demande) break;
    }
  } catch (...) {
    debug(QStringLiteral("Exception dans serveur_thread_scrutation_run"), true);
  }
}

}  // namespace

void serveur_scrute_dossier() {
  const QString instructions = serveur_fi_dossier_instructions(mode_dossier::scan);
  if (instructions.isEmpty()) {
    attend(port_application_serveur().get().lancement_reel() == lancement_toutes_fonctions ? 1000
                                                                                           : 100,
           false);
    return;
  }
  surveillance.surveille(instructions);
  if (!reprise_faite) {
    retire_restes_d_ecriture(instructions);
    serveur_reprend_travaux_interrompus(instructions);
    reprise_faite = true;
  }
  for (const QByteArray& octets : platform::noms_du_dossier(instructions)) {
    if (octets.startsWith('.') || octets.startsWith('_')) continue;
    platform::nature_entree nature;
    if (!platform::examine_entree(platform::octets_du_chemin(instructions) + '/' + octets, nature))
      continue;
    if (nature.genre == platform::genre_entree::dossier) continue;
    QString message;
    if (nature.verrouille) {
      etat().serveur_bloque = true;
      message =
          message_verrouille(instructions + QLatin1Char('/') + platform::chemin_depuis_octets(octets));
    } else {
      const QString nom = nom_lisible(instructions, octets);
      if (nom.isEmpty()) continue;
      const QString chemin = instructions + QLatin1Char('/') + nom;
      message = nature.genre == platform::genre_entree::lien
                    ? serveur_deplace_vers_erreurs(chemin, QStringLiteral("est un alias."))
                    : traite_element(chemin);
    }
    if (!message.isEmpty()) serveur_affiche_erreur(serveur_compose_rapport_erreur(message));
    if (etat().serveur_bloque || etat().serveur_arret_demande) break;
  }
  attend(10, true);
}

void serveur_lance_thread_scrutation() {
  std::lock_guard<std::mutex> verrou(garde);
  if (lance) return;
  lance = true;
  // The newest entry may be the start-up report that this run is about to show.
  serveur_purge_journal(1);
  surveillance.ouvre();
  // A stop request from now on is kept: the thread never clears it.
  etat().serveur_arret_demande = false;
  etat().serveur_thread_actif = true;
  try {
    fil = std::thread(corps);
  } catch (...) {
    etat().serveur_thread_actif = false;
    debug(QStringLiteral("Exception dans serveur_lance_thread_scrutation"), true);
  }
}

bool serveur_arrete_thread_scrutation(std::chrono::milliseconds limite) {
  etat().serveur_arret_demande = true;
  surveillance.reveille();
  std::unique_lock<std::mutex> verrou(garde);
  const bool fini =
      fin_du_fil.wait_for(verrou, limite, [] { return !etat().serveur_thread_actif.load(); });
  // A serving instance leaves a log cut to the number of errors kept, window or not.
  if (lance) serveur_purge_journal(0);
  if (!fil.joinable()) return fini;
  if (fini) {
    fil.join();
  } else {
    fil.detach();
  }
  return fini;
}

}  // namespace serveur
