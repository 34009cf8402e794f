#include "server/services.h"

#include <QtGlobal>

namespace serveur {

namespace {

platform::port<application_serveur> application_;
platform::port<fenetre_erreurs_liste> erreurs_liste_;
platform::port<fenetre_erreur_simple> erreur_simple_;
platform::port<bureau_serveur> bureau_;

}  // namespace

// Not bibliotheque::debug: that one makes a worker wait until the main thread has taken the
// text, and the polling thread must never wait for a main thread that may be joining it.
void debug(const QString& texte, bool force) {
#ifdef NDEBUG
  if (!force) return;
#else
  (void)force;
#endif
  qWarning("debug : %s", qUtf8Printable(texte));
}

platform::port<application_serveur>& port_application_serveur() { return application_; }
platform::port<fenetre_erreurs_liste>& port_fenetre_erreurs_liste() { return erreurs_liste_; }
platform::port<fenetre_erreur_simple>& port_fenetre_erreur_simple() { return erreur_simple_; }
platform::port<bureau_serveur>& port_bureau_serveur() { return bureau_; }

}  // namespace serveur
