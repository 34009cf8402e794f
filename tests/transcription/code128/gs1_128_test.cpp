// Ean 128 - GS1 128 (code 12): application identifiers, their data, separators and legend.
#include <gtest/gtest.h>

#include <random>

#include "outils_code128.h"
#include "transcription/classe_objet_transcripteur.h"

using namespace essais;

namespace {

// The 20-character maximum of identifier 10 is passed by two letters. The refusal is expected at
// position 25: "(10)" fills 1 to 4, the first 20 letters fill 5 to 24, and the 21st is the first
// one too many.
std::u32string vingt_deux_lettres() { return U"(10)" + std::u32string(22, U'K'); }

}  // namespace

// Error positions count from 1 over the text as typed. A wrong check digit is reported at the
// digit itself: "(01)12345678901234" gives 18, four characters of identifier and fourteen of data.
// A bad identifier, or data of the wrong kind, is reported at the identifier's first digit, 2
// after a parenthesis and 1 without. The last column then holds the identifier, a tab, the data
// read so far and a tab, with "..." when more input follows.
TEST(Gs1128, WorkedExamplesOfTheEncoder) {
  // What a separator does depends on the element before it. After 13 digits of 01 the missing
  // check digit 1 is added and the "Ü" is used up, so no FNC1 appears. After the complete date of
  // 17 the same "Ü" is kept as an FNC1, and a "(" right behind it is refused at position 12.
  // Blanks before "(" vanish, but a no-break space stays as a blank of the data.
  verifie_exemples({
      {12, U"(01)12345678901231(10)ABC", false, 0, 0, nullptr, U"[FNC1]011234567890123110ABC",
       U"(01) 12345678901231  (10) ABC", U"", U""},
      {12, U"0112345678901231Ü10ABCÜ21XYZ", false, 0, 0, nullptr,
       U"[FNC1]0112345678901231[FNC1]10ABC[FNC1]21XYZ", U"(01) 12345678901231  (10) ABC  (21) XYZ"},
      {12, U"(01)1234567890123Ü10X", false, 0, 0, nullptr, U"[FNC1]011234567890123110X",
       U"(01) 12345678901231  (10) X"},
      {12, U"(01)1234567890123 10X", false, 0, 0, nullptr, U"[FNC1]011234567890123110X"},
      {12, U"(17)250101Ü10X", false, 0, 0, nullptr, U"[FNC1]17250101[FNC1]10X",
       U"(17) 250101  (10) X"},
      {12, U"(17)250101Ü(10)X", false, 6, 12, nullptr, nullptr, nullptr, nullptr, U""},
      {12, U"(17)250101Ü", false, 6, 11, nullptr, nullptr, nullptr, nullptr, U""},
      {12, U"(10)AB (21)X", false, 0, 0, nullptr, U"[FNC1]10AB[FNC1]21X", U"(10) AB  (21) X"},
      {12, U"(10)AB   (21)X", false, 0, 0, nullptr, U"[FNC1]10AB[FNC1]21X", U"(10) AB  (21) X"},
      {12, U"(10)AB(C", false, 0, 0, nullptr, U"[FNC1]10AB(C", U"(10) AB(C"},
      {12, U"10§(AB", false, 0, 0, nullptr, U"[FNC1]10(AB", U"(10) (AB"},
      {12, U"(10)§(AB", false, 2, 5, nullptr, nullptr, nullptr, nullptr, U""},
      {12, U"(10)A§ B", false, 0, 0, nullptr, U"[FNC1]10A B", U"(10) A B"},
      {12, U"(10)A\u00A0B", false, 0, 0, nullptr, U"[FNC1]10A B", U"(10) A B"},
      {12, U"(10)A§)B§(C", false, 0, 0, nullptr, U"[FNC1]10A)B(C", U"(10) A)B(C"},
      {12, U"", false, 0, 0, U"", U"", U"", U"", U""},
      {12, U"Ü(10)A", false, 0, 0, nullptr, U"[FNC1]10A", U"(10) A"},
      {12, U" ( Ü(10) A", false, 0, 0, nullptr, U"[FNC1]10A", U"(10) A"},
      {12, U"(10)A", true, 0, 0, nullptr, U"[FNC1]10A", U"(10) A"},
      {12, U"(01)12345678901231 ", false, 6, 19, nullptr, nullptr, nullptr, nullptr, U""},
      {12, U"(10)AB  ", false, 0, 0, nullptr, U"[FNC1]10AB  ", U"(10) AB  "},
      {12, U"(01)12345678901234", false, 4, 18, nullptr, nullptr, nullptr, nullptr,
       U"01\t12345678901234\t"},
      {12, U"(8003)1234567890123ABC", false, 13, 2, nullptr, nullptr, nullptr, nullptr,
       U"8003\t1234567890123A\t..."},
      {12, U"(03)12", false, 7, 2, nullptr, nullptr, nullptr, nullptr, U"03\t"},
      {12, U"(10)A\tB", false, 2, 6, nullptr, nullptr, nullptr, nullptr, U""},
      {12, U"(01)1234567890123(10)X", false, 0, 0, nullptr, U"[FNC1]011234567890123110X",
       U"(01) 12345678901231  (10) X"},
      {12, U"(01)1234567890123Ü", false, 0, 0, nullptr, U"[FNC1]0112345678901231",
       U"(01) 12345678901231"},
      {12, U"(02)12345678901231(37)5", false, 0, 0, nullptr, U"[FNC1]0212345678901231375",
       U"(02) 12345678901231  (37) 5"},
      {12, U"(01)12345678901234(10)X", false, 4, 18, nullptr, nullptr, nullptr, nullptr,
       U"01\t12345678901234\t..."},
      {12, U"(421)250(10)X", false, 0, 0, nullptr, U"[FNC1]421250[FNC1]10X", U"(421) 250  (10) X"},
      {12, U"(10)A\u00A0(21)X", false, 0, 0, nullptr, U"[FNC1]10A [FNC1]21X", U"(10) A   (21) X"},
      {12, U"(10)AB (", false, 11, 2, nullptr, nullptr, nullptr, nullptr, U"10\tAB\t"},
      {12, U"(10)AB(", false, 0, 0, nullptr, U"[FNC1]10AB(", U"(10) AB("},
      {12, U")10A", false, 7, 1, nullptr, nullptr, nullptr, nullptr, U""},
      {12, U"(17)251301(10)X", false, 9, 2, nullptr, nullptr, nullptr, nullptr, U"17\t251301\t..."},
      {12, U"(17)25A101", false, 8, 2, nullptr, nullptr, nullptr, nullptr, U"17\t25A\t..."},
  });
}

