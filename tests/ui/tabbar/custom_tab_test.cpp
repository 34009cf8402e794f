/*
 * Expected lengths are computed from the same pictures and font measure that the tab lays itself
 * out with, so redrawn artwork moves both sides together. The first tests build tabs, change their
 * length, caption, icon or close box, and tell a rebuild from a skipped one by the picture's
 * address or its pixels. The fixture then replays press, drag and release on a tab moved to x =
 * 100. The last tests paint tabs into a QImage and read single pixels back to check tints and
 * separators.
 */
#include "ui/tabbar/CustomTab.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "ui/tabbar/images_onglets.h"
#include "ui/tabbar/polices_onglets.h"

namespace {

using namespace ui::onglets;

namespace io = ui::onglets;
using entier = CustomTab::entier;

entier bord_gauche() { return io::leftTabOutline()->width(); }
entier bord_droit() { return io::rightTabOutline()->width(); }
entier cote_case() { return io::closeBoxData()->width(); }
entier epaisseur() { return io::tabBackground()->height(); }
// The font here has to be the one the tab writes its caption with; otherwise each length that
// includes a caption would be off.
entier texte(const QString& s) { return ui::onglets::largeur_texte(s, "Arial", 13, false, false); }

image_onglets unie(int largeur, int hauteur, QColor couleur) {
  auto image = std::make_shared<image_masquee>(largeur, hauteur);
  image->pixels().fill(couleur);
  return image;
}

const QString long_titre = "Transcription d'un fichier de données";

TEST(CustomTab, NaturalLengthAddsMarginsIconCloseBoxAndCaption) {
  const CustomTab nu("", false, 0);
  EXPECT_EQ(nu.width(), bord_gauche() + 7 + bord_droit());
  EXPECT_EQ(nu.height(), epaisseur());
  // The icon is 12 pixels wide but counts for 16, so the length does not depend on the size of a
  // small icon. The 7 is there with or without an icon.
  const CustomTab complet(long_titre, unie(12, 12, Qt::red), true, 0);
  EXPECT_EQ(complet.width(),
            bord_gauche() + 16 + 7 + cote_case() + bord_droit() + texte(long_titre));
  // A vertical tab is as wide as a horizontal one is high, and as long as it is wide.
  const CustomTab vertical(long_titre, true, 2);
  EXPECT_EQ(vertical.width(), epaisseur());
  EXPECT_EQ(vertical.height(), bord_gauche() + 7 + cote_case() + bord_droit() + texte(long_titre));
}

TEST(CustomTab, RequestedLengthsAreClampedAndEqualOnesSkipTheBuild) {
  CustomTab t(long_titre, true, 0);
  const entier optimum = t.width();
  ASSERT_GT(optimum, 150);
  // A request above the natural length gives the natural length, one between 80 and it is taken as
  // is, and one from 0 to 80 such as 50 is raised to 80. The assertion above keeps 100 and 80
  // clearly below the optimum, so these cases stay distinct.
  t.width(500);
  EXPECT_EQ(t.width(), optimum);
  t.width(100);
  EXPECT_EQ(t.width(), 100);
  const image_masquee* construite = t.tabPicture();
  t.width(100);
  EXPECT_EQ(t.tabPicture(), construite);
  t.width(50);
  EXPECT_EQ(t.width(), 80);
  t.width(-5);  // differs from 80: built again, at the optimum
  EXPECT_EQ(t.width(), optimum);

  CustomTab court("A", false, 0);
  ASSERT_LT(court.width(), 80);
  // When the natural length is itself under 80, the ceiling is 80: the tab may grow past its
  // caption, but 100 is still cut.
  court.width(100);
  EXPECT_EQ(court.width(), 80);
}

TEST(CustomTab, CaptionChangeRebuildsAtTheSameLengthAndTheSameCaptionDoesNothing) {
  CustomTab t("Options", true, 0);
  const image_masquee* avant = t.tabPicture();
  t.caption("Options");
  EXPECT_EQ(t.tabPicture(), avant);
  t.width(80);
  const QImage court = t.tabData()->pixels();
  t.caption("Police");
  EXPECT_NE(t.tabData()->pixels(), court);
  EXPECT_EQ(t.caption(), "Police");
  EXPECT_EQ(t.width(), bord_gauche() + 7 + cote_case() + bord_droit() + texte("Police"));
}

TEST(CustomTab, LargeIconsAreFittedIntoSixteenPixels) {
  CustomTab grand("Page", unie(32, 20, Qt::blue), false, 0);
  ASSERT_TRUE(grand.icon());
  EXPECT_EQ(grand.icon()->width(), 16);
  EXPECT_EQ(grand.icon()->height(), 16);
  // A 12 × 12 icon already fits, so the tab keeps the very object it was given, where the 32 × 20
  // one was replaced by a 16 × 16 picture.
  const auto petite = unie(12, 12, Qt::blue);
  CustomTab petit("Page", petite, false, 0);
  EXPECT_EQ(petit.icon().get(), petite.get());
  // The caption starts 3 pixels after the icon, while the budget still counts 16 for it.
  EXPECT_DOUBLE_EQ(petit.captionX(), bord_gauche() + 15);
  EXPECT_EQ(petit.captionWidth(), texte("Page"));
}

TEST(CustomTab, NewIconIsDrawnEvenWhenTheLengthStays) {
  CustomTab t("Page", unie(12, 12, Qt::blue), false, 0);
  // The icon starts at the left margin, so 6 pixels further is the middle of its 12. The blue
  // check below proves the point lies on the icon before the green one is tried.
  const int x = static_cast<int>(bord_gauche()) + 6;
  const int y = static_cast<int>(epaisseur()) / 2;
  ASSERT_EQ(t.tabData()->pixels().pixelColor(x, y), QColor(Qt::blue));
  const entier longueur = t.width();
  t.icon(unie(12, 12, Qt::green));
  EXPECT_EQ(t.width(), longueur);
  EXPECT_EQ(t.tabData()->pixels().pixelColor(x, y), QColor(Qt::green));
}

TEST(CustomTab, CloseBoxPlaceByFacing) {
  const entier T = epaisseur();
  const entier c = cote_case();
  // Along the tab the box ends where the right border begins; across it, it is centred and moved
  // by 1. With T - c = 9, facings 0 and 1 give 5, facing 2 gives 4 and facing 3 gives 5. Facing 3
  // also puts the box at the top end instead of the bottom.
  for (entier facing : {0, 1}) {
    const CustomTab t(long_titre, true, facing);
    EXPECT_EQ(t.closeBoxButton()->x, t.width() - bord_droit() - c) << facing;
    EXPECT_EQ(t.closeBoxButton()->y, static_cast<entier>((T - c) / 2.0 + 1)) << facing;
  }
  const CustomTab est(long_titre, true, 2);
  EXPECT_EQ(est.closeBoxButton()->x, static_cast<entier>((T - c) / 2.0));
  EXPECT_EQ(est.closeBoxButton()->y, est.height() - bord_droit() - c);
  const CustomTab ouest(long_titre, true, 3);
  EXPECT_EQ(ouest.closeBoxButton()->x, static_cast<entier>((T - c) / 2.0) + 1);
  EXPECT_EQ(ouest.closeBoxButton()->y, bord_droit());
}

TEST(CustomTab, CloseBoxSetterTogglesOneCloseBox) {
  CustomTab t("Options", false, 0);
  const entier sans = t.width();
  t.closeBox(true);
  const LittleMiscButton* cb = t.closeBoxButton();
  ASSERT_TRUE(cb);
  // Asking again must keep the same button object, and its width must be counted once, not twice.
  t.closeBox(true);
  EXPECT_EQ(t.closeBoxButton(), cb);
  EXPECT_EQ(t.width(), sans + cote_case());
  t.closeBox(false);
  EXPECT_FALSE(t.closeBox());
  EXPECT_EQ(t.width(), sans);
}

TEST(CustomTab, UnknownFacingBuildsNothing) {
  CustomTab t("Options", true, 4);
  EXPECT_FALSE(t.tabPicture());
  EXPECT_EQ(t.width(), 0);
  QImage toile(50, 50, QImage::Format_RGB32);
  toile.fill(Qt::white);
  QPainter p(&toile);
  t.paint(p, true);
  p.end();
  EXPECT_EQ(toile.pixelColor(5, 5), QColor(Qt::white));
}

// A tab of the strip at (100, 0), with its close box.
struct onglet_place : ::testing::Test {
  CustomTab t{long_titre, true, 0};
  // The close box's place is relative to the tab, so the tab's own position is added; 6 is half of
  // the 12-pixel box.
  QPoint case_centre() const {
    return {static_cast<int>(t.x() + t.closeBoxButton()->x + 6),
            static_cast<int>(t.y() + t.closeBoxButton()->y + 6)};
  }
  void SetUp() override { t.x(100); }
};

TEST_F(onglet_place, HitIsAClosedRectangleOfAShownEnabledTab) {
  // Both far borders count as inside: with the tab at x = 100, the last column hit is 100 + width,
  // one more than the pixels drawn.
  EXPECT_TRUE(t.mouseDown(100 + t.width(), t.height()));
  EXPECT_FALSE(t.mouseDown(101 + t.width(), 5));
  EXPECT_FALSE(t.mouseDown(150, t.height() + 1));
  EXPECT_FALSE(t.mouseDown(99, 5));
  t.enabled = false;
  EXPECT_FALSE(t.mouseDown(150, 5));
  EXPECT_FALSE(t.mouseDrag(150, 5));
  t.enabled = true;
  t.visible = false;
  EXPECT_FALSE(t.mouseDown(150, 5));
  EXPECT_FALSE(t.mouseMove(150, 5));
}

TEST_F(onglet_place, CloseBoxClosesOnlyWhenReleasedOnIt) {
  const QPoint c = case_centre();
  t.mouseMove(c.x(), c.y());
  ASSERT_TRUE(t.mouseDown(c.x(), c.y()));
  EXPECT_TRUE(t.isClosing());
  EXPECT_TRUE(t.mouseDrag(c.x() - 40, c.y()));  // off the close box
  EXPECT_FALSE(t.mouseUp(c.x() - 40, c.y()));   // released over the tab: neither closes nor selects
  EXPECT_FALSE(t.isClosing());

  // A second round on the same tab shows that the abandoned press left nothing behind. The release
  // answers true for a close here and for a selection in the next test; isClosing tells them apart
  // while the button is held.
  t.mouseMove(c.x(), c.y());
  t.mouseDown(c.x(), c.y());
  t.mouseDrag(c.x() - 40, c.y());
  EXPECT_TRUE(t.mouseDrag(c.x(), c.y()));  // back on it before the release
  EXPECT_TRUE(t.mouseUp(c.x(), c.y()));
}

TEST_F(onglet_place, PressOnTheTabSelectsOnlyWhenReleasedOnIt) {
  EXPECT_TRUE(t.mouseDown(120, 10));
  EXPECT_FALSE(t.isClosing());
  EXPECT_FALSE(t.pressedLook());  // only a drag sets the pressed look
  EXPECT_TRUE(t.mouseDrag(121, 10));
  EXPECT_TRUE(t.pressedLook());
  EXPECT_TRUE(t.mouseDrag(20, 10));
  EXPECT_FALSE(t.mouseUp(20, 10));
  EXPECT_FALSE(t.pressedLook());
  t.mouseDown(120, 10);
  EXPECT_TRUE(t.mouseUp(120, 10));
}

TEST_F(onglet_place, CloseBoxOfAHiddenTabIgnoresThePress) {
  t.visible = false;
  const QPoint c = case_centre();
  EXPECT_FALSE(t.mouseDown(c.x(), c.y()));
  EXPECT_FALSE(t.isClosing());
  EXPECT_FALSE(t.closeBoxButton()->clicked());
}

// The colour of the middle of the caption-free part of a tab painted in a given state.
QColor milieu_peint(CustomTab& t, bool front) {
  QImage toile(300, 27, QImage::Format_RGB32);
  toile.fill(Qt::white);
  QPainter p(&toile);
  t.paint(p, front);
  p.end();
  return toile.pixelColor(static_cast<int>(t.x() + 12), 12);
}

// Lays teinte over fond with a weight of 119 out of 255; adding 127 rounds to the nearest. A fond
// of 255 under a teinte of 0 gives (34680 + 127) / 255 = 136.
int voile(int fond, int teinte) { return (fond * 136 + teinte * 119 + 127) / 255; }

TEST(CustomTabLooks, StatesTintTheCleanFace) {
  CustomTab t("", false, 0);
  t.width(200);
  const QColor propre = t.tabData()->pixels().pixelColor(12, 12);
  EXPECT_EQ(milieu_peint(t, true), propre);
  const QColor gris = milieu_peint(t, false);
  EXPECT_NEAR(gris.red(), voile(propre.red(), 0x88), 1);
  t.mouseDown(20, 10);
  t.mouseDrag(21, 10);
  EXPECT_NEAR(milieu_peint(t, false).red(), voile(propre.red(), 0), 1);
  EXPECT_NEAR(milieu_peint(t, true).red(), propre.red(), 0);  // the front tab stays clean
  // The press has to end before the tab is disabled, so that the tints below come from the
  // disabled state and not from the pressed look.
  t.mouseUp(21, 10);
  t.enabled = false;
  EXPECT_NEAR(milieu_peint(t, true).red(), voile(propre.red(), 0xFF), 1);
  // Two veils in order, grey for a back tab and then white for a disabled one. A red of 200
  // becomes 170, then 210; the reverse order would give 184.
  EXPECT_NEAR(milieu_peint(t, false).red(), voile(voile(propre.red(), 0x88), 0xFF), 1);
  t.visible = false;
  EXPECT_EQ(milieu_peint(t, true), QColor(Qt::white));
}

TEST(CustomTabLooks, FrontTabDrawsItsSeparatorPieceOnItsSide) {
  const auto piece = io::tabTopMostSeparator();
  QColor couleur_piece = piece->pixels().pixelColor(0, 0);
  struct cas {
    entier facing;
    QPoint dedans, dehors;
  };
  // On a 300 × 300 context, tabs placed at (50, 50).
  for (const cas& c : {cas{0, {100, 299}, {100, 293 - 1}}, cas{1, {100, 0}, {100, 6}},
                       cas{2, {0, 100}, {6, 100}}, cas{3, {299, 100}, {293, 100}}}) {
    CustomTab t(long_titre, false, c.facing);
    // The piece lies along the edge of the context, not of the tab: bottom, top, left and right
    // for facings 0 to 3. At 50 the tab's face stays clear of the points probed at the edges.
    t.x(50);
    t.y(50);
    QImage toile(300, 300, QImage::Format_RGB32);
    toile.fill(Qt::white);
    QPainter p(&toile);
    t.paint(p, true);
    p.end();
    EXPECT_EQ(toile.pixelColor(c.dedans), couleur_piece) << c.facing;
    EXPECT_EQ(toile.pixelColor(c.dehors), QColor(Qt::white)) << c.facing;
  }
}

}  // namespace
