#include "server/services.h"

#include <QtGlobal>
#include <atomic>

namespace serveur {

namespace {
services_serveur silencieux;
std::atomic<services_serveur*> courant{&silencieux};
}  // namespace

// Not bibliotheque::debug: that one makes a worker wait until the main thread has taken the
// text, and the polling thread must never wait for a main thread that may be joining it.
void services_serveur::debug(const QString& texte, bool force) {
#ifdef NDEBUG
  if (!force) return;
#else
  (void)force;
#endif
  qWarning("debug : %s", qUtf8Printable(texte));
}

void definit_services(services_serveur* services) { courant = services ? services : &silencieux; }

services_serveur& services() { return *courant.load(); }

}  // namespace serveur
