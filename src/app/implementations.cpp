#include "app/implementations.h"

#include "server/services.h"
#include "settings/alerte.h"

namespace app {

implementations::implementations() {
  serveur::services_serveur serveur;
  serveur.application = &services_;
  serveur.erreurs_liste = &services_;
  serveur.erreur_simple = &services_;
  serveur::definit_services(serveur);
  bibliotheque::definit_alerte(&alerte_);
  // The message window (ui::enregistre_w_alerte) is registered by the launches that run a
  // widget application, which live in the interface module: this program links no Qt Widgets.
}

implementations::~implementations() {
  bibliotheque::definit_alerte(nullptr);
  serveur::definit_services({});
}

}  // namespace app
