#include "app/services_application.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <atomic>

#include "app/application.h"
#include "app/sorties_processus.h"

namespace app {

namespace {
std::atomic<bool> quitte_demande{false};
}  // namespace

serveur::stade_de_lancement services_application::stade_lancement() const {
  return App().stade_lancement.load();
}
std::int64_t services_application::lancement_reel() const { return App().lancement_reel.load(); }
void services_application::definit_lancement_reel(std::int64_t mode) {
  App().lancement_reel = mode;
}
QString services_application::fi_lecture_lancement() const {
  return App().fi_lecture_lancement.lit();
}
void services_application::definit_fi_lecture_lancement(const QString& chemin) {
  App().fi_lecture_lancement.ecrit(chemin);
}

void services_application::quitter_par_timer() {
  // At most one request reaches the event loop; nothing in this version refuses the quit.
  if (quitte_demande.exchange(true) || QCoreApplication::instance() == nullptr) return;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] { QCoreApplication::exit(statut_succes); },
      Qt::QueuedConnection);
}

void services_application::lancer_interface_operateur() {
  sorties_lancement* sorties = sorties_de_l_ouverture();
  if (sorties == nullptr) return;
  const issue_ouverture issue = app::lancer_interface_operateur(*sorties);
  if (!issue.serveur && QCoreApplication::instance() != nullptr)
    QCoreApplication::exit(issue.statut);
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
  ecrit_erreur_standard(titre + QLatin1Char('\n') + texte);
  return bouton1;
}

void services_application::montre_erreurs_liste(const QString& entree) {
  ecrit_erreur_standard(entree.startsWith(QLatin1Char('@')) ? entree.mid(1) : entree);
}

void services_application::montre_erreur_simple(const QString& texte) {
  ecrit_erreur_standard(texte.mid(1));
}

}  // namespace app
