// What the kit's windows and pages need of the launch and the quit of the full interface, which
// are built above them (interface/demarrage.h), and of the application object around them: each
// through its port (platform/port.h).
#pragma once

#include <QString>

#include "platform/port.h"
#include "settings/stade_lancement.h"

namespace ui {

// What the launch and the quit need of the application object, through its port, which the
// interface module registers with its seams. Unregistered: no launch stage, no saved state given,
// the installed fonts left as listed, and the end of the interface's quit ends the event loop.
class liaison_application {
 public:
  virtual ~liaison_application() = default;
  virtual bibliotheque::stade_de_lancement stade_lancement() const {
    return bibliotheque::stade_de_lancement::aucun;
  }
  virtual void definit_stade_lancement(bibliotheque::stade_de_lancement stade) { (void)stade; }
  // The saved state given at launch, restored once the splash has ended.
  virtual QString fi_lecture_lancement() const { return {}; }
  virtual void definit_fi_lecture_lancement(const QString& fichier) { (void)fichier; }
  // Hands a saved state to the server engine, which asks the user and restores it.
  virtual void traite_fichier_restauration(const QString& fichier) { (void)fichier; }
  // Rebuilds the list of installed fonts (the font management).
  virtual void maj_polices_actives() {}
  // The run's end, once the interface has quit.
  virtual void termine_boucle();
};
platform::port<liaison_application>& port_liaison_application();
// The launch stage; unset, none.
bibliotheque::stade_de_lancement stade_lancement();

// The launch and the quit as the main window and the about page reach them, through its port,
// which the launch registers as it is made (the one instance, interface::demarrage). Unregistered:
// the interface has not been launched: no quit waits, and there is no splash to end.
class liaison_lancement {
 public:
  virtual ~liaison_lancement() = default;
  // A quit was asked for while a font operation ran; it follows the operation's end.
  virtual bool quitter_en_attente() const { return false; }
  // The operator's quit: the quit protocol.
  virtual void quitter_depuis_operateur() {}
  // The about page pressed during the splash ends it at once.
  virtual void interrompt_tempo() {}
};
platform::port<liaison_lancement>& port_liaison_lancement();

}  // namespace ui
