// The program module's entry point (app/module_programme.h): the Qt-based program's run.
#include <QCoreApplication>
#include <cstring>

#include "app/execution_programme.h"
#include "app/module_interface.h"
#include "app/module_programme.h"
#include "app/presse_papiers.h"
#include "app/sorties_processus.h"
#include "interface/module_interface.h"
#include "server/instance_unique.h"

extern "C" __attribute__((visibility("default"))) int quorvine_execute_programme(
    int argc, char** argv, int descripteurs_fermes, int marque_demarrage) {
  app::note_descripteurs_fermes(descripteurs_fermes);
  if (argc == 2 && std::strcmp(argv[1], app::option_garde_presse_papiers) == 0) {
    return app::garde_presse_papiers(argc, argv);
  }
  // A launch that shows windows runs whole in the interface module, with its widget
  // application; without a display, or when the module cannot be loaded, the program runs
  // headless (the polling server alone).
  std::optional<serveur::lecture_reglages> reglages_lus;
  if (app::lancement_graphique(argc, argv, reglages_lus)) {
    if (const auto lance = reinterpret_cast<fonction_lance_interface>(
            app::symbole_interface(nom_lance_interface))) {
      return lance(argc, argv, reglages_lus ? &*reglages_lus : nullptr, marque_demarrage);
    }
  }
  // The interface module holds a copy of the program of its own: the mark goes to the copy that
  // runs.
  serveur::instance_unique_adopte_marque(marque_demarrage);
  app::options_execution options;
  options.reglages_lus = reglages_lus;
  options.cree_application = [](int& n, char** v) {
    return std::make_unique<QCoreApplication>(n, v);
  };
  return app::execute_programme(argc, argv, options);
}
