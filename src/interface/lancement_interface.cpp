// The run of a launch that shows windows (interface/module_interface.h): the program's own run
// (app/execution_programme.h) with the widget application, the interface's implementations of
// the ports below it (the message window, the desktop, the server windows, the font
// management), and the full interface tied to the application object: the launch stage, the
// saved state given at launch, the quit protocol and the server engine's requests.
#include <QFileInfo>
#include <QGuiApplication>
#include <atomic>
#include <cstdlib>
#include <string>

#include "app/application.h"
#include "app/execution_programme.h"
#include "app/implementations.h"
#include "app/interface_operateur.h"
#include "fonts/pages/csp_polices_auto.h"
#include "fonts/polices_fonctions.h"
#include "fonts/windows/polices_interface.h"
#include "interface/demarrage.h"
#include "interface/fabriques_pages.h"
#include "interface/module_interface.h"
#include "output/windows/w_sortie.h"
#include "platform/natif/descripteurs.h"
#include "server/dossiers_serveur.h"
#include "server/etat_serveur.h"
#include "server/instance_unique.h"
#include "server/journal_erreurs.h"
#include "server/traitement.h"
#include "server/windows/fenetres_serveur.h"
#include "server/windows/outils_fenetres.h"
#include "server/windows/w_serveur_seul.h"
#include "settings/bibliotheque.h"
#include "settings/parametres.h"
#include "ui/main/application_ui.h"
#include "ui/main/boutons_pages.h"
#include "ui/main/lancement.h"
#include "ui/main/w_formation.h"
#include "ui/main/w_main.h"
#include "ui/windows/etat_application.h"
#include "ui/windows/w_alerte.h"
#include "version/pages/csp_version.h"

namespace {

bool serveur_seul() {
  return app::acces::objet_application().lancement_reel.load() == serveur::lancement_serveur_seul;
}

// The full interface, with the start page a server window may have asked for.
void lance_toutes_fonctions() {
  ui::acces::etat_application().lancement_reel = serveur::lancement_toutes_fonctions;
  if (const auto ecran = serveur::fenetres::ecran_initial_demande()) {
    interface::demarrage::instance().ecran_initial = ecran;
  }
  interface::demarrage::instance().lancement_toutes_fonctions_en_tempo_apropos();
}

// The full operator interface and the launch forms' server windows, as the application object
// reaches them.
class operateur_fenetres : public app::interface_operateur {
 public:
  void lancement_toutes_fonctions_en_tempo_apropos() override { lance_toutes_fonctions(); }
  void quitter_depuis_operateur() override {
    interface::demarrage::instance().quitter_depuis_operateur();
  }
  bool quitte_en_cours() const override {
    return interface::demarrage::instance().quitte_en_cours();
  }
  // The window of the launch mode in force: the server-alone window in mode 2, else the main
  // window.
  bool fenetre_affichee() const override {
    if (serveur_seul()) {
      const serveur::fenetres::w_serveur_seul* w =
          serveur::fenetres::acces::w_serveur_seul_existante();
      return w && w->isVisible() && !w->minimisee();
    }
    ui::w_main* w = ui::acces::w_main_existante();
    return w && w->isVisible() && !w->minimisee;
  }
  // Another launch asks the program to come forward: the window of the launch mode, restored
  // when minimised, comes to the front with the program's other visible windows and takes the
  // keyboard through the window manager's activation, or the modal window open does, above it.
  void bascule_interface() override {
    if (serveur_seul()) {
      serveur::fenetres::acces::w_serveur_seul().restore_depuis_minimisee();
    } else {
      ui::w_main& w = ui::acces::w_main();
      if (w.minimisee) w.restore_depuis_minimisee();
    }
    ui::reactive_toutes_fenetres();
  }
  // In the server-alone mode the main window does not exist yet: the state applies to the
  // settings it will start from.
  void restaure_etat(const QString& f) override {
    if (!parametres::restaure_etat(f)) return;
    if (ui::w_main* w = ui::acces::w_main_existante()) w->maj_menus();
  }
  // Shown over the main window once it has started (a notice of the start comes first).
  void avertissement(const QString& titre, const QString& message) override {
    interface::demarrage::instance().apres_chargement([titre, message] {
      bibliotheque::port_alerte().get().proposition_multi_boutons_titre(
          titre, message, QStringLiteral("OK"), QString(), QString(), QString());
    });
  }

