/*
 * Points the ports of the lower layers either at the interface's objects or at the headless ones
 * held as members here. Construction, registration and withdrawal all go through
 * enregistre_interface, an empty argument meaning headless. The seams are the exception: once
 * given, they outlast retire_interface and go in the destructor.
 */
#include "app/implementations.h"

#include "app/interface_operateur.h"
#include "dimensioning/services_polices.h"
#include "fonts/polices_fonctions.h"
#include "settings/alerte.h"
#include "settings/bureau.h"

namespace app {

implementations::implementations() { retire_interface(); }

implementations::~implementations() {
  // The members are destroyed after this body, so clearing the ports here leaves none pointing at
  // them. The seams object is not owned and must still exist at this point.
  if (liaisons_) liaisons_->retire();
  port_interface_operateur().definit(nullptr);
  fonts::port_liaisons_polices().definit(nullptr);
  dimensionnement::port_services_polices().definit(nullptr);
  bibliotheque::port_bureau().definit(nullptr);
  bibliotheque::port_alerte().definit(nullptr);
  serveur::port_bureau_serveur().definit(nullptr);
  serveur::port_fenetre_erreur_simple().definit(nullptr);
  serveur::port_fenetre_erreurs_liste().definit(nullptr);
  serveur::port_application_serveur().definit(nullptr);
}

void implementations::enregistre_interface(const implementations_interface& i) {
  serveur::port_application_serveur().definit(&services_);
  serveur::port_fenetre_erreurs_liste().definit(i.serveur.erreurs_liste ? i.serveur.erreurs_liste
                                                                        : &services_);
  serveur::port_fenetre_erreur_simple().definit(i.serveur.erreur_simple ? i.serveur.erreur_simple
                                                                        : &services_);
  serveur::port_bureau_serveur().definit(i.serveur.bureau);
  // The interface's message window keeps the note of what it waits for its user to answer
  // (server/attente_utilisateur.h).
  bibliotheque::port_alerte().definit(&alerte_);
  // The port already points at alerte_ here, so destroying the previous wrapper leaves no dangling
  // pointer.
  alerte_notee_.reset();
  if (i.alerte) {
    alerte_notee_.emplace(*i.alerte);
    bibliotheque::port_alerte().definit(&*alerte_notee_);
  }
  bibliotheque::port_bureau().definit(i.bureau);
  dimensionnement::port_services_polices().definit(i.polices);
  fonts::port_liaisons_polices().definit(i.fenetres_polices);
  port_interface_operateur().definit(i.operateur);
  // A null `liaisons` leaves the current seams registered, and the same object given twice is not
  // registered again.
  if (i.liaisons && i.liaisons != liaisons_) {
    if (liaisons_) liaisons_->retire();
    liaisons_ = i.liaisons;
    liaisons_->enregistre();
  }
}

void implementations::retire_interface() { enregistre_interface({}); }

}  // namespace app
