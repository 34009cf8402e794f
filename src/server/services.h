// What the server engine needs of the application object and of the program's windows. The
// engine itself is headless: the application registers an implementation at start-up; until it
// does, nothing is shown, the clipboard is left alone and answers are empty. Messages and
// questions go through the program's message window (settings/alerte.h).
//
// Threads: the launch state (stade_lancement, lancement_reel, fi_lecture_lancement) and
// quitter_par_timer may be called from the polling thread; every other operation is called on
// the main thread only (the engine hands them over itself, see fil_principal.h).
#pragma once

#include <QString>
#include <cstdint>

namespace serveur {

class services_serveur {
 public:
  virtual ~services_serveur() = default;

  // Launch stage of the application object (4: the full operator interface has started; 6: the
  // launch choice or the server-alone window is up).
  virtual int stade_lancement() const { return 0; }
  // Launch mode in force: 1 command-line run, 2 server alone, 5 all functions, 7 a file given at
  // launch, 8 a relaunch that shows a start-up report.
  virtual std::int64_t lancement_reel() const { return 0; }
  virtual void definit_lancement_reel(std::int64_t mode) { (void)mode; }
  // The file given at launch (a saved state) that the interface restores once it has started.
  virtual QString fi_lecture_lancement() const { return {}; }
  virtual void definit_fi_lecture_lancement(const QString& chemin) { (void)chemin; }

  // Asks for the program to quit, from any thread; returns at once.
  virtual void quitter_par_timer() {}
  // Shows the interface that lancement_reel calls for.
  virtual void lancer_interface_operateur() {}
  // A window of the interface (the main window or the server-alone window) is shown.
  virtual bool fenetre_affichee() const { return false; }

  // The error-history window (it reads the error log; `entree` is the entry just logged) in the
  // display mode serveur_mode_affichage_liste.
  virtual void montre_erreurs_liste(const QString& entree) { (void)entree; }
  // The single-error window: `texte` is the origin letter ("L", "D", "S") followed by the report.
  virtual void montre_erreur_simple(const QString& texte) { (void)texte; }
  // Brings the window of the interface in force to the front.
  virtual void bascule_interface() {}
  // Reads a saved state file and applies it to the whole interface, telling the operator how far
  // it went.
  virtual void restaure_etat(const QString& chemin) { (void)chemin; }

  // Opens a folder in the file manager, brought to the front.
  virtual void ouvre_dossier(const QString& chemin) { (void)chemin; }
  // Puts plain text on the clipboard.
  virtual void presse_papier_texte(const QString& texte) { (void)texte; }
  // Internal error text for the developer: shown only in a debugging build or when forced.
  virtual void debug(const QString& texte, bool force);
};

// Registers the implementation (nullptr restores the silent default). Main thread only, before
// the polling thread starts; the object must outlive its registration.
void definit_services(services_serveur* services);
services_serveur& services();

}  // namespace serveur
