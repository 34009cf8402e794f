// Code 128 set B alone (code 10).
#include <gtest/gtest.h>

#include "outils_code128.h"

using namespace essais;

// Raw function glyphs and their two-sign escapes are accepted alike, but DEL is accepted only as
// "§§7", the raw U+007F being refused. An escape takes a single digit, so "§§12" is FNC1 followed
// by 2.
TEST(Code128JeuB, WorkedExamples) {
  // First row: 104 + 102 + 2*33 + 3*34 = 374, which leaves 65 modulo 103, drawn as ëêó. In the
  // legend an FNC1 between characters becomes a space, while a single one at either end leaves
  // nothing.
  verifie_exemples({
      {10, U"§§1AB", false, 0, 0, U"àÜABëêóä", U"[FNC1]AB", U"AB", U""},
      {10, U"ÜAB", false, 0, 0, U"àÜABëêóä", U"[FNC1]AB", U"AB"},
      {10, U"", false, 0, 0, U"àïîïä", U"", U""},
      {10, U"AB§§1CD", false, 0, 0, nullptr, U"AB[FNC1]CD", U"AB CD"},
      {10, U"AB§§1", false, 0, 0, nullptr, U"AB[FNC1]", U"AB"},
      {10, U"AÜ§§1", false, 0, 0, nullptr, U"A[FNC1][FNC1]", U"A "},
      {10, U"§§12", false, 0, 0, nullptr, U"[FNC1]2", U"2"},
      {10, U"§§71", false, 0, 0, nullptr, U"[ASC_127]1", U"1"},
      {10, U"1§§1", false, 0, 0, nullptr, U"1[FNC1]", U"1"},
      {10, U"§§7", false, 0, 0, U"àåêûêä", U"[ASC_127]", U""},
      {10, U"ÅÄÑ§§2§§3§§4", false, 0, 0, U"àÅÄÑÅÄÑòêúä", U"[FNC2][FNC3][FNC4][FNC2][FNC3][FNC4]",
       U"    "},
      {10, U"A B", false, 0, 0, nullptr, U"A B", U"A B"},
      {10, U"A\u00A0B", false, 0, 0, U"àAãBêíñä", U"A\u00A0B", U"A\u00A0B"},
      {10, U"abc", false, 0, 0, U"àabcîúîä", U"abc", U"abc"},
      {10, U"\"'", false, 0, 0, U"àéèëôîä", U"\"'", U"\"'"},
      {10, U"A", true, 0, 0, U"çàAíêñäç", U"A", U"A"},
      {10, U"§§5", false, 2, 1},
      {10, U"a§§5", false, 2, 2},
      {10, U"§§§1", false, 2, 1},
      {10, U"\x7F", false, 2, 1},
      {10, U"AB\tC", false, 2, 3},
      {10, U"AéCDé", false, 2, 2},
      {10, U"Ö", false, 2, 1},
      {10, U"Ç", false, 2, 1},
      {10, U"É", false, 2, 1},
      {10, U"€", false, 2, 1},
      {10, U"§01", false, 2, 1},  // no "§" and two digits in set B
  });
}
