// The font progress window and the bulk uninstall at close, and a font installed by the program
// as another Qt program sees it.
#include "fonts/windows/w_polices.h"
#include "commun/presentation_factice.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRawFont>
#include <QTimer>

#include "commun/alerte_factice.h"
#include "commun/liaisons_polices_factices.h"
#include "fonts/configuration_polices.h"
#include "fonts/desinstallation_fermeture.h"
#include "fonts/windows/polices_interface.h"
#include "ui/windows/dialogues_fichiers.h"

namespace {

// The window outlives each test, so what one test leaves in it would reach the next. SetUp and
// TearDown both bring it back to a known state.
class FenetrePolices : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& w = fonts::acces::w_polices_fenetre();
    w.hide();
    // Cleared by hand because raz keeps a pending time.
    w.tempo = 0;
    w.raz();
    // Short enough for quick tests, yet long enough for the timing checks to tell a wait from an
    // immediate return.
    w.duree_minimale_ms = 300;
    w.module = &module;
  }
  // The module belongs to the fixture and is destroyed after this, so the window must not keep its
  // pointer. The callback and the shortened duration are taken back as well.
  void TearDown() override {
    auto& w = fonts::acces::w_polices_fenetre();
    w.hide();
    w.module = nullptr;
    w.police_courante = nullptr;
    w.duree_minimale_ms = 5000;
  }
  // Declared before module, which is built from its environment; members are destroyed in reverse
  // order, so module goes first.
  essais::monde_polices monde;
  essais::alerte_factice alerte;
  fonts::polices_fonctions module{monde.environnement, QStringLiteral(QUORVINE_RESOURCES)};
};

TEST_F(FenetrePolices, Apparence) {
  auto& w = fonts::acces::w_polices_fenetre();
  EXPECT_EQ(w.size(), QSize(480, 155));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Quorvine"));
  EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(w.label_message()->geometry(), QRect(111, 13, 369, 109));
  EXPECT_TRUE(w.label_message()->Bold);
  EXPECT_EQ(w.label_message()->TextColor, QColor(0x8C, 0x07, 0x36));
  EXPECT_EQ(w.pb_polices()->geometry(), QRect(20, 121, 440, 20));
  // With no message of its own the label keeps the general heading and its two line breaks, after
  // which a given message is placed.
  w.affecte_label_message(QString());
  EXPECT_EQ(w.label_message()->Text,
            QStringLiteral("Opération en cours sur polices code-barres\u00A0!\n\n"));
}

TEST_F(FenetrePolices, RazGardeLaTempo) {
  auto& w = fonts::acces::w_polices_fenetre();
  // Filled so that raz has something to clear; the pending time set next must survive it.
  w.fiche.noms = {"C128T24A"};
  w.fiche.statuts = {4};
  w.fiche.nb_util = 1;
  w.initie_tempo();
  const qint64 tempo = w.tempo;
  w.raz();
  EXPECT_TRUE(w.fiche.noms.isEmpty());
  EXPECT_EQ(w.fiche.nb_util, 0);
  EXPECT_EQ(w.tempo, tempo);
}

TEST_F(FenetrePolices, CacheApresTempoAttendSansBloquerLInterface) {
  auto& w = fonts::acces::w_polices_fenetre();
  w.show();
  QElapsedTimer montre;
  montre.start();
  w.cache_apres_tempo();  // no time pending: at once
  EXPECT_FALSE(w.isVisible());
  // Well under the 300 ms minimum, so a call that waited would fail here.
  EXPECT_LT(montre.elapsed(), 200);

  w.initie_tempo();
  w.show();
  montre.restart();
  bool visible_pendant = false;
  // Fires inside the wait, at 100 of the 300 ms, and only if cache_apres_tempo lets events run. If
  // it blocked, visible_pendant would stay false.
  QTimer::singleShot(100, [&] { visible_pendant = w.isVisible(); });
  w.cache_apres_tempo();
  EXPECT_TRUE(visible_pendant) << "events are processed while the window waits";
  // The stopwatch restarts a little after initie_tempo has begun the period, hence the 10 ms of
  // tolerance under 300.
  EXPECT_GE(montre.elapsed(), 290);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.tempo, 0);
}

