/*
 * Draws the tab strip's pictures in memory and hands them out by name. dessine() finds the base
 * drawing in bases(), checks in suffixes() that the wanted variant exists, and lets variante()
 * flip or turn it. Slanted ends and button signs are first painted as alpha coverage, then split
 * into an opaque colour picture and a grey mask. The two round buttons are drawn once and kept;
 * the other pictures are drawn anew at each call.
 */
#include "ui/tabbar/dessins_onglets.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <functional>
#include <map>

namespace ui::onglets {

namespace {

// Shared by the outlines, the top row of the tab face and the separator's line, so that they meet
// in one colour.
const QColor bord(0x8C, 0x8C, 0x8C);
const QColor haut_face(0xFD, 0xFD, 0xFD);
const QColor bas_face(0xE6, 0xE6, 0xE6);  // also the band under the tabs, so the front tab opens
const QColor trait(0x3C, 0x3C, 0x3C);
const QColor rouge(0xD6, 0x45, 0x41);
const QColor bleu(0x4A, 0x7F, 0xC1);

QImage transparente(int largeur, int hauteur) {
  QImage image(largeur, hauteur, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

QImage opaque(int largeur, int hauteur, QColor fond) {
  QImage image(largeur, hauteur, QImage::Format_RGB32);
  image.fill(fond);
  return image;
}

// A mask from a coverage picture: full coverage black (opaque), none white, and `force` scaling
// the coverage in between.
QImage masque_depuis(const QImage& couverture, double force = 1.0) {
  QImage masque = opaque(couverture.width(), couverture.height(), Qt::white);
  for (int y = 0; y < couverture.height(); ++y) {
    for (int x = 0; x < couverture.width(); ++x) {
      // With force 0.45, alpha 255 gives a = 115 and so grey 140; the added 0.5 rounds to nearest.
      // A force outside 0 to 1 would push the grey out of its 0 to 255 range.
      const int a = static_cast<int>(qAlpha(couverture.pixel(x, y)) * force + 0.5);
      masque.setPixel(x, y, qRgb(255 - a, 255 - a, 255 - a));
    }
  }
  return masque;
}

// The darker of two masks at each pixel: what either of them shows.
QImage union_masques(const QImage& a, const QImage& b) {
  QImage resultat = a.copy();
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      // b is read at a's coordinates, so both masks need the same size. Grey 140 from a faint disc
      // and 0 from the sign give 0.
      const int g = std::min(qGray(a.pixel(x, y)), qGray(b.pixel(x, y)));
      resultat.setPixel(x, y, qRgb(g, g, g));
    }
  }
  return resultat;
}

// Pixels where the stroke lies take its colour, the others the colour under it.
QImage couleurs_depuis(const QImage& dessous, const QImage& trace, QColor couleur_trace) {
  QImage resultat = dessous.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < trace.height(); ++y) {
    for (int x = 0; x < trace.width(); ++x) {
      // Even a barely covered pixel takes the full colour: the softness of the edge belongs to the
      // mask alone, and blending here too would let the colour underneath show along the stroke.
      if (qAlpha(trace.pixel(x, y)) > 0) resultat.setPixel(x, y, couleur_trace.rgb());
    }
  }
  return resultat;
}

// The slanted left end of a tab lying above its pages: from its bottom-left corner up to the
// top edge, with a rounded shoulder.
QPainterPath contour_gauche(double decalage) {
  QPainterPath chemin;
  // The start stays on the bottom edge whatever decalage is. With 0.5 the top runs at y = 0.5, so
  // a one-wide pen fills exactly pixel row 0; with 0 the contour lies on the picture's edge, as a
  // fill needs.
  chemin.moveTo(decalage, epaisseur_onglet);
  chemin.lineTo(6.6 + decalage, 2.2 + decalage);
  chemin.quadTo(7.6 + decalage, decalage, 9.4, decalage);
  chemin.lineTo(largeur_bord, decalage);
  return chemin;
}

QImage masque_gauche() {
  QImage forme = transparente(largeur_bord, epaisseur_onglet);
  QPainter p(&forme);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath chemin = contour_gauche(0);
  // The contour is open; passing through the bottom-right corner closes it into the tab's body and
  // leaves out the area left of the slant.
  chemin.lineTo(largeur_bord, epaisseur_onglet);
  chemin.closeSubpath();
  p.fillPath(chemin, Qt::black);
  p.end();
  return masque_depuis(forme);
}

QImage trace_gauche() {
  QImage trace = transparente(largeur_bord, epaisseur_onglet);
  QPainter p(&trace);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(bord, 1.0));
  // Stroked unclosed, so no line appears along the bottom or down the right side.
  p.drawPath(contour_gauche(0.5));
  return trace;
}

