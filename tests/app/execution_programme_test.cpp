// The run of the program driven in this process: an end of the run asked while the opening still
// runs (a quit request taken by a loop that a page runs while the interface loads) ends the run
// as soon as the opening has, instead of being lost to the event loop that starts afterwards.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "app/application.h"
#include "app/execution_programme.h"
#include "app/interface_operateur.h"
#include "commun/maison_temporaire.h"

namespace execution_programme_test {

// The full interface's launch, which runs a loop of its own while it loads, and takes there the
// end of the run that a quit request asked for.
class interface_qui_charge : public app::interface_operateur {
 public:
  void lancement_toutes_fonctions_en_tempo_apropos() override {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { app::termine_boucle_principale(app::statut_succes); },
        Qt::QueuedConnection);
    QCoreApplication::processEvents();
    ++lancements;
  }
  void quitter_depuis_operateur() override {}
  bool fenetre_affichee() const override { return false; }
  void bascule_interface() override {}
  void restaure_etat(const QString&) override {}
  void avertissement(const QString&, const QString&) override {}
  bool montre_ligne_commande(const QString&, const QStringList&) override { return false; }
  serveur::mode_lancement montre_choix_lancement() override {
    return serveur::lancement_toutes_fonctions;
  }
  void montre_serveur_seul(bool) override {}
  void montre_rapport_relance(const QString&) override {}

  int lancements = 0;
};

TEST(ExecutionProgramme, AnEndAskedWhileTheOpeningRunsEndsTheRun) {
  QTemporaryDir maison;
  ASSERT_TRUE(maison.isValid());
  essais::installe_maison(maison.path());
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  app::objet_application& a = app::acces::objet_application();
  a.lancement_reel = serveur::mode_lancement::aucun;
  a.stade_lancement = bibliotheque::stade_de_lancement::aucun;
  a.lc_rapport_erreur.vide();
  a.fi_lecture_lancement.vide();
  interface_qui_charge interface;
  app::options_execution options;
  options.cree_application = [](int& n, char** v) {
    auto application = std::make_unique<QCoreApplication>(n, v);
    // Were the run's event loop to start, it would end only here.
    QTimer::singleShot(20000, application.get(), [] { QCoreApplication::exit(99); });
    return std::unique_ptr<QCoreApplication>(std::move(application));
  };
  options.ports_interface = [&interface] {
    app::implementations_interface i;
    i.operateur = &interface;
    return i;
  };
  char nom[] = "quorvine";
  char* arguments[] = {nom, nullptr};
  EXPECT_EQ(app::execute_programme(1, arguments, options), app::statut_succes);
  EXPECT_EQ(interface.lancements, 1);
}

}  // namespace execution_programme_test
