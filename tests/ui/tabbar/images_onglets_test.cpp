#include "ui/tabbar/images_onglets.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "commun/presentation_factice.h"
#include "ui/tabbar/dessins_onglets.h"

namespace {

using namespace ui::onglets;

namespace io = ui::onglets;

// Each test starts from pictures not yet opened and ends with the program's artwork.
class ImagesOnglets : public ::testing::Test {
 protected:
  void SetUp() override { io::oublie_tout(); }
  void TearDown() override { io::oublie_tout(); }
  essais::presentation_factice presentation_;
};

QSize taille(const char* nom) {
  const auto image = io::charge(nom);
  return image ? QSize(image->width(), image->height()) : QSize();
}

TEST_F(ImagesOnglets, EveryPictureExistsWithTheSizesTheLayoutReads) {
  ASSERT_EQ(ui::onglets::noms().size(), 34);
  for (const QString& nom : ui::onglets::noms()) {
    EXPECT_TRUE(io::charge(nom)) << nom.toStdString();
  }
  // Each state mask has the size of its colour picture, each outline mask that of its outline.
  for (const char* masque :
       {"closeBoxMask.png", "closeBoxMaskOver.png", "closeBoxMaskClicked.png"}) {
    EXPECT_EQ(taille(masque), taille("closeBoxData.png")) << masque;
  }
  for (const char* masque :
       {"moreTabsMask.png", "moreTabsMaskOver.png", "moreTabsMaskClicked.png"}) {
    EXPECT_EQ(taille(masque), taille("moreTabsData.png")) << masque;
  }
  EXPECT_EQ(taille("leftTabOutlineMask.png"), taille("leftTabOutline.png"));
  EXPECT_EQ(taille("leftTabOutlineMaskS.png"), taille("leftTabOutlineS.png"));
  EXPECT_EQ(taille("rightTabOutlineMask.png"), taille("rightTabOutline.png"));
  EXPECT_EQ(taille("rightTabOutlineMaskS.png"), taille("rightTabOutlineS.png"));
  // A tab's end pictures are as thick as the tab; the vertical ones are the same turned.
  const int T = taille("tabBackground.png").height();
  for (const char* nom :
       {"leftTabMask.png", "rightTabMask.png", "leftTabMaskS.png", "rightTabMaskS.png",
        "leftTabOutline.png", "rightTabOutlineS.png", "tabBackgroundS.png"}) {
    EXPECT_EQ(taille(nom).height(), T) << nom;
  }
  for (const char* nom :
       {"leftTabMaskE.png", "rightTabMaskE.png", "leftTabMaskW.png", "rightTabMaskW.png"}) {
    EXPECT_EQ(taille(nom).width(), T) << nom;
  }
  EXPECT_EQ(taille("rightTabMask.png").width(), taille("rightTabOutline.png").width());
  EXPECT_EQ(taille("rightTabMaskE.png").height(), taille("rightTabOutline.png").width());
  // The separators: as thick across the strip in every facing.
  const int S = taille("tabSeparator.png").height();
  EXPECT_EQ(taille("tabSeparatorS.png").height(), S);
  EXPECT_EQ(taille("tabSeparatorE.png").width(), S);
  EXPECT_EQ(taille("tabSeparatorW.png").width(), S);
  EXPECT_EQ(taille("tabTopMostSeparator.png").height(), S);
  EXPECT_EQ(taille("tabTopMostSeparatorW.png").width(), S);
  // The strip of the main window is 27 pixels thick; the close box fits in a tab with room.
  EXPECT_EQ(T + S, 27);
  EXPECT_LT(taille("closeBoxData.png").height(), T);
  EXPECT_LE(taille("moreTabsData.png").height() + 2, T + S);
}

TEST_F(ImagesOnglets, LoaderOpensOnceAndHandsOutOnePicture) {
  int ouvertures = 0;
  presentation_.image = [&](const QString& nom) {
    ++ouvertures;
    return ui::onglets::dessine(nom);
  };
  const auto premiere = io::closeBoxData();
  const auto seconde = io::closeBoxData();
  EXPECT_EQ(premiere.get(), seconde.get());
  EXPECT_EQ(ouvertures, 1);
}

TEST_F(ImagesOnglets, PictureThatCannotBeOpenedIsTriedAgain) {
  int ouvertures = 0;
  bool echoue = true;
  presentation_.image = [&](const QString& nom) {
    ++ouvertures;
    return echoue ? QImage() : ui::onglets::dessine(nom);
  };
  EXPECT_FALSE(io::tabBackground());
  echoue = false;
  EXPECT_TRUE(io::tabBackground());
  EXPECT_EQ(ouvertures, 2);
  EXPECT_FALSE(io::charge("notOneOfThem.png"));
}

TEST_F(ImagesOnglets, EndOutlinesShareOnePictureForTheFacingsThatShareArtwork) {
  for (auto compose : {io::image_onglet_gauche, io::image_onglet_droit}) {
    const auto nord = compose(0);
    ASSERT_TRUE(nord);
    EXPECT_EQ(compose(2).get(), nord.get());
    EXPECT_EQ(compose(3).get(), nord.get());
    const auto sud = compose(1);
    ASSERT_TRUE(sud);
    EXPECT_NE(sud.get(), nord.get());
    EXPECT_EQ(compose(1).get(), sud.get());
    EXPECT_FALSE(compose(4));
    EXPECT_FALSE(compose(-1));
  }
  // The composed picture carries the outline's pixels and the outline mask as its mask.
  const auto gauche = io::image_onglet_gauche(0);
  EXPECT_EQ(gauche->pixels(), io::leftTabOutline()->pixels());
  ASSERT_TRUE(gauche->a_masque());
  EXPECT_EQ(gauche->masque(),
            io::leftTabOutlineMask()->pixels().convertToFormat(QImage::Format_RGB32));
}

image_onglets unie(int largeur, int hauteur, QColor couleur) {
  auto image = std::make_shared<image_masquee>(largeur, hauteur);
  image->pixels().fill(couleur);
  return image;
}

TEST_F(ImagesOnglets, FittedPictureIsCentredOrScaledDown) {
  EXPECT_FALSE(io::image_adaptee(nullptr, 16, 16, 1, Qt::white));
  const QColor rouge(200, 0, 0), bleu(0, 0, 200);

  const auto centree = io::image_adaptee(unie(12, 10, rouge), 16, 16, 0, bleu);
  ASSERT_EQ(centree->width(), 16);
  EXPECT_EQ(centree->pixels().pixelColor(2, 3), rouge);
  EXPECT_EQ(centree->pixels().pixelColor(13, 12), rouge);
  EXPECT_NE(centree->pixels().pixelColor(1, 3), rouge);
  EXPECT_NE(centree->pixels().pixelColor(1, 3), bleu);  // unscaled: no fill, even with mode 0

  // 20 × 10 is drawn 16 × 8 at (0, 4); mode 0 fills around it with the colour.
  const auto remplie = io::image_adaptee(unie(20, 10, rouge), 16, 16, 0, bleu);
  EXPECT_EQ(remplie->pixels().pixelColor(8, 4), rouge);
  EXPECT_EQ(remplie->pixels().pixelColor(8, 11), rouge);
  EXPECT_EQ(remplie->pixels().pixelColor(8, 3), bleu);
  EXPECT_EQ(remplie->pixels().pixelColor(8, 12), bleu);
  EXPECT_EQ(remplie->transparence, 0);

  // Mode 1 leaves the room unpainted, and white shows as transparent.
  const auto transparente = io::image_adaptee(unie(20, 10, rouge), 16, 16, 1, bleu);
  EXPECT_EQ(transparente->transparence, 1);
  EXPECT_EQ(qAlpha(transparente->composee().pixel(8, 2)), 0);
  EXPECT_EQ(qAlpha(transparente->composee().pixel(8, 6)), 255);

  // 50 × 50 comes out 15 × 15: the single-precision ratio lies just under 0.32.
  const auto reduite = io::image_adaptee(unie(50, 50, rouge), 16, 16, 0, bleu);
  EXPECT_EQ(reduite->pixels().pixelColor(14, 14), rouge);
  EXPECT_EQ(reduite->pixels().pixelColor(15, 15), bleu);
}

}  // namespace
