/*
 * Draws a filled arrow from vertices computed out of the control's size, and turns a press
 * followed by a release into the Action signal. The press sets a flag and the pressed colour; the
 * release relies on that flag alone, then restores the colour. The left arrow is the same widget
 * with another direction string, and the stacked pair forwards its buttons' clicks as Up and Down.
 */
#include "ui/controls/fleches.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QResizeEvent>

#include <cmath>

namespace ui {

std::vector<QPoint> sommets_fleche(const QString& direction, int largeur, int hauteur) {
  // A height of 20 gives w = 10, u = 5 and a head 13 long; at width 40 the right head starts at x
  // = 26. Taking 2 * w as the far edge keeps the arrow symmetric for an odd height: 21 gives 0, 10
  // and 20.
  const int w = static_cast<int>(std::trunc(hauteur / 2.0));
  const int u = static_cast<int>(std::trunc(hauteur / 4.0));
  if (direction == QStringLiteral("left")) {
    const int g = static_cast<int>(std::trunc(hauteur / 1.5));
    return {{0, w}, {g, 0}, {g, w - u}, {largeur, w - u}, {largeur, w + u}, {g, w + u}, {g, 2 * w}};
  }
  const int x = static_cast<int>(std::trunc(largeur - hauteur / 1.5));
  return {{0, w - u}, {x, w - u}, {x, 0}, {largeur, w}, {x, 2 * w}, {x, w + u}, {0, w + u}};
}

fleche_droite::fleche_droite(QWidget* parent) : QWidget(parent) {}

void fleche_droite::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.fillRect(rect(), BackColor);
  if (!isEnabled()) return;
  const std::vector<QPoint> s = sommets_fleche(direction, width(), height());
  const QPolygon figure(QList<QPoint>(s.begin(), s.end()));
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(FrontColor, 1));
  g.setBrush(FrontColor);
  g.drawPolygon(figure);
}

void fleche_droite::mousePressEvent(QMouseEvent* event) {
  if (!isEnabled()) {
    appui_accepte_ = false;
    event->ignore();
    return;
  }
  appui_accepte_ = true;
  FrontColor = couleur_fleche_pressee;
  repaint();
  event->accept();
}

void fleche_droite::mouseReleaseEvent(QMouseEvent*) {
  if (!appui_accepte_) return;
  // Cleared before Action is raised, so a second release arriving while a slot runs does nothing.
  appui_accepte_ = false;
  emit Action();
  FrontColor = couleur_fleche_repos;
  repaint();
}

fleche_gauche::fleche_gauche(QWidget* parent) : fleche_droite(parent) {
  direction = QStringLiteral("left");
}

fleches_haut_bas::fleches_haut_bas(QWidget* parent)
    : QWidget(parent), haut_(new QToolButton(this)), bas_(new QToolButton(this)) {
  setFocusPolicy(Qt::NoFocus);
  for (QToolButton* b : {haut_, bas_}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(false);
  }
  haut_->setArrowType(Qt::UpArrow);
  bas_->setArrowType(Qt::DownArrow);
  connect(haut_, &QToolButton::clicked, this, &fleches_haut_bas::Up);
  connect(bas_, &QToolButton::clicked, this, &fleches_haut_bas::Down);
}

void fleches_haut_bas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int h = height() / 2;
  haut_->setGeometry(0, 0, width(), h);
  bas_->setGeometry(0, h, width(), height() - h);
}

}  // namespace ui
