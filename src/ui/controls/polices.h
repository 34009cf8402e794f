// The fonts of the interface. "Arial" is drawn with Liberation Sans, which has the same metrics;
// "System" is Qt's general font. Sizes are pixel sizes. Every window and control takes its fonts
// here, and every text measure uses the metrics of the same font.
#pragma once

#include <QFont>
#include <QString>

namespace ui {

// The font named `nom` ("Arial", "System" or any installed family) at `taille` pixels; a size of
// 0 or less keeps the family's default size.
QFont police(const QString& nom, int taille, bool gras = false, bool italique = false,
             bool souligne = false);
// Arial 13, the standard font of windows and controls.
QFont police_standard(bool gras = false);

// The width in pixels of `texte` in `p`, truncated toward zero; 0 for an empty text.
int largeur_texte_police(const QString& texte, const QFont& p);

}  // namespace ui
