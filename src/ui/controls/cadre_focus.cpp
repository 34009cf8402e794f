/*
 * Rings whichever descendant of the host has the keyboard focus. The application's focus signal
 * leads to suit, which moves the event filter to the new control; place then fits the ring around
 * it, and the filter calls place again when the control moves, resizes, shows or hides.
 */
#include "ui/controls/cadre_focus.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace ui {

namespace {

// The ring lies this far outside the control: one pixel of gap, then two of ring.
constexpr int marge_cadre_focus = 3;

}  // namespace

cadre_focus::cadre_focus(QWidget* hote) : QWidget(hote) {
  setObjectName(QStringLiteral("cadre_focus"));
  // The ring's rectangle covers the control, so clicks must pass through to it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
  if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance())) {
    connect(application, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* maintenant) { suit(maintenant); });
  }
  // The focus may already be inside the host, and no signal would announce it.
  suit(QApplication::focusWidget());
}

void cadre_focus::suit(QWidget* focus) {
  QWidget* hote = parentWidget();
  if (controle_) controle_->removeEventFilter(this);
  // The host itself gets no ring, since isAncestorOf is false for the widget it is asked on.
  controle_ = (focus && focus != this && hote && hote->isAncestorOf(focus)) ? focus : nullptr;
  if (!controle_) {
    hide();
    return;
  }
  controle_->installEventFilter(this);
  place();
}

void cadre_focus::place() {
  QWidget* hote = parentWidget();
  if (!controle_ || !hote || !controle_->isVisibleTo(hote)) {
    hide();
    return;
  }
  const QRect r(controle_->mapTo(hote, QPoint(0, 0)), controle_->size());
  // A 100 by 20 control at (10, 10) gives a 106 by 26 ring at (7, 7).
  setGeometry(r.adjusted(-marge_cadre_focus, -marge_cadre_focus, marge_cadre_focus,
                         marge_cadre_focus));
  show();
  raise();
  update();
}

bool cadre_focus::eventFilter(QObject* objet, QEvent* event) {
  if (objet == controle_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide: place(); break;
      default: break;
    }
  }
  return QWidget::eventFilter(objet, event);
}

void cadre_focus::paintEvent(QPaintEvent*) {
  QPainter g(this);
  QPen stylo(palette().color(QPalette::Active, QPalette::Highlight), 2);
  stylo.setJoinStyle(Qt::MiterJoin);
  g.setPen(stylo);
  g.setBrush(Qt::NoBrush);
  // A pen of 2 centred on a line 1 pixel inside the edge covers the two outer pixels.
  g.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

}  // namespace ui