// Dates separate two errors: months 00 and 13 give 9, while a day beyond the month's end gives 10,
// as for 250229 and 250431. Year 00 counts as a leap year, so 000229 passes, and day 00 passes in
// 250100. Too few digits give 11 instead, as 25123 does for identifier 15.
TEST(Gs1128, WorkedExamplesOfTheIdentifiers) {
  const std::u32string dix = vingt_deux_lettres();
  // Parentheses do not decide where an identifier ends. In "(3370)123456" the identifier is read
  // as 337, so "0" becomes its first data digit and ")" is refused as a non-digit, which the
  // partial reading "337", "0)" shows. A closing "Ü" is accepted after 13 digits of 01, where it
  // stands for the omitted check digit, but after "(10)ABC" it promises an element that never
  // comes and gives 11.
  verifie_exemples({
      {12, U"(01)1234567890123", false, 0, 0, nullptr, U"[FNC1]0112345678901231",
       U"(01) 12345678901231"},
      {12, U"(01)12345678901231", false, 0, 0, nullptr, U"[FNC1]0112345678901231"},
      {12, U"(01)123456789012A", false, 8, 2, nullptr, nullptr, nullptr, nullptr,
       U"01\t123456789012A\t"},
      {12, U"(01)1234567890123A", false, 8, 2, nullptr, nullptr, nullptr, nullptr,
       U"01\t1234567890123A\t"},
      {12, U"(00)12345678901234567", false, 11, 2, nullptr, nullptr, nullptr, nullptr,
       U"00\t12345678901234567\t"},
      {12, U"(41)1", false, 7, 2, nullptr, nullptr, nullptr, nullptr, U"41\t"},
      {12, U"(4199)1", false, 7, 2, nullptr, nullptr, nullptr, nullptr, U"4199\t"},
      {12, U"(8007)1", false, 7, 2},
      {12, U"(251)A", false, 7, 2},
      {12, U"(7001)1", false, 7, 2},
      {12, U"(17)240229", false, 0, 0, nullptr, U"[FNC1]17240229"},
      {12, U"(17)000229", false, 0, 0},
      {12, U"(17)250229", false, 10, 2, nullptr, nullptr, nullptr, nullptr, U"17\t250229\t"},
      {12, U"(17)250100", false, 0, 0},
      {12, U"(17)251301", false, 9, 2},
      {12, U"(17)250001", false, 9, 2},
      {12, U"(12)2513", false, 9, 2},
      {12, U"(12)2512", false, 0, 0},
      {12, U"(11)250431", false, 10, 2},
      {12, U"(11)250430", false, 0, 0},
      {12, U"(15)25123", false, 11, 2},
      {12, U"(3370)123456", false, 8, 2, nullptr, nullptr, nullptr, nullptr, U"337\t0)\t..."},
      {12, U"337112345", false, 0, 0, nullptr, U"[FNC1]337112345", U"(337) 112345"},
      {12, U"(3103)000125", false, 0, 0, nullptr, U"[FNC1]3103000125", U"(3103) 000125"},
      {12, U"(421)250ABC", false, 0, 0, nullptr, U"[FNC1]421250ABC", U"(421) 250ABC"},
      {12, U"(421)25A", false, 13, 2},
      {12, U"(421)25Ü(10)A", false, 13, 2},
      {12, U"(20)1A", false, 8, 2},
      {12, U"(20)1Ü(10)A", false, 11, 2},
      {12, U"(10)ABCÜ", false, 11, 2, nullptr, nullptr, nullptr, nullptr, U"10\tABC\t"},
      {12, dix.c_str(), false, 6, 25},
      {12, U"10", false, 11, 1, nullptr, nullptr, nullptr, nullptr, U"10\t"},
      {12, U"1", false, 7, 1, nullptr, nullptr, nullptr, nullptr, U"1\t"},
      {12, U"(", false, 6, 1, nullptr, nullptr, nullptr, nullptr, U""},
      {12, U"(1A", false, 6, 2},
      {12, U"(10)é", false, 2, 5},
      {12, U"(10)A§B", false, 2, 6},
      {12, U"(10)A§", false, 2, 6},
  });
}

