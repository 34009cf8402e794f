// Runs the real program in a private home: HOME and the XDG folders point into a temporary
// folder, no display is inherited, and every server started here is killed at the end.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "commun/attente.h"
#include "commun/fichiers_essai.h"
#include "platform/verrou_nomme.h"
#include "server/instance_unique.h"

using essais::attend;
using essais::ecrit;
using essais::lit;

class Programme : public ::testing::Test {
 protected:
  struct sortie {
    int code = -1;
    QByteArray out, err;
  };

  void SetUp() override {
    ASSERT_TRUE(maison_.isValid());
    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert("HOME", maison_.path());
    env_.insert("XDG_RUNTIME_DIR", maison_.path());
    env_.insert("XDG_DATA_HOME", maison_.path() + "/data");
    env_.insert("XDG_CONFIG_HOME", maison_.path() + "/config");
    env_.insert("XDG_CONFIG_DIRS", maison_.path() + "/etc");
    env_.insert("XDG_DOCUMENTS_DIR", maison_.path() + "/Documents");
    env_.remove("DISPLAY");
    env_.remove("WAYLAND_DISPLAY");
    env_.insert("QT_QPA_PLATFORM", "offscreen");
  }

  void TearDown() override {
    for (auto& p : serveurs_) {
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(10000);
      }
    }
  }

  QString chemin(const QString& relatif) const { return maison_.path() + "/" + relatif; }
  QString serveur(const QString& relatif = QString()) const {
    return chemin("Documents/Quorvine_Server") + (relatif.isEmpty() ? QString() : "/" + relatif);
  }
  QStringList noms(const QString& relatif) const {
    return QDir(serveur(relatif))
        .entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  }
  // True when no process holds the single-instance lock of this home.
  bool verrou_libre() const {
    platform::verrou_nomme verrou(serveur::nom_mutex_instance_unique(), chemin("Documents"));
    return verrou.essaie();
  }
  // Ends a running server with "-q" and checks that it ended cleanly, its lock free.
  void arrete(QProcess* p) {
    const sortie s = lance({"-q"});
    EXPECT_EQ(s.code, 0) << s.err.toStdString();
    ASSERT_TRUE(p->waitForFinished(30000)) << "the server did not quit";
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    EXPECT_TRUE(verrou_libre());
  }
  // How many bytes the process has written into a file of `dossier` that has no name there yet
  // (a file written whole before it takes its name: a job's file, a server's answer), read
  // through the process's open files; -1 when it holds none.
  static qint64 ecrit_sans_nom(qint64 pid, const QString& dossier) {
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    qint64 taille = -1;
    for (const QString& fd :
         QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
      const QByteArray chemin_fd = QFile::encodeName(fds + '/' + fd);
      char cible[4096];
      const ssize_t n = ::readlink(chemin_fd.constData(), cible, sizeof cible);
      const QString lien = n > 0 ? QFile::decodeName(QByteArray(cible, n)) : QString();
      struct stat s {};
      if (lien.startsWith(dossier + '/') && lien.endsWith(" (deleted)") &&
          ::stat(chemin_fd.constData(), &s) == 0) {
        taille = std::max<qint64>(taille, s.st_size);
      }
    }
    return taille;
  }
  // Drops an instruction file as a careful client does: under a name the server skips, then
  // renamed.
  void depose(const QString& nom, const QByteArray& octets) const {
    ecrit(serveur("Instructions/_" + nom), octets);
    ASSERT_TRUE(QFile::rename(serveur("Instructions/_" + nom), serveur("Instructions/" + nom)));
  }

  // Runs the program to its end.
  sortie lance(const QStringList& arguments, int limite_ms = 60000) {
    return lance_processus(QStringLiteral(QUORVINE_BINARY), arguments, env_, limite_ms);
  }
  // Runs `programme` to its end in the environment given.
  static sortie lance_processus(const QString& programme, const QStringList& arguments,
                                const QProcessEnvironment& env, int limite_ms = 60000) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(programme, arguments);
    sortie s;
    if (!p.waitForFinished(limite_ms)) {
      p.kill();
      p.waitForFinished(10000);
      ADD_FAILURE() << "the run did not end: " << arguments.join(' ').toStdString();
      return s;
    }
    s.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    s.out = p.readAllStandardOutput();
    s.err = p.readAllStandardError();
    return s;
  }

  // Starts a server and waits until it has set up its folders; the waits watch it until the test
  // has seen its end. What it writes to standard error can be read from its standard output.
  QProcess* demarre_serveur(const QStringList& arguments = {"-o"}) {
    QFile::remove(serveur("Quorvine.path_u16"));
    serveurs_.push_back(std::make_unique<QProcess>());
    QProcess* p = serveurs_.back().get();
    p->setProcessEnvironment(env_);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(QStringLiteral(QUORVINE_BINARY), arguments);
    EXPECT_TRUE(p->waitForStarted(10000));
    essais::surveille(*p);
    EXPECT_TRUE(attend([&] {
      return QFileInfo::exists(serveur("Quorvine.path_u16")) &&
             QFileInfo::exists(serveur("Errors"));
    })) << "the server did not start";
    return p;
  }

  QTemporaryDir maison_;
  QProcessEnvironment env_;
  std::vector<std::unique_ptr<QProcess>> serveurs_;
};
