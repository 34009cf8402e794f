// Random values of 0 to 200 code points (digits, separators, letters, no-break spaces, code
// points above U+FFFF and surrogates' code points): the EAN, UPC and ISBN encoders never crash,
// answer only their own codes, and leave no result behind a failure.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "transcription/classe_objet_transcripteur.h"
#include "transcription/ean_upc/outils.h"
#include "transcription/transcrit_codage.h"

namespace transcription {
namespace {

char32_t point_de_code(std::mt19937& alea) {
  static constexpr char32_t particuliers[] = {
      U'-', U'X', U'I', U'S', U'B', U'N', U' ', U'\u00A0', U'\u0096', U'\u2013', U'\uFF10', U'\0'};
  switch (alea() % 8) {
    case 0: return particuliers[alea() % std::size(particuliers)];
    case 1: return static_cast<char32_t>(0xD800 + alea() % 0x800);      // surrogates' code points
    case 2: return static_cast<char32_t>(0x10000 + alea() % 0x100000);  // beyond the BMP
    case 3: return static_cast<char32_t>(alea() % 0x110000);
    default: return static_cast<char32_t>(U'0' + alea() % 10);
  }
}

TEST(Fuzz, EanUpcIsbn) {
  std::mt19937 alea(7);
  const std::int64_t codages[] = {1, 2, 4, 5, 20};
  const std::u32string speciales[] = {U"978", U"979", U""};
  for (const std::int64_t codage : codages) {
    classe_objet_transcripteur t;
    t.init_numero_codage = codage;
    for (int essai = 0; essai < 4000; ++essai) {
      // Half of the values are digits of a length near the accepted ones with a few characters
      // replaced; the others are anything, up to 200 code points.
      std::u32string valeur = alea() % 8 == 0 ? U"ISBN " : U"";
      if (alea() % 2 == 0) {
        const std::size_t longueur = 6 + alea() % 13;
        while (valeur.size() < longueur) {
          valeur.push_back(alea() % 16 == 0 ? point_de_code(alea)
                                            : static_cast<char32_t>(U'0' + alea() % 10));
        }
      } else {
        const std::size_t longueur = alea() % 201;
        while (valeur.size() < longueur) valeur.push_back(point_de_code(alea));
        valeur.resize(longueur);
      }
      SCOPED_TRACE(essais::montre(valeur));
      const std::u32string speciale = speciales[alea() % 3];
      const bool reserves = alea() % 2 == 0;

      std::u32string chaine_speciale = speciale, resultat, reelle, legende, checksum;
      std::int64_t position = -1;
      const std::int64_t code = transcrit_codage(codage, valeur, reserves, 0, chaine_speciale,
                                                 resultat, reelle, legende, checksum, position);
      ASSERT_TRUE(code == 0 || code == 1 || code == 2 || code == 4 || (code == 5 && codage == 20))
          << "code " << code;
      ASSERT_GE(position, 0);
      ASSERT_LE(position, static_cast<std::int64_t>(valeur.size()));
      EXPECT_EQ(chaine_speciale, speciale);

      t.init_demande_reserves = reserves;
      t.init_erreurs_simplifiees = alea() % 2 == 0;
      t.chaine_speciale = speciale;
      ASSERT_EQ(t.transcrit(valeur), code == 0);
      EXPECT_EQ(t.retour_emplacement_erreur, code == 3 ? 0 : position);
      if (code != 0) {
        EXPECT_TRUE(t.retour_chaine_reelle.empty());
        EXPECT_TRUE(t.retour_chaine_legende.empty());
        EXPECT_TRUE(t.retour_chaine_checksum.empty());
        EXPECT_FALSE(t.retour_chaine_resultat.empty());
      } else {
        EXPECT_EQ(position, 0);
        for (const char32_t c : t.retour_chaine_resultat) {
          ASSERT_TRUE(c >= 35 && c <= 126 && c != 39) << essais::montre(t.retour_chaine_resultat);
        }
        ASSERT_EQ(t.retour_chaine_checksum.size(), 1u);
      }
    }
  }
}

}  // namespace
}  // namespace transcription
