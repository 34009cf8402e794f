/*
 * Tests the blocking fetch against a server living on the same thread, which can answer because
 * the fetch runs an event loop while it waits. Timers started before the call fire inside that
 * loop, which is how the tests act in the middle of a fetch. A failure comes back as an empty text
 * plus a debug report, which the fixture collects in `rapports`.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTcpServer>
#include <QTimer>

#include "commun/bureau_factice.h"
#include "settings/debug.h"
#include "version/recuperation_web.h"
#include "version/serveur_essai.h"

namespace {

using version::get_bloquant;

class WebFetch : public ::testing::Test {
 protected:
  essais::bureau_factice bureau_;
  void SetUp() override {
    // This mode is global, hence the return to false in TearDown for the tests that follow.
    bibliotheque::definit_mode_developpement(true);
    bureau_.sur_debug = [this](const QString& t) { rapports << t; };
  }
  void TearDown() override { bibliotheque::definit_mode_developpement(false); }
  QString adresse() const { return serveur.adresse() + "serveur/version.html?cp=quorvine"; }

  essais::serveur_essai serveur;
  QStringList rapports;
};

TEST_F(WebFetch, ReturnsTheBodyAsReceivedWhateverTheStatus) {
  serveur.repond("version = 6.1\n");
  EXPECT_EQ(get_bloquant(adresse(), 2), "version = 6.1\n");
  ASSERT_EQ(serveur.cibles.size(), 1);
  EXPECT_EQ(serveur.cibles[0], "/serveur/version.html?cp=quorvine");
  // The status is not judged: the body of a 404 is returned like another and produces no report.
  serveur.repond("<html>introuvable</html>", 0, 404);
  EXPECT_EQ(get_bloquant(adresse(), 2), "<html>introuvable</html>");
  EXPECT_TRUE(rapports.isEmpty());
  EXPECT_FALSE(version::recuperation_en_cours());
}

TEST_F(WebFetch, AnswerDelayedWithinTheTimeOutArrives) {
  serveur.repond("version = 6.2", 600);
  EXPECT_EQ(get_bloquant(adresse(), 2), "version = 6.2");
}

TEST_F(WebFetch, NothingComesBackAsAnEmptyTextReportedWithTheAddress) {
  // Silence, an answer later than the time-out, an empty body, a closed port, another scheme.
  serveur.silence();
  QElapsedTimer chrono;
  chrono.start();
  EXPECT_EQ(get_bloquant(adresse(), 1), "");
  // The time-out is in seconds; 900 ms instead of 1000 leaves room for the imprecision of timers.
  EXPECT_GE(chrono.elapsed(), 900);
  // The answer is due 600 ms after the time-out of 1 second, so it must not be returned.
  serveur.repond("version = 6.1", 1600);
  EXPECT_EQ(get_bloquant(adresse(), 1), "");
  serveur.repond("");
  EXPECT_EQ(get_bloquant(adresse(), 2), "");
  // Listening on port 0 lets the system choose a free port; once closed, that port has no listener
  // and refuses the connection.
  QTcpServer ferme;
  ferme.listen(QHostAddress::LocalHost, 0);
  const quint16 port = ferme.serverPort();
  ferme.close();
  EXPECT_EQ(get_bloquant(QString("http://127.0.0.1:%1/").arg(port), 2), "");
  EXPECT_EQ(get_bloquant("file:///etc/hostname", 2), "");
  EXPECT_EQ(get_bloquant(adresse(), 0), "");
  // One report for each of the six failures above, including the foreign scheme and the time-out
  // of 0.
  ASSERT_EQ(rapports.size(), 6);
  EXPECT_EQ(rapports[0], "debug : Erreur d'acquisition du web_service en url : \n" + adresse() +
                             "\nVérifiez qu'un fichier info.plist exonérant d'HTTPS le site "
                             "visité a bien été intégré dans l'appli compilée !");
}

TEST_F(WebFetch, LongAnswerIsCut) {
  serveur.repond(QByteArray(version::taille_max_reponse * 2, 'x'));
  EXPECT_EQ(get_bloquant(adresse(), 2).size(), version::taille_max_reponse);
}

TEST_F(WebFetch, SecondFetchDuringTheWaitIsRefused) {
  serveur.repond("version = 6.1", 500);
  // A value the fetch cannot return here, so that an empty text at the end proves the inner call
  // ran and was refused.
  QByteArray seconde = "pas encore";
  bool pendant = false;
  QTimer::singleShot(100, [&] {
    pendant = version::recuperation_en_cours();
    seconde = get_bloquant(adresse(), 2);
  });
  EXPECT_EQ(get_bloquant(adresse(), 2), "version = 6.1");
  EXPECT_TRUE(pendant);
  EXPECT_EQ(seconde, "");
  // The refused call did not reach the server.
  EXPECT_EQ(serveur.cibles.size(), 1);
}

TEST_F(WebFetch, AQuitDuringTheWaitEndsItAndReachesTheMainLoop) {
  // The server never answers; the program is told to quit 100 ms into the wait, before any
  // main loop runs (as during the launch's check).
  serveur.silence();
  QTimer::singleShot(100, [] { QCoreApplication::exit(0); });
  QElapsedTimer chrono;
  chrono.start();
  EXPECT_EQ(get_bloquant(adresse(), 20), "");
  // Far below the time-out of 20 seconds, so the wait was ended by the quit and not by its own
  // limit.
  EXPECT_LT(chrono.elapsed(), 10000);
  EXPECT_FALSE(version::recuperation_en_cours());
  // The quit is still asked for: the main loop, once it runs, ends on it at once, not on its
  // own timer.
  QObject contexte;
  QTimer::singleShot(3000, &contexte, [] { QCoreApplication::exit(7); });
  // The exit code tells which one ended the loop: 0 for the quit asked during the fetch, 7 for the
  // fallback timer.
  EXPECT_EQ(QCoreApplication::exec(), 0);
}

}  // namespace
