// Window geometry and control framing: text widths, the overlap of two windows, the frame of the
// self-training step, the double-press test, choosing a pop-up row by its text, a control's
// screen position and the top of a window below the screen's free area. Main thread only.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>

class QComboBox;
class QPainter;
class QWidget;

namespace ui {

// The width in pixels of `texte` in font `police` at `corps` pixels, truncated; 0 for "".
int largeur_texte(const QString& texte, const QString& police, int corps, bool gras, bool italique);

// The area the two windows have in common, each taken from `marge` pixels above its top (its
// title and menu bars) to its bottom.
std::int64_t surface_recouvrement_fenetres(const QRect& fenetre1, const QRect& fenetre2, int marge1,
                                           int marge2);
std::int64_t surface_recouvrement_fenetres(const QWidget& fenetre1, const QWidget& fenetre2,
                                           int marge1, int marge2);

// The kinds of control whose frame differs.
enum class genre_cadre { bouton, zone_texte, menu_deroulant, autre };
genre_cadre genre_de(const QWidget& controle);
// The frame around a control with bounds `controle` (in its direct holder), `decalage` the
// painting page's top and `conteneur` the holder's position when the holder is not the window.
struct figure_cadre {
  QRect rectangle;
  bool arrondi = false;
};
figure_cadre cadre_controle(genre_cadre genre, const QRect& controle, int decalage,
                            QPoint conteneur);
// Draws that frame, 4 pixels thick in &h8C0736.
void encadre_controle(QPainter& g, const QWidget& controle, int decalage);

// The double-press test: false for the first press of a series, true for a press within 0.75 s
// of it, on the presentation's clock (ui/presentation.h).
bool delai_750ms_non_ecoule();

// Selects the first row of `menu` whose text is `texte`; nothing when none is.
void selectionne_popup_par_texte(QComboBox& menu, const QString& texte);

// The screen position of a control's top-left corner (its window's content area plus the
// control's place, plus its holder's when the holder is not the window).
int gauche_ecran_controle(const QWidget& controle);
int haut_ecran_controle(const QWidget& controle);

// The top of the free area of the screen that holds the main window, plus 52 (with margin) or 10.
int haut_fenetre(bool avec_marge);

// The height of the title bar that the window manager adds above a window not shown yet (its
// real frame is known only once it is on screen): the tallest that desktops commonly draw.
inline constexpr int hauteur_titre_estimee = 40;
// A window's frame on screen, title bar included, as the window manager drew it; the window's
// client area where that frame is not known. Qt reads the frame once from the window manager's
// windows and keeps it: read while the window manager was still framing the window, it can stay
// smaller than the window itself (a 1 x 1 frame at the client's corner), and a frame that does not
// hold the window is taken as not known.
QRect cadre_ou_client(const QRect& cadre, const QRect& client);
QRect cadre_fenetre(const QWidget& fenetre);
// Where the top-left corner `coin` of a window frame of size `cadre` goes so that the frame lies
// within `disponible`: moved left and up as far as needed, never past the area's left or top
// edge (a frame larger than the area keeps its top-left corner on the area).
QPoint garde_dans_zone(QPoint coin, QSize cadre, const QRect& disponible);

}  // namespace ui
