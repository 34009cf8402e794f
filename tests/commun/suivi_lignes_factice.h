// Stands in for the column job's row follower (pages/column/travail_colonne.h): hands each row
// done to the test's function, on the worker's thread. Registers itself for its lifetime.
#pragma once

#include <functional>

#include "pages/column/travail_colonne.h"

namespace essais {

class suivi_lignes_factice : public pages::colonne::suivi_lignes {
 public:
  using entier = pages::colonne::entier;
  suivi_lignes_factice() { pages::colonne::port_suivi_lignes().definit(this); }
  ~suivi_lignes_factice() override { pages::colonne::port_suivi_lignes().definit(nullptr); }
  suivi_lignes_factice(const suivi_lignes_factice&) = delete;
  suivi_lignes_factice& operator=(const suivi_lignes_factice&) = delete;

  // Set while no job runs.
  std::function<void(entier stade, entier faites)> sur_ligne;

  void apres_chaque_ligne(entier stade, entier faites) override {
    if (sur_ligne) sur_ligne(stade, faites);
  }
};

}  // namespace essais
