// The run of a launch that shows windows (interface/module_interface.h): the program's own run
// (app/execution_programme.h) with the widget application, the message window, and the full
// interface tied to the application object: the launch stage, the saved state given at launch,
// the quit protocol and the server engine's requests.
#include <QFileInfo>
#include <QGuiApplication>

#include "app/application.h"
#include "app/execution_programme.h"
#include "app/interface_operateur.h"
#include "fonts/pages/csp_polices_auto.h"
#include "interface/module_interface.h"
#include "server/dossiers_serveur.h"
#include "server/etat_serveur.h"
#include "server/journal_erreurs.h"
#include "server/traitement.h"
#include "settings/bibliotheque.h"
#include "settings/parametres.h"
#include "ui/main/application_ui.h"
#include "ui/main/demarrage.h"
#include "ui/main/w_formation.h"
#include "ui/main/w_main.h"
#include "ui/windows/etat_application.h"
#include "ui/windows/w_alerte.h"
#include "version/pages/csp_version.h"

namespace {

void lie_interface() {
  ui::enregistre_w_alerte();
  fonts::pages::lie_polices_interface();
  ui::formation::lie_formation();

  ui::liaison_application& l = ui::liaison_demarrage();
  l.stade_lancement = [] { return static_cast<int>(app::App().stade_lancement.load()); };
  l.definit_stade_lancement = [](int stade) {
    app::App().stade_lancement = static_cast<serveur::stade_de_lancement>(stade);
  };
  l.fi_lecture_lancement = [] { return app::App().fi_lecture_lancement.lit(); };
  l.definit_fi_lecture_lancement = [](const QString& f) {
    app::App().fi_lecture_lancement.ecrit(f);
  };
  l.traite_fichier_restauration = [](const QString& f) {
    serveur::serveur_traite_fi(f, serveur::origine_restauration);
  };

  // The version page checks only once the launch has ended, and knows the page it ends on.
  ui::liaison_lancement_version& v = ui::liaison_version();
  v.stade_lancement = l.stade_lancement;
  v.ecran_initial = [] { return ui::demarrage::instance().ecran_initial; };

  ui::services_w_main& s = ui::services();
  s.quitter_depuis_operateur = [] { ui::demarrage::instance().quitter_depuis_operateur(); };
  s.ouvre_page_web = [](const QString& page) { bibliotheque::ouvre_page_web(page); };
  s.serveur_montre_dossiers = [] { serveur::serveur_montre_dossiers(); };
  s.serveur_montre_erreurs = [] {
    serveur::etat().serveur_mode_affichage_liste =
        serveur::mode_affichage_erreurs::fenetre_permanente;
    serveur::serveur_montre_erreurs_liste_par_timer(QString());
  };
  s.serveur_ouvre_documentation = [] {
    bibliotheque::ouvre_page_web(QStringLiteral("utiliser/serveur.html"));
  };
  // A dropped state file is restored as one the server receives: the user is asked first.
  s.restaure_etat = [](const QString& f) {
    serveur::serveur_traite_fi(f, serveur::origine_restauration);
  };

  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp,
                   [](Qt::ApplicationState etat) {
                     if (etat == Qt::ApplicationActive) {
                       ui::demarrage::instance().application_activee();
                     } else if (etat == Qt::ApplicationInactive) {
                       ui::demarrage::instance().application_desactivee();
                     }
                   });

  app::interface_operateur& i = app::interface();
  i.lancement_toutes_fonctions_en_tempo_apropos = [] {
    ui::demarrage::instance().lancement_toutes_fonctions_en_tempo_apropos();
  };
  i.quitter_depuis_operateur = [] { ui::demarrage::instance().quitter_depuis_operateur(); };
  i.fenetre_affichee = [] {
    ui::w_main* w = ui::acces::w_main_existante();
    return w && w->isVisible() && !w->minimisee;
  };
  i.bascule_interface = [] {
    ui::w_main& w = ui::acces::w_main();
    if (w.minimisee) w.restore_depuis_minimisee();
    ui::reactive_toutes_fenetres();
  };
  i.restaure_etat = [](const QString& f) {
    if (parametres::restaure_etat(f)) ui::acces::w_main().maj_menus();
  };
  i.avertissement = [](const QString& titre, const QString& message) {
    bibliotheque::alerte_courante().proposition_multi_boutons_titre(
        titre, message, QStringLiteral("OK"), QString(), QString(), QString());
  };
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int quorvine_lance_interface(int argc,
                                                                               char** argv) {
  app::options_execution options;
  options.cree_application = [](int& n, char** v) { return ui::cree_application(n, v); };
  options.apres_implementations = lie_interface;
  options.avant_fin_application = [] {
    // The windows go before the application object.
    delete ui::acces::w_main_existante();
    app::interface() = {};
  };
  return app::execute_programme(argc, argv, options);
}
