// Code 128 with the sets mixed (code 8), and the symbol builder behind it.
#include <gtest/gtest.h>

#include "outils_code128.h"
#include "transcription/code128/code128.h"

using namespace essais;

TEST(Code128Optimise, WorkedExamples) {
  verifie_exemples({
      {8, U"", false, 0, 0, U"àïîïä", U"", U"", U""},
      {8, U"§§10123456789012", false, 0, 0, U"âÜ!7Mcy!Ñ2îîñä", U"[FNC1]0123456789012",
       U"0123456789012"},
      {8, U"Ü0123456789012", false, 0, 0, U"âÜ!7Mcy!Ñ2îîñä", U"[FNC1]0123456789012",
       U"0123456789012"},
      {8, U"AB§§1CD", false, 0, 0, nullptr, U"AB[FNC1]CD", U"AB CD"},
      {8, U"ABÜ", false, 0, 0, nullptr, U"AB[FNC1]", U"AB"},
      {8, U"abc§01", false, 0, 0, U"àabcÇaúëëä", U"abc[ASCII_01]", U"abc"},
      {8, U"abc\x01", false, 0, 0, U"àabcÇaúëëä", U"abc[ASCII_01]", U"abc"},
      {8, U"§31", false, 0, 0, U"áåêúíä", U"[ASCII_31]", U""},
      {8, U"§§7", false, 0, 0, U"àåêûêä", U"[ASCII_127]", U""},
      {8, U"\x7F", false, 0, 0, U"àåêûêä", U"\x7F", U""},
      {8,
       U"A\x7F"
       U"B",
       false, 0, 0, nullptr,
       U"A\x7F"
       U"B",
       U"A B"},
      {8, U"A\u00A0B", false, 0, 0, U"àAãBêíñä", U"A\u00A0B", U"A B"},
      {8, U" A ", false, 0, 0, nullptr, U" A ", U" A "},
      {8, U"\u00A0", false, 0, 0, nullptr, U"\u00A0", U" "},
      {8, U"ÅÄÑ", false, 0, 0, nullptr, U"[FNC2][FNC3][FNC4]", U" "},
      {8, U"§§2§§3§§4", false, 0, 0, nullptr, U"[FNC2][FNC3][FNC4]", U" "},
      {8, U"A", true, 0, 0, U"çàAíêñäç"},
      {8, U"§32", false, 2, 1},
      {8, U"§5x", false, 2, 1},
      {8, U"§0x", false, 2, 1},
      {8, U"§§0", false, 2, 1},
      {8, U"§§5", false, 2, 1},
      {8, U"§§", false, 2, 1},
      {8, U"§", false, 2, 1},
      {8, U"a§", false, 2, 2},
      {8, U"é", false, 2, 1},
      {8, U"AB§§1é", false, 2, 6},
      {8, U"AéCé", false, 2, 2},
      {8, U"§§§1", false, 2, 1},
      {8, U"§§1§§§1", false, 2, 4},
      {8, U"§§4a", false, 0, 0, nullptr, U"[FNC4]a", U"a"},
  });
}

namespace {

// Classifies a test string as the optimised encoder does: "Ü", "Å", "Ä", "Ñ" are FNC1 to FNC4,
// every other character is its own ASCII code.
std::vector<int> valeurs_construites(const std::u32string& donnees, bool b_marques = true) {
  transcription::entree_symbole_code128 entree;
  for (char32_t c : donnees) {
    int code = static_cast<int>(c);
    if (c == U'Ü') code = transcription::code_fnc1;
    if (c == U'Å') code = transcription::code_fnc2;
    if (c == U'Ä') code = transcription::code_fnc3;
    if (c == U'Ñ') code = transcription::code_fnc4;
    entree.ajoute(code, code < 32, b_marques && code >= 96 && code <= 127,
                  code >= 48 && code <= 57);
  }
  const lecture l = lit_symbole(transcription::construit_symbole_code128(entree, false));
  EXPECT_TRUE(l.valide) << l.defaut;
  return l.valeurs;
}

}  // namespace

// Start, data and set changes as symbol values; the last value is the check character.
TEST(Code128Constructeur, WorkedExamples) {
  const struct {
    const char32_t* donnees;
    std::vector<int> valeurs;
  } cas[] = {
      {U"", {104, 1}},
      {U"Ü", {104, 102, 0}},
      {U"Ü1234", {105, 102, 12, 34, 24}},
      {U"Ü0A", {104, 102, 16, 33, 28}},
      {U"1", {104, 17, 18}},
      {U"12", {105, 12, 14}},
      {U"123", {104, 17, 18, 19, 8}},
      {U"1234", {105, 12, 34, 82}},
      {U"12345", {105, 12, 34, 100, 21, 54}},
      {U"12Ü34", {105, 12, 102, 34, 11}},
      {U"12Ü3", {104, 17, 18, 102, 19, 24}},
      {U"12ÜÜ", {105, 12, 102, 102, 9}},
      {U"ab1234", {104, 65, 66, 99, 12, 34, 95}},
      {U"ab12345", {104, 65, 66, 17, 99, 23, 45, 0}},
      {U"AB12", {104, 33, 34, 17, 18, 19}},
      {U"AB123456cd", {104, 33, 34, 99, 12, 34, 56, 100, 67, 68, 20}},
      {U"\x01"
       U"abc",
       {103, 65, 100, 65, 66, 67, 29}},
      {U"abc\x01", {104, 65, 66, 67, 98, 65, 86}},
      {U"\x01"
       U"a\x01",
       {103, 65, 98, 65, 65, 98}},
      {U"a\x01\x01", {104, 65, 101, 65, 65, 2}},
      {U"\x01"
       U"a",
       {103, 65, 100, 65, 48}},
      {U"1234\x01", {105, 12, 34, 101, 65, 27}},
      {U"12\x01", {103, 17, 18, 65, 42}},
      {U"AÑa", {104, 33, 100, 65, 17}},
      {U"\x01Ñ", {103, 65, 101, 61}},
      // Digit runs: two digits, FNC1, two digits go to set C; an odd run keeps its first
      // digit in the current set.
      {U"A12Ü34", {104, 33, 99, 12, 102, 34, 22}},
      {U"A1Ü34", {104, 33, 17, 102, 19, 20, 35}},
      {U"A12345", {104, 33, 17, 99, 23, 45, 64}},
      // In set C a non-digit before a control character leaves by Code A.
      {U"1234A\x01", {105, 12, 34, 101, 33, 65, 18}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(utf8(c.donnees));
    EXPECT_EQ(valeurs_construites(c.donnees), c.valeurs);
  }
}

TEST(Code128Constructeur, SetBMarksMayBeLeftOutWithoutControlCharacters) {
  for (const char32_t* d : {U"ab", U"(10)ab", U"Ü10abc1234xyz", U"a~{12345}`"}) {
    EXPECT_EQ(valeurs_construites(d, false), valeurs_construites(d, true)) << utf8(d);
  }
}
