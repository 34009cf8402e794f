/*
 * Drives the version page against a local HTTP server and compares what its labels and links show.
 * The fixture is also the page's link to the launch: it registers itself on the port, so the
 * launch stage and the initial screen come from fields a test can change. A typical test sets the
 * server's answer, shows the tab, lets the event loop run the check, then reads the widgets. The
 * entries in `serveur.cibles` tell whether the page really asked the site.
 */
#include "version/pages/csp_version.h"
#include "commun/bureau_factice.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QUrl>
#include <cstdlib>

#include "settings/bibliotheque.h"
#include "settings/parametres.h"
#include "version/serveur_essai.h"

namespace {

using version::pages::csp_version;

// A version page asking a local server, with the launch at the stage the test chooses.
class VersionPage : public ::testing::Test, public version::pages::liaison_lancement_version {
 protected:
  essais::bureau_factice bureau_;
  bibliotheque::stade_de_lancement stade_lancement() const override { return stade; }
  std::int64_t ecran_initial() const override { return ecran; }
  void SetUp() override {
    // The server picks its port at run time, so the site address has to be passed on here, before
    // a test starts a check; the final 1 replaces a value already in the environment.
    setenv("QUORVINE_URL_SITE", qPrintable(serveur.adresse()), 1);
    // The port receives a raw pointer to the fixture, which dies with its test; TearDown has to
    // put null back so that no pointer to a dead object stays registered.
    version::pages::port_liaison_lancement_version().definit(this);
    bureau_.sur_adresse = [this](const QUrl& u) { ouvertes << u.toString(); };
    page.ouvre();
  }
  void TearDown() override {
    unsetenv("QUORVINE_URL_SITE");
    version::pages::port_liaison_lancement_version().definit(nullptr);
  }
  // The showing of the tab, and the check it may start from the event loop, to its end.
  void montre() {
    // Showing the tab leaves the check to the event loop, so without processEvents the widgets
    // would be read before a request had left. One call is enough even for a delayed answer,
    // because the fetch waits for it inside that call.
    page.montrer();
    QCoreApplication::processEvents();
  }
  void verifie_affichage(const QString& titre, const QString& version, const QString& message,
                         bool telecharger, bool avantages) {
    EXPECT_EQ(page.label_titre->text(), titre);
    EXPECT_EQ(page.tf_version_disponible->text(), version);
    EXPECT_EQ(page.label_message_disponible->text(), message);
    // isHidden tells whether the link itself was hidden; isVisible would also depend on the page's
    // window being on screen.
    EXPECT_EQ(!page.lien_telecharger->isHidden(), telecharger);
    EXPECT_EQ(!page.lien_les_avantages->isHidden(), avantages);
  }

