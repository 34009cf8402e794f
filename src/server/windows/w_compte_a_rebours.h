// The base of the server windows that close themselves after a countdown (the launch choice, the
// received command line): a click anywhere in them stops the countdown, Return presses their main
// button, Escape does nothing, and closing them stops the countdown and signals `fermee`.
#pragma once

#include <QAbstractScrollArea>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace serveur_fenetres {

class w_compte_a_rebours : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;

  // Stops a running countdown (true); false, changing nothing, when it was stopped.
  virtual bool stop_timer() = 0;

  QTimer timer_visualisation;

 signals:
  void fermee();

 protected:
  // The button that Return presses.
  virtual QPushButton* bouton_entree() const = 0;

  void mousePressEvent(QMouseEvent* event) override;
  // Installed on the window's controls, so that a click on one stops the countdown too (the
  // click that stops it goes no further), and Return in one presses the main button.
  bool eventFilter(QObject* objet, QEvent* event) override;
  // A read-only text area takes the focus and would keep Return and the clicks for itself.
  void suit_zone_texte(QAbstractScrollArea* zone);
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace serveur_fenetres
