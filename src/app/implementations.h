// The one place where the program hands the layers below the interface their implementations
// (the ports: settings/alerte.h, settings/bureau.h, server/services.h,
// dimensioning/services_polices.h, fonts/polices_fonctions.h), and the application object its
// operator interface (app/interface_operateur.h). Without windows they are the headless application
// object and error windows of the server engine (services_application.h), the message window that
// writes to standard error and the default desktop; a launch that runs a widget application (in the
// interface module, interface/) brings its own windows in their place (implementations_interface).
//
// The interface's seams between its own parts come in one object (liaisons_interface), which the
// destructor withdraws, after the windows have gone.
//
// Two bindings stay with the objects they bind, which come and go with the interface: the main
// window registers itself as the settings' interface_programme for its lifetime, and the single
// barcode page is the output windows' current page (sortie::port_page_resultat) while it exists.
#pragma once

#include <optional>

#include "app/services_application.h"
#include "server/attente_utilisateur.h"
#include "server/services.h"

namespace bibliotheque {
class alerte;
class bureau;
}  // namespace bibliotheque
namespace dimensionnement {
class services_polices;
}
namespace fonts {
class liaisons_polices;
}

namespace app {

class interface_operateur;

// The seams between the interface's own parts that the interface module implements (their ports
// are in that module, which this one does not link): registered with the rest, and withdrawn
// only when the implementations go, once the windows are deleted, since the windows still reach
// them while they are being destroyed.
class liaisons_interface {
 public:
  virtual ~liaisons_interface() = default;
  virtual void enregistre() = 0;
  virtual void retire() = 0;
};

// What the interface module brings; each one left null keeps the headless one (the server's
// application port is always the program's own application object).
struct implementations_interface {
  bibliotheque::alerte* alerte = nullptr;  // the message window
  bibliotheque::bureau* bureau = nullptr;  // the beep, the browser, the debugging display
  serveur::services_serveur serveur;       // the server's error windows and desktop
  dimensionnement::services_polices* polices = nullptr;  // the font management
  fonts::liaisons_polices* fenetres_polices = nullptr;   // the font operations' windows
  interface_operateur* operateur = nullptr;  // the operator interface and the launch windows
  liaisons_interface* liaisons = nullptr;    // the interface's seams (kept by retire_interface)
};

// Registers everything for its lifetime; made once, on the main thread, before the polling thread
// starts, and unregistered in the reverse order.
class implementations {
 public:
  implementations();
  ~implementations();
  implementations(const implementations&) = delete;
  implementations& operator=(const implementations&) = delete;

  // The interface's own in place of the headless ones.
  void enregistre_interface(const implementations_interface& interface);
  // The headless ones back, before the interface's windows go; the interface's seams stay
  // registered until the destructor.
  void retire_interface();

 private:
  services_application services_;
  alerte_application alerte_;
  std::optional<serveur::alerte_notee> alerte_notee_;
  liaisons_interface* liaisons_ = nullptr;
};

}  // namespace app
