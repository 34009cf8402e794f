// What the server engine asks of the application object and its windows, in this version
// without windows: the launch state comes from the application object; what a window would show
// (error reports, messages, questions) goes to standard error; an OK/Cancel question is answered
// "Annuler" and a choice of buttons with the first one; the quit is handed to the event loop.
#pragma once

#include "server/services.h"

namespace app {

class services_application : public serveur::services_serveur {
 public:
  int stade_lancement() const override;
  std::int64_t lancement_reel() const override;
  void definit_lancement_reel(std::int64_t mode) override;
  QString fi_lecture_lancement() const override;
  void definit_fi_lecture_lancement(const QString& chemin) override;
  void quitter_par_timer() override;
  void lancer_interface_operateur() override;

  void message(const QString& texte) override;
  bool proposition_ok_annuler(const QString& texte) override;
  QString proposition_multi_boutons_long(const QString& texte, const QString& bouton1,
                                         const QString& bouton2, const QString& bouton3,
                                         const QString& cle) override;
  QString proposition_multi_boutons_titre(const QString& titre, const QString& texte,
                                          const QString& bouton1, const QString& bouton2,
                                          const QString& bouton3, const QString& cle) override;
  void montre_erreurs_liste(const QString& entree) override;
  void montre_erreur_simple(const QString& texte) override;
};

}  // namespace app
