// The base of the server windows that close themselves after a countdown (the launch choice, the
// received command line): an 8-second countdown ticked every 100 ms into the window's gauge, after
// which the window does its `fin_compte_a_rebours`; a click anywhere in them stops the countdown,
// Return presses their main button, Escape does nothing, and closing them stops the countdown and
// signals `fermee`.
#pragma once

#include <QAbstractScrollArea>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <initializer_list>

#include "server/windows/fenetres_serveur_logique.h"

namespace serveur::fenetres {

class w_compte_a_rebours : public QWidget {
  Q_OBJECT
 public:
  w_compte_a_rebours();

  // Stops a running countdown (true); false, changing nothing, when it was stopped.
  virtual bool stop_timer() = 0;

  // One tick of the countdown: the gauge moves on, or the countdown is over.
  void timer_visualisation_Action();
  double valeur_jauge() const { return jauge_; }

  QTimer timer_visualisation;
  QProgressBar* pb_jauge = nullptr;

 signals:
  void fermee();

 protected:
  // The button that Return presses.
  virtual QPushButton* bouton_entree() const = 0;
  // What the window does once the countdown has run out.
  virtual void fin_compte_a_rebours() = 0;

  // The gauge, at its place of both windows.
  void cree_jauge();
  // Starts the countdown and shows the window modally; returns once it has closed.
  void demarre_et_attend();
  // Clicks on these labels stop the countdown too.
  void suit_libelles(std::initializer_list<QWidget*> libelles);

  void mousePressEvent(QMouseEvent* event) override;
  // Installed on the window's controls, so that a click on one stops the countdown too (the
  // click that stops it goes no further), and Return in one presses the main button.
  bool eventFilter(QObject* objet, QEvent* event) override;
  // A read-only text area takes the focus and would keep Return and the clicks for itself.
  void suit_zone_texte(QAbstractScrollArea* zone);
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  compte_a_rebours tempo_{100, duree_compte_a_rebours_ms};
  double jauge_ = 0;
};

}  // namespace serveur::fenetres
