// The full operator interface and the server windows, as the application object sees them. The
// interface module fills these in before the opening when it runs the program with its windows;
// in the program's own (headless) runs they stay empty: the launches that would show a window run
// the polling server alone, and what a window would show goes to standard error.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "server/etat_serveur.h"

namespace app {

struct interface_operateur {
  // Shows the main window with the about page as splash, reads the preferences back and arms
  // the end of the splash (main thread).
  std::function<void()> lancement_toutes_fonctions_en_tempo_apropos;
  // The operator's quit request: the quit protocol of the interface (main thread).
  std::function<void()> quitter_depuis_operateur;
  // The main window is on show (not minimised).
  std::function<bool()> fenetre_affichee;
  // Brings the main window to the front.
  std::function<void()> bascule_interface;
  // Reads a saved state file and applies it to the whole interface.
  std::function<void(const QString&)> restaure_etat;
  // The server-settings warning over the main window, for a launch whose command line carried
  // arguments while the server settings could not be imported.
  std::function<void(const QString& titre, const QString& message)> avertissement;

  // The server windows of the launch forms (main thread, the widget application made).
  // The received command line (the whole line and the parameters drawn from it), modal; true
  // when the operator chose to quit (or a quit request came while it was shown).
  std::function<bool(const QString& ligne, const QStringList& parametres)> montre_ligne_commande;
  // The launch choice, modal; the launch mode it left (5 or 2; 3 when closed otherwise; 0 when
  // a quit request came while it was shown: the run ends).
  std::function<serveur::mode_lancement()> montre_choix_lancement;
  // The server-alone window, minimised at once unless a saved state waits to be restored.
  std::function<void(bool etat_a_restaurer)> montre_serveur_seul;
  // The start-up report of the program's relaunch, in the error windows, which quit the program
  // when they close.
  std::function<void(const QString& rapport)> montre_rapport_relance;

  bool presente() const { return static_cast<bool>(lancement_toutes_fonctions_en_tempo_apropos); }
};
interface_operateur& interface();

}  // namespace app
