// The entry points of the interface module (libquorvine_interface.so): everything that needs Qt
// Gui or Qt Widgets. The program itself links Qt Core only, so that its command-line forms and
// the polling server load no interface library; the launches that need a window or the
// clipboard load this module (app/module_interface.h) and call these functions, declared with C
// linkage so that the program finds them by name. A launch that runs a widget application does
// so here, and hands the program its windows as the ports below the interface
// (app/implementations.h); the program itself never runs one, so its command-line and server
// runs keep the headless ports.
#pragma once

#include "server/preferences_serveur.h"

extern "C" {

// The name under which the program looks up each entry point.
inline constexpr char nom_garde_presse_papiers[] = "quorvine_garde_presse_papiers";

// The clipboard keeper's run (app/presse_papiers.h). `quitte_sur_signaux` is the program's own
// handler installation, called once the application object exists.
using fonction_garde_presse_papiers = int (*)(int argc, char** argv, void (*quitte_sur_signaux)());

// The whole run of a launch that shows windows (app/execution_programme.h): the same opening as
// the program's, with the widget application, the message window and the full interface.
// `reglages_lus`: the server settings the program has already read for this launch, else null;
// `marque_demarrage`: the start mark the run holds (app/module_programme.h), or -1.
inline constexpr char nom_lance_interface[] = "quorvine_lance_interface";
using fonction_lance_interface = int (*)(int argc, char** argv,
                                         const serveur::lecture_reglages* reglages_lus,
                                         int marque_demarrage);
}
