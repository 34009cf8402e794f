#include "app/presse_papiers.h"

#include "app/module_interface.h"
#include "interface/module_interface.h"
#include "platform/descripteur.h"
#include "platform/processus.h"
#include "server/fichiers_clients.h"

namespace app {

namespace {

// How long a run waits for the keeper to take the clipboard.
constexpr int attente_garde_ms = 10000;

bool affichage_disponible() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

bool livre_presse_papiers(const QString& texte) {
  if (!affichage_disponible()) return false;
  platform::tube vers_garde, depuis_garde;
  if (!platform::ouvre_tube(vers_garde) || !platform::ouvre_tube(depuis_garde)) return false;
  // The keeper: standard input and output on the pipes, standard error on /dev/null, in a
  // session of its own.
  const int pid = platform::lance_detache(serveur::chemin_executable().toLocal8Bit(),
                                          option_garde_presse_papiers, vers_garde.lecture.get(),
                                          depuis_garde.ecriture.get());
  vers_garde.lecture.ferme();
  depuis_garde.ecriture.ferme();
  bool tenu = false;
  if (pid > 0 && platform::ecrit_tout(vers_garde.ecriture.get(), texte.toUtf8())) {
    vers_garde.ecriture.ferme();
    char reponse = 0;
    tenu = platform::attend_octet(depuis_garde.lecture.get(), attente_garde_ms, reponse) &&
           reponse == '1';
  }
  if (pid > 0 && !tenu) platform::termine(pid);
  return tenu;
}

int garde_presse_papiers(int argc, char** argv) {
  // The keeper needs Qt Gui, which only the interface module links.
  const auto garde =
      reinterpret_cast<fonction_garde_presse_papiers>(symbole_interface(nom_garde_presse_papiers));
  return garde == nullptr ? 1 : garde(argc, argv, &platform::quitte_sur_signaux);
}

}  // namespace app