  bool montre_ligne_commande(const QString& ligne, const QStringList& parametres) override {
    return serveur::fenetres::montre_ligne_commande(ligne, parametres);
  }
  serveur::mode_lancement montre_choix_lancement() override {
    return serveur::fenetres::montre_choix_lancement();
  }
  void montre_serveur_seul(bool etat_a_restaurer) override {
    ui::acces::etat_application().lancement_reel = serveur::lancement_serveur_seul;
    serveur::fenetres::montre_serveur_seul(etat_a_restaurer);
  }
  void montre_rapport_relance(const QString& rapport) override {
    serveur::fenetres::montre_rapport_relance(rapport);
  }
};

// The version page checks only once the launch has ended, and knows the page it ends on.
class lancement_version : public version::pages::liaison_lancement_version {
 public:
  bibliotheque::stade_de_lancement stade_lancement() const override {
    return app::acces::objet_application().stade_lancement.load();
  }
  std::int64_t ecran_initial() const override {
    const std::optional<ui::numero_page> e = interface::demarrage::instance().ecran_initial;
    return e ? ui::numero_de(*e) : std::int64_t{0};
  }
};

// The server windows lead to the full interface.
class lancement_fenetres_serveur : public serveur::fenetres::liaison_lancement {
 public:
  void serveur_seul_vers_toutes_fonctions() override {
    app::acces::objet_application().lancement_reel = serveur::lancement_toutes_fonctions;
    serveur::fenetres::ferme_w_serveur_seul();
    lance_toutes_fonctions();
  }
  void quitter() override { interface::demarrage::instance().quitter_depuis_operateur(); }
};

// The launch and the quit of the full interface, tied to the application object.
class demarrage_application : public ui::liaison_application {
 public:
  bibliotheque::stade_de_lancement stade_lancement() const override {
    return app::acces::objet_application().stade_lancement.load();
  }
  void definit_stade_lancement(bibliotheque::stade_de_lancement stade) override {
    app::acces::objet_application().stade_lancement = stade;
  }
  QString fi_lecture_lancement() const override {
    return app::acces::objet_application().fi_lecture_lancement.lit();
  }
  void definit_fi_lecture_lancement(const QString& f) override {
    app::acces::objet_application().fi_lecture_lancement.ecrit(f);
  }
  void traite_fichier_restauration(const QString& f) override {
    serveur::serveur_traite_fi(f, serveur::origine_restauration);
  }
  void maj_polices_actives() override { fonts::acces::polices_fonctions().maj_t_polices_actives(); }
  // The end of the interface's quit ends the run, even when it comes while the opening runs.
  void termine_boucle() override { app::termine_boucle_principale(app::statut_succes); }
};

// What the main window asks of the application.
class services_fenetre_principale : public ui::services_w_main {
 public:
  void quitter_depuis_operateur() override {
    interface::demarrage::instance().quitter_depuis_operateur();
  }
  void ouvre_page_web(const QString& page) override { bibliotheque::ouvre_page_web(page); }
  // A dropped state file is restored as one the server receives: the user is asked first.
  void restaure_etat(const QString& f) override { serveur::serveur_restaure_fichier_depose(f); }
};

// The help menu puts the output window back in its first place.
class recentrage_w_sortie : public ui::recentrage_sortie {
 public:
  void recentre() override { sortie::w_sortie_geometrie_par_defaut(); }
};

// The seams between the interface's own parts that this module implements.
class liaisons_fenetres : public app::liaisons_interface {
 public:
  void enregistre() override {
    version::pages::port_liaison_lancement_version().definit(&version_);
    serveur::fenetres::port_liaison_lancement().definit(&serveur_);
    ui::port_liaison_application().definit(&demarrage_);
    ui::port_services_w_main().definit(&services_w_main_);
    ui::port_recentrage_sortie().definit(&recentrage_sortie_);
  }
  void retire() override {
    ui::port_recentrage_sortie().definit(nullptr);
    ui::port_services_w_main().definit(nullptr);
    ui::port_liaison_application().definit(nullptr);
    serveur::fenetres::port_liaison_lancement().definit(nullptr);
    version::pages::port_liaison_lancement_version().definit(nullptr);
  }

