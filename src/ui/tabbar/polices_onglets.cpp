#include "ui/tabbar/polices_onglets.h"

#include "ui/controls/polices.h"

#include <QFontMetricsF>
#include <QImage>

#include <cmath>

namespace ui::onglets {

namespace {

// The picture every measure is taken on, so that widths match what is drawn on pictures.
const QImage& brouillon() {
  static const QImage image(2, 2, QImage::Format_RGB32);
  return image;
}

}  // namespace

std::int64_t largeur_texte(const QString& texte, const QString& nom, int taille, bool gras,
                           bool italique) {
  if (texte.isEmpty()) return 0;
  const QFontMetricsF mesure(ui::police(nom, taille, gras, italique), &brouillon());
  return static_cast<std::int64_t>(std::trunc(mesure.horizontalAdvance(texte)));
}

}  // namespace ui::onglets
