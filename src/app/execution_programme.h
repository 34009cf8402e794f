// The run of the program from its command line: the opening, then the event loop while the
// polling server or the interface runs, then the quit. The program runs it with a plain
// application object; the interface module runs the same with its widget application, for the
// launches that show windows (lancement_graphique).
#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "server/preferences_serveur.h"

#include "app/implementations.h"

namespace app {

// Makes the run's application object (argc stays alive for the whole run).
using fabrique_application =
    std::function<std::unique_ptr<QCoreApplication>(int& argc, char** argv)>;

struct options_execution {
  fabrique_application cree_application;
  // The interface's own implementations of the ports below it, registered in place of the
  // headless ones (app/implementations.h) once the application object exists.
  std::function<implementations_interface()> ports_interface;
  // Called once the implementations are registered, before the opening: the interface ties its
  // windows together there.
  std::function<void()> apres_implementations;
  // Called at the end of the run, before the application object goes (the windows go there,
  // once the headless implementations are back).
  std::function<void()> avant_fin_application;
  // The instant forms too get their application object before the opening (their received
  // command line may be shown in a window).
  bool application_des_l_ouverture = false;
  // The server settings, when the launch has already read them (lancement_graphique): the
  // opening goes on with them instead of reading them again.
  std::optional<serveur::lecture_reglages> reglages_lus;
};

int execute_programme(int argc, char** argv, const options_execution& options);

// Ends the run's event loop with `statut` (main thread). Asked while the opening still runs (a
// quit request taken by a loop that a page runs while the interface loads, say), it is kept:
// the run then ends as soon as the opening has, instead of starting its loop.
void termine_boucle_principale(int statut);

// True when a display is there and can be opened (platform/natif/affichage.h). A display named
// that cannot be opened is said once on standard error: the run goes on without a display.
bool affichage_present();

// True when the run shows windows (and runs in the interface module): a display can be opened and
// the command line is empty, "-a" or "-r" (the operator's launch), "-w" (the launch choice), "-o"
// (the server alone), "-@" (the relaunch that shows a start-up report) or a file given alone (a
// saved state opened from the file manager); or any other command line while the server settings
// ask for received command lines to be shown. In that last case the server settings are read, into
// `lus`, for the opening to go on with.
bool lancement_graphique(const QString& texte_arguments,
                         std::optional<serveur::lecture_reglages>& lus);
// The same for the program's arguments.
bool lancement_graphique(int argc, char** argv, std::optional<serveur::lecture_reglages>& lus);

// The whole command line as the program received it: the executable's path, then the arguments
// joined with blanks.
QString ligne_recue(int argc, char** argv);

}  // namespace app