TEST_F(FenetrePolices, DesinstallationDeTout) {
  auto& w = fonts::acces::w_polices_fenetre();
  for (const char* nom : {"C128T24A", "C128T30A"})
    ASSERT_TRUE(monde.place(nom, monde.dossier_utilisateur()));
  // Comes after the files are placed, so that the table of active fonts can take them in.
  module.initialise_mode_installation();
  module.maj_t_polices_actives();
  // The window's bar takes the steps, as the interface's liaisons give them.
  essais::liaisons_polices_factices liaisons;
  liaisons.sur_avance_fenetre_polices = [] {
    fonts::fenetres::liaisons_polices_fenetres().avance_fenetre_polices();
  };
  int valeur_max = -1;
  bool visible = false;
  // The event runs while desinstalle_tout is processing events, which is the one moment the window
  // can be seen open.
  QTimer::singleShot(0, [&] { visible = w.isVisible(); });
  QElapsedTimer montre;
  montre.start();
  // Names the font to spare. Of the two placed, one is left to remove, so the bar's maximum, its
  // value and the step count are all 1.
  w.police_courante = [] { return QStringLiteral("C128T30A"); };
  w.desinstalle_tout(true);
  valeur_max = w.pb_polices()->maximum();
  EXPECT_EQ(valeur_max, 1);
  EXPECT_EQ(w.pb_polices()->value(), 1);
  EXPECT_TRUE(visible);
  EXPECT_GE(montre.elapsed(), 290);
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(QFileInfo::exists(monde.dossier_utilisateur() + "/C128T24A.ttf"));
  EXPECT_TRUE(QFileInfo::exists(monde.dossier_utilisateur() + "/C128T30A.ttf"));
  EXPECT_TRUE(w.label_message()->Text.endsWith(
      QString::fromUtf16(fonts::message_desinstallation_fermeture)));
  EXPECT_EQ(liaisons.pas_fenetre_polices, 1);
  EXPECT_EQ(liaisons.motifs, QStringList{"police"});
  EXPECT_TRUE(alerte.journal().isEmpty());

  // Nothing left but the spared font: the window is never shown.
  bool montree = false;
  QTimer::singleShot(0, [&] { montree = w.isVisible(); });
  w.desinstalle_tout(true);
  // Makes sure the timer has fired while montree still exists, even if desinstalle_tout returned
  // without running events.
  QCoreApplication::processEvents();
  EXPECT_FALSE(montree);
  EXPECT_EQ(w.tempo, 0);
}

// Run in a child process by the test below (disabled in the program's own runs): the font must
// be found and drawn by its name.
TEST(PoliceInstallee, DISABLED_TrouveeEtDessineeParSonNom) {
  const QString nom = qEnvironmentVariable("QUORVINE_POLICE_ATTENDUE");
  if (nom.isEmpty()) GTEST_SKIP() << "run by AutreProgrammeQt";
  ASSERT_TRUE(QFontDatabase::families().contains(nom));
  QFont police(nom);
  police.setPixelSize(60);
  // Qt silently substitutes another family for a name it cannot find, so the family really
  // resolved is checked, and then the one of the raw font loaded.
  EXPECT_EQ(QFontInfo(police).family(), nom);
  EXPECT_EQ(QRawFont::fromFont(police).familyName(), nom);
  QImage image(600, 120, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The inner block ends the painting before the pixels are read.
    QPainter g(&image);
    g.setFont(police);
    g.setPen(Qt::black);
    g.drawText(10, 90, QStringLiteral("0123456789"));
  }
  // Each comparison adds 0 or 1. Over 500 dark pixels out of 72,000 shows that the digits left
  // real ink.
  int sombres = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) sombres += qGray(image.pixel(x, y)) < 128;
  EXPECT_GT(sombres, 500);
}

