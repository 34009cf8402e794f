// Printed sizes in millimetres, against the worked values, and the EAN/UPC add-on read from the
// transcription.
#include "output/dimensions_mm.h"

#include <gtest/gtest.h>

#include "transcription/classe_objet_transcripteur.h"

namespace {

using sortie::donnees_mm;

TEST(SizesInMillimetres, EanUpcWidthsByModuleCount) {
  struct cas {
    std::int64_t codage;
    std::int64_t legende;
    bool reserves;
    std::int64_t supplement;
    double largeur;
  };
  // At size factor 100 each width is a whole number of 0.3302 mm modules. For number 1 it is 95
  // modules bare (31.369), 106 with a legend and 113 with quiet zones, whether or not there is a
  // legend. An add-on of 2 adds 23 modules (95 + 23 = 118, 38.9636) and one of 5 adds 48 (113 + 48
  // = 161, 53.1622).
  const cas tous[] = {
      {1, 0, false, 0, 31.369},  {1, 1, false, 0, 35.0012}, {1, 1, true, 0, 37.3126},
      {1, 0, true, 0, 37.3126},  {1, 0, false, 2, 38.9636}, {1, 1, true, 5, 53.1622},
      {20, 0, false, 0, 31.369}, {2, 0, false, 0, 22.1234}, {2, 1, true, 0, 26.7462},
      {4, 0, false, 0, 34.3408}, {4, 1, false, 0, 34.3408}, {4, 0, true, 0, 37.3126},
      {5, 0, false, 0, 19.812},  {5, 0, true, 0, 22.7838}};
  for (const cas& c : tous) {
    donnees_mm d;
    d.codage = transcription::symbologie_depuis_numero(c.codage).value();
    d.facteur_taille = 100;
    d.indice_legende = c.legende;
    d.reserves = c.reserves;
    d.supplement = c.supplement;
    EXPECT_NEAR(sortie::largeur_code_barres_mm(d), c.largeur, 1e-9)
        << c.codage << " legend " << c.legende << " quiet " << c.reserves << " +" << c.supplement;
  }
}

TEST(SizesInMillimetres, HeightsAndMeasuredWidths) {
  donnees_mm gs1;
  gs1.codage = transcription::symbologie::ean_128;
  // The height follows the size factor: 31.8 × 0.8 = 25.44 and 31.8 × 0.605 = 19.239. Factor 60 is
  // an exception, with 20 where proportion would give 19.08. The 60.5 row, below 20, shows that 20
  // is not a general minimum.
  for (auto [facteur, hauteur] : {std::pair{100.0, 31.8}, std::pair{80.0, 25.44},
                                  std::pair{60.0, 20.0}, std::pair{60.5, 19.239}}) {
    gs1.facteur_taille = facteur;
    EXPECT_NEAR(sortie::hauteur_code_barres_mm(gs1), hauteur, 1e-9) << facteur;
  }
  donnees_mm ligne;
  ligne.codage = transcription::symbologie::code_39;
  ligne.corps_reel = 24;
  // A body size in points becomes millimetres as 24 × 25.4 / 72 = 8.4667.
  EXPECT_NEAR(sortie::hauteur_code_barres_mm(ligne), 8.4667, 1e-4);
  ligne.codage = transcription::symbologie::code_128_optimise;
  ligne.corps_reel = 36;
  ligne.nb_lignes = 2;
  ligne.largeur_resultat = 250;
  // Lines stack: two of 36 points make 72 points, exactly one inch.
  EXPECT_NEAR(sortie::hauteur_code_barres_mm(ligne), 25.4, 1e-9);
  EXPECT_NEAR(sortie::largeur_code_barres_mm(ligne), 88.1944, 1e-4);
  // gs1 still holds factor 60.5 from the loop, yet 250 points give the unscaled 250 × 25.4 / 72 =
  // 88.1944.
  gs1.largeur_resultat = 250;
  EXPECT_NEAR(sortie::largeur_code_barres_mm(gs1), 88.1944, 1e-4) << "measured text";
  // The measure is kept to its fraction of a point: over a long symbol the fractions add up.
  ligne.largeur_resultat = 250.5;
  EXPECT_NEAR(sortie::largeur_code_barres_mm(ligne), 88.3708, 1e-4);
}

TEST(SizesInMillimetres, Itf14Table) {
  donnees_mm itf;
  itf.codage = transcription::symbologie::itf_14;
  itf.corps_reel = 96;
  EXPECT_DOUBLE_EQ(sortie::largeur_code_barres_mm(itf), 125);
  EXPECT_DOUBLE_EQ(sortie::hauteur_code_barres_mm(itf), 35);
  // A body size with no entry gives 0 for both dimensions, not a value worked out from its
  // neighbours.
  itf.corps_reel = 100;
  EXPECT_DOUBLE_EQ(sortie::largeur_code_barres_mm(itf), 0);
  EXPECT_DOUBLE_EQ(sortie::hauteur_code_barres_mm(itf), 0);
}

std::u32string transcrit(std::int64_t codage, const std::u32string& valeur,
                         const std::u32string& speciale = U"") {
  // A new object for each call keeps one transcription's state out of the next.
  transcription::classe_objet_transcripteur t;
  t.init_numero_codage = codage;
  t.chaine_speciale = speciale;
  EXPECT_TRUE(t.transcrit(valeur));
  return t.retour_chaine_resultat;
}

TEST(SizesInMillimetres, AddOnComesFromTheTranscription) {
  // An ISBN typed with four hyphens is 17 characters long, yet it has no add-on: the add-on is
  // read from the transcription, never from the length of what was typed.
  EXPECT_EQ(sortie::chiffres_supplement(transcrit(20, U"978-2-345-67895-3", U"978")), 0);
  EXPECT_EQ(sortie::chiffres_supplement(transcrit(1, U"4006381333931")), 0);
  EXPECT_EQ(sortie::chiffres_supplement(transcrit(1, U"400638133393112")), 2);
  EXPECT_EQ(sortie::chiffres_supplement(transcrit(1, U"400638133393112345")), 5);
  EXPECT_EQ(sortie::chiffres_supplement(transcrit(2, U"9638507")), 0);
  // Sixteen digits are read as eleven, typed without the check digit, followed by an add-on of
  // five.
  EXPECT_EQ(sortie::chiffres_supplement(transcrit(4, U"0360002914552495")), 5);
}

}  // namespace
