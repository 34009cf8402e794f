// The gauge's picture follows its gauge: figure and bar during and after a job, hidden with all
// its parts once the job has ended, back at 0 and shown for the next job.
#include "ui/controls/jauge_thread_widget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <atomic>
#include <functional>

#include "commun/attente.h"

namespace {

using essais::attend_que;

TEST(JaugeThreadWidget, FollowsItsGaugeThroughAJob) {
  ui::jauge_thread_widget widget;
  datafiles::jauge_thread& jauge = widget.jauge();
  std::atomic<bool> stade_final{false};
  QObject::connect(&jauge, &datafiles::jauge_thread::Timer, [&] {
    if (stade_final.load()) jauge.terminer();
  });

  jauge.maximum = 4;
  std::atomic<bool> libere{false};
  std::atomic<bool> a_moitie{false};
  jauge.Run = [&] {
    jauge.valeur = 2;
    jauge.execute_ou_non_timer_graphique(0, false);
    a_moitie = true;
    while (!libere.load()) QThread::msleep(1);
    jauge.valeur = 4;
    stade_final = true;
    jauge.lance_timer_final();
  };
  jauge.commencer();
  EXPECT_TRUE(widget.jauge_visible());
  EXPECT_EQ(widget.label_jauge()->text(), QStringLiteral("0"));
  ASSERT_TRUE(attend_que([&] { return a_moitie.load() && widget.pb_jauge()->value() == 50; }));
  EXPECT_EQ(widget.label_jauge()->text(), QStringLiteral("50"));
  libere = true;
  ASSERT_TRUE(attend_que([&] { return !jauge.run_en_cours() && !widget.jauge_visible(); }));
  EXPECT_EQ(widget.pb_jauge()->value(), 100);
  EXPECT_EQ(widget.label_jauge()->text(), QStringLiteral("100"));
  EXPECT_TRUE(widget.label_pourcent()->isHidden());
  EXPECT_TRUE(widget.pb_jauge()->isHidden());

  jauge.Run = [] {};
  jauge.commencer();
  EXPECT_EQ(widget.label_jauge()->text(), QStringLiteral("0"));
  EXPECT_EQ(widget.pb_jauge()->value(), 0);
  EXPECT_TRUE(widget.jauge_visible());
  EXPECT_FALSE(widget.pb_jauge()->isHidden());
  ASSERT_TRUE(attend_que([&] { return !jauge.run_en_cours(); }));
}

// Destroying the widget while its job runs stops and joins the worker first.
TEST(JaugeThreadWidget, DestroyedWhileTheJobRuns) {
  std::atomic<bool> commence{false};
  std::atomic<bool> fini{false};
  {
    ui::jauge_thread_widget widget;
    datafiles::jauge_thread& jauge = widget.jauge();
    jauge.Run = [&] {
      commence = true;
      while (!jauge.arret_premature_demande.load()) QThread::msleep(1);
      fini = true;
    };
    jauge.commencer();
    ASSERT_TRUE(attend_que([&] { return jauge.run_en_cours(); }));
    // The gauge says it runs from the start; the worker may not be in its job yet.
    ASSERT_TRUE(attend_que([&] { return commence.load(); }, 30000))
        << "the worker never began its job";
  }
  EXPECT_TRUE(fini.load());
}

}  // namespace
