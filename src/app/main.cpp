// The program's executable: the command-line forms that it can answer by itself run here,
// without Qt (app/rapide/voie_rapide.h); every other run is the Qt-based program, loaded from
// the program module (app/module_programme.h).
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/module_programme.h"
#include "app/rapide/voie_rapide.h"
#include "platform/natif/descripteurs.h"
#include "platform/natif/dossiers.h"
#include "platform/natif/module_dynamique.h"
#include "platform/natif/verrou.h"
#include "server/natif/demande_arret.h"

namespace {

void erreur(const std::string& texte) {
  const std::string ligne = texte + "\n";
  platform::natif::ecrit_tout(platform::natif::erreur_standard, ligne.data(), ligne.size());
}

// A launch that may serve: no argument, a launch form, or a file given alone (a saved state).
bool peut_servir(int argc, char** argv) {
  if (argc < 2) return true;
  const std::string_view premier = argv[1];
  if (argc == 2 && !premier.empty() && premier[0] != '-') return true;
  return argc == 2 && (premier == "-a" || premier == "-r" || premier == "-w" || premier == "-o" ||
                       premier == "-@");
}

// The start mark on the single-instance lock, taken before the slow part of a start (the
// program module, the toolkit, the windows), so that a quit request that comes meanwhile waits
// for this instance instead of finding none; -1 without a documents folder yet.
int marque_demarrage() {
  const auto documents = platform::natif::dossier_documents();
  if (!documents) return -1;
  return platform::natif::marque_demarrage(
      *documents + "/" +
      platform::natif::nom_fichier_verrou_simple(serveur::natif::nom_verrou_instance));
}

}  // namespace

int main(int argc, char** argv) {
  int fermes = platform::natif::reserve_descripteurs_standard();
  // A reader that goes away makes writes fail (and the run report it) instead of killing us.
  std::signal(SIGPIPE, SIG_IGN);
  // Without a home (HOME unset, an account without one), the program's folders must be named by
  // their XDG variables.
  if (!platform::natif::dossier_personnel() &&
      (platform::natif::donnees_application().empty() || platform::natif::documents().empty())) {
    erreur(
        "Quorvine : le dossier personnel est inconnu (HOME n'est pas défini et le compte n'en a "
        "pas), les dossiers du programme ne peuvent pas être trouvés\u00A0!");
    return 1;
  }
  // QUORVINE_SANS_VOIE_RAPIDE (tests): every run is the Qt-based program's.
  const char* sans = std::getenv("QUORVINE_SANS_VOIE_RAPIDE");
  if (sans == nullptr || *sans == 0) {
    if (const auto statut = app::rapide::execute(argc, argv, fermes)) return *statut;
  }
  const std::string dossier = platform::dossier_executable();
  const std::string chemin = dossier + "/../lib/quorvine/libquorvine_programme.so";
  // Without the executable's folder there is no path to look at: the module is not found.
  platform::refus_module refus{chemin, true};
  void* module = dossier.empty() ? nullptr : platform::ouvre_module(chemin, refus, false);
  if (module == nullptr) {
    erreur(std::string("Quorvine : le module du programme est ") +
           (refus.absent ? "introuvable" : "inutilisable") + " (" + refus.raison + ")\u00A0!");
    return 1;
  }
  const auto execute = reinterpret_cast<fonction_execute_programme>(
      platform::symbole_module(module, nom_execute_programme));
  if (execute == nullptr) {
    erreur(std::string("Quorvine : le module du programme n'a pas l'entrée ") +
           nom_execute_programme + "\u00A0!");
    return 1;
  }
  return execute(argc, argv, fermes, peut_servir(argc, argv) ? marque_demarrage() : -1);
}
