// Stands in for the main window as the other windows reach it (ui/windows/etat_application.h):
// the test's widget, registered for the stand-in's lifetime.
#pragma once

#include <QWidget>

#include "ui/windows/etat_application.h"

namespace essais {

class w_main_factice : public ui::lien_fenetre {
 public:
  explicit w_main_factice(QWidget* fenetre) : fenetre_(fenetre) { ui::port_w_main().definit(this); }
  ~w_main_factice() override { ui::port_w_main().definit(nullptr); }
  w_main_factice(const w_main_factice&) = delete;
  w_main_factice& operator=(const w_main_factice&) = delete;

  QWidget* fenetre() const override { return fenetre_; }

 private:
  QWidget* fenetre_;
};

}  // namespace essais
