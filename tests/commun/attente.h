// The tests' waits for a condition that another thread or process brings about.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace essais {

// The programs that this thread's waits watch: processes a test started and expects to keep
// running while it waits on them (`surveille`). A wait that sees one of them end before its
// condition holds fails the test at once, with the program's exit status and standard error,
// rather than waiting out its time for a program that is no more. A process whose end the test
// has already seen (it waited for it, or killed it and waited) is no longer watched.
inline std::vector<QPointer<QProcess>>& processus_surveilles() {
  thread_local std::vector<QPointer<QProcess>> liste;
  return liste;
}
inline void surveille(QProcess& processus) { processus_surveilles().emplace_back(&processus); }

// How a program ended, for a failure message: its command, exit status and what its standard
// error holds (read without being taken, the test may read it again).
inline std::string fin_du_programme(QProcess& p) {
  std::string texte = (p.program() + ' ' + p.arguments().join(' ')).trimmed().toStdString();
  texte += p.exitStatus() == QProcess::CrashExit
               ? " crashed (" + std::to_string(p.exitCode()) + ")"
               : " ended with exit code " + std::to_string(p.exitCode());
  const QProcess::ProcessChannel avant = p.readChannel();
  p.setReadChannel(p.processChannelMode() == QProcess::MergedChannels ? QProcess::StandardOutput
                                                                       : QProcess::StandardError);
  const QByteArray erreur = p.peek(p.bytesAvailable());
  p.setReadChannel(avant);
  texte += erreur.isEmpty() ? std::string("; nothing on its standard error")
                            : "; its standard error:\n" + erreur.right(6000).toStdString();
  return texte;
}

// The first watched program that has ended since the test last looked. Each is reaped here: a
// QProcess learns of its program's end from the events of its thread, which the waits do not
// run, or from a wait of its own.
inline QProcess* programme_termine() {
  auto& liste = processus_surveilles();
  liste.erase(std::remove_if(liste.begin(), liste.end(),
                             [](const QPointer<QProcess>& p) { return p.isNull(); }),
              liste.end());
  for (const QPointer<QProcess>& p : liste) {
    if (p->state() == QProcess::NotRunning) continue;
    p->waitForFinished(0);
    if (p->state() == QProcess::NotRunning) return p.data();
  }
  return nullptr;
}

// Waits for a condition, at most `limite_ms`, without running the events of this thread. A
// watched program that ends meanwhile, the condition still false, fails the test at once.
inline bool attend(const std::function<bool()>& condition, int limite_ms = 60000) {
  QElapsedTimer chrono;
  chrono.start();
  while (!condition()) {
    if (QProcess* fini = programme_termine()) {
      // Its last act may have been what the wait was for.
      if (condition()) return true;
      ADD_FAILURE() << "waited on a program that is no more: " << fin_du_programme(*fini);
      return false;
    }
    if (chrono.elapsed() > limite_ms) return false;
    QThread::msleep(5);
  }
  return true;
}

// Lets the interface thread run its events until `condition` holds; false after `limite_ms`.
inline bool attend_que(const std::function<bool()>& condition, int limite_ms = 60000) {
  QElapsedTimer chrono;
  chrono.start();
  while (!condition()) {
    if (chrono.elapsed() > limite_ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
  return true;
}

}  // namespace essais