// An identifier with no data is refused with a length error where its data should begin.
TEST(Gs1128, IdentifierWithoutDataIsRefused) {
  // The position is where reading stopped after skipping formatting: "(10)" gives 5, "(10) " gives
  // 6 and "(10)  )" gives 8. A "Ü" is not skipped, so "(10)Ü" stays at 5. The bare "10" of the
  // identifier examples differs, as it is reported at the identifier itself, position 1.
  verifie_exemples({
      {12, U"(10)", false, 11, 5, nullptr, nullptr, nullptr, nullptr, U"10\t"},
      {12, U"(10) ", false, 11, 6},
      {12, U"(10)  )", false, 11, 8},
      {12, U"10)", false, 11, 4},
      {12, U"(00)", false, 11, 5},
      {12, U"(01)12345678901231(10)", false, 11, 23, nullptr, nullptr, nullptr, nullptr, U"10\t"},
      {12, U"(10)(21)X", false, 11, 5, nullptr, nullptr, nullptr, nullptr, U"10\t"},
      {12, U"(10) (21)X", false, 11, 6},
      {12, U"10Ü21X", false, 11, 3},
      {12, U"(10)Ü", false, 11, 5},
  });
}

// After an element whose identifier is not in GS1's list of predefined lengths, an FNC1
// comes before the next element even when the element ended by its length.
TEST(Gs1128, SeparatorAfterElementsWithoutPredefinedLength) {
  // Exactly 20 letters, the maximum for identifier 21, so the element ends by its length with no
  // separator typed. One letter fewer would let the "1" of the bare "10X" below be read as data.
  const std::u32string vingt = U"ABCDEFGHIJKLMNOPQRST";
  const std::u32string max_21 = U"(21)" + vingt + U"(10)X";
  const std::u32string max_21_nu = U"21" + vingt + U"10X";
  // Both input forms must give this same text: the FNC1 is added by the encoder, since 21 has no
  // predefined length.
  const std::u32string attendu_21 = U"[FNC1]21" + vingt + U"[FNC1]10X";
  verifie_exemples({
      {12, U"(402)12345678901234567(10)X", false, 0, 0, nullptr,
       U"[FNC1]40212345678901234567[FNC1]10X", U"(402) 12345678901234567  (10) X"},
      {12, U"40212345678901234567Ü10X", false, 0, 0, nullptr,
       U"[FNC1]40212345678901234567[FNC1]10X"},
      {12, U"(8005)123456(10)X", false, 0, 0, nullptr, U"[FNC1]8005123456[FNC1]10X"},
      {12, U"(422)250(01)12345678901231", false, 0, 0, nullptr,
       U"[FNC1]422250[FNC1]0112345678901231"},
      {12, max_21.c_str(), false, 0, 0, nullptr, attendu_21.c_str()},
      {12, max_21_nu.c_str(), false, 0, 0, nullptr, attendu_21.c_str()},
      // the last element has none
      {12, U"(402)12345678901234567", false, 0, 0, nullptr, U"[FNC1]40212345678901234567"},
      // predefined lengths need none
      {12, U"(11)250101(10)X", false, 0, 0, nullptr, U"[FNC1]1125010110X"},
      {12, U"(3103)000125(10)X", false, 0, 0, nullptr, U"[FNC1]310300012510X"},
      {12, U"(410)1234567890123(10)X", false, 0, 0, nullptr, U"[FNC1]410123456789012310X"},
      {12, U"(230)1234567890123456789(10)X", false, 0, 0, nullptr,
       U"[FNC1]230123456789012345678910X"},
  });
}

