// The mark of the keyboard focus: a ring just outside the control that has the focus among the
// descendants of a host (a page or a window), drawn above the host's other children. It shows
// whatever the style draws and however the focus came (the keyboard, a click or the program), so
// that the control that Space or Return would press is always seen; it follows the control when
// the control moves, and goes when the focus leaves the host or the window is no longer active.
#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {

class cadre_focus : public QWidget {
  Q_OBJECT
 public:
  explicit cadre_focus(QWidget* hote);

  // The control marked now; null when no control of the host has the focus.
  QWidget* controle() const { return controle_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* objet, QEvent* event) override;

 private:
  void suit(QWidget* focus);
  void place();

  QPointer<QWidget> controle_;
};

}  // namespace ui
