// Check keys, against values worked out by hand from the public definitions of each key.
#include <gtest/gtest.h>

#include "transcription/encodeurs.h"
#include "transcription/linear/cas_transcription.h"
#include "transcription/linear/outils_lineaires.h"
#include "transcription/sortie_essai.h"

namespace essais {
namespace {

using transcription::cle_modulo10_msi;
using transcription::cle_modulo10_poids_3_1;
using transcription::cle_modulo11;
using transcription::cle_modulo16_codabar;

TEST(Cles, Modulo43SansPoids) {
  const std::pair<std::u32string, std::u32string> cas[] = {
      {U"CODE39", U"W"},  // 12 + 24 + 13 + 14 + 3 + 9 = 75
      {U"ABC", U"X"},     // 33
      {U"%%", U"+"},      // 84 leaves 41
      {U"A-", U"3"},      // 46 leaves 3
      {U"Z3", U" "},      // 38, the blank
      {U"", U"0"},
  };
  for (const auto& [valeur, cle] : cas) {
    SCOPED_TRACE(en_utf8(valeur));
    std::u32string etoile = U"*";
    essais::sortie_essai essai;
    transcription::resultat_transcription& sortie = essai.sortie;
    sortie.emplacement_erreur = -1;
    transcription::transcrit_code39({valeur, false, 1, etoile, false}, sortie);
    ASSERT_EQ(sortie.code_erreur, 0);
    EXPECT_EQ(sortie.checksum, cle);
  }
}

TEST(Cles, Modulo10Poids31DepuisLaDroite) {
  struct Cas {
    std::u32string chiffres;
    std::int64_t debut, fin;
    int cle;
  };
  const Cas cas[] = {
      {U"12345", 0, 4, 7},          // 3 + 2 + 9 + 4 + 15 = 33
      {U"123", 0, 2, 6},            // 3 + 2 + 9 = 14
      {U"55", 0, 1, 0},             // 5 + 15 = 20
      {U"400638133393", 0, 11, 1},  // GTIN-13 4006381333931
      {U"9912345", 2, 6, 7},        // only the range counts, weight 3 on `fin`
      {U"12345999", 0, 4, 7},
      {U"0000", 0, 3, 0},
      {U"12", 1, 0, 0},  // empty range
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(en_utf8(c.chiffres));
    EXPECT_EQ(cle_modulo10_poids_3_1(c.chiffres, c.debut, c.fin), c.cle);
  }
}

TEST(Cles, Modulo11VerifieOuAjoute) {
  struct Cas {
    std::u32string caracteres;
    std::int64_t debut, longueur;
    std::int64_t code, position;
    std::u32string cle, apres;  // key, and the number with its key after a success
  };
  const Cas cas[] = {
      {U"123456", 0, 7, 0, -1, U"2", U"1234562"},  // 2+6+12+20+30+42 = 112
      {U"1234562", 0, 7, 0, -1, U"2", U"1234562"},
      {U"-1234567", 1, 8, 0, -1, U"8", U"-12345678"},  // 1+4+9+16+25+36+49 = 140
      {U"-12345678", 1, 8, 0, -1, U"8", U"-12345678"},
      {U"-0858599", 1, 8, 0, -1, U"7", U"-08585997"},  // PZN 08585997
      {U"-123456", 1, 7, 0, -1, U"2", U"-1234562"},
      {U"1234563", 0, 7, 4, 7, U"?", U""},
      {U"-12345679", 1, 8, 4, 9, U"?", U""},
      {U"000003", 0, 7, 5, 0, U"?", U""},  // 21 leaves 10
      {U"0000035", 0, 7, 5, 0, U"?", U""},
      {U"12A456", 0, 7, 2, 3, U"?", U""},
      {U"12345678", 0, 7, 1, 0, U"?", U""},
      {U"12345", 0, 7, 1, 0, U"?", U""},  // fewer than the digits: refused, not read past
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(en_utf8(c.caracteres));
    char32_t cle = U'?';
    std::int64_t position = -1;
    EXPECT_EQ(numero(cle_modulo11(c.caracteres, cle, position, c.debut, c.longueur)), c.code);
    EXPECT_EQ(position, c.position);
    EXPECT_EQ(std::u32string(1, cle), c.cle);
    // The number and its key: the digits before the key, then the key found.
    if (c.code == 0) {
      const auto chiffres = static_cast<std::size_t>(c.debut + c.longueur - 1);
      EXPECT_EQ(c.caracteres.substr(0, chiffres) + cle, c.apres);
    }
  }
}

TEST(Cles, Modulo16Codabar) {
  const std::pair<std::u32string, char32_t> cas[] = {
      {U"A401B", U'-'},    // 38: key 10
      {U"A12B", U':'},     // 36: key 12
      {U"a12b", U':'},     // letters count alike in both cases
      {U"A0A", U'0'},      // 32
      {U"A37859B", U'+'},  // 65: key 15
      {U"D9$C", U'7'},     // 57: key 7
  };
  for (const auto& [symbole, cle] : cas) {
    SCOPED_TRACE(en_utf8(symbole));
    EXPECT_EQ(cle_modulo16_codabar(symbole), cle);
  }
}

TEST(Cles, Modulo10Msi) {
  struct Cas {
    std::u32string chiffres;
    std::int64_t dernier;
    char32_t cle;
  };
  const Cas cas[] = {
      {U"1234567", -1, U'4'},  // 14 doubled-digit sums + 12
      {U"5", -1, U'9'},        // 10 adds 1
      {U"0", -1, U'0'},
      {U"", -1, U'0'},
      {U"7992739871", -1, U'3'},  // Luhn 79927398713
      {U"123456", 5, U'6'},
      {U"1234567", 5, U'6'},  // digits after `dernier` do not count
      {U"99999999999999999999", -1, U'0'},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(en_utf8(c.chiffres));
    EXPECT_EQ(cle_modulo10_msi(c.chiffres, c.dernier), c.cle);
  }
}

}  // namespace
}  // namespace essais