// Checks the symbol values themselves, from the start character to the check character, without
// the stop. The first case starts in set C (105), packs the digits in pairs and passes to set B
// (100) for the letters. The second has too few digits for that and starts in set B (104), where
// each value is the character's code less 32: "1" gives 17 and "a" gives 65. Its check is 104 +
// 102 + 2*17 + 3*16 + 4*65 + 5*66 = 878, and 878 mod 103 = 54.
TEST(Gs1128, SymbolUsesSetsBAndC) {
  const struct {
    const char32_t* valeur;
    std::vector<int> valeurs;
  } cas[] = {
      {U"(01)12345678901231(10)ABC",
       {105, 102, 1, 12, 34, 56, 78, 90, 12, 31, 10, 100, 33, 34, 35, 27}},
      {U"(10)ab", {104, 102, 17, 16, 65, 66, 54}},
  };
  for (const auto& c : cas) {
    const sortie s = transcrit(12, c.valeur);
    ASSERT_EQ(s.code, 0) << utf8(c.valeur);
    EXPECT_EQ(lit_symbole(s.resultat).valeurs, c.valeurs) << utf8(c.valeur);
  }
}

// Goes to the transcriber directly because the text under test is the message it leaves in its
// result string when it refuses a value. The digits call for check digit 1 and the input ends in
// 4, the 18th character typed.
TEST(Gs1128, LongErrorTextShowsTheIdentifierAndItsData) {
  transcription::classe_objet_transcripteur t;
  // The encoding number has to be set before the call, which takes only the value.
  t.init_numero_codage = 12;
  ASSERT_FALSE(t.transcrit(U"(01)12345678901234"));
  EXPECT_EQ(utf8(t.retour_chaine_resultat),
            utf8(U"Le caractère de contrôle ne correspond pas à l'information qui le précède !"
                 U"\n\nIdentifiant\u00A0: 01\nDonnée\u00A0: 12345678901234"
                 U"\n\nVérifiez le 18ème caractère !"));
}
