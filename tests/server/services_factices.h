// Services that record what the engine asks of the application and the windows, with chosen
// answers.
#pragma once

#include <QStringList>
#include <atomic>
#include <mutex>

#include "server/services.h"

class ServicesFactices : public serveur::services_serveur {
 public:
  ServicesFactices() { serveur::definit_services(this); }
  ~ServicesFactices() override { serveur::definit_services(nullptr); }

  int stade_lancement() const override { return stade; }
  std::int64_t lancement_reel() const override { return lancement; }
  void definit_lancement_reel(std::int64_t mode) override { lancement = mode; }
  QString fi_lecture_lancement() const override { return fichier_lancement; }
  void definit_fi_lecture_lancement(const QString& chemin) override { fichier_lancement = chemin; }
  void quitter_par_timer() override { ++quits; }
  void lancer_interface_operateur() override { ++interfaces; }
  bool fenetre_affichee() const override { return fenetre; }

  void message(const QString& texte) override { note(messages, texte); }
  bool proposition_ok_annuler(const QString& texte) override {
    note(questions, texte);
    return accepte;
  }
  QString proposition_multi_boutons_long(const QString& texte, const QString& b1, const QString& b2,
                                         const QString&, const QString&) override {
    note(messages, texte);
    boutons << b1 << b2;
    return reponse;
  }
  QString proposition_multi_boutons_titre(const QString& titre, const QString& texte,
                                          const QString& b1, const QString&, const QString&,
                                          const QString& cle) override {
    note(messages, titre + "|" + texte + "|" + b1 + "|" + cle);
    return reponse;
  }
  void montre_erreurs_liste(const QString& entree) override { note(listes, entree); }
  void montre_erreur_simple(const QString& texte) override { note(simples, texte); }
  void bascule_interface() override { ++bascules; }
  void restaure_etat(const QString& chemin) override { note(restaurations, chemin); }
  void ouvre_dossier(const QString& chemin) override { dossiers_ouverts << chemin; }
  void presse_papier_texte(const QString& texte) override { presse_papier << texte; }

  // What the polling thread noted, read safely from the test.
  QStringList lu(const QStringList& liste) const {
    std::lock_guard<std::mutex> verrou(garde);
    return liste;
  }

  std::atomic<int> stade{0};
  std::atomic<std::int64_t> lancement{2};
  std::atomic<int> quits{0}, interfaces{0}, bascules{0};
  bool fenetre = false;
  bool accepte = false;
  QString fichier_lancement;
  QString reponse;
  QStringList messages, boutons, dossiers_ouverts, presse_papier, questions, listes, simples,
      restaurations;

 private:
  void note(QStringList& liste, const QString& texte) {
    std::lock_guard<std::mutex> verrou(garde);
    liste << texte;
  }
  mutable std::mutex garde;
};
