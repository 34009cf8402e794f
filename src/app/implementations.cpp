#include "app/implementations.h"

#include "server/services.h"
#include "settings/alerte.h"
#include "ui/windows/w_alerte.h"

namespace app {

implementations::implementations() {
  serveur::services_serveur serveur;
  serveur.application = &services_;
  serveur.erreurs_liste = &services_;
  serveur.erreur_simple = &services_;
  serveur::definit_services(serveur);
  bibliotheque::definit_alerte(&alerte_);
  // A process that runs a widget application shows its messages in the message window.
  ui::enregistre_w_alerte();
}

implementations::~implementations() {
  bibliotheque::definit_alerte(nullptr);
  serveur::definit_services({});
}

}  // namespace app
