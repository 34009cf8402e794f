// The application object: the launch state of this run, the opening that decides what the run
// does, and the quit.
//
// A run that has its windows (the interface module, app/interface_operateur.h) shows what the
// launch form calls for: the received command line, the launch choice, the server-alone window,
// the full interface, a relaunch's start-up report. A run without them (no display, or the module
// could not be loaded):
//   - a launch that would show the full interface (no argument, "-a", "-r", a first launch) or
//     the server-alone window ("-o") or the launch choice ("-w") runs the polling server alone,
//     headless, until it is told to quit ("QuorvineQuit" from "-q", SIGTERM, SIGINT, SIGHUP);
//   - what the server windows would show (errors, questions) goes to standard error;
//   - the routes that need a window to go on (restoring a saved state, a start-up report shown by
//     the program's relaunch) write their report to standard error and end.
#pragma once

#include <QStringList>
#include <atomic>
#include <cstdint>

#include "app/execution_instantanee.h"
#include "server/etat_serveur.h"
#include "server/preferences_serveur.h"
#include "settings/stade_lancement.h"

namespace app {

// Exit statuses of a run.
inline constexpr int statut_succes = 0;
inline constexpr int statut_echec = 1;  // the run failed; the report is on standard error
inline constexpr int statut_non_interpretable = 2;  // the arguments could not be interpreted
inline constexpr int statut_lignes_en_erreur =
    3;  // results delivered, some lines carry an error text

struct objet_application {
  // Launch mode of this run: 0 none chosen, 1 command-line run, 2 server alone, 3 launch choice,
  // 5 all functions, 7 a file given at launch, 8 a relaunch that shows its start-up report,
  // 9 a relaunch whose report could not be read.
  std::atomic<serveur::mode_lancement> lancement_reel{serveur::mode_lancement::aucun};
  // Launch stage: the opening, then the (headless) server, or the start-up report.
  std::atomic<bibliotheque::stade_de_lancement> stade_lancement{
      bibliotheque::stade_de_lancement::aucun};
  std::atomic<bool> preferences_serveur_acquises{false};
  serveur::texte_partage lc_rapport_erreur;
  // A saved state given at launch, to be restored once the interface has started.
  serveur::texte_partage fi_lecture_lancement;
  parametres_ligne_de_commande lc_parametres;  // main thread only
  // The whole command line received, the executable's path first (for its window).
  QString lc_ligne_recue;  // main thread only
};

namespace acces {
app::objet_application& objet_application();
}  // namespace acces

// Where the outputs of a launch go, besides the results of an instant run.
class sorties_lancement : public livraison_resultats {
 public:
  // A report for whoever started the program (standard error).
  virtual void erreur_standard(const QString& texte) = 0;
  // Closes standard output, so that a reader waiting for results sees their end.
  virtual void ferme_sortie_standard() = 0;
};

struct issue_ouverture {
  bool serveur = false;  // the polling server runs: the event loop goes on until told to quit
  int statut = statut_succes;
};

// The opening of the program for the argument text (lc_texte_arguments). Reads the server
// settings (unless the launch has already read them: `reglages_lus`), runs what the command line
// asks for, takes the single-instance lock or hands the launch over to the running instance,
// prepares the server folders and starts the polling thread.
issue_ouverture ouverture(const QString& texte_arguments, sorties_lancement& sorties,
                          const serveur::lecture_reglages* reglages_lus = nullptr);

// Puts up what lancement_reel calls for (headless: the polling server).
issue_ouverture lancer_interface_operateur(sorties_lancement& sorties);

// The single switches "-@", "-o", "-w", "-a", "-r", "-q"; another one is reported in
// lc_rapport_erreur. Returns the exit status for a run that ends there: for "-q", which waits
// until the running instance has ended, 1 when it did not end in time; 2 for an unknown switch.
int lc_execute_un_parametre(sorties_lancement& sorties);

// The failing run's side of the relaunch that shows its report: writes lc_rapport_erreur to a
// report file of its own and returns the file's name (empty on failure); then starts the
// program's executable with "-@", detached, with QUORVINE_RAPPORT_RELANCE naming that file (false
// when there is no name or the process could not be started).
QString relancer_par_shell_prepare_export();
bool relancer_par_shell(const QString& nom_rapport);

// Reads back the start-up report that a failing run left in the program's folder of the user's
// application data (the file named by QUORVINE_RAPPORT_RELANCE, else "erreur.txt") into
// lc_rapport_erreur, and deletes the file; false when there was none or it was empty.
bool relancer_par_shell_prepare_import();

// The outputs the opening was given (for what the engine asks later on the main thread).
sorties_lancement* sorties_de_l_ouverture();

// The end of every run: stops the polling thread (waiting at most a few seconds for the file it
// is on) and releases the single-instance lock. Returns `statut`; when the thread does not stop
// in time the process ends at once, without waiting for it.
int quitte(int statut);

}  // namespace app
