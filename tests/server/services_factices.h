// Services that record what the engine asks of the application and the windows, with chosen
// answers; the message window's messages and questions land in the same lists.
#pragma once

#include <QStringList>
#include <atomic>
#include <mutex>

#include "server/services.h"
#include "settings/alerte.h"

namespace essais {

// One object plays four service interfaces, and the nested alerte plays the message window. The
// engine reaches it through ports, so a test only declares the object, sets the answers it wants
// in the public members, runs the engine and then reads the counters and lists. Answers are fixed
// values and no window is opened.
class ServicesFactices : public serveur::application_serveur,
                         public serveur::fenetre_erreurs_liste,
                         public serveur::fenetre_erreur_simple,
                         public serveur::bureau_serveur {
 public:
  // Passing *this before construction is complete is fine because alerte_ only stores the
  // reference. The engine can call the services as soon as the ports are set, and by then every
  // member is initialised.
  ServicesFactices() : alerte_(*this) {
    serveur::port_application_serveur().definit(this);
    serveur::port_fenetre_erreurs_liste().definit(this);
    serveur::port_fenetre_erreur_simple().definit(this);
    serveur::port_bureau_serveur().definit(this);
    bibliotheque::port_alerte().definit(&alerte_);
  }
  // The ports are cleared while alerte_ and the lists still exist, since members are destroyed
  // after this body. Nothing here waits for a call in progress, so a polling thread has to be
  // stopped before the object goes away.
  ~ServicesFactices() override {
    bibliotheque::port_alerte().definit(nullptr);
    serveur::port_bureau_serveur().definit(nullptr);
    serveur::port_fenetre_erreur_simple().definit(nullptr);
    serveur::port_fenetre_erreurs_liste().definit(nullptr);
    serveur::port_application_serveur().definit(nullptr);
  }

  bibliotheque::stade_de_lancement stade_lancement() const override { return stade; }
  serveur::mode_lancement lancement_reel() const override { return lancement; }
  // Writes the same value that lancement_reel() returns, so a change of mode made by the engine
  // shows in its next query.
  void definit_lancement_reel(serveur::mode_lancement mode) override { lancement = mode; }
  QString fi_lecture_lancement() const override { return fichier_lancement; }
  void definit_fi_lecture_lancement(const QString& chemin) override { fichier_lancement = chemin; }
  void quitter_par_timer() override { ++quits; }
  void lancer_interface_operateur() override { ++interfaces; }
  bool fenetre_affichee() const override { return fenetre; }

  void montre_erreurs_liste(const QString& entree) override { note(listes, entree); }
  void montre_erreur_simple(const QString& texte) override { note(simples, texte); }
  void bascule_interface() override { ++bascules; }
  void restaure_etat(const QString& chemin) override { note(restaurations, chemin); }
  void ouvre_dossier(const QString& chemin) override { dossiers_ouverts << chemin; }
  void presse_papier_texte(const QString& texte) override { presse_papier << texte; }

  // What the polling thread noted, read safely from the test.
  QStringList lu(const QStringList& liste) const {
    // The lock is taken before the list is copied, and the caller gets its own copy, so the
    // polling thread may append to the original while the test examines the result.
    std::lock_guard<std::mutex> verrou(garde);
    return liste;
  }

  // Atomic because a test can set or read these while the polling thread calls the services.
  std::atomic<bibliotheque::stade_de_lancement> stade{bibliotheque::stade_de_lancement::aucun};
  std::atomic<serveur::mode_lancement> lancement{serveur::mode_lancement::serveur_seul};
  std::atomic<int> quits{0}, interfaces{0}, bascules{0};
  bool fenetre = false;
  // The answer to every OK/Cancel question; false, the default, means refused.
  bool accepte = false;
  QString fichier_lancement;
  // The button returned by every multi-button question, empty unless the test sets it.
  QString reponse;
  QStringList messages, boutons, dossiers_ouverts, presse_papier, questions, listes, simples,
      restaurations;

 private:
  // Being nested, it may call the private note() of its owner, which puts messages and questions
  // under the same lock as the other records.
  class alerte : public bibliotheque::alerte {
   public:
    explicit alerte(ServicesFactices& s) : s_(s) {}
    bool occupee() const override { return false; }
    void message(const QString& texte, const QString&, int) override {
      s_.note(s_.messages, texte);
    }
    bool proposition_ok_annuler(const QString& texte, bool, const QString&, int) override {
      // Recorded before the answer is given, so a refused question still counts as asked.
      s_.note(s_.questions, texte);
      return s_.accepte;
    }
    QString proposition_bouton_lien(const QString& texte, const QString&, const QString&,
                                    const QString&) override {
      s_.note(s_.messages, texte);
      return s_.reponse;
    }
    QString proposition_multi_boutons(const QString& texte, const QString&, const QString&,
                                      const QString&, const QString&) override {
      s_.note(s_.messages, texte);
      return s_.reponse;
    }
    QString proposition_multi_boutons_long(const QString& texte, const QString& b1,
                                           const QString& b2, const QString&,
                                           const QString&) override {
      s_.note(s_.messages, texte);
      s_.boutons << b1 << b2;
      return s_.reponse;
    }
    QString proposition_multi_boutons_titre(const QString& titre, const QString& texte,
                                            const QString& b1, const QString&, const QString&,
                                            const QString& cle) override {
      // One call makes one entry, its four parts joined as "title|text|button|key"; the second and
      // third buttons are not kept.
      s_.note(s_.messages, titre + "|" + texte + "|" + b1 + "|" + cle);
      return s_.reponse;
    }

   private:
    ServicesFactices& s_;
  };

  // Takes the target list by reference so that one mutex guards every list passed here. The mutex
  // is not recursive, so neither this method nor lu() may call the other.
  void note(QStringList& liste, const QString& texte) {
    std::lock_guard<std::mutex> verrou(garde);
    liste << texte;
  }
  mutable std::mutex garde;
  alerte alerte_;
};

}  // namespace essais
