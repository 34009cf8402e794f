/*
 * Runs a window that acts by itself when its time is up: each timer tick moves the gauge or ends
 * the count, while demarre_et_attend keeps its caller in a local event loop until closeEvent emits
 * fermee. Derived windows must call cree_jauge before starting, since a tick writes to the gauge
 * unchecked.
 */
#include "server/windows/w_compte_a_rebours.h"

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>

namespace serveur::fenetres {

w_compte_a_rebours::w_compte_a_rebours() {
  timer_visualisation.setInterval(tempo_.periode());
  connect(&timer_visualisation, &QTimer::timeout, this,
          &w_compte_a_rebours::timer_visualisation_Action);
}

void w_compte_a_rebours::timer_visualisation_Action() {
  if (const std::optional<double> valeur = tempo_.tick()) {
    jauge_ = *valeur;
    // The bar counts in hundredths, 0 to 10000, so a value of 1.25 sets it to 125 and small steps
    // still show.
    pb_jauge->setValue(static_cast<int>(*valeur * 100));
    return;
  }
  fin_compte_a_rebours();
}

void w_compte_a_rebours::cree_jauge() {
  pb_jauge = new QProgressBar(this);
  pb_jauge->setGeometry(109, 398, 316, 20);
  pb_jauge->setRange(0, 10000);
  pb_jauge->setTextVisible(false);
}

void w_compte_a_rebours::demarre_et_attend() {
  timer_visualisation.start();
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
  QEventLoop boucle;
  connect(this, &w_compte_a_rebours::fermee, &boucle, &QEventLoop::quit);
  // A window closed during the calls above has already emitted fermee, and the loop would wait for
  // it in vain.
  if (isVisible()) boucle.exec();
}

void w_compte_a_rebours::suit_libelles(std::initializer_list<QWidget*> libelles) {
  for (QWidget* w : libelles) w->installEventFilter(this);
}

void w_compte_a_rebours::mousePressEvent(QMouseEvent* event) {
  if (!stop_timer()) QWidget::mousePressEvent(event);
}

bool w_compte_a_rebours::eventFilter(QObject* objet, QEvent* event) {
  // A click on a button during the count therefore just stops it; a second click presses the
  // button.
  if (event->type() == QEvent::MouseButtonPress) return stop_timer();
  if (event->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(event)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      bouton_entree()->click();
      return true;
    }
  }
  return QWidget::eventFilter(objet, event);
}

void w_compte_a_rebours::suit_zone_texte(QAbstractScrollArea* zone) {
  zone->installEventFilter(this);
  // In a scroll area the mouse events go to the viewport and the keys to the area itself, hence
  // both filters.
  zone->viewport()->installEventFilter(this);
}

void w_compte_a_rebours::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    bouton_entree()->click();
    return;
  }
  if (event->key() == Qt::Key_Escape) return;
  QWidget::keyPressEvent(event);
}

void w_compte_a_rebours::closeEvent(QCloseEvent* event) {
  timer_visualisation.stop();
  QWidget::closeEvent(event);
  emit fermee();
}

}  // namespace serveur::fenetres
