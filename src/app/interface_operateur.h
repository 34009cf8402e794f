// The full operator interface, as the application object sees it. The interface module fills
// these in before the opening when it runs the program with its windows; in the program's own
// (headless) runs they stay empty and the launches that would show the interface run the polling
// server alone.
#pragma once

#include <QString>

#include <functional>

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

  bool presente() const { return static_cast<bool>(lancement_toutes_fonctions_en_tempo_apropos); }
};
interface_operateur& interface();

}  // namespace app
