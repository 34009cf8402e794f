// Where the secondary windows go together around the main window (the self-training window,
// the output windows, the details window), without a widget: every rectangle is a frame on
// screen, title bar included, in the program's pixels.
//
// The rule, in the order it weighs the places:
// 1. a window never opens narrower than the width that shows its texts whole nor lower than its
//    lowest height (below its full height only its content area shrinks: the result's canvas,
//    the guide's text, which then scrolls), and it lies wholly on the area;
// 2. it never covers the controls the user needs now (`a_garder`: those the current
//    self-training step frames, the value field, the page's default button, the pages' command
//    row) while a place exists that does not;
// 3. no secondary window covers another one while any other arrangement exists;
// 4. it covers as little as it can of the main window's other controls (`controles`);
// 5. it covers the main window's empty parts rather than be made lower, and a window already on
//    screen is made lower (its lower part given up, its content scrolling) before the new one:
//    the new one's height counts half as much as the shown one's, so that the guide keeps its
//    text and the output window gives up its canvas's empty room first;
// 6. then the nearest to its preferred place (beside the main window), the shown window where
//    it is.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace ui {

// The main window and what of it the secondary windows leave clear.
struct principale_a_eviter {
  QRect cadre;
  std::vector<QRect> a_garder;   // the controls the user needs now
  std::vector<QRect> controles;  // its other visible controls: what is not its empty parts
};

// A window to place: its frame's full size, its lowest frame height and its narrowest frame
// width that shows its texts whole (0: its full width only).
struct fenetre_a_placer {
  QSize taille;
  int hauteur_mini = 0;
  QPoint prefere;  // the frame's top-left corner it goes to where that place is as good
  int largeur_mini = 0;
};

// The place of one window, with `autres` (the other secondary windows on screen) left clear
// where it can.
QRect place_fenetre(const principale_a_eviter& principale, const QRect& disponible,
                    const fenetre_a_placer& fenetre, const std::vector<QRect>& autres = {});

// A window opened while another secondary window is on screen at `montree` (of full height
// `hauteur_montree` and lowest `mini_montree`): the places of both. The shown one keeps its
// corner, and is made lower where that frees a better place for the new one; it moves only
// where it covers a control the user needs.
struct disposition {
  QRect montree;
  QRect nouvelle;
};
disposition dispose_avec(const principale_a_eviter& principale, const QRect& disponible,
                         const QRect& montree, int hauteur_montree, int mini_montree,
                         const fenetre_a_placer& nouvelle, const std::vector<QRect>& autres = {});

}  // namespace ui
