/*
 * Tests the window that makes a long fetch visible: `get` blocks until the answer or the time-out
 * and, if allowed, shows a progress bar and a wait cursor from the first second on. Since `get`
 * does not return meanwhile, timers set beforehand fire in its event loop and store snapshots in
 * `vues`, examined afterwards. The window is one shared object, so a fetch has to leave it hidden
 * and reset for the next test.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "commun/fenetre_factice.h"
#include "ui/windows/etat_application.h"
#include "version/serveur_essai.h"
#include "version/windows/w_serveur_web.h"

namespace {

using version::w_serveur_web;

// What the wait window looked like at one moment of a fetch.
struct vue {
  bool visible = false;
  int valeur = 0, maximum = 0;
  QPoint position;
  bool curseur_attente = false;
};

class WaitWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The size gives the offsets of 72 and 177 expected by the tests, and the origin is added to
    // them.
    principale.setFixedSize(640, 430);
    principale.move(100, 60);
    // The optional delays the construction to SetUp; TearDown ends it while `principale` still
    // exists.
    w_main_.emplace(&principale);
  }
  void TearDown() override { w_main_.reset(); }

  w_serveur_web& w() { return version::acces::w_serveur_web(); }
  QString adresse() const { return serveur.adresse() + "serveur/version.html"; }
  // Notes the window's look `ms` after the fetch began.
  void regarde_a(int ms) {
    QTimer::singleShot(ms, &contexte, [this] {
      // Null when no override cursor is set, hence the test before the shape is read.
      const QCursor* c = QGuiApplication::overrideCursor();
      vues.push_back({w().isVisible(), w().pg_serveur_web->value(), w().pg_serveur_web->maximum(),
                      w().geometry().topLeft(), c != nullptr && c->shape() == Qt::WaitCursor});
    });
  }
  // The override cursor belongs to the whole application: one left behind would show up in later
  // snapshots.
  void verifie_fin_propre() {
    EXPECT_FALSE(w().isVisible());
    EXPECT_EQ(w().ticks_initial, 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }

  QWidget principale;
  std::optional<essais::fenetre_factice> w_main_;
  QObject contexte;  // the observers still pending die with the test
  essais::serveur_essai serveur;
  std::vector<vue> vues;
  QElapsedTimer chrono;
};

TEST(WaitWindowGeometry, CentredOnTheMainWindow) {
  // Half of the difference in size: (640 - 496) / 2 = 72 and (430 - 76) / 2 = 177.
  EXPECT_EQ(version::position_centree({0, 0, 640, 430}, {496, 76}), QPoint(72, 177));
  // A screen to the left has negative coordinates: -1280 + 72 = -1208 and 40 + 177 = 217.
  EXPECT_EQ(version::position_centree({-1280, 40, 640, 430}, {496, 76}), QPoint(-1208, 217));
  // A window larger than the main one overflows on both sides. The halves are cut towards zero:
  // -99 / 2 = -49 gives -39, and -49 / 2 = -24 gives -14; rounding down would give -40 and -15.
  EXPECT_EQ(version::position_centree({10, 10, 101, 51}, {200, 100}), QPoint(-39, -14));
  w_serveur_web& w = version::acces::w_serveur_web();
  EXPECT_EQ(w.size(), QSize(496, 76));
  EXPECT_EQ(w.windowTitle(), "Quorvine");
  EXPECT_EQ(w.label_message->text(),
            QString::fromUtf8("Acquisition Internet en cours\u00A0! Merci de patienter\u00A0!"));
  EXPECT_EQ(w.label_message->textFormat(), Qt::PlainText);
  EXPECT_EQ(w.pg_serveur_web->geometry(), QRect(120, 36, 246, 20));
  EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(WaitWindow, QuickAnswerShowsNoWindow) {
  serveur.repond("version = 6.1");
  regarde_a(200);
  EXPECT_EQ(w().get(adresse(), true, 5), "version = 6.1");
  // The answer may arrive before 200 ms, with the look still pending; the loop has to go on until
  // it is taken, which also catches a window appearing after the end.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !vues.empty(); }, 30000))
      << "the look at 200 ms was never taken";
  ASSERT_EQ(vues.size(), 1u);
  EXPECT_FALSE(vues[0].visible);
  verifie_fin_propre();
}

TEST_F(WaitWindow, SlowAnswerShowsTheWindowFromOneSecondUntilItArrives) {
  serveur.repond("version = 6.2", 1800);
  // One look on each side of the threshold of one second, both before the answer at 1800 ms.
  regarde_a(700);
  regarde_a(1400);
  chrono.start();
  EXPECT_EQ(w().get(adresse(), true, 5), "version = 6.2");
  EXPECT_LT(chrono.elapsed(), 4000);  // the window goes with the answer
  ASSERT_EQ(vues.size(), 2u);
  EXPECT_FALSE(vues[0].visible);
  EXPECT_FALSE(vues[0].curseur_attente);
  EXPECT_TRUE(vues[1].visible);
  EXPECT_TRUE(vues[1].curseur_attente);
  // The bar counts 60 units per second of time-out: 5 x 60 = 300 here, 120 for 2 seconds. After
  // 1.4 seconds it should stand near 84, and the wide bounds allow for a slow machine.
  EXPECT_EQ(vues[1].maximum, 300);
  EXPECT_GE(vues[1].valeur, 60);
  EXPECT_LE(vues[1].valeur, 300);
  EXPECT_EQ(vues[1].position, QPoint(100 + 72, 60 + 177));
  verifie_fin_propre();
}

TEST_F(WaitWindow, SilenceShowsTheWindowUntilTheTimeOutAndFollowsTheMainWindow) {
  // Moved after SetUp, so the expected position proves that the place is computed when the window
  // is shown, not kept from before.
  principale.move(300, 200);
  serveur.silence();
  regarde_a(1500);
  chrono.start();
  EXPECT_EQ(w().get(adresse(), true, 2), "");
  EXPECT_GE(chrono.elapsed(), 1900);
  ASSERT_EQ(vues.size(), 1u);
  EXPECT_TRUE(vues[0].visible);
  EXPECT_EQ(vues[0].maximum, 120);
  EXPECT_EQ(vues[0].position, QPoint(300 + 72, 200 + 177));
  verifie_fin_propre();
}

TEST_F(WaitWindow, NoWindowWhenNotAllowedOrForShortTimeOuts) {
  // Not allowed, or a time-out of 1 second: no window however long the wait.
  serveur.repond("version = 6.1", 1300);
  // At 1200 ms the threshold has passed and the answer has not come, so only the refusal explains
  // the absence of the window.
  regarde_a(1200);
  EXPECT_EQ(w().get(adresse(), false, 2), "version = 6.1");
  ASSERT_EQ(vues.size(), 1u);
  EXPECT_FALSE(vues[0].visible || vues[0].curseur_attente);
  serveur.silence();
  QTimer tic;
  tic.start(50);
  QObject::connect(&tic, &QTimer::timeout, [this] { regarde_a(0); });
  EXPECT_EQ(w().get(adresse(), true, 1), "");
  // Guards against an empty proof: the loop below means something only if looks were really taken
  // during the wait.
  EXPECT_GT(vues.size(), 3u);
  for (const vue& v : vues) EXPECT_FALSE(v.visible || v.curseur_attente);
  verifie_fin_propre();
}

TEST_F(WaitWindow, SecondFetchDuringTheWaitIsRefusedAndLeavesTheWindowAlone) {
  serveur.repond("version = 6.1", 1500);
  std::optional<QByteArray> seconde;
  // Starts at 1200 ms, when the window is already up; the look at 1300 ms then checks that the
  // refused call has not hidden it.
  QTimer::singleShot(1200, &contexte, [&] { seconde = w().get(adresse(), true, 5); });
  regarde_a(1300);
  EXPECT_EQ(w().get(adresse(), true, 5), "version = 6.1");
  // Tells a call that never ran from one that returned an empty text.
  ASSERT_TRUE(seconde.has_value());
  EXPECT_EQ(*seconde, "");
  ASSERT_EQ(vues.size(), 1u);
  EXPECT_TRUE(vues[0].visible);
  EXPECT_EQ(serveur.cibles.size(), 1);
  verifie_fin_propre();
}

}  // namespace

namespace {

// The wait window half-way through a 5-second fetch, saved for a person to look at.
TEST(CapturesVersion, FenetreAttente) {
  w_serveur_web& w = version::acces::w_serveur_web();
  w.pg_serveur_web->setRange(0, 300);
  w.pg_serveur_web->setValue(150);
  const QString chemin = QStringLiteral(QUORVINE_CAPTURES) + "/w_serveur_web.png";
  QDir().mkpath(QStringLiteral(QUORVINE_CAPTURES));
  ASSERT_TRUE(w.grab().save(chemin));
  // The window is shared with the other tests, so the bar goes back to its start.
  w.pg_serveur_web->setValue(0);
}

}  // namespace
