/*
 * Keeps a picture's colours and its grey mask as two separate images and joins them into alpha at
 * drawing time. Both dessine methods and recoit go through composee, so they share one opacity
 * rule, while recoit_dans_masque copies raw pixels. The mask comes into being through the
 * non-const masque(), which remplit_masque and recoit_dans_masque call.
 */
#include "ui/tabbar/image_masquee.h"

#include <QPainter>

#include <algorithm>

namespace ui::onglets {

namespace {

QImage nouvelles_couleurs(int largeur, int hauteur) {
  // Negative sizes count as 0, and a zero side gives a null QImage, on which fill does nothing.
  QImage image(std::max(largeur, 0), std::max(hauteur, 0), QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

}  // namespace

image_masquee::image_masquee(int largeur, int hauteur)
    : pixels_(nouvelles_couleurs(largeur, hauteur)) {}

image_masquee::image_masquee(const QImage& pixels)
    : pixels_(nouvelles_couleurs(pixels.width(), pixels.height())) {
  QPainter p(&pixels_);
  p.drawImage(0, 0, pixels);
}

QImage& image_masquee::masque() {
  if (masque_.isNull()) {
    masque_ = QImage(pixels_.size(), QImage::Format_RGB32);
    masque_.fill(Qt::black);
  }
  return masque_;
}

void image_masquee::remplit() { pixels_.fill(couleur); }

void image_masquee::remplit_masque(QColor gris) { masque().fill(gris); }

QImage image_masquee::composee() const {
  QImage resultat = pixels_.convertToFormat(QImage::Format_ARGB32);
  if (masque_.isNull() && transparence != 1) return resultat;
  for (int y = 0; y < resultat.height(); ++y) {
    auto* ligne = reinterpret_cast<QRgb*>(resultat.scanLine(y));
    const auto* gris =
        masque_.isNull() ? nullptr : reinterpret_cast<const QRgb*>(masque_.constScanLine(y));
    for (int x = 0; x < resultat.width(); ++x) {
      const QRgb c = ligne[x];
      // The mask is inverted into alpha: grey 0 gives 255, grey 200 gives 55.
      int alpha = gris ? 255 - qGray(gris[x]) : 255;
      // White wins over the mask: in mode 1 a pure white pixel vanishes even under black, while
      // 0xFFFFFE stays visible.
      if (transparence == 1 && (c & 0xFFFFFF) == 0xFFFFFF) alpha = 0;
      ligne[x] = qRgba(qRed(c), qGreen(c), qBlue(c), alpha);
    }
  }
  return resultat;
}

void image_masquee::dessine(QPainter& p, QPointF ou) const { p.drawImage(ou, composee()); }

void image_masquee::dessine(QPainter& p, const QRectF& destination, const QRectF& source) const {
  p.drawImage(destination, composee(), source);
}

void image_masquee::recoit(const image_masquee& source, QPointF ou) {
  QPainter p(&pixels_);
  source.dessine(p, ou);
}

void image_masquee::recoit_dans_masque(const image_masquee& source, QPointF ou) {
  QPainter p(&masque());
  // Takes pixels() rather than composee(), so the source's own mask and transparency mode do not
  // count.
  p.drawImage(ou, source.pixels());
}

}  // namespace ui::onglets
