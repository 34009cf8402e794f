// Text measures on the tab strip's pictures. The fonts themselves are the interface's own
// (ui::police); the strip measures on a scratch picture because it draws its captions on pictures.
#pragma once

#include <QFont>
#include <QString>

#include <cstdint>

namespace ui::onglets {

// Width in pixels of the text set in ui::police(nom, taille, gras, italique), measured on a scratch
// picture the way the strip draws on its pictures, truncated toward zero; 0 for an empty text.
std::int64_t largeur_texte(const QString& texte, const QString& nom, int taille, bool gras,
                           bool italique);

}  // namespace ui::onglets
