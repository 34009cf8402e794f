// A private X server (Xvfb) for the tests that need a display of their own: one that they can
// end under the program, or whose clipboard nobody else touches. Its display is empty when Xvfb
// could not be started. It keeps its state between its clients (a server that resets when its
// last client goes throws out one that connects meanwhile).
#pragma once

#include <QFileInfo>
#include <QProcess>
#include <QString>

#include "commun/attente.h"

class ServeurX {
 public:
  ServeurX() {
    for (int n = 71; n < 99 && affichage_.isEmpty(); ++n) {
      if (QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(n)) ||
          QFileInfo::exists(QString("/tmp/.X%1-lock").arg(n)))
        continue;
      x_.start("Xvfb", {QString(":%1").arg(n), "-nolisten", "tcp", "-noreset"});
      if (!x_.waitForStarted(10000)) return;
      if (essais::attend(
              [&] {
                return QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(n)) ||
                       x_.state() != QProcess::Running;
              },
              20000) &&
          x_.state() == QProcess::Running) {
        affichage_ = QString(":%1").arg(n);
      }
    }
  }
  ~ServeurX() {
    // The keepers of its clipboard end with it.
    x_.terminate();
    if (!x_.waitForFinished(10000)) x_.kill();
    x_.waitForFinished(10000);
  }
  ServeurX(const ServeurX&) = delete;
  ServeurX& operator=(const ServeurX&) = delete;
  const QString& affichage() const { return affichage_; }
  // Ends the server at once, as a crash of the X server does: every client's connection breaks.
  void tue() {
    x_.kill();
    x_.waitForFinished(10000);
  }

 private:
  QProcess x_;
  QString affichage_;
};