QImage fond() {
  QImage image = opaque(4, epaisseur_onglet, bas_face);
  QPainter p(&image);
  // Starts under the border row and ends in bas_face, the colour of the separator's band. The four
  // columns are identical, so the picture can be repeated or stretched sideways without a seam.
  QLinearGradient degrade(0, 1, 0, epaisseur_onglet);
  degrade.setColorAt(0, haut_face);
  degrade.setColorAt(1, bas_face);
  p.fillRect(0, 1, 4, epaisseur_onglet - 1, degrade);
  p.fillRect(0, 0, 4, 1, bord);
  return image;
}

QImage separateur() {
  QImage image = opaque(4, epaisseur_separateur, bas_face);
  QPainter p(&image);
  p.fillRect(0, 0, 4, 1, bord);
  return image;
}

// Same size and colour as separateur() but without the border row, so laid over it this piece
// leaves a gap in the line.
QImage piece_separateur() { return opaque(4, epaisseur_separateur, bas_face); }

// A round button: a coloured disc under a dark sign. The colour picture carries the sign's colour
// where the sign lies and the disc's elsewhere; the masks show the sign alone (normal), the sign
// over a faint disc (pointer over it) and the sign over the full disc (pressed).
struct bouton {
  QImage donnees, normal, survol, presse;
};

bouton dessine_bouton(int cote, QColor disque, const std::function<void(QPainter&)>& signe) {
  QImage couverture_disque = transparente(cote, cote);
  {
    // The block ends the painter before the coverage is read below; the sign's block does the
    // same.
    QPainter p(&couverture_disque);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(0.5, 0.5, cote - 1, cote - 1));
  }
  QImage couverture_signe = transparente(cote, cote);
  {
    QPainter p(&couverture_signe);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    signe(p);
  }
  bouton b;
  b.donnees = couleurs_depuis(opaque(cote, cote, disque), couverture_signe, trait);
  b.normal = masque_depuis(couverture_signe);
  // The sign is joined in at full strength, so it stays black while the disc around it is grey
  // 140.
  b.survol = union_masques(b.normal, masque_depuis(couverture_disque, 0.45));
  b.presse = union_masques(b.normal, masque_depuis(couverture_disque));
  return b;
}

const bouton& case_fermeture() {
  // Drawn at the first call, then shared by reference. The cross is centred on (6, 6) in fixed
  // coordinates, which do not follow cote_case if that changes.
  static const bouton b = dessine_bouton(cote_case, rouge, [](QPainter& p) {
    p.drawLine(QPointF(3.5, 3.5), QPointF(8.5, 8.5));
    p.drawLine(QPointF(8.5, 3.5), QPointF(3.5, 8.5));
  });
  return b;
}

const bouton& bouton_plus() {
  static const bouton b = dessine_bouton(cote_bouton_plus, bleu, [](QPainter& p) {
    // "»": more tabs than the strip shows.
    p.drawPolyline(QPolygonF({QPointF(4.5, 4.5), QPointF(7.0, 7.5), QPointF(4.5, 10.5)}));
    p.drawPolyline(QPolygonF({QPointF(8.0, 4.5), QPointF(10.5, 7.5), QPointF(8.0, 10.5)}));
  });
  return b;
}

// The variant of a facing-0 picture for a suffix.
QImage variante(const QImage& base, const QString& suffixe) {
  if (suffixe == "S") return base.mirrored(false, true);
  // Positive angles turn clockwise, since y points down: the top edge ends up on the right for E
  // and on the left for W, and width and height change places.
  if (suffixe == "E") return base.transformed(QTransform().rotate(90));
  if (suffixe == "W") return base.transformed(QTransform().rotate(-90));
  return base;
}

using dessinateur = std::function<QImage()>;

