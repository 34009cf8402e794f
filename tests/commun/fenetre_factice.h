// Stands in for a window as the other windows reach it (ui/windows/etat_application.h): the
// test's widget on the window's port (the main window's unless told), registered for the
// stand-in's lifetime.
#pragma once

#include <QWidget>

#include "ui/main/w_main.h"
#include "ui/windows/etat_application.h"

namespace essais {

class fenetre_factice : public ui::lien_fenetre {
 public:
  explicit fenetre_factice(QWidget* fenetre,
                           platform::port<ui::lien_fenetre>& port = ui::port_w_main())
      : fenetre_(fenetre), port_(port) {
    port_.definit(this);
  }
  ~fenetre_factice() override { port_.definit(nullptr); }
  fenetre_factice(const fenetre_factice&) = delete;
  fenetre_factice& operator=(const fenetre_factice&) = delete;

  QWidget* fenetre() const override { return fenetre_; }

 private:
  QWidget* fenetre_;
  platform::port<ui::lien_fenetre>& port_;
};

// The secondary windows' ports back to none (ui/main/w_main.h).
inline void retire_fenetres_secondaires() {
  for (platform::port<ui::lien_fenetre>* port :
       {&ui::port_w_formation(), &ui::port_w_sortie_globale(), &ui::port_w_sortie_locale(),
        &ui::port_w_details(), &ui::port_w_serveur_documentation()}) {
    port->definit(nullptr);
  }
}

}  // namespace essais
