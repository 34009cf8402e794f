// One tab of the drawn tab strip: its caption, optional icon and optional close box, the facing
// it was built for, its place in the strip, and three ready-made pictures: the displayed picture
// (shaped by its mask), a clean copy of its composed face, and a tint overlay. Painting copies the
// face into the displayed picture and tints it by state; the face is composed again only when the
// caption, the icon, the close box or the length changes.
//
// A tab never calls the strip and raises nothing: each mouse call answers whether the strip must
// repaint, whether the press is the tab's, and whether a release selects or closes the tab.
// Points are in the strip's pixel coordinates.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "ui/tabbar/LittleMiscButton.h"
#include "ui/tabbar/image_masquee.h"

class QPainter;

namespace ui::onglets {

class CustomTab {
 public:
  using entier = std::int64_t;

  CustomTab(const QString& caption, bool closeBox, entier facing);
  CustomTab(const QString& caption, image_onglets icon, bool closeBox, entier facing);
  virtual ~CustomTab() = default;

  // Draws the tab on g at (x, y); `front` for the tab the strip draws last, its selected tab.
  virtual void paint(QPainter& g, bool front);
  // The current press began on the close box (read before mouseUp, which clears it).
  virtual bool isClosing() const;
  // The close box's hover look changed.
  virtual bool mouseMove(entier x, entier y);
  // Close box armed: True closes the tab; otherwise True when the release lies on the tab.
  virtual bool mouseUp(entier x, entier y);
  // The press belongs to this tab (on the tab or on its shown close box).
  virtual bool mouseDown(entier x, entier y);
  // The tab's look changed during a press.
  virtual bool mouseDrag(entier x, entier y);

  entier x() const { return locX_; }
  void x(entier valeur) { locX_ = valeur; }
  entier y() const { return locY_; }
  void y(entier valeur) { locY_ = valeur; }
  entier index() const { return tabIndex_; }
  void index(entier valeur) { tabIndex_ = valeur; }
  QString caption() const { return captionStr_; }
  void caption(const QString& texte);
  image_onglets icon() const { return iconPic_; }
  void icon(image_onglets image);
  bool closeBox() const { return closeBoxButton_ != nullptr; }
  void closeBox(bool valeur);
  // The size of the displayed picture (0 before any build).
  entier width() const;
  void width(entier valeur);
  entier height() const;
  void height(entier valeur);

  bool visible = true;
  bool enabled = true;

  entier facing() const { return facing_; }
  // Inspection of the built state (tests and the strip's screenshots).
  const LittleMiscButton* closeBoxButton() const { return closeBoxButton_.get(); }
  const image_masquee* tabPicture() const { return tabPicture_.get(); }
  const image_masquee* tabData() const { return tabData_.get(); }
  bool pressedLook() const { return mouseHit_; }
  // Caption start and room of the last horizontal or vertical build, along the face.
  double captionX() const { return captionX_; }
  entier captionWidth() const { return captionWidth_; }

 private:
  entier optimumSize();
  bool hit(entier x, entier y) const;
  void buildTab(entier length, bool force);
  void buildTabHorizontal(entier length, bool force);
  void buildTabVertical(entier length, bool force);
  image_onglets backPattern() const;
  // Composes background, end outlines, icon and caption into a face of length L, thickness T.
  void composeFace(image_masquee& face, entier L, entier T);
  entier build_length(entier length, bool force, bool& skip);

  image_onglets iconPic_;
  QString captionStr_;
  image_onglets tabPicture_;
  entier locX_ = 0;
  bool mouseOver_ = false;
  bool closing_ = false;
  bool mouseHit_ = false;
  image_onglets hitOverlay_;
  entier tabIndex_ = 0;
  std::unique_ptr<LittleMiscButton> closeBoxButton_;
  entier facing_ = 0;
  entier locY_ = 0;
  image_onglets tabData_;
  double captionX_ = 0;
  entier captionWidth_ = 0;
};

}  // namespace ui::onglets
