// What the server engine asks of the application object and its windows. The full interface,
// when the run has it, answers through app::port_interface_operateur(); otherwise, without
// windows: the launch state comes from the application object; what a window would show (error
// reports, messages, questions) goes to standard error; an OK/Cancel question is answered "Annuler"
// and the server's choices of buttons with the first one; the quit is handed to the event loop.
#pragma once

#include "server/services.h"
#include "settings/alerte.h"

namespace app {

class services_application : public serveur::application_serveur,
                             public serveur::fenetre_erreurs_liste,
                             public serveur::fenetre_erreur_simple {
 public:
  bibliotheque::stade_de_lancement stade_lancement() const override;
  serveur::mode_lancement lancement_reel() const override;
  void definit_lancement_reel(serveur::mode_lancement mode) override;
  QString fi_lecture_lancement() const override;
  void definit_fi_lecture_lancement(const QString& chemin) override;
  void quitter_par_timer() override;
  void lancer_interface_operateur() override;
  bool fenetre_affichee() const override;
  void bascule_interface() override;
  void restaure_etat(const QString& chemin) override;

  void montre_erreurs_liste(const QString& entree) override;
  void montre_erreur_simple(const QString& texte) override;
};

// The message window of this version: the default's standard error, except that the server's
// long and titled choices take their first button, so that a headless server never acts on a
// choice nobody made (such as filling the clipboard).
class alerte_application : public bibliotheque::alerte_sans_fenetre {
 public:
  QString proposition_multi_boutons_long(const QString& texte, const QString& bouton_1,
                                         const QString& bouton_2, const QString& bouton_3,
                                         const QString& clef) override;
  QString proposition_multi_boutons_titre(const QString& titre, const QString& texte,
                                          const QString& bouton_1, const QString& bouton_2,
                                          const QString& bouton_3, const QString& clef) override;
};

}  // namespace app
