// Counts the events of one kind (the paints unless told) that an object receives while the
// counter lives: how many times a widget is drawn, or a window painted (QEvent::UpdateRequest,
// one a paint of the window).
#pragma once

#include <QEvent>
#include <QObject>

namespace essais {

struct compteur_evenements : QObject {
  int n = 0;
  QEvent::Type type;
  explicit compteur_evenements(QObject* cible, QEvent::Type t = QEvent::Paint) : type(t) {
    cible->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == type) ++n;
    return false;
  }
};

}  // namespace essais
