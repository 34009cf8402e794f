// The pictures of the tab strip, each kept for the rest of the program once opened, the composed
// outlines of a tab's two ends for a facing, and the fitting of a picture into a box.
//
// Each loader opens its picture the first time it is called and hands every caller the same
// picture object afterwards. A picture that cannot be opened gives no picture and is tried again
// on the next call. The pictures are the program's own artwork (dessins_onglets), opened through
// the presentation (ui/presentation.h) by the file name that identifies them.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>

#include "ui/tabbar/image_masquee.h"

namespace ui::onglets {

// The picture of that name, opened once (see above).
image_onglets charge(const QString& nom);

image_onglets closeBoxData();
image_onglets closeBoxMask();
image_onglets closeBoxMaskOver();
image_onglets closeBoxMaskClicked();
image_onglets moreTabsData();
image_onglets moreTabsMask();
image_onglets moreTabsMaskOver();
image_onglets moreTabsMaskClicked();
image_onglets leftTabMask();
image_onglets leftTabMaskS();
image_onglets leftTabMaskE();
image_onglets leftTabMaskW();
image_onglets rightTabMask();
image_onglets rightTabMaskS();
image_onglets rightTabMaskE();
image_onglets rightTabMaskW();
image_onglets leftTabOutline();
image_onglets leftTabOutlineMask();
image_onglets leftTabOutlineS();
image_onglets leftTabOutlineMaskS();
image_onglets rightTabOutline();
image_onglets rightTabOutlineMask();
image_onglets rightTabOutlineS();
image_onglets rightTabOutlineMaskS();
image_onglets tabBackground();
image_onglets tabBackgroundS();
image_onglets tabSeparator();
image_onglets tabSeparatorS();
image_onglets tabSeparatorE();
image_onglets tabSeparatorW();
image_onglets tabTopMostSeparator();
image_onglets tabTopMostSeparatorS();
image_onglets tabTopMostSeparatorE();
image_onglets tabTopMostSeparatorW();

// The outline of a tab's left (or right) end with its mask, composed for a facing: one picture
// for facings 0, 2 and 3, another for facing 1, each created once and redrawn from its outline
// and mask at every call; no picture for another facing.
image_onglets image_onglet_gauche(std::int64_t facing);
image_onglets image_onglet_droit(std::int64_t facing);

// A new picture largeur × hauteur holding the source centred, scaled down in proportion when it
// does not fit; with mode 0 the room around a scaled source is filled with the colour. The result
// takes the transparency mode (1: white pixels transparent). No picture without a source.
image_onglets image_adaptee(const image_onglets& source, std::int64_t largeur, std::int64_t hauteur,
                            int mode, QColor couleur);

// Forgets every opened and composed picture (tests only: the program keeps them to the end).
void oublie_tout();

}  // namespace ui::onglets
