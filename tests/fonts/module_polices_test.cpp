// The sizes the fonts must have: the module at the nominal size and the bar heights.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "fonts/catalogue_polices.h"
#include "fonts/rendu.h"

namespace {

std::u32string reference(std::string_view prefixe) {
  if (prefixe == "EanT") return U"$:CDOFQR=]^UVW]:";
  if (prefixe == "UpcT") return U"0:#DGAAA=W^VYZw.2";
  if (prefixe == "C128T" || prefixe == "Ean128T") return U"â,Bëëúä";
  if (prefixe == "C39T") return U"*AB*";
  if (prefixe == "CodT") return U"A1B";
  if (prefixe == "E25T" || prefixe == "ItfT") return U"<-E[>";
  return U"<12>";  // S25T, MsiT
}

constexpr int ligne_des_barres = 41;  // just under the top margin

// Every run is a whole number of modules and the narrowest is one module.
void verifie_module(const essai::image& img, int pixels, const std::string& nom) {
  std::vector<int> r = essai::runs(img, ligne_des_barres);
  ASSERT_FALSE(r.empty()) << nom;
  EXPECT_EQ(*std::min_element(r.begin(), r.end()), pixels) << nom;
  for (int w : r) EXPECT_EQ(w % pixels, 0) << nom << ": run of " << w;
}

TEST(ModulePolices, UnModuleFaitKPointsAuCorpsNominalA300Dpi) {
  int vues = 0;
  for (const auto& p : fonts::polices_catalogue()) {
    if (p.prefixe == "Ean128T" || p.prefixe == "ItfT") continue;
    const int k = (p.prefixe == "EanT" || p.prefixe == "UpcT") ? 4 : 3;
    const double pixels_par_em = static_cast<double>(p.taille) * 300.0 / 72.0;
    verifie_module(essai::dessine(p.nom, reference(p.prefixe), pixels_par_em), k, p.nom);
    ++vues;
  }
  EXPECT_EQ(vues, 128);
}

TEST(ModulePolices, EchellesGs1128EtItf14) {
  // At 4 pixels per module of the ladders (0.25 to 1 mm for GS1-128, a third of the size in
  // mils for ITF 14) the bars fall on whole modules; ITF 14's wide bars are 2.5 modules.
  for (const auto& p : fonts::polices_catalogue(fonts::groupe_code128)) {
    if (p.prefixe == "Ean128T")
      verifie_module(essai::dessine_modules(p.nom, reference(p.prefixe), 4), 4, p.nom);
  }
  for (const auto& p : fonts::polices_catalogue(fonts::groupe_2de5)) {
    if (p.prefixe != "ItfT") continue;
    essai::image img = essai::dessine_modules(p.nom, U"-E[", 4);
    std::vector<int> r = essai::runs(img, img.hauteur / 2);
    ASSERT_EQ(r.size(), 29u) << p.nom;
    for (int w : r) EXPECT_TRUE(w % 4 == 0 || w % 10 == 0) << p.nom << ": run of " << w;
  }
}

// Height, in millimetres at the nominal size, of the dark column through the first bar.
double hauteur_mm(const std::string& nom, const std::u32string& texte) {
  auto police = fonts::police_par_nom(nom);
  const double pixels_par_em = 600.0;
  essai::image img = essai::dessine(nom, texte, pixels_par_em);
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
