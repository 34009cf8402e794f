// The artwork of the tab strip, drawn by the program itself with QPainter: the close box and the
// more-tabs button (a colour picture and three state masks each), the masks and outlines of a
// tab's two ends, the tab background, the strip's separator and the separator piece of the front
// tab, in the variants of the four facings (suffix "S" mirrored top to bottom, "E" turned a
// quarter turn clockwise, "W" counter-clockwise, none for the strip above its pages).
//
// The sizes are those that the strip's layout reads from the pictures: a tab is 21 pixels thick,
// the separator 6, so the strip is 27 pixels thick; each end outline is 10 pixels wide, so two
// neighbouring tabs overlap by 10; the close box is 12 × 12 and the more-tabs button 15 × 15.
// Every mask has the size of its picture.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace ui::onglets {

inline constexpr int epaisseur_onglet = 21;
inline constexpr int epaisseur_separateur = 6;
inline constexpr int largeur_bord = 10;
inline constexpr int cote_case = 12;
inline constexpr int cote_bouton_plus = 15;

// The picture of that file name ("closeBoxData.png" …), drawn anew; a null picture for a name that
// is not one of the strip's.
QImage dessine(const QString& nom);

// The 34 file names, in the order of their loaders.
const QStringList& noms();

}  // namespace ui::onglets
