/*
 * Pins the catalogue of bar code fonts: its order, the size of each group and the parts read from
 * a name. The names also lead to the generated font files, which FreeType opens to confirm that
 * each carries its catalogue name.
 */
#include "fonts/catalogue_polices.h"

#include "commun/police_catalogue.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <set>

#include "fonts/rendu.h"

namespace {

// The order of the catalogue is kept, because the tests check names by position.
std::vector<std::string> noms(const std::vector<fonts::police_catalogue>& polices) {
  std::vector<std::string> r;
  for (const auto& p : polices) r.push_back(p.nom);
  return r;
}

TEST(CataloguePolices, OrdreEtContenu) {
  auto toutes = noms(fonts::polices_catalogue());
  ASSERT_EQ(toutes.size(), 141u);
  // A set drops duplicates, so an equal count proves that every name is unique.
  EXPECT_EQ(std::set<std::string>(toutes.begin(), toutes.end()).size(), 141u);
  EXPECT_EQ(toutes.front(), "C128T24A");
  EXPECT_EQ(toutes.back(), "UpcT84L");

  // The seven sizes add up to 141, the whole catalogue; a font added to a group changes both
  // figures.
  const std::pair<std::int64_t, std::size_t> tailles[] = {{3, 34}, {1, 14}, {5, 14}, {2, 35},
                                                          {0, 24}, {6, 14}, {4, 6}};
  for (auto [groupe, n] : tailles) EXPECT_EQ(fonts::polices_catalogue(groupe).size(), n) << groupe;

  auto ean = noms(fonts::polices_catalogue(fonts::groupe_ean));
  EXPECT_EQ(ean.front(), "EanT30G");
  // Within this group the fonts run letter by letter, each through its sizes: six in G, then L
  // from position 6 and N from position 12.
  EXPECT_EQ(ean[6], "EanT30L");
  EXPECT_EQ(ean[12], "EanT18N");
  EXPECT_EQ(ean.back(), "EanT84R");
  EXPECT_EQ(
      noms(fonts::polices_catalogue(fonts::groupe_upc)),
      (std::vector<std::string>{"UpcT30L", "UpcT36L", "UpcT48L", "UpcT60L", "UpcT72L", "UpcT84L"}));
  auto code128 = noms(fonts::polices_catalogue(fonts::groupe_code128));
  EXPECT_EQ(std::vector<std::string>(code128.end() - 6, code128.end()),
            (std::vector<std::string>{"Ean128T56N", "Ean128T57N", "Ean128T58N", "Ean128T59N",
                                      "Ean128T60N", "Ean128T90N"}));
  auto deux_de_cinq = noms(fonts::polices_catalogue(fonts::groupe_2de5));
  EXPECT_EQ(deux_de_cinq[14], "ItfT75N");
  EXPECT_EQ(deux_de_cinq[15], "ItfT84N");
  // An unknown group gives an empty list, not an error.
  EXPECT_TRUE(fonts::polices_catalogue(7).empty());
  EXPECT_TRUE(fonts::polices_catalogue(-2).empty());
}

TEST(CataloguePolices, RechercheParNom) {
  auto p = essais::police_par_nom("EanT48R");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->prefixe, "EanT");
  EXPECT_EQ(p->taille, 48);
  EXPECT_EQ(p->lettre, 'R');
  EXPECT_EQ(p->groupe, fonts::groupe_ean);
  EXPECT_EQ(essais::police_par_nom("ItfT144N")->taille, 144);
  // The prefix may contain digits: in Ean128T90N the size is 90, not 128.
  EXPECT_EQ(essais::police_par_nom("Ean128T90N")->prefixe, "Ean128T");
  // Near misses must fail: a size not offered, a missing letter, another case, and 048, which
  // would equal 48 if compared as a number.
  for (const char* absent : {"", "EanT47R", "EanT48", "eant48R", "C128T84N", "T", "EanT048R"})
    EXPECT_FALSE(essais::police_par_nom(absent)) << absent;
}

// Every catalogue font is generated, and its family name is its catalogue name.
TEST(CataloguePolices, ChaquePoliceEstGenereeSousSonNom) {
  FT_Library ft;
  ASSERT_EQ(FT_Init_FreeType(&ft), 0);
  for (const auto& p : fonts::polices_catalogue()) {
    FT_Face face;
    // The loop cannot go on after a failure, since `face` would then be unset.
    ASSERT_EQ(FT_New_Face(ft, essais::fichier_police(p.nom).c_str(), 0, &face), 0) << p.nom;
    EXPECT_EQ(std::string(face->family_name), p.nom);
    EXPECT_TRUE(FT_IS_SCALABLE(face));
    FT_Done_Face(face);
  }
  FT_Done_FreeType(ft);
}

}  // namespace
