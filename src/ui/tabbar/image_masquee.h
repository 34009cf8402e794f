// A picture as the tab strip composes them: colour pixels and, apart, a grey-level mask of the
// same size in which black is opaque, white transparent and grey level g leaves (255 − g)/255 of
// the picture visible. Drawing a picture into another changes the other's pixels only (its mask
// stays); drawing into a mask writes grey levels. The mask exists only once asked for, and a new
// mask is fully opaque, so a picture that never had one is drawn opaque.
//
// Each picture keeps the state of its drawing context (drawing colour and font) between uses,
// as the strip's pictures rely on: a tint overlay is refilled only when its colour changed.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>

#include <memory>

class QPainter;

namespace ui::onglets {

class image_masquee {
 public:
  // A new picture: white pixels, no mask yet.
  image_masquee(int largeur, int hauteur);
  // A picture holding these pixels (their alpha channel, if any, is flattened onto white).
  explicit image_masquee(const QImage& pixels);

  int width() const { return pixels_.width(); }
  int height() const { return pixels_.height(); }

  QImage& pixels() { return pixels_; }
  const QImage& pixels() const { return pixels_; }
  // The mask, created fully opaque on first request.
  QImage& masque();
  // The mask as it stands (a null picture before the first request).
  const QImage& masque() const { return masque_; }
  bool a_masque() const { return !masque_.isNull(); }

  // 1 makes white pixels transparent when the picture is drawn; 0 leaves them opaque.
  int transparence = 0;
  // Drawing colour and font of the picture's drawing context.
  QColor couleur = Qt::black;
  QFont police;

  // Fills the whole picture with its drawing colour (its mask is not touched).
  void remplit();
  // Fills the whole mask with one grey level.
  void remplit_masque(QColor gris);

  // The picture as it shows when drawn: its pixels with the opacity of its mask and its
  // transparency mode.
  QImage composee() const;
  // Draws this picture at its own size with its top-left corner at `ou`.
  void dessine(QPainter& p, QPointF ou) const;
  // Draws this picture stretched from `source` (in its pixels) into `destination`.
  void dessine(QPainter& p, const QRectF& destination, const QRectF& source) const;
  // Draws the source picture at its own size into this picture's pixels.
  void recoit(const image_masquee& source, QPointF ou);
  // Draws the grey levels of the source picture at its own size into this picture's mask.
  void recoit_dans_masque(const image_masquee& source, QPointF ou);

 private:
  QImage pixels_;
  QImage masque_;
};

using image_onglets = std::shared_ptr<image_masquee>;

}  // namespace ui::onglets
