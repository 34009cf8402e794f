// A private X server (Xvfb) for the tests that need a display of their own: one that they can
// end under the program, or whose clipboard nobody else touches. Its display is empty when Xvfb
// could not be started. It keeps its state between its clients (a server that resets when its
// last client goes throws out one that connects meanwhile).
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "commun/attente.h"

class ServeurX {
 public:
  // `options`: more of Xvfb's options (a screen size, a folder for the screen's file). Xvfb
  // picks a free display itself and names it once it takes connections (`-displayfd`), so that
  // tests and test runs starting servers side by side never reach for the same one.
  // Unless told otherwise, the server writes its screen to a file of its own (-fbdir), which the
  // scenarios read (`variable_ecran`).
  explicit ServeurX(QStringList options = {}) {
    if (!options.contains("-fbdir") && dossier_ecran_.isValid()) {
      options << "-fbdir" << dossier_ecran_.path();
      ecran_ = dossier_ecran_.path() + "/Xvfb_screen0";
    }
    x_.start("Xvfb", QStringList{"-displayfd", "1", "-nolisten", "tcp", "-noreset"} + options);
    if (!x_.waitForStarted(10000)) return;
    QByteArray lu;
    QElapsedTimer montre;
    montre.start();
    while (!lu.contains('\n') && x_.state() == QProcess::Running && montre.elapsed() < 20000) {
      x_.waitForReadyRead(200);
      lu += x_.readAllStandardOutput();
    }
    bool nombre = false;
    const int n = lu.trimmed().toInt(&nombre);
    if (nombre && x_.state() == QProcess::Running) affichage_ = QString(":%1").arg(n);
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
  // QUORVINE_ECRAN_XVFB for this server ("display=screen file"), empty without its own file.
  QString variable_ecran() const {
    return ecran_.isEmpty() || affichage_.isEmpty() ? QString() : affichage_ + "=" + ecran_;
  }
  QProcess& processus() { return x_; }
  // Ends the server at once, as a crash of the X server does: every client's connection breaks.
  void tue() {
    x_.kill();
    x_.waitForFinished(10000);
  }

 private:
  QTemporaryDir dossier_ecran_;
  QString ecran_;
  QProcess x_;
  QString affichage_;
};
