#include "app/implementations.h"

#include "app/interface_operateur.h"
#include "dimensioning/services_polices.h"
#include "fonts/polices_fonctions.h"
#include "settings/alerte.h"
#include "settings/bureau.h"

namespace app {

implementations::implementations() { retire_interface(); }

implementations::~implementations() {
  definit_interface(nullptr);
  fonts::definit_liaisons_polices(nullptr);
  dimensionnement::definit_services_polices(nullptr);
  bibliotheque::definit_bureau(nullptr);
  bibliotheque::definit_alerte(nullptr);
  serveur::definit_services({});
}

void implementations::enregistre_interface(const implementations_interface& i) {
  serveur::services_serveur serveur;
  serveur.application = &services_;
  serveur.erreurs_liste = i.serveur.erreurs_liste ? i.serveur.erreurs_liste : &services_;
  serveur.erreur_simple = i.serveur.erreur_simple ? i.serveur.erreur_simple : &services_;
  serveur.bureau = i.serveur.bureau;
  serveur::definit_services(serveur);
  // The interface's message window keeps the note of what it waits for its user to answer
  // (server/attente_utilisateur.h).
  bibliotheque::definit_alerte(&alerte_);
  alerte_notee_.reset();
  if (i.alerte) {
    alerte_notee_.emplace(*i.alerte);
    bibliotheque::definit_alerte(&*alerte_notee_);
  }
  bibliotheque::definit_bureau(i.bureau);
  dimensionnement::definit_services_polices(i.polices);
  fonts::definit_liaisons_polices(i.fenetres_polices);
  definit_interface(i.operateur);
}

void implementations::retire_interface() { enregistre_interface({}); }

}  // namespace app
