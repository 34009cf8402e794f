#include "server/windows/w_compte_a_rebours.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace serveur_fenetres {

void w_compte_a_rebours::mousePressEvent(QMouseEvent* event) {
  if (!stop_timer()) QWidget::mousePressEvent(event);
}

bool w_compte_a_rebours::eventFilter(QObject* objet, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) return stop_timer();
  return QWidget::eventFilter(objet, event);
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

}  // namespace serveur_fenetres
