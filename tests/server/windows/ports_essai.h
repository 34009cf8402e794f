// The server windows as the engine's ports in place of the recording ones, the recording
// application kept: what the program registers in a run with windows (app/implementations.h),
// with the windows tied into the interface.
#pragma once

#include "server/services.h"
#include "server/windows/fenetres_serveur.h"

namespace essais {

inline void enregistre_fenetres_serveur(serveur::application_serveur& application) {
  serveur::services_serveur ports = serveur::fenetres::ports_fenetres_serveur();
  ports.application = &application;
  serveur::definit_services(ports);
  serveur::fenetres::enregistre_fenetres_serveur();
}

// The silent ports back, the application kept.
inline void desenregistre_fenetres_serveur(serveur::application_serveur& application) {
  serveur::definit_services({&application, nullptr, nullptr, nullptr});
}

}  // namespace essais
