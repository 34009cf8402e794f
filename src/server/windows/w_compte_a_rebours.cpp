#include "server/windows/w_compte_a_rebours.h"

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace serveur_fenetres {

void w_compte_a_rebours::mousePressEvent(QMouseEvent* event) {
  if (!stop_timer()) QWidget::mousePressEvent(event);
}

bool w_compte_a_rebours::eventFilter(QObject* objet, QEvent* event) {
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

}  // namespace serveur_fenetres
