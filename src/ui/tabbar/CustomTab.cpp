/*
 * Builds the pictures of one tab and answers its mouse calls. A build settles the length, makes
 * the shaped picture, the tint overlay and the composed face together, and places the close box;
 * painting then only copies, tints and draws them. A change of caption, icon, close box or length
 * leads to a build, which is skipped when the length already matches and nothing forces it. The
 * close box is placed relative to the tab, so moving a tab needs no build. Mouse calls go press,
 * drags, release: the press decides whether the close box is armed until the release.
 */
#include "ui/tabbar/CustomTab.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include "ui/controls/polices.h"
#include "ui/tabbar/onglets_logique.h"
#include "ui/tabbar/images_onglets.h"
#include "ui/tabbar/polices_onglets.h"

namespace ui::onglets {

namespace {

const QColor noir(0x00, 0x00, 0x00);
const QColor gris_voile(0x88, 0x88, 0x88);
const QColor blanc(0xFF, 0xFF, 0xFF);

std::unique_ptr<LittleMiscButton> nouvelle_case() {
  return std::make_unique<LittleMiscButton>(onglets::closeBoxData(), onglets::closeBoxMask(),
                                            onglets::closeBoxMaskOver(),
                                            onglets::closeBoxMaskClicked());
}

QFont police_horizontale() { return ui::police("Arial", 13); }
QFont police_verticale() { return ui::police("System", 11); }

}  // namespace

CustomTab::CustomTab(const QString& caption, bool closeBox, entier facing)
    : CustomTab(caption, nullptr, closeBox, facing) {}

// The members are set before the build because it reads them all: the facing chooses the
// direction, the others decide the length. When buildTab handles no such facing, no picture is
// made, so the size stays 0 and paint draws nothing.
CustomTab::CustomTab(const QString& caption, image_onglets icon, bool closeBox, entier facing) {
  captionStr_ = caption;
  if (closeBox) closeBoxButton_ = nouvelle_case();
  iconPic_ = std::move(icon);
  facing_ = facing;
  buildTab(0, false);
}

void CustomTab::caption(const QString& texte) {
  // An ordinary, case-sensitive comparison: a change of letter case is a change of caption and
  // shows.
  if (texte == captionStr_) return;
  captionStr_ = texte;
  buildTab(0, true);
}

void CustomTab::icon(image_onglets image) {
  iconPic_ = std::move(image);
  // Forced: a new icon leaves the natural length as it was (an icon always counts 16 pixels), so
  // an unforced build would skip and keep showing the former icon.
  buildTab(0, true);
}

void CustomTab::closeBox(bool valeur) {
  if (valeur == closeBox()) return;
  if (valeur) {
    closeBoxButton_ = nouvelle_case();
  } else {
    closeBoxButton_.reset();
  }
  buildTab(0, false);
}

CustomTab::entier CustomTab::width() const { return tabPicture_ ? tabPicture_->width() : 0; }

CustomTab::entier CustomTab::height() const { return tabPicture_ ? tabPicture_->height() : 0; }

void CustomTab::width(entier valeur) {
  if (valeur != width()) buildTab(valeur, false);
}

void CustomTab::height(entier valeur) {
  if (valeur != height()) buildTab(valeur, false);
}

// The length the tab would take by itself, from its two end outlines, icon, close box and caption.
// An icon over 16 pixels either way is replaced for good by its reduced copy, so icon() returns
// that copy afterwards and composeFace can draw it at its own size.
CustomTab::entier CustomTab::optimumSize() {
  if (iconPic_ && (iconPic_->width() > 16 || iconPic_->height() > 16)) {
    iconPic_ = onglets::image_adaptee(iconPic_, 16, 16, 1, blanc);
  }
  const entier case_fermeture = closeBoxButton_ ? onglets::closeBoxData()->width() : 0;
  const entier texte = onglets::largeur_texte(captionStr_, "Arial", 13, false, false);
  return onglets::longueur_optimale(onglets::leftTabOutline()->width(), iconPic_ != nullptr,
                                    case_fermeture, onglets::rightTabOutline()->width(), texte);
}

// Both edges count as inside: a tab at 10 with a width of 50 accepts 10 to 60. Neighbours overlap,
// so two tabs can accept the same point; the strip settles it by asking the front one first.
bool CustomTab::hit(entier px, entier py) const {
  if (!visible || !enabled) return false;
  return px >= locX_ && px <= locX_ + width() && py >= locY_ && py <= locY_ + height();
}

// composeFace uses the result without testing it, so a facing that is allowed to build must have a
// pattern here.
image_onglets CustomTab::backPattern() const {
  switch (facing_) {
    case 0:
    case 2:
    case 3: return onglets::tabBackground();
    case 1: return onglets::tabBackgroundS();
    default: return nullptr;
  }
}

void CustomTab::buildTab(entier length, bool force) {
  if (onglets::horizontal(facing_)) {
    buildTabHorizontal(length, force);
  } else if (facing_ == 2 || facing_ == 3) {
    buildTabVertical(length, force);
  }
}

// Settles the length from the natural one and the requested one, and sets skip when the present
// picture already has it. The extent compared is the one along the strip: the width of a lying
// tab, the height of a standing one.
CustomTab::entier CustomTab::build_length(entier length, bool force, bool& skip) {
  const entier L = onglets::longueur_retenue(optimumSize(), length);
  const entier etendue = onglets::horizontal(facing_) ? width() : height();
  skip = tabPicture_ && etendue == L && !force;
  return L;
}

void CustomTab::composeFace(image_masquee& face, entier L, entier T) {
  const entier bord_gauche = onglets::leftTabOutline()->width();
  // The painter ends when this method returns, so the caller can then draw from the face without a
  // painter still open on it.
  QPainter p(&face.pixels());
  backPattern()->dessine(p, QRectF(0, 0, L, T),
                         QRectF(0, 0, backPattern()->width(), backPattern()->height()));
  onglets::image_onglet_gauche(facing_)->dessine(p, QPointF(0, 0));
  const auto droit = onglets::image_onglet_droit(facing_);
  droit->dessine(p, QPointF(L - droit->width(), T - droit->height()));
  if (iconPic_) {
    // Centred across the thickness, then one pixel lower: a 16-pixel icon on a thickness of 24
    // starts at (24 - 16) / 2 + 1 = 5.
    iconPic_->dessine(p, QPointF(bord_gauche, (T - iconPic_->height()) / 2.0 + 1));
    captionX_ = bord_gauche + iconPic_->width() + 3;
  } else {
    captionX_ = bord_gauche + 3;
  }
  const entier case_fermeture = closeBoxButton_ ? onglets::closeBoxData()->width() : 0;
  captionWidth_ = onglets::largeur_legende(L, bord_gauche, iconPic_ != nullptr, case_fermeture,
                                           onglets::rightTabOutline()->width());
  // With no room at all (margins longer than the tab) the caption is left out.
  if (captionWidth_ <= 0 || captionStr_.isEmpty()) return;
  face.couleur = noir;
  p.setPen(face.couleur);
  p.setFont(face.police);
  const QFontMetricsF mesure(face.police, &face.pixels());
  // Widths count in whole pixels, as the natural length measured them: a caption whose truncated
  // width fits is drawn whole, a longer one shortened with an ellipsis.
  const bool tient = static_cast<entier>(mesure.horizontalAdvance(captionStr_)) <= captionWidth_;
  const QString texte =
      tient ? captionStr_ : mesure.elidedText(captionStr_, Qt::ElideRight, captionWidth_);
  // The y given to drawText is the baseline. With an ascent of 12 and a thickness of 24 it is 18,
  // which leaves 6 above the ascent and 6 below the baseline.
  p.drawText(QPointF(captionX_, (mesure.ascent() + T) / 2.0), texte);
}

void CustomTab::buildTabHorizontal(entier length, bool force) {
  bool skip = false;
  const entier L = build_length(length, force, skip);
  if (skip) return;
  tabPicture_.reset();
  const entier T = onglets::tabBackground()->height();
  const int W = static_cast<int>(L);
  const int H = static_cast<int>(T);
  tabPicture_ = std::make_shared<image_masquee>(W, H);
  tabPicture_->police = police_horizontale();
  const auto gauche = facing_ == 0 ? onglets::leftTabMask() : onglets::leftTabMaskS();
  const auto droit = facing_ == 0 ? onglets::rightTabMask() : onglets::rightTabMaskS();
  tabPicture_->recoit_dans_masque(*gauche, {0, 0});
  // The right end is set flush with the far edge whatever the length, so only the space between
  // the two ends varies.
  tabPicture_->recoit_dans_masque(*droit, QPointF(W - droit->width(), 0));
  hitOverlay_ = std::make_shared<image_masquee>(W, H);
  // The mask is filled once per build; afterwards paint changes only the overlay's colour and
  // refills it.
  hitOverlay_->remplit_masque(gris_voile);
  hitOverlay_->couleur = noir;
  hitOverlay_->remplit();
  tabData_ = std::make_shared<image_masquee>(W, H);
  // The font has to be set before composeFace, which measures and draws the caption with the
  // face's own font.
  tabData_->police = police_horizontale();
  composeFace(*tabData_, L, T);
  if (closeBoxButton_) {
    const auto p = onglets::position_case(facing_, L, T, onglets::closeBoxData()->width(),
                                          onglets::closeBoxData()->height(),
                                          onglets::rightTabOutline()->width());
    // Relative to the tab's corner: paint adds locX_ and locY_, and the mouse methods subtract
    // them.
    closeBoxButton_->x = p.x;
    closeBoxButton_->y = p.y;
  }
}

void CustomTab::buildTabVertical(entier length, bool force) {
  bool skip = false;
  const entier L = build_length(length, force, skip);
  if (skip) return;
  tabPicture_.reset();
  const entier T = onglets::tabBackground()->height();
  // A standing tab swaps the two dimensions: the thickness becomes the width and the length the
  // height.
  tabPicture_ = std::make_shared<image_masquee>(static_cast<int>(T), static_cast<int>(L));
  tabPicture_->police = police_verticale();
  // The end on top must match the turn given to the face below: facing 2 turns it clockwise, which
  // brings its left end to the top, and facing 3 turns it the other way, which brings its right
  // end there.
  if (facing_ == 2) {
    tabPicture_->recoit_dans_masque(*onglets::leftTabMaskE(), {0, 0});
    const auto bas = onglets::rightTabMaskE();
    tabPicture_->recoit_dans_masque(*bas, QPointF(0, L - bas->height()));
  } else {
    tabPicture_->recoit_dans_masque(*onglets::rightTabMaskW(), {0, 0});
    const auto bas = onglets::leftTabMaskW();
    tabPicture_->recoit_dans_masque(*bas, QPointF(0, L - bas->height()));
  }
  hitOverlay_ = std::make_shared<image_masquee>(tabPicture_->width(), tabPicture_->height());
  hitOverlay_->remplit_masque(gris_voile);
  hitOverlay_->couleur = noir;
  hitOverlay_->remplit();
  // The face is composed lying, as in a horizontal strip, then drawn turned a quarter turn.
  image_masquee couchee(static_cast<int>(L), static_cast<int>(T));
  couchee.police = police_verticale();
  composeFace(couchee, L, T);
  if (closeBoxButton_) {
    const auto p = onglets::position_case(facing_, L, T, onglets::closeBoxData()->width(),
                                          onglets::closeBoxData()->height(),
                                          onglets::rightTabOutline()->width());
    closeBoxButton_->x = p.x;
    closeBoxButton_->y = p.y;
  }
  tabData_ = std::make_shared<image_masquee>(tabPicture_->width(), tabPicture_->height());
  const auto c = onglets::centre_face(facing_, T, L);
  QPainter p(&tabData_->pixels());
  p.translate(c.x, c.y);
  p.rotate(facing_ == 2 ? 90.0 : -90.0);
  // The origin now lies at the centre of the face, so starting half a length and half a thickness
  // before it makes the face turn about its own middle.
  couchee.dessine(p, QPointF(-L / 2.0, -T / 2.0));
}

void CustomTab::paint(QPainter& g, bool front) {
  if (!visible || !tabPicture_) return;
  // Starting again from the clean face removes the tint of the previous paint; without this copy
  // the tints would pile up.
  tabPicture_->recoit(*tabData_, {0, 0});
  // A tab behind the front one is tinted with the overlay as it stands, black, while pressed, and
  // with grey otherwise. The front tab gets neither tint.
  if (mouseHit_ && !front) {
    tabPicture_->recoit(*hitOverlay_, {0, 0});
  } else if (!front) {
    hitOverlay_->couleur = gris_voile;
    hitOverlay_->remplit();
    tabPicture_->recoit(*hitOverlay_, {0, 0});
  }
  if (enabled) {
    // The pressed branch above uses the overlay in the colour it finds, so an enabled tab leaves
    // it black for the next paint.
    if (hitOverlay_->couleur != noir) {
      hitOverlay_->couleur = noir;
      hitOverlay_->remplit();
    }
  } else {
    hitOverlay_->couleur = blanc;
    hitOverlay_->remplit();
    tabPicture_->recoit(*hitOverlay_, {0, 0});
  }
  tabPicture_->dessine(g, QPointF(locX_, locY_));
  if (closeBoxButton_) closeBoxButton_->paint(g, locX_, locY_);
  // Only the front tab covers part of the separator, in the piece made for its facing. The size of
  // the device painted on goes into the placement, and when no rectangle comes back nothing is
  // drawn.
  if (!front) return;
  image_onglets piece;
  switch (facing_) {
    case 0: piece = onglets::tabTopMostSeparator(); break;
    case 1: piece = onglets::tabTopMostSeparatorS(); break;
    case 2: piece = onglets::tabTopMostSeparatorE(); break;
    case 3: piece = onglets::tabTopMostSeparatorW(); break;
    default: return;
  }
  const auto r =
      onglets::piece_separateur(facing_, locX_, locY_, width(), height(), g.device()->width(),
                                g.device()->height(), piece->width(), piece->height());
  if (r) {
    piece->dessine(g, QRectF(r->x, r->y, r->largeur, r->hauteur),
                   QRectF(0, 0, piece->width(), piece->height()));
  }
}

bool CustomTab::isClosing() const { return closing_; }

bool CustomTab::mouseDown(entier px, entier py) {
  // A tab that is not shown does not offer its close box: a press there would close a tab the
  // user cannot see.
  if (closeBoxButton_ && visible) {
    closing_ = closeBoxButton_->mouseDown(px - locX_, py - locY_);
  } else {
    closing_ = false;
  }
  // hit() refuses a disabled tab, but its close box can still take the press while the tab is
  // visible.
  return hit(px, py) || closing_;
}

bool CustomTab::mouseDrag(entier px, entier py) {
  if (!visible || !enabled) return false;
  // While the close box is armed the drag concerns it alone, and the tab's pressed look stays as
  // it was.
  if (closeBoxButton_ && closing_) {
    if (closeBoxButton_->mouseMove(px - locX_, py - locY_)) {
      closeBoxButton_->mouseDrag(px - locX_, py - locY_);
      return true;
    }
    return false;
  }
  const bool avant = mouseHit_;
  // The pressed look follows the pointer on and off the tab. A press does not set it; the first
  // drag over the tab does. The strip is told to repaint only when it changes.
  mouseHit_ = hit(px, py);
  return avant != mouseHit_;
}

bool CustomTab::mouseMove(entier px, entier py) {
  if (!visible || !enabled || !closeBoxButton_) return false;
  return closeBoxButton_->mouseMove(px - locX_, py - locY_);
}

bool CustomTab::mouseUp(entier px, entier py) {
  mouseOver_ = false;
  mouseHit_ = false;
  if (closeBoxButton_ && closing_) {
    closing_ = false;
    // The button receives (-1, -1) and not the release point, so px and py have no part in this
    // answer.
    return closeBoxButton_->mouseUp(-1, -1);
  }
  return hit(px, py);
}

}  // namespace ui::onglets
