/*
 * Hit-tests, draws and tracks a button whose colours are fixed at construction and whose visible
 * shape is set by a mask at each paint. The mouse methods only update toggle_ and clicked_ through
 * hit(); paint() turns them into a mask, the pressed one winning over pointer-over, so a change
 * shows at the next paint.
 */
#include "ui/tabbar/LittleMiscButton.h"

#include <QPainter>

namespace ui::onglets {

LittleMiscButton::LittleMiscButton(image_onglets data, image_onglets mask, image_onglets over,
                                   image_onglets down)
    : data_(std::move(data)),
      mask_(std::move(mask)),
      over_(std::move(over)),
      down_(std::move(down)) {
  // A picture of the button's own, because paint() changes its mask while data_ may be shared with
  // other buttons.
  pic_ = std::make_shared<image_masquee>(data_->width(), data_->height());
  pic_->recoit(*data_, {0, 0});
}

LittleMiscButton::entier LittleMiscButton::width() const { return pic_ ? pic_->width() : 0; }

LittleMiscButton::entier LittleMiscButton::height() const { return pic_ ? pic_->height() : 0; }

bool LittleMiscButton::hit(entier px, entier py) const {
  if (!visible || !pic_) return false;
  // Both ends count: with x = 10 and a width of 12, px from 10 to 22 is accepted.
  return x <= px && px <= x + width() && y <= py && py <= y + height();
}

void LittleMiscButton::paint(QPainter& g, entier dx, entier dy) {
  if (!visible || !pic_) return;
  const QPen crayon = g.pen();
  const QBrush pinceau = g.brush();
  const bool lisse = g.testRenderHint(QPainter::Antialiasing);
  // The state's mask; when an owner gave none, the picture keeps its last shape.
  const image_onglets& etat = clicked_ ? down_ : (toggle_ ? over_ : mask_);
  if (etat) pic_->recoit_dans_masque(*etat, {0, 0});
  const QRectF disque(x + dx, y + dy, width(), height());
  g.setRenderHint(QPainter::Antialiasing, true);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0xEE, 0xEE, 0xEE));
  g.drawEllipse(disque);
  g.setPen(QColor(0xBB, 0xBB, 0xBB));
  g.setBrush(Qt::NoBrush);
  // Half a unit inwards keeps the one-wide outline inside the disc's rectangle.
  g.drawEllipse(disque.adjusted(0.5, 0.5, -0.5, -0.5));
  g.setRenderHint(QPainter::Antialiasing, lisse);
  pic_->dessine(g, QPointF(x + dx, y + dy));
  g.setPen(crayon);
  g.setBrush(pinceau);
}

bool LittleMiscButton::mouseMove(entier px, entier py) {
  if (!visible) return false;
  const bool avant = toggle_;
  toggle_ = hit(px, py);
  clicked_ = clicked_ && toggle_;
  return avant != toggle_;
}

bool LittleMiscButton::mouseUp(entier px, entier py) {
  // Cleared before mouseMove(), which leaves the state alone on a hidden button.
  clicked_ = false;
  return mouseMove(px, py);
}

bool LittleMiscButton::mouseDown(entier px, entier py) {
  if (!visible) return false;
  clicked_ = hit(px, py);
  return clicked_;
}

bool LittleMiscButton::mouseDrag(entier px, entier py) { return mouseDown(px, py); }

}  // namespace ui::onglets
