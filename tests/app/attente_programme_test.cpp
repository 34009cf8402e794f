// The waits on a program the tests started: one that ends before what is waited for fails the
// test at once with its exit status and standard error; one whose end brought the condition, or
// whose end the test had already seen, does not.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "commun/attente.h"

namespace {

// Starts `sh -c script` as a program the waits watch.
void demarre(QProcess& p, const QString& script, QProcess::ProcessChannelMode canaux) {
  p.setProcessChannelMode(canaux);
  p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
  ASSERT_TRUE(p.waitForStarted(10000));
  essais::surveille(p);
}

TEST(AttenteProgramme, UnProgrammeQuiSArreteFaitEchouerLAttenteAussitot) {
  struct cas {
    const char* script;
    QProcess::ProcessChannelMode canaux;
    const char* attendu;  // in the failure message
  };
  const cas table[] = {
      {"echo 'qt.qpa.xcb: could not connect to display' >&2; exit 3", QProcess::SeparateChannels,
       "ended with exit code 3; its standard error:\nqt.qpa.xcb: could not connect to display"},
      {"echo 'blocage du serveur' >&2; exit 1", QProcess::MergedChannels,
       "ended with exit code 1; its standard error:\nblocage du serveur"},
      {"kill -9 $$", QProcess::SeparateChannels, "crashed"},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.script);
    QProcess p;
    demarre(p, QString::fromUtf8(c.script), c.canaux);
    // Were the end not seen, the wait would take its whole minute and add no failure.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(essais::attend([] { return false; }, 60000)),
                            c.attendu);
  }
}

TEST(AttenteProgramme, UneFinAttendueNeFaitPasEchouer) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString fait = dossier.filePath(QStringLiteral("fait"));
  {
    // Its last act is what the wait was for.
    QProcess p;
    demarre(p, QStringLiteral("sleep 1; touch '%1'").arg(fait), QProcess::SeparateChannels);
    EXPECT_TRUE(essais::attend([&] { return QFileInfo::exists(fait); }, 600000));
    EXPECT_TRUE(essais::attend([&] { return p.state() == QProcess::NotRunning; }, 600000));
  }
  {
    // The test saw it end: a later wait is no longer on it.
    QProcess p;
    demarre(p, QStringLiteral("exit 2"), QProcess::SeparateChannels);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_TRUE(essais::attend([&] { return QFileInfo::exists(fait); }));
    EXPECT_FALSE(essais::attend([] { return false; }, 10));
  }
}

}  // namespace
