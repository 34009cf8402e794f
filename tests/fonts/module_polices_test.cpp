// The sizes the fonts must have: the module at the nominal size and the bar heights.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "commun/police_catalogue.h"
#include "fonts/catalogue_polices.h"
#include "fonts/rendu.h"

namespace {

constexpr int ligne_des_barres = 41;  // just under the top margin
constexpr int marge = 40;

// Every bar edge of row y lies on the grid of `pas` pixels counted from the string's origin,
// and the narrowest run is one module of `module` pixels.
void verifie_grille(const essais::image& img, int y, int module, int pas, const std::string& nom) {
  std::vector<int> r = essais::runs(img, y);
  ASSERT_FALSE(r.empty()) << nom;
  EXPECT_EQ(*std::min_element(r.begin(), r.end()), module) << nom;
  int bord = 0;
  while (!img.sombre(bord, y)) ++bord;
  bord -= marge;
  EXPECT_EQ(bord % pas, 0) << nom << ": first bar at " << bord;
  for (int w : r) {
    bord += w;
    EXPECT_EQ(bord % pas, 0) << nom << ": edge at " << bord << " after a run of " << w;
  }
}

// Drawn as the outlines stand and as programs draw text with FreeType's default load flags
// (hinting on), every glyph of every font puts its bars on the font's module grid. The row is
// at mid-height, across the bars of every vertical kind and clear of the legends.
class GrilleDesModules : public ::testing::TestWithParam<essais::chargement> {};

TEST_P(GrilleDesModules, UnModuleFaitKPointsAuCorpsNominalA300Dpi) {
  int vues = 0;
  for (const auto& p : fonts::polices_catalogue()) {
    if (p.prefixe == "Ean128T" || p.prefixe == "ItfT") continue;
    const int k = (p.prefixe == "EanT" || p.prefixe == "UpcT") ? 4 : 3;
    const double pixels_par_em = static_cast<double>(p.taille) * 300.0 / 72.0;
    essais::image img =
        essais::dessine(p.nom, essais::caracteres(p.nom), pixels_par_em, marge, GetParam());
    verifie_grille(img, img.hauteur / 2, k, k, p.nom);
    ++vues;
  }
  EXPECT_EQ(vues, 128);
}

TEST_P(GrilleDesModules, EchellesGs1128EtItf14) {
  // On the ladders (0.25 to 1 mm for GS1-128, a third of the size in mils for ITF 14) at a
  // whole number of pixels a module. ITF 14's wide bars are 2.5 modules, so its grid is the
  // half module; its bearer frame comes first.
  for (const auto& p : fonts::polices_catalogue(fonts::groupe_code128)) {
    if (p.prefixe != "Ean128T") continue;
    essais::image img =
        essais::dessine_modules(p.nom, essais::caracteres(p.nom), 4, marge, GetParam());
    verifie_grille(img, img.hauteur / 2, 4, 4, p.nom);
  }
  for (const auto& p : fonts::polices_catalogue(fonts::groupe_2de5)) {
    if (p.prefixe != "ItfT") continue;
    std::u32string texte = essais::caracteres(p.nom);
    std::erase(texte, U'<');
    std::erase(texte, U'>');
    essais::image img = essais::dessine_modules(p.nom, U"<" + texte + U">", 8, marge, GetParam());
    verifie_grille(img, img.hauteur / 2, 8, 4, p.nom);
  }
}

INSTANTIATE_TEST_SUITE_P(Chargements, GrilleDesModules,
                         ::testing::Values(essais::chargement::exact, essais::chargement::defaut),
                         [](const auto& info) {
                           return info.param == essais::chargement::exact ? "SansHinting"
                                                                          : "ChargementParDefaut";
                         });

TEST(ModulePolices, LesPorteursItf14FontDesModulesEntiers) {
  // The bearer frame glyphs open and close the symbol: a fraction of a module in them would
  // put every bar that follows off the grid of the printer's dots.
  for (const auto& p : fonts::polices_catalogue(fonts::groupe_2de5)) {
    if (p.prefixe != "ItfT") continue;
    const double module = essais::module_par_em(p.nom) * essais::unites_par_em(p.nom);
    for (char32_t c : {U'<', U'>'}) {
      const double modules = essais::avance_unites(p.nom, c) / module;
      EXPECT_GT(modules, 15.0) << p.nom;
      EXPECT_NEAR(modules, std::round(modules), 1e-9)
          << p.nom << " " << static_cast<char>(c) << ": " << modules << " modules";
    }
  }
}

// Height, in millimetres at the nominal size, of the dark column through the first bar.
double hauteur_mm(const std::string& nom, const std::u32string& texte) {
  auto police = essais::police_par_nom(nom);
  const double pixels_par_em = 600.0;
  essais::image img = essais::dessine(nom, texte, pixels_par_em);
  int x = 0;
  while (x < img.largeur && !img.sombre(x, ligne_des_barres)) ++x;
  int hauteur = 0;
  for (int y = 0; y < img.hauteur; ++y) hauteur += img.sombre(x, y) ? 1 : 0;
  return hauteur / pixels_par_em * static_cast<double>(police->taille) * 25.4 / 72.0;
}

TEST(ModulePolices, LesBarresRemplissentLeCorps) {
  const double em_36 = 36 * 25.4 / 72.0;
  EXPECT_NEAR(hauteur_mm("C128T36N", U"â,Bëëúä"), em_36, 0.05);
  EXPECT_NEAR(hauteur_mm("EanT36N", U":"), em_36, 0.05);
  EXPECT_NEAR(hauteur_mm("EanT36L", U":"), em_36 - 4.5 * 0.3387, 0.05);  // guard over the legend
  EXPECT_NEAR(hauteur_mm("Ean128T90N", U"â"), 31.75, 0.05);
  for (const char* nom : {"Ean128T56N", "Ean128T57N", "Ean128T58N", "Ean128T59N", "Ean128T60N"})
    EXPECT_NEAR(hauteur_mm(nom, U"â"), 20.0, 0.05) << nom;
  const std::pair<const char*, double> itf14[] = {
      {"ItfT75N", 29.4},  {"ItfT84N", 31.9},  {"ItfT96N", 35.0}, {"ItfT108N", 38.3},
      {"ItfT120N", 41.4}, {"ItfT132N", 44.6}, {"ItfT144N", 47.8}};
  for (auto [nom, mm] : itf14) EXPECT_NEAR(hauteur_mm(nom, U"<-E[>"), mm, 0.1) << nom;
}

}  // namespace
