// Stands in for the self-training window as the other windows and the launch see it
// (ui/windows/etat_application.h): answers and records through the test's functions, an empty one
// answering as the default (not visible, box unticked, nothing done). Registers itself for its
// lifetime.
#pragma once

#include <QString>
#include <functional>

#include "ui/windows/etat_application.h"

namespace essais {

class formation_factice : public ui::liaison_formation {
 public:
  formation_factice() { ui::port_liaison_formation().definit(this); }
  ~formation_factice() override { ui::port_liaison_formation().definit(nullptr); }
  formation_factice(const formation_factice&) = delete;
  formation_factice& operator=(const formation_factice&) = delete;

  std::function<bool()> sur_visible;
  std::function<void()> sur_montrer;
  std::function<void()> sur_cacher;
  std::function<void(const QString&)> sur_maj_w_main;
  std::function<void()> sur_maj_autres;
  std::function<bool()> sur_ne_pas_afficher_accueil;

  bool visible() const override { return sur_visible && sur_visible(); }
  void montrer() override {
    if (sur_montrer) sur_montrer();
  }
  void cacher() override {
    if (sur_cacher) sur_cacher();
  }
  bool ne_pas_afficher_accueil() const override {
    return sur_ne_pas_afficher_accueil && sur_ne_pas_afficher_accueil();
  }
  void maj_w_main(const QString& sens) override {
    if (sur_maj_w_main) sur_maj_w_main(sens);
  }
  void maj_autres() override {
    if (sur_maj_autres) sur_maj_autres();
  }
};

}  // namespace essais
