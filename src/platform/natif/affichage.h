// Whether the display that the environment names can be opened, tried without the toolkit: the
// toolkit aborts the process when it cannot open its display, so the program looks first and
// runs without a display when there is none to reach.
#pragma once

#include <string>

namespace platform::natif {

struct sonde_affichage {
  bool annonce = false;  // the environment names a display
  bool present = false;  // and it could be opened
  // The display named and tried (DISPLAY or WAYLAND_DISPLAY), when it could not be opened.
  std::string nom_injoignable;
};

// Tries the display that the environment names (affichage_annonce, platform/natif/dossiers.h).
// X11: a connection through libxcb, the library the toolkit's X11 platform opens its display
// with, so that a server nobody runs, a socket nobody listens on, or a refused authorisation,
// all count as no display (libxcb missing too: the toolkit could not use X11 either). Wayland:
// a connection to the compositor's socket. Another platform chosen in QT_QPA_PLATFORM is taken
// as present.
sonde_affichage sonde();
// sonde().present.
bool affichage_present();

}  // namespace platform::natif
