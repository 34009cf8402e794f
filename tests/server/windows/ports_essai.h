// The server windows as the engine's ports in place of the recording ones, the recording
// application kept: what the program registers in a run with windows (app/implementations.h),
// with the windows tied into the interface.
#pragma once

#include "server/services.h"
#include "server/windows/fenetres_serveur.h"

namespace essais {

inline void enregistre_fenetres_serveur(serveur::application_serveur& application) {
  serveur::port_application_serveur().definit(&application);
  const serveur::services_serveur fenetres = serveur::fenetres::ports_fenetres_serveur();
  serveur::port_fenetre_erreurs_liste().definit(fenetres.erreurs_liste);
  serveur::port_fenetre_erreur_simple().definit(fenetres.erreur_simple);
  serveur::port_bureau_serveur().definit(fenetres.bureau);
  serveur::fenetres::enregistre_fenetres_serveur();
}

// The silent ports back, the application kept.
inline void desenregistre_fenetres_serveur(serveur::application_serveur& application) {
  serveur::port_application_serveur().definit(&application);
  serveur::port_fenetre_erreurs_liste().definit(nullptr);
  serveur::port_fenetre_erreur_simple().definit(nullptr);
  serveur::port_bureau_serveur().definit(nullptr);
}

}  // namespace essais
