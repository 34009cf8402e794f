/*
 * Answers the server engine's requests by passing them on: launch state is read from and written
 * to the shared application object, and window requests go to the operator interface only while
 * one is registered. Without it, window actions do nothing and messages go to standard error. Quit
 * requests are queued on the application object, so they take effect once control is back in its
 * event loop.
 */
#include "app/services_application.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <atomic>

#include "app/application.h"
#include "app/execution_programme.h"
#include "app/interface_operateur.h"
#include "app/sorties_processus.h"

namespace app {

namespace {
// Set by the request that queues a quit. The exchange returns the old value, so of several
// simultaneous callers just one sees false and queues.
std::atomic<bool> quitte_demande{false};
}  // namespace

bibliotheque::stade_de_lancement services_application::stade_lancement() const {
  return acces::objet_application().stade_lancement.load();
}
serveur::mode_lancement services_application::lancement_reel() const {
  return acces::objet_application().lancement_reel.load();
}
void services_application::definit_lancement_reel(serveur::mode_lancement mode) {
  acces::objet_application().lancement_reel = mode;
}
QString services_application::fi_lecture_lancement() const {
  return acces::objet_application().fi_lecture_lancement.lit();
}
void services_application::definit_fi_lecture_lancement(const QString& chemin) {
  acces::objet_application().fi_lecture_lancement.ecrit(chemin);
}

void services_application::quitter_par_timer() {
  if (QCoreApplication::instance() == nullptr) return;
  if (port_interface_operateur().enregistre()) {
    // With the interface the quit goes through its protocol, which pages may refuse: each
    // request is asked once, and a request that comes while one is being asked adds nothing.
    if (quitte_demande.exchange(true)) return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
          // Cleared before the interface is asked, so that a refused quit does not block later
          // requests.
          quitte_demande = false;
          // Looked up again because this runs later than the check made when the request was
          // queued.
          if (port_interface_operateur().enregistre())
            port_interface_operateur().get().quitter_depuis_operateur();
        },
        Qt::QueuedConnection);
    return;
  }
  // At most one request reaches the event loop; nothing refuses the quit of a headless run.
  if (quitte_demande.exchange(true)) return;
  // The flag stays set on this path, so later headless requests return early.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] { termine_boucle_principale(statut_succes); },
      Qt::QueuedConnection);
}

void services_application::lancer_interface_operateur() {
  sorties_lancement* sorties = sorties_de_l_ouverture();
  if (sorties == nullptr) return;
  // The qualifier is needed: inside this method the plain name finds the member itself, which
  // would call itself again.
  const issue_ouverture issue = app::lancer_interface_operateur(*sorties);
  // An outcome that leaves no server running ends the main loop with the status of the opening.
  if (!issue.serveur && QCoreApplication::instance() != nullptr)
    termine_boucle_principale(issue.statut);
}

bool services_application::fenetre_affichee() const {
  return port_interface_operateur().enregistre() &&
         port_interface_operateur().get().fenetre_affichee();
}

void services_application::bascule_interface() {
  if (port_interface_operateur().enregistre()) port_interface_operateur().get().bascule_interface();
}

void services_application::restaure_etat(const QString& chemin) {
  if (port_interface_operateur().enregistre())
    port_interface_operateur().get().restaure_etat(chemin);
}

QString alerte_application::proposition_multi_boutons_long(const QString& texte,
                                                           const QString& bouton1, const QString&,
                                                           const QString&, const QString&) {
  ecrit_erreur_standard(texte);
  return bouton1;
}

QString alerte_application::proposition_multi_boutons_titre(const QString& titre,
                                                            const QString& texte,
                                                            const QString& bouton1, const QString&,
                                                            const QString&, const QString&) {
  // Title "A" and text "B" come out as two lines, and the first button is returned without waiting
  // for anyone.
  ecrit_erreur_standard(titre + QLatin1Char('\n') + texte);
  return bouton1;
}

void services_application::montre_erreurs_liste(const QString& entree) {
  // One leading "@" is dropped: "@abc" is written as "abc", while "abc" is written whole.
  ecrit_erreur_standard(entree.startsWith(QLatin1Char('@')) ? entree.mid(1) : entree);
}

void services_application::montre_erreur_simple(const QString& texte) {
  // The first character is dropped whatever it is, and an empty text gives an empty line.
  ecrit_erreur_standard(texte.mid(1));
}

}  // namespace app