// A new process builds its own font database, so finding the font there shows that the
// installation reaches beyond this program.
TEST_F(FenetrePolices, AutreProgrammeQt) {
  module.initialise_mode_installation();
  module.installe_police("C128T24A", fonts::repertoire_utilisateur, fonts::option_automatique);
  ASSERT_EQ(module.statut_police("C128T24A"), fonts::repertoire_utilisateur);
  QProcess enfant;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QUORVINE_POLICE_ATTENDUE", "C128T24A");
  // Lets the child run without a display.
  env.insert("QT_QPA_PLATFORM", "offscreen");
  enfant.setProcessEnvironment(env);
  enfant.setProcessChannelMode(QProcess::MergedChannels);
  // The filter alone would not run a test whose name starts with DISABLED_, so both arguments are
  // needed.
  enfant.start(QCoreApplication::applicationFilePath(),
               {"--gtest_also_run_disabled_tests",
                "--gtest_filter=PoliceInstallee.DISABLED_TrouveeEtDessineeParSonNom"});
  ASSERT_TRUE(enfant.waitForFinished(60000));
  const QString sortie = QString::fromUtf8(enfant.readAll());
  EXPECT_EQ(enfant.exitCode(), 0) << sortie.toStdString();
  // Exit code 0 is not enough: a skipped test, or a filter that matches nothing, gives it too. The
  // line counting one passed test rules out both.
  EXPECT_TRUE(sortie.contains("[  PASSED  ] 1 test")) << sortie.toStdString();
}

// The interface's liaisons: the program's own font database follows the installs and
// uninstalls; the export asks for its folder through the program's folder dialog.
TEST_F(FenetrePolices, BaseDuProgrammeEtDialogueDExport) {
  // Registers the real liaisons for this test and withdraws them in the destructor, which also
  // runs when an ASSERT leaves the test early.
  struct enregistrement {
    enregistrement() {
      fonts::port_liaisons_polices().definit(&fonts::fenetres::liaisons_polices_fenetres());
    }
    ~enregistrement() { fonts::port_liaisons_polices().definit(nullptr); }
  } interface;
  fonts::fenetres::prepare_polices_interface(module);
  ASSERT_EQ(module.environnement(), monde.environnement.get()) << "an environment given stays";
  module.initialise_mode_installation();
  // The family must be absent at first, or the check after the install would prove nothing.
  ASSERT_FALSE(QFontDatabase::families().contains("EanT30G"));
  module.installe_police("EanT30G", fonts::repertoire_utilisateur, fonts::option_automatique);
  EXPECT_TRUE(QFontDatabase::families().contains("EanT30G"));
  module.desinstalle_police("EanT30G", fonts::option_changement);
  EXPECT_FALSE(QFontDatabase::families().contains("EanT30G"));

  QList<ui::demande_dialogue> demandes;
  {
    // The fake presentation lives only for the export and records each dialog request in demandes,
    // which is declared outside so that it can be examined afterwards.
    essais::presentation_factice presentation;
    presentation.dialogue = [&](const ui::demande_dialogue& d) {
      demandes << d;
      return QString();
    };
    module.enregistre_polices_en_fichiers({"EanT30G"});
  }
  // An ASSERT, because the checks below read demandes[0].
  ASSERT_EQ(demandes.size(), 1);
  EXPECT_EQ(demandes[0].genre, ui::demande_dialogue::dossier);
  EXPECT_EQ(demandes[0].bouton, QStringLiteral("Choisir ce répertoire"));
  EXPECT_EQ(
      demandes[0].titre,
      QStringLiteral("Quorvine - Choisissez un répertoire pour le ou les fichiers de police à "
                     "enregistrer\u00A0!"));
  EXPECT_TRUE(alerte.journal().isEmpty());
}

}  // namespace
