/*
 * Places, shows and hides the secondary windows. Each showing first computes a position from the
 * window on display; a modal one then waits in a nested event loop, which the masquee signal from
 * hideEvent ends. Anchored controls follow a resize through the width and height differences that
 * change_taille passes to suit_ancrages.
 */
#include "ui/windows/w_secondaire.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>

#include <cmath>

#include "ui/windows/etat_application.h"
#include "ui/windows/geometrie_fenetres.h"

namespace ui {

// Truncation is toward zero, not downward: with a reference 801 wide and a window 480 wide, the
// half is 160.5, so a reference at x = 100 gives 260, and one at x = -500 gives -339.
QPoint position_fenetre(int mode, const std::optional<QRect>& r, const QRect& disponible,
                        int largeur, int hauteur) {
  if (r && mode == 1) {
    return {static_cast<int>(std::trunc((r->width() - largeur) / 2.0 + r->x())),
            static_cast<int>(std::trunc((r->height() - hauteur) / 2.0 + r->y()))};
  }
  if (r && mode == 2) return {r->x() + 24, r->y() + 10};
  return {static_cast<int>(std::trunc((disponible.width() - largeur) / 2.0 + disponible.x())),
          static_cast<int>(std::trunc((disponible.height() - hauteur) / 2.0 + disponible.y()))};
}

w_secondaire::w_secondaire(QWidget* parent) : QWidget(parent, Qt::Window) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xF1, 0xF1, 0xF1));
  setPalette(pal);
  setAutoFillBackground(true);
}

void w_secondaire::positionner(int mode) {
  std::optional<QRect> reference;
  QScreen* ecran = nullptr;
  if (acces::etat_application().w_affichee) {
    reactive_toutes_fenetres();
    // Read again after the reactivation instead of reusing the pointer tested above, so a change
    // made during that call is taken into account.
    if (QWidget* r = acces::etat_application().w_affichee) {
      reference = r->geometry();
      ecran = r->screen();
    }
  }
  // The available area of the screen that holds the window on display, else the main screen.
  if (!ecran) ecran = QGuiApplication::primaryScreen();
  const QRect disponible = ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
  const QPoint p = position_fenetre(mode, reference, disponible, width(), height());
  setGeometry(p.x(), p.y(), width(), height());
}

void w_secondaire::montrer_modale(int mode) {
  positionner(mode);
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
  montree_modale();
  // If montree_modale has already hidden the window, masquee was emitted before anything listened;
  // entering the loop then would wait for a signal already gone.
  if (isVisible()) {
    QEventLoop boucle;
    connect(this, &w_secondaire::masquee, &boucle, &QEventLoop::quit);
    boucle.exec();
  }
  // A modal window that this one covered gets the keyboard back, in front.
  QWidget* dessous = QApplication::activeModalWidget();
  if (dessous && dessous != this && dessous->isVisible()) {
    dessous->raise();
    dessous->activateWindow();
  }
}

void w_secondaire::montrer_amodale(int mode) {
  positionner(mode);
  setWindowModality(Qt::NonModal);
  show();
}

void w_secondaire::cacher() {
  // Walk the self-training back until its step leaves this window. The walk is bounded: a step
  // of a page that is no longer current never moves, and the window is then unframed here.
  for (int pas = 0; controle_encadre && pas < pas_maxi_retour_formation; ++pas) {
    // Each pass asks for one step back, then lets pending events run without user input, so no
    // click or key interferes with the walk.
    port_liaison_formation().get().maj_w_main(QStringLiteral("-"));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  controle_encadre = nullptr;
  port_liaison_formation().get().maj_autres();
  // Hidden last, because this emits masquee and releases a waiting montrer_modale: the
  // self-training has left the window by then.
  hide();
}

void w_secondaire::ancre(QWidget* controle, Qt::Edges bords) {
  ancrages_.append({controle, bords});
}

void w_secondaire::change_taille(int largeur, int hauteur) {
  // Both differences must be taken before setFixedSize, which changes width() and height().
  const int dw = largeur - width();
  const int dh = hauteur - height();
  setFixedSize(largeur, hauteur);
  suit_ancrages(dw, dh);
}

// With dw = 40, a control anchored left and right widens by 40, one anchored right only shifts by
// 40, and one without the right edge keeps its x and width. Differences apply to the current
// geometry, so each size change must be passed once.
void w_secondaire::suit_ancrages(int dw, int dh) {
  if (dw == 0 && dh == 0) return;
  for (const auto& [controle, bords] : ancrages_) {
    // The QPointer becomes null when its control is destroyed; the entry stays in the list and is
    // skipped.
    if (!controle) continue;
    QRect g = controle->geometry();
    if (bords & Qt::RightEdge) {
      if (bords & Qt::LeftEdge) {
        g.setWidth(g.width() + dw);
      } else {
        g.moveLeft(g.x() + dw);
      }
    }
    if (bords & Qt::BottomEdge) {
      if (bords & Qt::TopEdge) {
        g.setHeight(g.height() + dh);
      } else {
        g.moveTop(g.y() + dh);
      }
    }
    controle->setGeometry(g);
  }
}

void w_secondaire::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!controle_encadre) return;
  QPainter g(this);
  ui::encadre_controle(g, *controle_encadre, 0);
}

void w_secondaire::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  emit masquee();
}

controle_encadrement::controle_encadrement(QWidget* parent) : QWidget(parent) {
  setEnabled(false);
  setFocusPolicy(Qt::NoFocus);
  // Mouse events pass through to whatever lies under the rectangle, so covering an area leaves its
  // controls usable.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace ui
