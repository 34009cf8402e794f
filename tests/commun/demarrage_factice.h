// Stand-ins for what the main window, the launch and the quit ask of the application
// (ui/main/w_main.h, ui/main/lancement.h): each answers and records through the test's values or
// functions, an empty function doing nothing, and is registered on its port for its lifetime.
#pragma once

#include <QString>
#include <functional>

#include "ui/main/lancement.h"
#include "ui/main/w_main.h"

namespace essais {

// The main window's requests to the application.
class services_w_main_factice : public ui::services_w_main {
 public:
  services_w_main_factice() { ui::port_services_w_main().definit(this); }
  ~services_w_main_factice() override { ui::port_services_w_main().definit(nullptr); }
  services_w_main_factice(const services_w_main_factice&) = delete;
  services_w_main_factice& operator=(const services_w_main_factice&) = delete;

  std::function<void()> sur_quitter;
  std::function<void(const QString&)> sur_page_web;
  std::function<void(const QString&)> sur_restaure_etat;

  void quitter_depuis_operateur() override {
    if (sur_quitter) sur_quitter();
  }
  void ouvre_page_web(const QString& page) override {
    if (sur_page_web) sur_page_web(page);
  }
  void restaure_etat(const QString& fichier) override {
    if (sur_restaure_etat) sur_restaure_etat(fichier);
  }
};

// The menu's server commands.
class commandes_serveur_factice : public ui::commandes_serveur {
 public:
  commandes_serveur_factice() { ui::port_commandes_serveur().definit(this); }
  ~commandes_serveur_factice() override { ui::port_commandes_serveur().definit(nullptr); }
  commandes_serveur_factice(const commandes_serveur_factice&) = delete;
  commandes_serveur_factice& operator=(const commandes_serveur_factice&) = delete;

  std::function<void()> sur_documentation;

  void ouvre_documentation() override {
    if (sur_documentation) sur_documentation();
  }
};

// The application object with its launch stage in the test's hands; the rest as unregistered.
class stade_factice : public ui::liaison_application {
 public:
  explicit stade_factice(bibliotheque::stade_de_lancement stade) : stade_(stade) {
    ui::port_liaison_application().definit(this);
  }
  ~stade_factice() override { ui::port_liaison_application().definit(nullptr); }
  stade_factice(const stade_factice&) = delete;
  stade_factice& operator=(const stade_factice&) = delete;

  bibliotheque::stade_de_lancement stade_lancement() const override { return stade_; }
  void definit_stade_lancement(bibliotheque::stade_de_lancement stade) override { stade_ = stade; }

 private:
  bibliotheque::stade_de_lancement stade_;
};

}  // namespace essais
