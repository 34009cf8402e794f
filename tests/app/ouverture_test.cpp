// The opening driven in this process, for the routes that depend on another instance holding the
// single-instance lock (held here by a lock object of the test) and on a saved state given at
// launch.
#include <gtest/gtest.h>
#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>

#include "app/application.h"
#include "app/implementations.h"
#include "platform/verrou_nomme.h"
#include "server/instance_unique.h"
#include "server/preferences_serveur.h"

namespace {

class SortiesMemoire : public app::sorties_lancement {
 public:
  bool sortie_standard(const QByteArray& octets) override {
    sortie += octets;
    return true;
  }
  bool fichier_resultat(qint64, const QByteArray&) override { return false; }
  bool presse_papiers(const QString&) override { return false; }
  void erreur_standard(const QString& texte) override { erreurs << texte; }
  void ferme_sortie_standard() override {}
  QByteArray sortie;
  QStringList erreurs;
};

class Ouverture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(maison_.isValid());
    for (const auto& [nom, relatif] : {std::pair{"HOME", ""},
                                       {"XDG_RUNTIME_DIR", ""},
                                       {"XDG_DATA_HOME", "/data"},
                                       {"XDG_CONFIG_HOME", "/config"},
                                       {"XDG_CONFIG_DIRS", "/etc"},
                                       {"XDG_DOCUMENTS_DIR", "/Documents"}}) {
      setenv(nom, qPrintable(maison_.path() + relatif), 1);
    }
    implementations_.emplace();
    app::objet_application& a = App();
    a.lancement_reel = serveur::mode_lancement::aucun;
    a.stade_lancement = serveur::stade_de_lancement::aucun;
    a.lc_rapport_erreur.vide();
    a.fi_lecture_lancement.vide();
  }
  void TearDown() override {
    app::quitte(0);
    implementations_.reset();
  }
  static app::objet_application& App() { return app::App(); }
  QString chemin(const QString& relatif) const { return maison_.path() + "/" + relatif; }
  QString ecrit_etat() const {
    const QString etat = chemin("mon état.quorvine");
    QFile f(etat);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine></quorvine>");
    return etat;
  }
  QByteArray message_laisse() const {
    QFile f(chemin("Documents/Quorvine_Server/Instructions/Quorvine_instruction_interne.txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
  }

  QTemporaryDir maison_;
  SortiesMemoire sorties_;
  std::optional<app::implementations> implementations_;
};

TEST_F(Ouverture, ASavedStateGoesToTheRunningInstance) {
  platform::verrou_nomme autre(serveur::nom_mutex_instance_unique(),
                               serveur::dossier_mutex_instance_unique());
  ASSERT_TRUE(autre.essaie());
  const QString etat = ecrit_etat();
  const app::issue_ouverture issue = app::ouverture(etat, sorties_);
  EXPECT_FALSE(issue.serveur);
  EXPECT_EQ(issue.statut, app::statut_succes);
  EXPECT_EQ(message_laisse(), "QuorvineEtat" + etat.toUtf8());
  EXPECT_TRUE(sorties_.erreurs.isEmpty());
}

TEST_F(Ouverture, ASavedStateOnAFirstLaunchNeedsTheInterface) {
  const QString etat = ecrit_etat();
  const app::issue_ouverture issue = app::ouverture(etat, sorties_);
  EXPECT_FALSE(issue.serveur);
  EXPECT_EQ(issue.statut, app::statut_echec);
  ASSERT_EQ(sorties_.erreurs.size(), 1);
  EXPECT_TRUE(sorties_.erreurs[0].contains("mon état.quorvine"));
  EXPECT_EQ(message_laisse(), "<absent>");
}

TEST_F(Ouverture, NoArgumentBringsTheRunningInstanceForward) {
  platform::verrou_nomme autre(serveur::nom_mutex_instance_unique(),
                               serveur::dossier_mutex_instance_unique());
  ASSERT_TRUE(autre.essaie());
  const app::issue_ouverture issue = app::ouverture(QString(), sorties_);
  EXPECT_FALSE(issue.serveur);
  EXPECT_EQ(message_laisse(), "QuorvineMont");
  // The command line: nothing is sent, whatever it asks.
  QFile::remove(chemin("Documents/Quorvine_Server/Instructions/Quorvine_instruction_interne.txt"));
  EXPECT_FALSE(app::ouverture("-o", sorties_).serveur);
  EXPECT_EQ(message_laisse(), "<absent>");
}

// What a path that names no file, and "-p" alone, report; a launch file's report is not logged.
TEST_F(Ouverture, ArgumentsThatNameNoFileAreReported) {
  ASSERT_TRUE(QDir().mkpath(chemin("dossier")));
  const QString absent = chemin("absent.txt"), dossier = chemin("dossier");
  const QString nbsp(QChar(0x00A0));
  const QString fichier = "Le paramètre de ligne de commande suivant a été trouvé" + nbsp + ":\n";
  const QString apres_p =
      "Les paramètres de ligne de commande suivants ont été trouvés" + nbsp + ":\n -p ";
  const QString journal = chemin("data/Quorvine/Quorvine_Server_New_Errors.txt");
  const struct {
    QString texte;
    QString rapport;
    int statut;
    bool journalise;
  } cas[] = {
      {absent, fichier + absent + "\nmais ce paramètre n'est pas le chemin d'un fichier.",
       app::statut_echec, false},
      {dossier,
       fichier + dossier + "\nmais ce paramètre est le chemin d'un répertoire et non d'un fichier.",
       app::statut_echec, false},
      {"-p " + absent,
       apres_p + absent + "\nmais la seconde partie n'est pas le chemin d'un fichier.",
       app::statut_echec, true},
      {"-p " + dossier,
       apres_p + dossier +
           "\nmais la seconde partie est le chemin d'un répertoire et non d'un fichier.",
       app::statut_echec, true},
      // The second blank after "-p" belongs to the path.
      {"-p  " + dossier,
       apres_p + " " + dossier + "\nmais la seconde partie n'est pas le chemin d'un fichier.",
       app::statut_echec, true},
      {"-p", fichier + " -p\nmais n'a pas pu être interprété" + nbsp + "!",
       app::statut_non_interpretable, true},
  };
  for (const auto& c : cas) {
    App().lc_rapport_erreur.vide();
    sorties_.erreurs.clear();
    QFile::remove(journal);
    const app::issue_ouverture issue = app::ouverture(c.texte, sorties_);
    EXPECT_FALSE(issue.serveur) << c.texte.toStdString();
    EXPECT_EQ(issue.statut, c.statut) << c.texte.toStdString();
    EXPECT_EQ(sorties_.erreurs, QStringList{c.rapport});
    QFile f(journal);
    const QString journalise =
        f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    EXPECT_EQ(journalise.contains(c.rapport), c.journalise) << c.texte.toStdString();
  }
}

// A failing run hands its report to the running instance: composed as a log entry, or in the
// simplified form for a file given alone; nothing in display mode "log only".
TEST_F(Ouverture, AFailingRunHandsItsReportToTheRunningInstance) {
  platform::verrou_nomme autre(serveur::nom_mutex_instance_unique(),
                               serveur::dossier_mutex_instance_unique());
  ASSERT_TRUE(autre.essaie());
  const QString absent = chemin("absent.txt");
  const QString fichier_laisse =
      chemin("Documents/Quorvine_Server/Instructions/Quorvine_instruction_interne.txt");
  EXPECT_EQ(app::ouverture(absent, sorties_).statut, app::statut_echec);
  EXPECT_EQ(message_laisse(), "QuorvineErreD" + sorties_.erreurs.value(0).toUtf8());
  QFile::remove(fichier_laisse);

  App().lc_rapport_erreur.vide();
  EXPECT_EQ(app::ouverture("-p " + absent, sorties_).statut, app::statut_echec);
  const QByteArray laisse = message_laisse();
  EXPECT_TRUE(laisse.startsWith("QuorvineErre@")) << laisse.toStdString();
  EXPECT_TRUE(laisse.endsWith(sorties_.erreurs.value(1).toUtf8())) << laisse.toStdString();
  QFile::remove(fichier_laisse);

  serveur::reglages_serveur journal_seul = serveur::reglages_par_defaut;
  journal_seul.mode_affichage_erreurs = serveur::mode_affichage_erreurs::journal_seul;
  serveur::serveur_applique_reglages(journal_seul);
  ASSERT_TRUE(serveur::serveur_import_export_prefs(parametres::sens_echange::exporte));
  App().lc_rapport_erreur.vide();
  EXPECT_EQ(app::ouverture("-p " + absent, sorties_).statut, app::statut_echec);
  EXPECT_EQ(message_laisse(), "<absent>");
  EXPECT_EQ(sorties_.erreurs.size(), 3);  // standard error still has it
}

TEST_F(Ouverture, AFileGivenAloneWithAnInvalidRecordIsNotRun) {
  QDir().mkpath(chemin("data/Quorvine"));
  QFile prefs(chemin("data/Quorvine/Quorvine_6_0_server.prefs"));
  ASSERT_TRUE(prefs.open(QIODevice::WriteOnly));
  prefs.write(QByteArray(288, '\0'));  // launch mode 0: rejected
  prefs.close();
  QFile demande(chemin("demande.txt"));
  ASSERT_TRUE(demande.open(QIODevice::WriteOnly));
  demande.write("\xA7Quorvine\n5\nP0110\n978020137962");
  demande.close();
  const app::issue_ouverture issue = app::ouverture(chemin("demande.txt"), sorties_);
  EXPECT_EQ(issue.statut, app::statut_echec);
  ASSERT_EQ(sorties_.erreurs.size(), 1);
  EXPECT_TRUE(sorties_.erreurs[0].endsWith("Le fichier en lancement n'a pas été exécuté."));
  EXPECT_FALSE(QFileInfo::exists(chemin("Documents/Quorvine_Server/Results/Result_5.txt")));
}

}  // namespace
