// What the server engine needs of the application object and of the windows it stands for, one
// small interface each, reached through its port (platform/port.h). The engine itself is
// headless: the application registers the implementations at start-up (src/app); until it does,
// and for every one it leaves out, a silent default stands in: nothing is shown, the clipboard
// is left alone and answers are empty.
// Messages and questions go through the program's message window (settings/alerte.h).
//
// Threads: the launch state (stade_lancement, lancement_reel, fi_lecture_lancement) and
// quitter_par_timer may be called from the polling thread; every other operation is called on
// the main thread only (the engine hands them over itself, see fil_principal.h).
#pragma once

#include <QString>
#include <cstdint>

#include "platform/port.h"
#include "server/etat_serveur.h"
#include "settings/stade_lancement.h"

namespace serveur {

// The application object: its launch state and the interface it runs.
class application_serveur {
 public:
  virtual ~application_serveur() = default;

  // Launch stage of the application object.
  virtual bibliotheque::stade_de_lancement stade_lancement() const {
    return bibliotheque::stade_de_lancement::aucun;
  }
  // Launch mode in force: 1 command-line run, 2 server alone, 5 all functions, 7 a file given at
  // launch, 8 a relaunch that shows a start-up report.
  virtual mode_lancement lancement_reel() const { return mode_lancement::aucun; }
  virtual void definit_lancement_reel(mode_lancement mode) { (void)mode; }
  // The file given at launch (a saved state) that the interface restores once it has started.
  virtual QString fi_lecture_lancement() const { return {}; }
  virtual void definit_fi_lecture_lancement(const QString& chemin) { (void)chemin; }

  // Asks for the program to quit, from any thread; returns at once.
  virtual void quitter_par_timer() {}
  // Shows the interface that lancement_reel calls for.
  virtual void lancer_interface_operateur() {}
  // A window of the interface (the main window or the server-alone window) is shown.
  virtual bool fenetre_affichee() const { return false; }
  // Brings the window of the interface in force to the front.
  virtual void bascule_interface() {}
  // Reads a saved state file and applies it to the whole interface, telling the operator how far
  // it went.
  virtual void restaure_etat(const QString& chemin) { (void)chemin; }
};

// The error-history window.
class fenetre_erreurs_liste {
 public:
  virtual ~fenetre_erreurs_liste() = default;
  // Shows the window (it reads the error log; `entree` is the entry just logged) in the display
  // mode etat().serveur_mode_affichage_liste.
  virtual void montre_erreurs_liste(const QString& entree) { (void)entree; }
};

// The single-error window.
class fenetre_erreur_simple {
 public:
  virtual ~fenetre_erreur_simple() = default;
  // `texte` is the origin letter ("L", "D", "S") followed by the report.
  virtual void montre_erreur_simple(const QString& texte) { (void)texte; }
};

// The desktop around the program: the file manager and the clipboard.
class bureau_serveur {
 public:
  virtual ~bureau_serveur() = default;
  // Opens a folder in the file manager, brought to the front.
  virtual void ouvre_dossier(const QString& chemin) { (void)chemin; }
  // Puts plain text on the clipboard.
  virtual void presse_papier_texte(const QString& texte) { (void)texte; }
};

// The windows and the desktop that the interface brings, one pointer each; nullptr leaves the
// silent default.
struct services_serveur {
  fenetre_erreurs_liste* erreurs_liste = nullptr;
  fenetre_erreur_simple* erreur_simple = nullptr;
  bureau_serveur* bureau = nullptr;
};

// The implementations in force. They are registered on the main thread before the polling
// thread starts.
platform::port<application_serveur>& port_application_serveur();
platform::port<fenetre_erreurs_liste>& port_fenetre_erreurs_liste();
platform::port<fenetre_erreur_simple>& port_fenetre_erreur_simple();
platform::port<bureau_serveur>& port_bureau_serveur();

// Internal error text for the developer: shown only in a debugging build or when forced.
void debug(const QString& texte, bool force);

}  // namespace serveur