  // Declared before the page, hence destroyed after it: the server outlives its client.
  essais::serveur_essai serveur;
  bibliotheque::stade_de_lancement stade = bibliotheque::stade_de_lancement::interface_complete;
  std::int64_t ecran = 0;
  QStringList ouvertes;
  csp_version page;
  const QString connexion = QString::fromUtf8(
      "L'acquisition de cette information\nnécessite une connexion Internet\u00A0!");
};

TEST_F(VersionPage, OpensWithTheRunningVersionAndItsSteps) {
  EXPECT_EQ(page.size(), QSize(640, 400));
  EXPECT_EQ(page.tf_version_executee->text(), "6.0");
  // The number compared is finer than the text shown: with 6.0099, an answer of 6.0 is not newer,
  // while 6.01 is.
  EXPECT_DOUBLE_EQ(page.verification.version_executee, 6.0099);
  EXPECT_EQ(page.tf_version_disponible->text(), "?");
  EXPECT_TRUE(page.tf_version_executee->isReadOnly());
  EXPECT_EQ(page.tf_version_disponible->geometry(), QRect(232, 163, 50, 22));
  // QRect::right() is left + width - 1, so adding 1 gives the true edge: 623 in a page 640 wide
  // leaves 17 pixels.
  EXPECT_EQ(page.lien_telecharger->geometry().right() + 1, 623);
  EXPECT_FALSE(page.cb_prevenir_une_fois->isChecked());
  // Fatal on purpose: the indexes up to 6 used below need the seven entries.
  ASSERT_EQ(page.messages_formation().size(), 7u);
  EXPECT_EQ(page.controles_formation()[0], nullptr);
  EXPECT_EQ(page.controles_formation()[6], page.cb_prevenir_une_fois);
  for (const QString& u : page.tableau_urls_savoir_plus()) EXPECT_TRUE(u.isEmpty());
  EXPECT_TRUE(page.messages_formation()[3].contains(QString::fromUtf8("récente\u00A0:\n- les")));
  // Part of the text comes from the network. With the default automatic format Qt could render it
  // as rich text; plain text shows the characters as they are.
  for (QLabel* l : page.findChildren<QLabel*>()) {
    EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString();
  }
}

TEST_F(VersionPage, LinksOpenTheHistoryAndTheDownloadPage) {
  QTest::mouseClick(page.lien_historique, Qt::LeftButton);
  // This link is still hidden here, since no check has run; QTest delivers the click straight to
  // the widget.
  QTest::mouseClick(page.lien_les_avantages, Qt::LeftButton);
  QTest::mouseClick(page.lien_telecharger, Qt::LeftButton);
  // A press released outside the link opens nothing.
  QTest::mousePress(page.lien_historique, Qt::LeftButton);
  QTest::mouseRelease(page.lien_historique, Qt::LeftButton, {}, QPoint(-5, -5));
  const QString base = serveur.adresse();
  // Three addresses for four gestures: the two links to the history give the same one, and the
  // press released outside adds none. The query comes before the fragment in the download address.
  EXPECT_EQ(ouvertes, QStringList({base + "utiliser/historique.html?lg=fr",
                                   base + "utiliser/historique.html?lg=fr",
                                   base + "telecharger.html?lg=fr#quorvine"}));
}

TEST_F(VersionPage, TabReportsANewerVersionAndAsksOnlyOnce) {
  serveur.repond("version = 6.1\n");
  montre();
  // The expected message is read from the page's own check, so this line only proves that the
  // label follows it; the wording is tested just after.
  verifie_affichage("Nouvelle version disponible\u00A0!", "6.1",
                    page.verification.affichage().message, true, true);
  EXPECT_TRUE(page.label_message_disponible->text().startsWith(
      QString::fromUtf8("La mise à jour vers cette nouvelle version est gratuite")));
  // The second showing already knows 6.1, so the count of requests stays at 1.
  montre();
  ASSERT_EQ(serveur.cibles.size(), 1);
  EXPECT_EQ(serveur.cibles[0], "/serveur/version.html?cp=quorvine&plateforme=win");
  // The flag is for the launch to tell the user; a check started by the tab leaves it false even
  // for a newer version.
  EXPECT_FALSE(page.prevenir_version_web());

  const QString chemin = QStringLiteral(QUORVINE_CAPTURES) + "/csp_version.png";
  QDir().mkpath(QStringLiteral(QUORVINE_CAPTURES));
  EXPECT_TRUE(page.grab().save(chemin));
}

TEST_F(VersionPage, TabReportsTheRunningVersionAsTheLatest) {
  serveur.repond("version = 6.0");
  montre();
  verifie_affichage(
      "Versions du logiciel", "6.0",
      QString::fromUtf8("La version en exécution est\nla version la plus récente\u00A0!"), false,
      false);
  // With the download link hidden, the steps pass over it both ways.
  for (int i = 0; i < 4; ++i) page.maj_formation("+");
  ASSERT_EQ(page.stade_formation(), 4);
  // Step 5 is the one passed over: the stage goes from 4 to 6 forwards, then from 6 to 4
  // backwards.
  page.maj_formation("+");
  EXPECT_EQ(page.stade_formation(), 6);
  page.maj_formation("-");
  EXPECT_EQ(page.stade_formation(), 4);
}

TEST_F(VersionPage, MalformedAnswersNeverReachTheScreen) {
  // The third body begins like a valid answer, yet the trailing tag makes the whole of it
  // unrecognised, so 7 is not shown either.
  for (const char* corps : {"version = <img src=x onerror=alert(1)>", "<b>version = 7</b>",
                            "version = 7<br>", "HTTP error"}) {
    serveur.repond(corps);
    montre();
    verifie_affichage("Versions du logiciel", "?", connexion, true, false);
  }
  // A rejected answer leaves the version unknown, so each of the four showings asks again.
  EXPECT_EQ(serveur.cibles.size(), 4);
}

TEST_F(VersionPage, NothingBeforeTheLaunchHasEnded) {
  stade = bibliotheque::stade_de_lancement::tempo_apropos;
  serveur.repond("version = 6.1");
  // The event loop runs here too, so the empty list of requests means that no check was queued,
  // not that it was read too early.
  montre();
  EXPECT_TRUE(serveur.cibles.isEmpty());
  verifie_affichage("Versions du logiciel", "?", connexion, true, false);
}

TEST_F(VersionPage, TheTabShowsWhatIsKnownAtOnceThenTheAnswer) {
  // Nothing known yet: a title, the unknown version and the download link only.
  verifie_affichage("Versions du logiciel", "?", connexion, true, false);
  serveur.repond("version = 6.1", 300);
  // Called directly instead of through montre(), to look at the page between the showing and the
  // first turn of the event loop.
  page.montrer();
  // The page switch does not wait for the server: the check has not even asked yet.
  EXPECT_TRUE(serveur.cibles.isEmpty());
  verifie_affichage("Versions du logiciel", "?", connexion, true, false);
  QCoreApplication::processEvents();
  EXPECT_EQ(serveur.cibles.size(), 1);
  verifie_affichage("Nouvelle version disponible\u00A0!", "6.1",
                    page.verification.affichage().message, true, true);
}

// The launch's check, as the launch asks the page for it: a newer version is flagged for the
// launch to tell, and the tab shows it afterwards without asking again.
TEST_F(VersionPage, LaunchCheckFlagsANewerVersionAndTheTabAsksNoMore) {
  stade = bibliotheque::stade_de_lancement::ouverture;
  ecran = version::page_accueil;
  serveur.repond("version = 6.1");
  // Returns once the fetch is over, so the flag can be read on the next line without running the
  // event loop.
  page.acquiert_version_web();
  EXPECT_TRUE(page.prevenir_version_web());
  ASSERT_EQ(serveur.cibles.size(), 1);
  stade = bibliotheque::stade_de_lancement::interface_complete;
  montre();
  EXPECT_EQ(page.tf_version_disponible->text(), "6.1");
  EXPECT_EQ(serveur.cibles.size(), 1);
}

// A launch that ends on the version tab and got no answer: the page it ends on comes from the
// launch, and the tab's first showing asks nothing more.
TEST_F(VersionPage, LaunchEndingOnTheTabWithoutAnswerAsksAtTheNextShowingOnly) {
  stade = bibliotheque::stade_de_lancement::ouverture;
  ecran = version::page_version;
  serveur.repond("");
  page.acquiert_version_web();
  EXPECT_FALSE(page.prevenir_version_web());
  // -1 stands for a failed launch check when the launch ends on this tab. The first showing uses
  // it up without a request; the next one asks, which brings the total to 2.
  EXPECT_DOUBLE_EQ(page.verification.version_disponible_numerique, -1);
  stade = bibliotheque::stade_de_lancement::interface_complete;
  montre();
  EXPECT_EQ(serveur.cibles.size(), 1);
  verifie_affichage("Versions du logiciel", "?", connexion, true, false);
  serveur.repond("version = 6.0");
  montre();
  EXPECT_EQ(serveur.cibles.size(), 2);
  EXPECT_EQ(page.tf_version_disponible->text(), "6.0");
}

TEST_F(VersionPage, PreferencesKeepTheBoxAndTheLastSeenVersion) {
  page.cb_prevenir_une_fois->setChecked(true);
  page.verification.derniere_version_disponible_observee = 6.2;
  // The preferences are global to the process: starting from a fresh state keeps values of an
  // earlier test from satisfying the lookups below.
  parametres::module() = parametres::etat_module();
  page.import_export_parametres("init", parametres::sens_echange::exporte);
  const parametres::dictionnaire& d = parametres::dictionnaire_parametres();
  EXPECT_TRUE(d.valeur("version_cb_prevenir_une_fois").booleen());
  EXPECT_EQ(d.valeur("version_derniere_version_disponible_observee").texte(), "6.2");
  // A second page has none of the values set above, so what it holds after the import can only
  // come from the dictionary.
  csp_version autre;
  autre.import_export_parametres("init", parametres::sens_echange::importe);
  EXPECT_TRUE(autre.cb_prevenir_une_fois->isChecked());
  EXPECT_DOUBLE_EQ(autre.verification.derniere_version_disponible_observee, 6.2);
}

}  // namespace
