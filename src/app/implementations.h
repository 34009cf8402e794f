// The one place where the program hands the layers below the interface their implementations.
// In this version without windows that is the headless application object and error windows of
// the server engine (services_application.h) and the message window that writes to standard error;
// in a launch that runs a widget application (in the interface module, interface/) the message
// window (ui/windows/w_alerte.h) takes the headless one's place. The interface adds its own here as
// it arrives: the settings' interface_programme (parametres::definit_interface), the transcription
// options (definit_options_courantes), the beep and the browser (bibliotheque::definit_bip,
// definit_ouvreur_web) and the debugging display (bibliotheque::definit_afficheur_debug).
#pragma once

#include "app/services_application.h"

namespace app {

// Registers everything for its lifetime; made once, on the main thread, before the polling thread
// starts, and unregistered in the reverse order.
class implementations {
 public:
  implementations();
  ~implementations();
  implementations(const implementations&) = delete;
  implementations& operator=(const implementations&) = delete;

 private:
  services_application services_;
  alerte_application alerte_;
};

}  // namespace app
