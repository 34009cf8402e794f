// The fonts the tab strip draws its captions in, and the width of a text in them. "Arial" is
// Liberation Sans (the same metrics); "System" is Qt's general system font. Sizes are pixel sizes.
#pragma once

#include <QFont>
#include <QString>

#include <cstdint>

namespace polices_onglets {

QFont police(const QString& nom, int taille, bool gras = false, bool italique = false);

// Width in pixels of the text set in that font, measured on a scratch picture the way the strip
// draws on its pictures, truncated toward zero; 0 for an empty text.
std::int64_t largeur_texte(const QString& texte, const QString& nom, int taille, bool gras,
                           bool italique);

// Ascent of the font on a picture.
double ascendant(const QFont& police);

}  // namespace polices_onglets
