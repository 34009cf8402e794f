// The program's executable: the command-line forms that it can answer by itself run here,
// without Qt (app/rapide/voie_rapide.h); every other run is the Qt-based program, loaded from
// the program module (app/module_programme.h).
#include <csignal>
#include <cstdlib>
#include <string>

#include "app/module_programme.h"
#include "app/rapide/voie_rapide.h"
#include "platform/natif/descripteurs.h"
#include "platform/natif/dossiers.h"
#include "platform/natif/module_dynamique.h"

namespace {

void erreur(const std::string& texte) {
  const std::string ligne = texte + "\n";
  platform::natif::ecrit_tout(platform::natif::erreur_standard, ligne.data(), ligne.size());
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
  std::string raison = chemin;
  void* module = dossier.empty() ? nullptr : platform::ouvre_module(chemin, raison, false);
  if (module == nullptr) {
    erreur("Quorvine : le module du programme est introuvable (" + raison + ")\u00A0!");
    return 1;
  }
  const auto execute = reinterpret_cast<fonction_execute_programme>(
      platform::symbole_module(module, nom_execute_programme));
  if (execute == nullptr) {
    erreur(std::string("Quorvine : le module du programme n'a pas l'entrée ") +
           nom_execute_programme + "\u00A0!");
    return 1;
  }
  return execute(argc, argv, fermes);
}