 private:
  lancement_version version_;
  lancement_fenetres_serveur serveur_;
  demarrage_application demarrage_;
  services_fenetre_principale services_w_main_;
  recentrage_w_sortie recentrage_sortie_;
};

// The interface's implementations of the ports below it (app/implementations.h).
app::implementations_interface implementations_fenetres() {
  static ui::bureau_application bureau;
  static operateur_fenetres operateur;
  static liaisons_fenetres liaisons;
  app::implementations_interface i;
  i.alerte = &ui::acces::w_alerte();
  i.bureau = &bureau;
  i.serveur = serveur::fenetres::ports_fenetres_serveur();
  i.polices = &fonts::pages::services_polices_programme();
  i.fenetres_polices = &fonts::fenetres::liaisons_polices_fenetres();
  i.operateur = &operateur;
  i.liaisons = &liaisons;
  return i;
}

void lie_interface() {
  interface::enregistre_pages_programme();
  fonts::pages::lie_polices_interface();
  ui::formation::lie_formation();

  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp,
                   [](Qt::ApplicationState etat) {
                     if (etat == Qt::ApplicationActive) {
                       interface::demarrage::instance().application_activee();
                     } else if (etat == Qt::ApplicationInactive) {
                       interface::demarrage::instance().application_desactivee();
                     }
                   });

  // The server windows: the launch forms show them (operateur_fenetres).
  serveur::fenetres::enregistre_fenetres_serveur();
}

// The connection to the display that breaks under the running interface (the X server or the
// Wayland compositor ends): the toolkit says so in English and calls exit(), the only exit() of a
// run that shows windows. The run says it in French too, as it does for a display that cannot be
// opened; the line is made once the application knows its display, so that the exit writes it
// alone.
std::atomic<bool> interface_en_cours{false};
std::string ligne_affichage_rompu;

void dit_affichage_rompu() {
  if (!interface_en_cours.exchange(false)) return;
  platform::natif::ecrit_tout(platform::natif::erreur_standard, ligne_affichage_rompu.data(),
                              ligne_affichage_rompu.size());
}

std::unique_ptr<QCoreApplication> cree_application(int& argc, char** argv) {
  std::unique_ptr<QCoreApplication> application = ui::cree_application(argc, argv);
  const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  const QString nom = qEnvironmentVariable(wayland ? "WAYLAND_DISPLAY" : "DISPLAY");
  ligne_affichage_rompu =
      (QStringLiteral("Quorvine\u00A0: la connexion à l'affichage ") +
       (nom.isEmpty() ? QString() : QStringLiteral("«\u00A0") + nom + QStringLiteral("\u00A0» ")) +
       QStringLiteral("a été rompue\u00A0; Quorvine s'arrête.\n"))
          .toStdString();
  static const bool inscrite = std::atexit(dit_affichage_rompu) == 0;
  interface_en_cours = inscrite;
  return application;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int quorvine_lance_interface(
    int argc, char** argv, const serveur::lecture_reglages* reglages_lus, int marque_demarrage) {
  serveur::instance_unique_adopte_marque(marque_demarrage);
  app::options_execution options;
  if (reglages_lus != nullptr) options.reglages_lus = *reglages_lus;
  options.cree_application = cree_application;
  options.ports_interface = implementations_fenetres;
  options.apres_implementations = lie_interface;
  options.application_des_l_ouverture = true;
  options.avant_fin_application = [] {
    // The windows go before the application object: the main window first, then every other
    // window left (the server windows, closed ones whose deletion the ended event loop never
    // ran).
    delete ui::acces::w_main_existante();
    serveur::fenetres::detruit_fenetres_restantes();
  };
  const int statut = app::execute_programme(argc, argv, options);
  interface_en_cours = false;
  return statut;
}
