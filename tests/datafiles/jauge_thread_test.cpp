#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <functional>

#include "commun/attente.h"
#include "datafiles/ArrayInputStream.h"
#include "datafiles/jauge_thread.h"
#include "outils_test.h"

using datafiles::jauge_thread;

namespace {

using essais::attend_que;

// Runs the interface thread's events for a few dozen milliseconds, for the checks that nothing
// comes (a second tick, a message held back, a late answer): there is no event to wait for. A
// tick comes a millisecond after it is asked for.
void laisse_tourner(int tours = 30) {
  for (int i = 0; i < tours; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
}

class jauge_test : public jauge_thread {
 public:
  QStringList dossiers_ouverts;

 protected:
  void ouvre_dossier_du_fichier(const QString& fichier) override {
    dossiers_ouverts.append(fichier);
  }
};

class JaugeThread : public ::testing::Test {
 protected:
  void SetUp() override {
    QObject::connect(&jauge, &jauge_thread::Timer, [this] {
      ++ticks;
      if (stade_final.load()) jauge.terminer();
    });
  }

  // Runs `travail` as the job and waits for its end.
  void lance(std::function<void()> travail) {
    jauge.Run = std::move(travail);
    jauge.commencer();
    ASSERT_TRUE(attend_que([this] { return !jauge.run_en_cours(); }));
  }

  // Ends a job as the pages do: final stage, then the hand-over tick.
  void fin_de_job() {
    stade_final = true;
    jauge.lance_timer_final();
  }

  essais::alerte_factice alerte;
  jauge_test jauge;
  int ticks = 0;
  std::atomic<bool> stade_final{false};
};

TEST_F(JaugeThread, PercentageIsTruncatedAndUnbounded) {
  jauge.maximum = 3;
  const std::pair<std::int64_t, std::int64_t> cas[] = {
      {0, 0}, {1, 33}, {2, 66}, {3, 100}, {4, 133}};
  for (const auto& [valeur, attendu] : cas) {
    jauge.valeur = valeur;
    jauge.execute_ou_non_timer_graphique(0, false);
    EXPECT_EQ(jauge.pourcentage.load(), attendu) << valeur;
  }
  // A job that does not count keeps the percentage it writes.
  jauge.maximum = jauge_thread::sans_decompte;
  jauge.pourcentage = 57;
  jauge.execute_ou_non_timer_graphique(0, false);
  EXPECT_EQ(jauge.pourcentage.load(), 57);
}

TEST_F(JaugeThread, RefreshIsPostedOnChangeOrEveryNCalls) {
  jauge.maximum = 1000;
  jauge.valeur = 0;
  EXPECT_TRUE(jauge.execute_ou_non_timer_graphique(1, false));  // every call with interval 1
  int postes = 0;
  for (int i = 0; i < 1000; ++i) postes += jauge.execute_ou_non_timer_graphique(0, false);
  EXPECT_EQ(postes, 0);
  jauge.valeur = 10;  // 1 %
  EXPECT_TRUE(jauge.execute_ou_non_timer_graphique(0, false));
  EXPECT_FALSE(jauge.execute_ou_non_timer_graphique(0, false));

  std::vector<bool> suite;
  for (int i = 0; i < 10; ++i) suite.push_back(jauge.execute_ou_non_timer_graphique(5, false));
  EXPECT_EQ(suite, (std::vector<bool>{false, false, false, false, true, false, false, false, false,
                                      true}));
  suite.clear();
  for (int i = 0; i < 7; ++i) {
    if (i == 2) jauge.valeur = 20;  // a change posts at once and starts the count again
    suite.push_back(jauge.execute_ou_non_timer_graphique(5, false));
  }
  EXPECT_EQ(suite, (std::vector<bool>{false, false, true, false, false, false, false}));
}

TEST_F(JaugeThread, TwoPostsBeforeTheTickGiveOneTick) {
  laisse_tourner();
  ticks = 0;
  jauge.execute_ou_non_timer_graphique(1, false);
  jauge.execute_ou_non_timer_graphique(1, false);
  ASSERT_TRUE(attend_que([this] { return ticks >= 1; }));
  laisse_tourner();
  EXPECT_EQ(ticks, 1);
}

TEST_F(JaugeThread, JobShowsProgressAndEndsAtHundred) {
  EXPECT_FALSE(jauge.run_en_cours());
  std::vector<std::int64_t> pourcentages;
  std::atomic<bool> en_cours_pendant_run{false};
  jauge.maximum = 3;
  lance([&] {
    en_cours_pendant_run = jauge.run_en_cours();
    for (int i = 1; i <= 3; ++i) {
      ++jauge.valeur;
      jauge.execute_ou_non_timer_graphique(0, false);
      pourcentages.push_back(jauge.pourcentage.load());
    }
    fin_de_job();
  });
  EXPECT_TRUE(en_cours_pendant_run.load());
  EXPECT_EQ(pourcentages, (std::vector<std::int64_t>{33, 66, 100}));
  EXPECT_EQ(jauge.pourcentage_affiche(), 100);
  EXPECT_FALSE(jauge.jauge_visible());

  // No tick after terminer.
  const int avant = ticks;
  jauge.execute_ou_non_timer_graphique(1, false);
  laisse_tourner();
  EXPECT_EQ(ticks, avant);

  // The next job starts from 0, visible.
  jauge.Run = [] {};
  jauge.commencer();
  EXPECT_EQ(jauge.pourcentage_affiche(), 0);
  EXPECT_TRUE(jauge.jauge_visible());
  ASSERT_TRUE(attend_que([this] { return !jauge.run_en_cours(); }));
}

// --- each kind of question --------------------------------------------------------------------

struct cas_question {
  const char* nom;
  int type;                  // 1 annuler/poursuivre, 2 ok, 3 ok/annuler, 5 ok + link
  QString reponse_fenetre;   // what the message window answers ("1"/"0" for ok/annuler)
  QString reponse_attendue;  // the gauge's reponse() in the worker
  bool dossier_ouvert;
  const char* appel;  // beginning of the message window's record
};

void PrintTo(const cas_question& c, std::ostream* os) { *os << c.nom; }

class Questions : public JaugeThread, public ::testing::WithParamInterface<cas_question> {};

TEST_P(Questions, AnswerReachesTheWorker) {
  const cas_question& c = GetParam();
  alerte.reponses_multi = {c.reponse_fenetre};
  alerte.reponses_lien = {c.reponse_fenetre};
  alerte.reponses_ok_annuler = {c.reponse_fenetre == QStringLiteral("1")};
  QString vue;
  lance([&] {
    switch (c.type) {
      case 1: jauge.affiche_annuler_poursuivre(QStringLiteral("question")); break;
      case 2: jauge.affiche_ok(QStringLiteral("question")); break;
      case 3: jauge.affiche_ok_annuler(QStringLiteral("question")); break;
      case 5:
        jauge.affiche_ok_visu(QStringLiteral("question"), QStringLiteral("/tmp/d/resultat.txt"));
        break;
    }
    vue = jauge.reponse();
    fin_de_job();
  });
  EXPECT_EQ(vue, c.reponse_attendue);
  EXPECT_EQ(alerte.journal(),
            QStringList{QString::fromUtf8(c.appel) + QStringLiteral("|question")});
  EXPECT_EQ(jauge.dossiers_ouverts,
            c.dossier_ouvert ? QStringList{"/tmp/d/resultat.txt"} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Table, Questions,
    ::testing::Values(
        cas_question{"poursuivre", 1, "Poursuivre", "Poursuivre", false,
                     "multi(Annuler,Poursuivre,)"},
        cas_question{"annuler", 1, "Annuler", "Annuler", false, "multi(Annuler,Poursuivre,)"},
        cas_question{"question_closed", 1, "", "", false, "multi(Annuler,Poursuivre,)"},
        cas_question{"message", 2, "", "OK", false, "ok"},
        cas_question{"ok", 3, "1", "OK", false, "ok_annuler"},
        cas_question{"ok_annuler_closed", 3, "0", "Annuler", false, "ok_annuler"},
        cas_question{"visu_button", 5, "OK", "OK", false,
                     "lien(OK,Ouvrir le dossier du fichier obtenu)"},
        cas_question{"visu_link", 5, "Ouvrir le dossier du fichier obtenu", "OK", true,
                     "lien(OK,Ouvrir le dossier du fichier obtenu)"},
        // Closed without a choice: dismissed like "OK", no folder opened.
        cas_question{"visu_closed", 5, "", "OK", false,
                     "lien(OK,Ouvrir le dossier du fichier obtenu)"}),
    [](const ::testing::TestParamInfo<cas_question>& info) { return std::string(info.param.nom); });

// A tick armed just as the report was posted comes while the report is open (the message window
// runs its own event loop): the report is shown once, not a second time after the first answer.
// What is looked for must not happen, so the open report lets the event loop run a while (the
// tick's timer waits 1 ms) before it is answered.
TEST_F(JaugeThread, ATickWhileTheReportIsOpenDoesNotShowItAgain) {
  alerte.reponses_lien = {QStringLiteral("OK"), QStringLiteral("OK")};
  bool tick_arme = false;
  alerte.pendant_question = [&] {
    if (tick_arme) return;
    tick_arme = true;
    jauge.execute_ou_non_timer_graphique(1, false);
    QElapsedTimer montre;
    montre.start();
    while (montre.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  };
  lance([&] {
    jauge.affiche_ok_visu(QStringLiteral("rapport"), QStringLiteral("/tmp/d/resultat.txt"));
    fin_de_job();
  });
  EXPECT_TRUE(tick_arme);
  EXPECT_EQ(alerte.journal(),
            QStringList{QStringLiteral("lien(OK,Ouvrir le dossier du fichier obtenu)|rapport")});
}

TEST_F(JaugeThread, QuestionWaitsUntilTheMessageWindowIsFree) {
  alerte.occupee_ = true;
  std::atomic<bool> va_poster{false};
  jauge.Run = [&] {
    va_poster = true;
    jauge.affiche_ok(QStringLiteral("rapport"));
    fin_de_job();
  };
  jauge.commencer();
  ASSERT_TRUE(attend_que([&] { return va_poster.load(); }));
  laisse_tourner();
  EXPECT_TRUE(alerte.journal().isEmpty());
  alerte.occupee_ = false;
  ASSERT_TRUE(attend_que([this] { return !jauge.run_en_cours(); }));
  EXPECT_EQ(alerte.journal(), QStringList{"ok|rapport"});
}

TEST_F(JaugeThread, StopwatchLeavesOutTheTimeQuestionsAreUp) {
  alerte.pendant_question = [] { QThread::msleep(60); };  // the time to leave out
  double cumul = 0;
  QElapsedTimer mur;
  mur.start();
  lance([&] {
    jauge.affiche_ok(QStringLiteral("x"));
    jauge.chrono.stop();
    cumul = jauge.chrono.cumul;
    fin_de_job();
  });
  const double ecoule_us = static_cast<double>(mur.nsecsElapsed()) / 1000.0;
  EXPECT_GT(cumul, 0);
  EXPECT_LE(cumul + 60000.0, ecoule_us);
}

// --- stopping ---------------------------------------------------------------------------------

TEST_F(JaugeThread, EarlyStopEndsAtTheRealPercentage) {
  jauge.maximum = 100;
  jauge.Run = [&] {
    while (!jauge.arret_premature_demande.load()) {
      if (jauge.valeur.load() < 42) {
        ++jauge.valeur;
        jauge.execute_ou_non_timer_graphique(0, false);
      } else {
        QThread::msleep(1);
      }
    }
    fin_de_job();
  };
  jauge.commencer();
  ASSERT_TRUE(attend_que([this] { return jauge.valeur.load() == 42; }));
  jauge.arret_premature_demande = true;
  ASSERT_TRUE(attend_que([this] { return !jauge.run_en_cours(); }));
  EXPECT_EQ(jauge.pourcentage_affiche(), 42);
}

// Quitting while the worker's question is on screen: the worker is released with the answer of
// a closed window and joined; the window's late answer is dropped.
TEST_F(JaugeThread, StopWhileAQuestionIsUpReleasesAndJoinsTheWorker) {
  alerte.reponses_multi = {QStringLiteral("Poursuivre")};
  alerte.pendant_question = [this] { jauge.arrete_et_attend(); };
  QString vue = QStringLiteral("pas encore");
  bool arret_vu = false;
  jauge.Run = [&] {
    jauge.affiche_annuler_poursuivre(QStringLiteral("q"));
    vue = jauge.reponse();
    arret_vu = jauge.arret_premature_demande.load();
    jauge.lance_timer_final();  // returns at once: nothing waits for a stopped job
  };
  jauge.commencer();
  ASSERT_TRUE(attend_que([this] { return !jauge.run_en_cours(); }));
  laisse_tourner();
  EXPECT_EQ(vue, QString());
  EXPECT_TRUE(arret_vu);
  EXPECT_EQ(jauge.reponse(), QString());
}

TEST_F(JaugeThread, CommencerStopsAndJoinsTheWorkerStillAlive) {
  alerte.occupee_ = true;  // the old worker blocks before it can post its message
  std::atomic<bool> ancien_bloque{false};
  QString reponse_ancien;
  jauge.Run = [&] {
    ancien_bloque = true;
    jauge.affiche_ok_annuler(QStringLiteral("ancien"));
    reponse_ancien = jauge.reponse();
  };
  jauge.commencer();
  ASSERT_TRUE(attend_que([&] { return ancien_bloque.load(); }));
  std::atomic<bool> nouveau{false};
  jauge.maximum = 10;
  lance([&] {
    nouveau = !jauge.arret_premature_demande.load();
    fin_de_job();
  });
  EXPECT_EQ(reponse_ancien, QStringLiteral("Annuler"));
  EXPECT_TRUE(nouveau.load());
  EXPECT_TRUE(alerte.journal().isEmpty());
}

TEST_F(JaugeThread, DestroyingTheGaugeJoinsItsWorker) {
  std::atomic<bool> commence{false};
  std::atomic<bool> fini{false};
  {
    jauge_test locale;
    locale.Run = [&] {
      commence = true;
      while (!locale.arret_premature_demande.load()) QThread::msleep(1);
      locale.affiche_ok(QStringLiteral("rapport"));
      locale.lance_timer_final();
      fini = true;
    };
    locale.commencer();
    ASSERT_TRUE(attend_que([&] { return commence.load(); }));
  }
  EXPECT_TRUE(fini.load());
}

// --- jobs of several steps and the reader ------------------------------------------------------

TEST_F(JaugeThread, HandOverTickBetweenSteps) {
  std::atomic<int> etape{0};
  std::vector<int> vu_au_tick;
  QObject::connect(&jauge, &jauge_thread::Timer, [&] {
    if (etape.load() == 1)
      vu_au_tick = {int(jauge.pourcentage_affiche()), jauge.run_en_cours() ? 1 : 0};
  });
  jauge.maximum = 100;
  lance([&] {
    jauge.valeur = 50;
    jauge.execute_ou_non_timer_graphique(0, false);
    etape = 1;
    jauge.lance_timer_final();
    etape = 2;
    jauge.valeur = 60;
    jauge.execute_ou_non_timer_graphique(0, false);
    fin_de_job();
  });
  EXPECT_EQ(vu_au_tick, (std::vector<int>{100, 1}));
  EXPECT_EQ(etape.load(), 2);
}

TEST_F(JaugeThread, ReaderAsksItsLongRecordQuestionThroughTheGauge) {
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("long.txt"));
  essais::ecrit_octets(chemin, QByteArray(12000, 'x') + "\ny");
  alerte.reponses_multi = {QStringLiteral("Poursuivre")};
  datafiles::ArrayInputStream lecteur(chemin, QStringLiteral("Unicode UTF-8"), 59, 59, &jauge);
  std::vector<qsizetype> longueurs;
  lance([&] {
    while (!lecteur.eof && !lecteur.erreur)
      longueurs.push_back(lecteur.ReadArray_Transcription().value(0).size());
    fin_de_job();
  });
  EXPECT_EQ(longueurs, (std::vector<qsizetype>{12000, 1}));
  ASSERT_EQ(alerte.journal().size(), 1);
  EXPECT_TRUE(alerte.journal()[0].startsWith(
      QStringLiteral("multi(Annuler,Poursuivre,)|10000 caractères")));
}

TEST(RegulationVitesse, WaitsOnceEveryIntervalPlusTwoCalls) {
  for (int i = 0; i < 3 && !jauge_thread::execute_ou_non_regulation_vitesse(1, 5); ++i) {
  }
  std::vector<bool> suite;
  QElapsedTimer mesure;
  mesure.start();
  for (int i = 0; i < 6; ++i)
    suite.push_back(jauge_thread::execute_ou_non_regulation_vitesse(1, 5));
  EXPECT_EQ(suite, (std::vector<bool>{false, false, true, false, false, true}));
  // Each wait lasts until more than 5 ms have passed since the end of the previous one.
  EXPECT_GT(mesure.nsecsElapsed(), 10'000'000);
}

}  // namespace
