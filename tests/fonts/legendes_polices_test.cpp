// The human-readable text of the legend fonts: present, at the legend height, in the band under
// the bars, and nothing of any font outside its body.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <string>

#include "fonts/catalogue_polices.h"
#include "fonts/rendu.h"

namespace {

struct boite {
  long x0 = LONG_MAX, y0 = LONG_MAX, x1 = LONG_MIN, y1 = LONG_MIN;
  bool vide() const { return x0 > x1; }
  void ajoute(const boite& b) {
    x0 = std::min(x0, b.x0), y0 = std::min(y0, b.y0);
    x1 = std::max(x1, b.x1), y1 = std::max(y1, b.y1);
  }
};

// One glyph in font units: its bars (rectangles up to the top of the body) and its text.
struct glyphe {
  boite barres, texte;
  long avance = 0;
};

glyphe lit_glyphe(FT_Face face, char32_t c) {
  glyphe g;
  if (FT_Load_Char(face, c, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) return g;
  const FT_Outline& o = face->glyph->outline;
  g.avance = face->glyph->advance.x;
  int debut = 0;
  for (int k = 0; k < o.n_contours; ++k) {
    const int fin = o.contours[k];
    boite b;
    bool droit = true;  // only axis-aligned edges between on-curve points
    for (int i = debut; i <= fin; ++i) {
      const FT_Vector& p = o.points[i];
      const FT_Vector& q = o.points[i == fin ? debut : i + 1];
      droit = droit && (o.tags[i] & 1) && (p.x == q.x || p.y == q.y);
      b.ajoute({p.x, p.y, p.x, p.y});
    }
    const bool barre = droit && fin - debut == 3 && b.y1 == face->ascender;
    (barre ? g.barres : g.texte).ajoute(b);
    debut = fin + 1;
  }
  return g;
}

struct cas_legende {
  const char* police;
  std::u32string glyphes;  // symbol characters that carry their human-readable text
  double hauteur;          // legend height, in modules
};

void PrintTo(const cas_legende& c, std::ostream* os) { *os << c.police; }

class LegendesPolices : public ::testing::TestWithParam<cas_legende> {};

TEST_P(LegendesPolices, LeTexteEstSousLesBarresALaHauteurDeLaLegende) {
  const cas_legende& c = GetParam();
  FT_Library ft;
  ASSERT_EQ(FT_Init_FreeType(&ft), 0);
  FT_Face face;
  ASSERT_EQ(FT_New_Face(ft, essais::fichier_police(c.police).c_str(), 0, &face), 0);
  const double module = essais::module_par_em(c.police) * face->units_per_EM;
  for (char32_t ch : c.glyphes) {
    const std::string quoi = std::string(c.police) + " glyph " + std::to_string(ch);
    glyphe g = lit_glyphe(face, ch);
    ASSERT_FALSE(g.barres.vide()) << quoi;
    ASSERT_FALSE(g.texte.vide()) << quoi << ": no text";
    const double hauteur = (g.texte.y1 - g.texte.y0) / module;
    EXPECT_GE(hauteur, 0.95 * c.hauteur) << quoi;
    EXPECT_LE(hauteur, 1.1 * c.hauteur) << quoi;
    EXPECT_GE((g.texte.x1 - g.texte.x0) / module, 0.3 * c.hauteur) << quoi;
    EXPECT_GE(g.texte.y0, face->descender) << quoi;
    EXPECT_LE(g.texte.y1, g.barres.y0 - 0.25 * module) << quoi << ": text touches the bars";
    EXPECT_GE(g.texte.x0, 0) << quoi;
    EXPECT_LE(g.texte.x1, g.avance) << quoi;
  }
  FT_Done_Face(face);
  FT_Done_FreeType(ft);
}

// "A" to "J" are the EAN and UPC digits of number set A; "0" to "9" are symbol characters of
// the other families (digits, Code 128 values 16 to 25, interleaved pairs 13 to 22).
INSTANTIATE_TEST_SUITE_P(
    Polices, LegendesPolices,
    ::testing::Values(
        cas_legende{"EanT36L", U"ABCDEFGHIJ", 8}, cas_legende{"EanT30R", U"ABCDEFGHIJ", 6},
        cas_legende{"EanT84G", U"ABCDEFGHIJ", 9}, cas_legende{"UpcT48L", U"ABCDEFGHIJ", 8},
        cas_legende{"C128T24A", U"0123456789", 6}, cas_legende{"C128T60B", U"0123456789", 6},
        cas_legende{"C128T36C", U"0123456789", 6}, cas_legende{"C39T24L", U"0123456789", 7},
        cas_legende{"CodT30L", U"0123456789", 7}, cas_legende{"E25T48L", U"0123456789", 7},
        cas_legende{"S25T72L", U"0123456789", 7}, cas_legende{"MsiT84L", U"0123456789", 7}),
    [](const ::testing::TestParamInfo<cas_legende>& info) {
      return std::string(info.param.police);
    });

// Whatever a glyph draws stays between the descender and the ascender: outside them a printer
// driver may clip it.
TEST(LegendesPolices, RienNeSortDuCorps) {
  FT_Library ft;
  ASSERT_EQ(FT_Init_FreeType(&ft), 0);
  for (const auto& p : fonts::polices_catalogue()) {
    FT_Face face;
    ASSERT_EQ(FT_New_Face(ft, essais::fichier_police(p.nom).c_str(), 0, &face), 0) << p.nom;
    EXPECT_GE(face->bbox.yMin, face->descender) << p.nom;
    EXPECT_LE(face->bbox.yMax, face->ascender) << p.nom;
    FT_Done_Face(face);
  }
  FT_Done_FreeType(ft);
}

}  // namespace
