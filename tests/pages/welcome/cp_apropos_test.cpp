// The about page: its link to the maker's site reads on the page's dark picture, in each of the
// link's states.
#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QImage>
#include <QTest>

#include <cmath>

#include "pages/welcome/cp_apropos.h"

namespace cp_apropos_test {

// The relative luminance of a colour and the contrast ratio of two colours, as the usual
// accessibility rules define them.
double luminance(const QColor& c) {
  const auto lineaire = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lineaire(c.redF()) + 0.7152 * lineaire(c.greenF()) +
         0.0722 * lineaire(c.blueF());
}
double contraste(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The lowest contrast between the link's colour and the picture's pixels under the link's
// glyphs (the pixels that the link changes); `pixels` counts them.
double contraste_minimal(pages::accueil::cp_apropos& page, const QImage& fond, int& pixels) {
  ui::label_lien* lien = page.label_lien_web();
  const QImage avec = page.canvas_fond()->grab().toImage();
  const QColor texte = lien->couleur_texte();
  double minimum = 100;
  pixels = 0;
  const QRect r = lien->geometry();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      if (avec.pixel(x, y) == fond.pixel(x, y)) continue;
      ++pixels;
      minimum = std::min(minimum, contraste(texte, fond.pixelColor(x, y)));
    }
  }
  return minimum;
}

TEST(Apropos, le_lien_du_site_se_lit_sur_l_image_dans_chacun_de_ses_etats) {
  pages::accueil::cp_apropos page;
  ui::label_lien* lien = page.label_lien_web();
  lien->hide();
  const QImage fond = page.canvas_fond()->grab().toImage();
  lien->show();
  int pixels = 0;
  EXPECT_GE(contraste_minimal(page, fond, pixels), 4.5) << "at rest";
  EXPECT_GT(pixels, 100);
  const QColor repos = lien->couleur_texte();

  QEnterEvent entree(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QCoreApplication::sendEvent(lien, &entree);
  EXPECT_NE(lien->couleur_texte(), repos);
  EXPECT_GE(contraste_minimal(page, fond, pixels), 4.5) << "under the mouse";

  QTest::mousePress(lien, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_GE(contraste_minimal(page, fond, pixels), 4.5) << "pressed";
  QTest::mouseRelease(lien, Qt::LeftButton, {}, QPoint(-5, -5));
  EXPECT_EQ(lien->couleur_texte(), repos);
  // Still a link: bold and underlined.
  EXPECT_TRUE(lien->font().bold());
  EXPECT_TRUE(lien->font().underline());
}

}  // namespace cp_apropos_test
