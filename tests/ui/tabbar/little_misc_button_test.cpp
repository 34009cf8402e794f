/*
 * A button with one colour picture and a mask per state is driven through pointer events, then
 * painted. Two flags are followed throughout: toggle for hover and clicked for the press. They
 * change separately, so a button can be pressed without being hovered, and the return values are
 * checked apart from the flags.
 */
#include "ui/tabbar/LittleMiscButton.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "ui/tabbar/images_onglets.h"

namespace {

using namespace ui::onglets;

namespace io = ui::onglets;

LittleMiscButton case_fermeture(int x = 10, int y = 5) {
  LittleMiscButton b(io::closeBoxData(), io::closeBoxMask(), io::closeBoxMaskOver(),
                     io::closeBoxMaskClicked());
  b.x = x;
  b.y = y;
  return b;
}

TEST(LittleMiscButton, HitIncludesAllFourBorders) {
  const LittleMiscButton b = case_fermeture();
  ASSERT_EQ(b.width(), 12);
  ASSERT_EQ(b.height(), 12);
  EXPECT_TRUE(b.hit(10, 5));
  // The far corner is 10 + 12 and 5 + 12, both included, so a 12-pixel box answers on 13 columns
  // and 13 rows.
  EXPECT_TRUE(b.hit(22, 17));
  EXPECT_FALSE(b.hit(23, 17));
  EXPECT_FALSE(b.hit(22, 18));
  EXPECT_FALSE(b.hit(9, 5));
}

TEST(LittleMiscButton, HoverChangesAreReportedOnce) {
  LittleMiscButton b = case_fermeture();
  EXPECT_TRUE(b.mouseMove(15, 10));
  EXPECT_FALSE(b.mouseMove(15, 10));
  EXPECT_TRUE(b.toggle());
  EXPECT_TRUE(b.mouseUp(-1, -1));  // the owner's reset: hovered to normal
  EXPECT_FALSE(b.toggle());
}

TEST(LittleMiscButton, PressedLookFollowsThePointerWhileHeld) {
  LittleMiscButton b = case_fermeture();
  EXPECT_TRUE(b.mouseDown(15, 10));  // no move before it: pressed but not hovered
  EXPECT_TRUE(b.clicked());
  EXPECT_FALSE(b.toggle());
  // The answer tells whether the pointer is on the button, not whether something changed: the
  // press look is dropped here although false comes back.
  EXPECT_FALSE(b.mouseDrag(40, 40));
  EXPECT_FALSE(b.clicked());
  EXPECT_TRUE(b.mouseDrag(15, 10));
  EXPECT_TRUE(b.clicked());
  EXPECT_TRUE(b.mouseUp(15, 10));  // hover was still off: it changes now
  EXPECT_FALSE(b.clicked());
  EXPECT_TRUE(b.toggle());
}

TEST(LittleMiscButton, MovingOffEndsAPressForGood) {
  LittleMiscButton b = case_fermeture();
  b.mouseMove(15, 10);
  b.mouseDown(15, 10);
  // Unlike a drag, a plain move off the button forgets the press, so coming back restores the
  // hover alone.
  EXPECT_TRUE(b.mouseMove(40, 40));
  EXPECT_TRUE(b.mouseMove(15, 10));
  EXPECT_TRUE(b.toggle());
  EXPECT_FALSE(b.clicked());
  EXPECT_FALSE(b.mouseDown(40, 40));
}

TEST(LittleMiscButton, HiddenButtonKeepsItsStateAndDrawsNothing) {
  LittleMiscButton b = case_fermeture();
  b.mouseMove(15, 10);
  b.mouseDown(15, 10);
  b.visible = false;
  EXPECT_FALSE(b.hit(15, 10));
  EXPECT_FALSE(b.mouseMove(40, 40));
  EXPECT_FALSE(b.mouseDown(40, 40));
  EXPECT_FALSE(b.mouseDrag(40, 40));
  EXPECT_TRUE(b.toggle());
  EXPECT_TRUE(b.clicked());
  // A release still clears the press of a hidden button, though it answers false; otherwise the
  // button would look pressed when shown again.
  EXPECT_FALSE(b.mouseUp(15, 10));
  EXPECT_FALSE(b.clicked());
  QImage toile(40, 40, QImage::Format_RGB32);
  toile.fill(Qt::white);
  const QImage avant = toile.copy();
  QPainter p(&toile);
  b.paint(p, 0, 0);
  p.end();
  EXPECT_EQ(toile, avant);
}

TEST(LittleMiscButton, PaintDrawsAtTheOffsetWithTheStatesMaskAndRestoresThePen) {
  LittleMiscButton b = case_fermeture(0, 0);
  QImage toile(40, 40, QImage::Format_RGB32);
  toile.fill(Qt::white);
  QPainter p(&toile);
  p.setPen(QColor(1, 2, 3));
  b.paint(p, 20, 10);
  // The pen is read before end(), while the painter is still active.
  EXPECT_EQ(p.pen().color(), QColor(1, 2, 3));
  p.end();
  // The disc lies at (20, 10), 12 × 12; nothing is drawn at the origin.
  EXPECT_EQ(toile.pixelColor(0, 0), QColor(Qt::white));
  EXPECT_NE(toile.pixelColor(26, 11), QColor(Qt::white));
  EXPECT_EQ(b.pic().masque(), io::closeBoxMask()->pixels());

  // Pressed without a hover first: the clicked mask must be chosen even though toggle is off. The
  // new canvas is left unfilled because only the mask is compared.
  b.mouseDown(5, 5);
  QImage autre(40, 40, QImage::Format_RGB32);
  QPainter q(&autre);
  b.paint(q, 0, 0);
  q.end();
  EXPECT_EQ(b.pic().masque(), io::closeBoxMaskClicked()->pixels());
}

}  // namespace
