// The desktop around the program, as the layers below the interface reach it: the beep, the
// browser, the file manager and the display of the debugging reports (debug.h). The interface's
// own is registered at start-up (src/app); until then, and in every headless run, the default
// object stands in: no beep, the browser and the file manager through xdg-open, the reports on
// standard error.
#pragma once

#include <QString>
#include <QUrl>

#include "platform/port.h"

namespace bibliotheque {

class bureau {
 public:
  virtual ~bureau() = default;

  // One beep (bips() waits between two). Any thread.
  virtual void bip() {}
  // Opens an address in the user's default browser. The default shows nothing and reports
  // nothing; the interface's tells the user, with the address, when no browser could open it.
  // Any thread.
  virtual void ouvre_adresse(const QUrl& adresse);
  // Shows a folder in the user's file manager, or opens a file with its usual application; the
  // same reports as ouvre_adresse, with the path. Any thread.
  virtual void ouvre_chemin(const QString& chemin);
  // Shows a debugging report, "debug : " already in front (main thread, or any thread while no
  // application object exists).
  virtual void affiche_debug(const QString& texte);
};

// The desktop in force (platform/port.h).
platform::port<bureau>& port_bureau();

}  // namespace bibliotheque