// Keyed without suffix or extension. The right-hand pictures are the left-hand ones mirrored, so a
// change to contour_gauche() reaches both ends, masks and outlines alike.
const std::map<QString, dessinateur>& bases() {
  static const std::map<QString, dessinateur> table = {
      {"closeBoxData", [] { return case_fermeture().donnees; }},
      {"closeBoxMask", [] { return case_fermeture().normal; }},
      {"closeBoxMaskOver", [] { return case_fermeture().survol; }},
      {"closeBoxMaskClicked", [] { return case_fermeture().presse; }},
      {"moreTabsData", [] { return bouton_plus().donnees; }},
      {"moreTabsMask", [] { return bouton_plus().normal; }},
      {"moreTabsMaskOver", [] { return bouton_plus().survol; }},
      {"moreTabsMaskClicked", [] { return bouton_plus().presse; }},
      {"leftTabMask", masque_gauche},
      {"rightTabMask", [] { return masque_gauche().mirrored(true, false); }},
      {"leftTabOutline",
       [] {
         return couleurs_depuis(opaque(largeur_bord, epaisseur_onglet, Qt::white), trace_gauche(),
                                bord);
       }},
      {"leftTabOutlineMask", [] { return masque_depuis(trace_gauche()); }},
      {"rightTabOutline",
       [] {
         return couleurs_depuis(opaque(largeur_bord, epaisseur_onglet, Qt::white), trace_gauche(),
                                bord)
             .mirrored(true, false);
       }},
      {"rightTabOutlineMask", [] { return masque_depuis(trace_gauche()).mirrored(true, false); }},
      {"tabBackground", fond},
      {"tabSeparator", separateur},
      {"tabTopMostSeparator", piece_separateur},
  };
  return table;
}

// Which suffixes each base picture exists in.
const std::map<QString, QStringList>& suffixes() {
  // The button pictures have no entry here, so dessine() gives them under their bare names only.
  static const std::map<QString, QStringList> table = {
      {"leftTabMask", {"", "S", "E", "W"}},
      {"rightTabMask", {"", "S", "E", "W"}},
      {"leftTabOutline", {"", "S"}},
      {"leftTabOutlineMask", {"", "S"}},
      {"rightTabOutline", {"", "S"}},
      {"rightTabOutlineMask", {"", "S"}},
      {"tabBackground", {"", "S"}},
      {"tabSeparator", {"", "S", "E", "W"}},
      {"tabTopMostSeparator", {"", "S", "E", "W"}},
  };
  return table;
}

}  // namespace

QImage dessine(const QString& nom) {
  if (!nom.endsWith(".png")) return {};
  const QString racine = nom.chopped(4);
  const auto& table = bases();
  if (const auto trouve = table.find(racine); trouve != table.end()) {
    const auto variantes = suffixes().find(racine);
    if (variantes != suffixes().end() && !variantes->second.contains("")) return {};
    return trouve->second();
  }
  const QString base = racine.chopped(1);
  const QString suffixe = racine.right(1);
  // "leftTabMaskE.png" splits into "leftTabMask" and "E" and comes out turned;
  // "leftTabOutlineE.png" gives a null image, since that outline has no E variant.
  const auto trouve = table.find(base);
  const auto variantes = suffixes().find(base);
  if (trouve == table.end() || variantes == suffixes().end() ||
      !variantes->second.contains(suffixe)) {
    return {};
  }
  return variante(trouve->second(), suffixe);
}

const QStringList& noms() {
  // Kept by hand in step with bases() and suffixes(): the button pictures and each listed variant
  // of the others. dessine() does not consult it, so a name left out here can still be drawn.
  static const QStringList liste = {
      "closeBoxData.png",         "closeBoxMask.png",         "closeBoxMaskOver.png",
      "closeBoxMaskClicked.png",  "moreTabsData.png",         "moreTabsMask.png",
      "moreTabsMaskOver.png",     "moreTabsMaskClicked.png",  "leftTabMask.png",
      "leftTabMaskS.png",         "leftTabMaskE.png",         "leftTabMaskW.png",
      "rightTabMask.png",         "rightTabMaskS.png",        "rightTabMaskE.png",
      "rightTabMaskW.png",        "leftTabOutline.png",       "leftTabOutlineMask.png",
      "leftTabOutlineS.png",      "leftTabOutlineMaskS.png",  "rightTabOutline.png",
      "rightTabOutlineMask.png",  "rightTabOutlineS.png",     "rightTabOutlineMaskS.png",
      "tabBackground.png",        "tabBackgroundS.png",       "tabSeparator.png",
      "tabSeparatorS.png",        "tabSeparatorE.png",        "tabSeparatorW.png",
      "tabTopMostSeparator.png",  "tabTopMostSeparatorS.png", "tabTopMostSeparatorE.png",
      "tabTopMostSeparatorW.png",
  };
  return liste;
}

}  // namespace ui::onglets
