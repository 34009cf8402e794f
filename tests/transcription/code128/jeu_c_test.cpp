// Code 128 set C (code 11) and CIP 128 (code 23).
#include <gtest/gtest.h>

#include "outils_code128.h"

using namespace essais;

// Digits go in pairs, and the last digit of an odd run is written in set B: "123" is start C, 12,
// Code B (Ñ), then 3 (È). An FNC1 after such a digit is preceded by a return to set C, as "123Ü45"
// shows.
TEST(Code128JeuC, WorkedExamples) {
  verifie_exemples({
      {11, U"1234", false, 0, 0, U"â,Bëëúä", U"1234", U"1234", U""},
      {11, U"1234", true, 0, 0, U"çâ,Bëëúäç", U"1234", U"1234"},
      {11, U"123", false, 0, 0, U"â,ÑÈëêóä", U"123", U"123"},
      {11, U"1", false, 0, 0, U"àÁïôêä", U"1", U"1"},
      {11, U"12Ü34", false, 0, 0, U"â,ÜBñëëä", U"12[FNC1]34", U"12 34"},
      {11, U"12§§134", false, 0, 0, U"â,ÜBñëëä", U"12[FNC1]34", U"12 34"},
      {11, U"§§11234", false, 0, 0, U"âÜ,Bòëïä", U"[FNC1]1234", U"1234"},
      {11, U"12§§1", false, 0, 0, U"â,Üêïôä", U"12[FNC1]", U"12"},
      {11, U"ÜÜ12", false, 0, 0, U"âÜÜ,ííîä", U"[FNC1][FNC1]12", U" 12"},
      {11, U"123Ü45", false, 0, 0, U"â,ÑÈêòúÜMíëïä", U"123[FNC1]45", U"123 45"},
      {11, U"1Ü23", false, 0, 0, U"àÁêòúÜ7êòúä", U"1[FNC1]23", U"1 23"},
      {11, U"Ü1", false, 0, 0, U"àêòúÜÑÁòêñä", U"[FNC1]1", U"1"},
      {11, U"Ü", false, 0, 0, U"âÜïîïä", U"[FNC1]", U""},
      {11, U"", false, 0, 0, U"âïïîä", U"", U""},
      {11, U"12a4", false, 2, 3},
      {11, U"a2b4", false, 2, 1},
      {11, U"§§2", false, 2, 1},
      {11, U"12\u008634", false, 2, 3},  // U+0086 is not the FNC1 glyph in a Unicode value
      {11, U"12§1", false, 2, 3},
      {11, U"§", false, 2, 1},
      {11, U"§§§1", false, 2, 1},
      {11, U"x§§1", false, 2, 1},
      {11, U"1§§1§", false, 2, 5},
  });
}

// Twelve digits get their check digit appended, thirteen must already carry it. With weights 1 and
// 3 in turn, 123456789012 sums to 26 + 3*22 = 92, so the digit is 8, written alone in set B as Ó.
// A wrong length gives error 1 at position 0, a wrong thirteenth character error 4, and an earlier
// non-digit error 2 at its own position.
TEST(Cip128, WorkedExamples) {
  verifie_exemples({
      {23, U"123456789012", false, 0, 0, U"â,BXnz,ÑÓïêôä", U"1234567890128", U"1234567890128",
       U"8"},
      {23, U"1234567890128", false, 0, 0, U"â,BXnz,ÑÓïêôä", U"1234567890128", U"1234567890128",
       U"8"},
      {23, U"1234567890128", true, 0, 0, U"çâ,BXnz,ÑÓïêôäç"},
      {23, U"1234567890123", false, 4, 13},
      {23, U"123456789012X", false, 4, 13},
      {23, U"12345A789012", false, 2, 6},
      {23, U"12345678901", false, 1, 0},
      {23, U"12345678901280", false, 1, 0},
      {23, U"", false, 1, 0},
  });
}
