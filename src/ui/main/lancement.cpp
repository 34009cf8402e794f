/*
 * Holds the two ports as function-local statics, each built on first use, and gives the defaults
 * that read the launch stage and exit the event loop with code 0.
 */
#include "ui/main/lancement.h"

#include <QCoreApplication>

namespace ui {

void liaison_application::termine_boucle() { QCoreApplication::exit(0); }

platform::port<liaison_application>& port_liaison_application() {
  static platform::port<liaison_application> port;
  return port;
}

bibliotheque::stade_de_lancement stade_lancement() {
  return port_liaison_application().get().stade_lancement();
}

platform::port<liaison_lancement>& port_liaison_lancement() {
  static platform::port<liaison_lancement> port;
  return port;
}

}  // namespace ui
