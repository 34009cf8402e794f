// Stands in for the interface's side of the font operations (fonts::liaisons_polices): records
// the broadcasts, the progress steps of the manual page and of the progress window, the folders
// opened and the changes of the program's font database, and answers the export's folder dialog
// with `dossier_export`. Each `sur_*` function, when set, runs as well: the test's page or window
// takes the step there. Registers itself for its lifetime.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "fonts/polices_fonctions.h"

namespace essais {

class liaisons_polices_factices : public fonts::liaisons_polices {
 public:
  liaisons_polices_factices() { fonts::port_liaisons_polices().definit(this); }
  ~liaisons_polices_factices() override { fonts::port_liaisons_polices().definit(nullptr); }
  liaisons_polices_factices(const liaisons_polices_factices&) = delete;
  liaisons_polices_factices& operator=(const liaisons_polices_factices&) = delete;

  QStringList motifs;
  int pas_page_manuelle = 0;
  int pas_fenetre_polices = 0;
  int dialogues_export = 0;
  QString dossier_export;  // the folder the export's dialog gives (empty: cancelled)
  QStringList dossiers_ouverts;
  QStringList fichiers_ajoutes;
  QStringList fichiers_retires;

  std::function<void(parametres::motif_maj)> sur_maj_depuis;
  std::function<void()> sur_avance_page_manuelle;
  std::function<void()> sur_avance_fenetre_polices;
  std::function<void(int)> sur_activer_interface;

  void maj_depuis(parametres::motif_maj motif) override {
    motifs << parametres::texte_motif(motif);
    if (sur_maj_depuis) sur_maj_depuis(motif);
  }
  void avance_page_manuelle() override {
    ++pas_page_manuelle;
    if (sur_avance_page_manuelle) sur_avance_page_manuelle();
  }
  void avance_fenetre_polices() override {
    ++pas_fenetre_polices;
    if (sur_avance_fenetre_polices) sur_avance_fenetre_polices();
  }
  void activer_interface(int nombre) override {
    if (sur_activer_interface) sur_activer_interface(nombre);
  }
  QString choisit_dossier_export() override {
    ++dialogues_export;
    return dossier_export;
  }
  void ouvre_dossier(const QString& dossier) override { dossiers_ouverts << dossier; }
  void base_programme(const QStringList& ajoutes, const QStringList& retires) override {
    fichiers_ajoutes << ajoutes;
    fichiers_retires << retires;
  }
};

}  // namespace essais
