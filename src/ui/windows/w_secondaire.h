// The base of the program's secondary windows: placement over the window on display or in the
// middle of its screen, modal and modeless showing, hiding without closing (after walking the
// self-training back out of the window), and the frame drawn around the control that the current
// self-training step explains. `controle_encadrement` is a bare rectangle that a window places
// over an area so that a step can frame that area as one control.
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <optional>

namespace ui {

// Where a window W × H goes for a placement mode: 1 centred on the reference window, 2 cascaded
// 24 right and 10 below its top-left corner, anything else (or no reference) centred on the
// available area. Halves are computed in real numbers, the sums truncated toward zero; nothing is
// clamped to the screen.
QPoint position_fenetre(int mode, const std::optional<QRect>& reference, const QRect& disponible,
                        int largeur, int hauteur);

// How far the self-training may be walked back out of a window before the walk gives up: a page
// has far fewer steps, so reaching it means the step no longer moves (its page is not current).
inline constexpr int pas_maxi_retour_formation = 200;

class w_secondaire : public QWidget {
  Q_OBJECT
 public:
  explicit w_secondaire(QWidget* parent = nullptr);

  // The control the current self-training step frames in this window; written by the pages'
  // self-training, which then repaints the window.
  QPointer<QWidget> controle_encadre;

  // Places then shows modally; returns once the window is hidden or closed.
  virtual void montrer_modale(int mode);
  virtual void positionner(int mode);
  virtual void montrer_amodale(int mode);
  virtual void cacher();

  // Keeps the control's distances to the given edges when the window's size changes.
  void ancre(QWidget* controle, Qt::Edges bords);
  // Gives the window a fixed size; the anchored controls follow.
  void change_taille(int largeur, int hauteur);
  // Moves or stretches the anchored controls after the window grew by dw × dh.
  void suit_ancrages(int dw, int dh);

 signals:
  void masquee();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // Called once the window is shown modally, before the event loop waits (the windows that tests
  // answer hand themselves to the presentation here, ui/presentation.h).
  virtual void montree_modale() {}

 private:
  QList<QPair<QPointer<QWidget>, Qt::Edges>> ancrages_;
};

class controle_encadrement : public QWidget {
  Q_OBJECT
 public:
  explicit controle_encadrement(QWidget* parent = nullptr);
};

}  // namespace ui
