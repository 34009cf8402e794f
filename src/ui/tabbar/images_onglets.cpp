/*
 * Opens the strip's pictures by file name through the presentation port and keeps them in a table,
 * so that repeated requests share one object. Two further tables hold the outlines of a tab's
 * ends, which compose builds by loading an outline and its mask and drawing both into a kept
 * picture. Fitting a picture into a box works apart from these tables and returns a fresh picture
 * at each call. The tables are plain shared state without a lock.
 */
#include "ui/tabbar/images_onglets.h"

#include <QPainter>

#include <array>
#include <map>

#include "ui/presentation.h"
#include "ui/tabbar/onglets_logique.h"

namespace ui::onglets {

namespace {

std::map<QString, image_onglets>& emplacements() {
  // A function-local static is built on first use, so a loader may run during static
  // initialisation without depending on the order of source files.
  static std::map<QString, image_onglets> table;
  return table;
}

// Slot 0 serves facings 0, 2 and 3, slot 1 facing 1; slot 2 is never filled.
using cases_bords = std::array<image_onglets, 3>;
cases_bords& images_gauches() {
  static cases_bords cases;
  return cases;
}
cases_bords& images_droites() {
  static cases_bords cases;
  return cases;
}

QImage ouvre(const QString& nom) { return ui::port_presentation().get().image_onglets(nom); }

// The loaders come in as function pointers so that just the pair for the requested facing is
// opened. The kept picture takes its size from the outline the first time and is redrawn in place
// later, so callers holding it from an earlier call see the redraw too.
image_onglets compose(cases_bords& cases, std::int64_t facing, image_onglets (*bord)(),
                      image_onglets (*masque)(), image_onglets (*bord_s)(),
                      image_onglets (*masque_s)()) {
  std::size_t rang = 0;
  image_onglets contour, masque_contour;
  switch (facing) {
    case 0:
    case 2:
    case 3:
      contour = bord();
      masque_contour = masque();
      break;
    case 1:
      rang = 1;
      contour = bord_s();
      masque_contour = masque_s();
      break;
    default: return nullptr;
  }
  if (!cases[rang])
    cases[rang] = std::make_shared<image_masquee>(contour->width(), contour->height());
  // Grey levels go into the mask and colours into the pixels; neither call touches the other
  // image, so their order is free.
  cases[rang]->recoit_dans_masque(*masque_contour, {0, 0});
  cases[rang]->recoit(*contour, {0, 0});
  return cases[rang];
}

}  // namespace

image_onglets charge(const QString& nom) {
  // The lookup inserts an empty slot for a new name. An empty slot means "not opened", which is
  // why a failed opening is tried again. The reference stays valid if other names are inserted
  // meanwhile, because std::map does not move its nodes.
  auto& slot = emplacements()[nom];
  if (slot) return slot;
  const QImage pixels = ouvre(nom);
  if (!pixels.isNull()) slot = std::make_shared<image_masquee>(pixels);
  return slot;
}

// In these loaders the file name is also the key of the table, so two loaders given the same name
// would share one picture object.
image_onglets closeBoxData() { return charge("closeBoxData.png"); }
image_onglets closeBoxMask() { return charge("closeBoxMask.png"); }
image_onglets closeBoxMaskOver() { return charge("closeBoxMaskOver.png"); }
image_onglets closeBoxMaskClicked() { return charge("closeBoxMaskClicked.png"); }
image_onglets moreTabsData() { return charge("moreTabsData.png"); }
image_onglets moreTabsMask() { return charge("moreTabsMask.png"); }
image_onglets moreTabsMaskOver() { return charge("moreTabsMaskOver.png"); }
image_onglets moreTabsMaskClicked() { return charge("moreTabsMaskClicked.png"); }
image_onglets leftTabMask() { return charge("leftTabMask.png"); }
image_onglets leftTabMaskS() { return charge("leftTabMaskS.png"); }
image_onglets leftTabMaskE() { return charge("leftTabMaskE.png"); }
image_onglets leftTabMaskW() { return charge("leftTabMaskW.png"); }
image_onglets rightTabMask() { return charge("rightTabMask.png"); }
image_onglets rightTabMaskS() { return charge("rightTabMaskS.png"); }
image_onglets rightTabMaskE() { return charge("rightTabMaskE.png"); }
image_onglets rightTabMaskW() { return charge("rightTabMaskW.png"); }
image_onglets leftTabOutline() { return charge("leftTabOutline.png"); }
image_onglets leftTabOutlineMask() { return charge("leftTabOutlineMask.png"); }
image_onglets leftTabOutlineS() { return charge("leftTabOutlineS.png"); }
image_onglets leftTabOutlineMaskS() { return charge("leftTabOutlineMaskS.png"); }
image_onglets rightTabOutline() { return charge("rightTabOutline.png"); }
image_onglets rightTabOutlineMask() { return charge("rightTabOutlineMask.png"); }
image_onglets rightTabOutlineS() { return charge("rightTabOutlineS.png"); }
image_onglets rightTabOutlineMaskS() { return charge("rightTabOutlineMaskS.png"); }
image_onglets tabBackground() { return charge("tabBackground.png"); }
image_onglets tabBackgroundS() { return charge("tabBackgroundS.png"); }
image_onglets tabSeparator() { return charge("tabSeparator.png"); }
image_onglets tabSeparatorS() { return charge("tabSeparatorS.png"); }
image_onglets tabSeparatorE() { return charge("tabSeparatorE.png"); }
image_onglets tabSeparatorW() { return charge("tabSeparatorW.png"); }
image_onglets tabTopMostSeparator() { return charge("tabTopMostSeparator.png"); }
image_onglets tabTopMostSeparatorS() { return charge("tabTopMostSeparatorS.png"); }
image_onglets tabTopMostSeparatorE() { return charge("tabTopMostSeparatorE.png"); }
image_onglets tabTopMostSeparatorW() { return charge("tabTopMostSeparatorW.png"); }

image_onglets image_onglet_gauche(std::int64_t facing) {
  return compose(images_gauches(), facing, leftTabOutline, leftTabOutlineMask, leftTabOutlineS,
                 leftTabOutlineMaskS);
}

image_onglets image_onglet_droit(std::int64_t facing) {
  return compose(images_droites(), facing, rightTabOutline, rightTabOutlineMask, rightTabOutlineS,
                 rightTabOutlineMaskS);
}

// The source is drawn through its own mask and transparency mode, then the result gets a mode of
// its own. For example, a 50 × 20 source in a 16 × 16 box is drawn 15 × 6 at (0, 5).
image_onglets image_adaptee(const image_onglets& source, std::int64_t largeur, std::int64_t hauteur,
                            int mode, QColor couleur) {
  if (!source) return nullptr;
  auto resultat =
      std::make_shared<image_masquee>(static_cast<int>(largeur), static_cast<int>(hauteur));
  const auto a = onglets::adapte(source->width(), source->height(), largeur, hauteur);
  {
    // The inner block ends the painter before the picture is handed out, so no painter is still
    // active on its pixels.
    QPainter p(&resultat->pixels());
    if (!a.reduite) {
      source->dessine(p, QPointF(a.x, a.y));
    } else {
      // Only a scaled source gets the colour. Around an unscaled one the new picture's white
      // remains, and in mode 1 that white becomes the transparent margin.
      if (mode == 0) p.fillRect(resultat->pixels().rect(), couleur);
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      source->dessine(p, QRectF(a.x, a.y, a.largeur, a.hauteur),
                      QRectF(0, 0, source->width(), source->height()));
    }
  }
  resultat->transparence = mode;
  return resultat;
}

// Callers that still hold a picture keep it alive through their shared pointer, but the next load
// creates a different object, so old and new are no longer the same picture.
void oublie_tout() {
  emplacements().clear();
  images_gauches() = {};
  images_droites() = {};
}

}  // namespace ui::onglets
