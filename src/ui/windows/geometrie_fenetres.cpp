/*
 * Integer geometry for windows and the controls inside them: overlaps, highlight frames, screen
 * positions and limits that keep a window on its screen, with a repeat-press timer and a combo box
 * helper beside them. To highlight a control, encadre_controle finds its kind and its container's
 * offset, has cadre_controle compute the figure, then paints it. The timer's two variables are the
 * only state kept between calls, and its callers all share them.
 */
#include "ui/windows/geometrie_fenetres.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "ui/controls/polices.h"
#include "ui/presentation.h"
#include "ui/windows/etat_application.h"

namespace ui {

namespace {

// In microseconds, the clock's reading at the last press that was let through; 0 starts a series.
double instant_double_appui = 0;
// The presentation whose clock read instant_double_appui.
const ui::presentation* horloge_double_appui = nullptr;

// Length common to two spans whose ends are excluded: 0 to 10 and 6 to 20 share 10 - 6 = 4. Spans
// that are apart give a negative difference, raised to 0, and the subtraction is done in 64 bits.
std::int64_t recouvrement(int debut1, int fin1, int debut2, int fin2) {
  return std::max<std::int64_t>(0, std::int64_t{std::min(fin1, fin2)} - std::max(debut1, debut2));
}

// Counts one level of container, so positions built on it hold for a control directly in the
// window or in a container placed directly in it.
QPoint position_holder(const QWidget& controle) {
  const QWidget* parent = controle.parentWidget();
  if (parent && parent != controle.window()) return parent->pos();
  return {};
}

}  // namespace

int largeur_texte(const QString& texte, const QString& police, int corps, bool gras,
                  bool italique) {
  if (texte.isEmpty()) return 0;
  return ui::largeur_texte_police(texte, ui::police(police, corps, gras, italique));
}

// Each margin extends its rectangle upwards only. With f1 at (0, 0) and f2 at (50, 110), both 100
// by 100, and marge2 at 20, the widths share 50 and the heights 100 - 90 = 10, giving 500.
std::int64_t surface_recouvrement_fenetres(const QRect& f1, const QRect& f2, int marge1,
                                           int marge2) {
  const std::int64_t h = recouvrement(f1.x(), f1.x() + f1.width(), f2.x(), f2.x() + f2.width());
  const std::int64_t v =
      recouvrement(f1.y() - marge1, f1.y() + f1.height(), f2.y() - marge2, f2.y() + f2.height());
  return h * v;
}

// geometry() leaves out the window manager's frame, so a title bar counts only through the
// margins.
std::int64_t surface_recouvrement_fenetres(const QWidget& f1, const QWidget& f2, int marge1,
                                           int marge2) {
  return surface_recouvrement_fenetres(f1.geometry(), f2.geometry(), marge1, marge2);
}

genre_cadre genre_de(const QWidget& c) {
  // qobject_cast also accepts derived classes, so a QSpinBox is framed like a button.
  if (qobject_cast<const QPushButton*>(&c) || qobject_cast<const QToolButton*>(&c) ||
      qobject_cast<const QAbstractSpinBox*>(&c)) {
    return genre_cadre::bouton;
  }
  if (qobject_cast<const QTextEdit*>(&c) || qobject_cast<const QPlainTextEdit*>(&c)) {
    return genre_cadre::zone_texte;
  }
  if (qobject_cast<const QComboBox*>(&c)) return genre_cadre::menu_deroulant;
  return genre_cadre::autre;
}

// The frame starts 2 pixels outside the control. One at (10, 20), 80 by 22, with decalage 5 and no
// container offset, gives (8, 13), 84 by 27; a text area adds 2 to both sizes.
figure_cadre cadre_controle(genre_cadre genre, const QRect& c, int decalage, QPoint conteneur) {
  const int x = static_cast<int>(std::trunc(c.x() - 4 / 2.0)) + conteneur.x();
  const int y = static_cast<int>(std::trunc(c.y() - decalage - 4 / 2.0)) + conteneur.y();
  const int w = c.width() + 4;
  const int h = c.height() + 5;
  switch (genre) {
    case genre_cadre::bouton: return {QRect(x, y, w, h), true};
    case genre_cadre::zone_texte: return {QRect(x, y, w + 2, h + 2), false};
    // A height of 22 gives 27 - 1 = 26, while 24 gives 29 + 3 = 32.
    case genre_cadre::menu_deroulant:
      return {QRect(x, y, w, c.height() == 22 ? h - 1 : h + 3), false};
    case genre_cadre::autre: break;
  }
  return {QRect(x, y, w, h), false};
}

void encadre_controle(QPainter& g, const QWidget& controle, int decalage) {
  const figure_cadre f =
      cadre_controle(genre_de(controle), controle.geometry(), decalage, position_holder(controle));
  // The caller gets its pen, brush and render hints back unchanged at restore().
  g.save();
  g.setPen(QPen(QColor(0x8C, 0x07, 0x36), 4));
  g.setBrush(Qt::NoBrush);
  if (f.arrondi) {
    g.setRenderHint(QPainter::Antialiasing);
    g.drawRoundedRect(f.rectangle, 4, 4);
  } else {
    g.drawRect(f.rectangle);
  }
  g.restore();
}

// True means the press comes too soon. Such a press does not move the stored instant, so the delay
// runs from the last one let through: readings of 1000000, 1400000 and 1800000 in a new series
// give false, true, false. A gap of exactly 750000 is still too soon.
bool delai_750ms_non_ecoule() {
  // Another clock put in place starts a new series. Its first reading is more than 0.75 s after
  // the stored 0.
  const ui::presentation& horloge = ui::port_presentation().get();
  if (&horloge != horloge_double_appui) {
    horloge_double_appui = &horloge;
    instant_double_appui = 0;
  }
  if (horloge.microsecondes() - instant_double_appui > 750000) {
    instant_double_appui = horloge.microsecondes();
    return false;
  }
  return true;
}

// The first exact match wins; without one the current selection stays.
void selectionne_popup_par_texte(QComboBox& menu, const QString& texte) {
  for (int i = 0; i < menu.count(); ++i) {
    if (menu.itemText(i) == texte) {
      menu.setCurrentIndex(i);
      return;
    }
  }
}

// With the window's client area at 100, the container at 20 and the control at 5, the result is
// 125.
int gauche_ecran_controle(const QWidget& controle) {
  return controle.window()->geometry().x() + controle.x() + position_holder(controle).x();
}

int haut_ecran_controle(const QWidget& controle) {
  return controle.window()->geometry().y() + controle.y() + position_holder(controle).y();
}

// A frame that does not enclose the client area cannot be its real outline, so the client
// rectangle is used instead.
QRect cadre_ou_client(const QRect& cadre, const QRect& client) {
  return cadre.contains(client) ? cadre : client;
}
QRect cadre_fenetre(const QWidget& fenetre) {
  return cadre_ou_client(fenetre.frameGeometry(), fenetre.geometry());
}

// The outer max lets the top left corner win when the window is larger than the zone. In a zone
// from 0 to 1000, a width of 300 brings x = 900 back to 700; a width of 1200 gives a limit of
// -200, and x becomes 0.
QPoint garde_dans_zone(QPoint coin, QSize cadre, const QRect& disponible) {
  const int droite = disponible.x() + disponible.width() - cadre.width();
  const int bas = disponible.y() + disponible.height() - cadre.height();
  return {std::max(disponible.x(), std::min(coin.x(), droite)),
          std::max(disponible.y(), std::min(coin.y(), bas))};
}

int haut_fenetre(bool avec_marge) {
  QScreen* ecran = nullptr;
  if (QWidget* principale = ui::port_w_main().get().fenetre()) ecran = principale->screen();
  // With no main window the primary screen serves, and with no screen at all the top counts as 0.
  if (!ecran) ecran = QGuiApplication::primaryScreen();
  const int haut = ecran ? ecran->availableGeometry().top() : 0;
  return haut + (avec_marge ? 52 : 10);
}

}  // namespace ui
