// A small round button without a widget of its own: a colour picture on a light grey disc, whose
// visible shape follows its state through three masks (normal, pointer over it, pressed). Its
// owner places it (x, y), paints it from its own painting, passes it its mouse events in the same
// coordinates, and repaints when a mouse method answers True; the owner decides what a press
// means. The tabs' close boxes and the strip's more-tabs button are such buttons.
#pragma once

#include <cstdint>

#include "ui/tabbar/image_masquee.h"

class QPainter;

namespace ui::onglets {

class LittleMiscButton {
 public:
  using entier = std::int64_t;

  // The colour picture, then the masks of the normal, pointer-over and pressed states. The colour
  // picture is required.
  LittleMiscButton(image_onglets data, image_onglets mask, image_onglets over, image_onglets down);
  virtual ~LittleMiscButton() = default;

  // True when the point lies on the shown button, borders included on all four sides.
  bool hit(entier x, entier y) const;
  // Draws the button at (x + dx, y + dy); the painter's pen and brush are left as they were.
  virtual void paint(QPainter& g, entier dx, entier dy);
  // The pointer moved: True when the hover state changed. Moving off the button ends a press.
  virtual bool mouseMove(entier x, entier y);
  // The press ended: the button is no longer pressed; answers as mouseMove at the point.
  virtual bool mouseUp(entier x, entier y);
  // A press: True when it landed on the shown button, which then shows itself pressed.
  virtual bool mouseDown(entier x, entier y);
  // The pointer moved with the mouse button held: the pressed look follows the pointer.
  virtual bool mouseDrag(entier x, entier y);

  entier x = 0;
  entier y = 0;
  bool visible = true;

  entier width() const;
  entier height() const;
  bool toggle() const { return toggle_; }
  bool clicked() const { return clicked_; }
  // The picture as last painted (its mask follows the state shown).
  const image_masquee& pic() const { return *pic_; }

 private:
  image_onglets data_, mask_, over_, down_;
  image_onglets pic_;
  bool toggle_ = false;
  bool clicked_ = false;
};

}  // namespace ui::onglets
