// Code 128 set A alone (code 9).
#include <gtest/gtest.h>

#include "outils_code128.h"

using namespace essais;

// Each row goes through verifie_exemples, which encodes the value, compares the outcome and reads
// an accepted symbol back. After the quiet-zone flag come the error code and a position counted
// from 1, then font string, readable value, legend and checksum; a null string is not compared.
TEST(Code128JeuA, WorkedExamples) {
  // First row: start A is 103 and A, tab, B are 33, 73, 34, so 103 + 33 + 2*73 + 3*34 = 384, which
  // leaves 75 modulo 103, drawn as óëê.
  verifie_exemples({
      {9, U"A§09B", false, 0, 0, U"áAiBóëêä", U"A[ASCII_09]B", U"A B", U""},
      {9, U"A\tB", false, 0, 0, U"áAiBóëêä", U"A[ASCII_09]B", U"A B"},
      {9, U"", false, 0, 0, U"áîïïä", U"", U""},
      {9, U" A ", false, 0, 0, U"áãAãëìîä", U" A ", U"A"},
      {9, U"A\u00A0B", false, 0, 0, nullptr, U"A\u00A0B", U"A B"},
      {9, U"\tA", false, 0, 0, U"áiAêñíä", U"[ASCII_09]A", U"A"},
      {9, U"§00", false, 0, 0, U"á`êìïä", U"[ASCII_00]", U""},
      {9, U"§31", false, 0, 0, U"áåêúíä", U"[ASCII_31]", U""},
      {9, U"\x1F", false, 0, 0, U"áåêúíä", U"[ASCII_31]", U""},
      {9, U"Ñ", false, 0, 0, U"áÖòêúä", U"[FNC4]", U""},
      {9, U"§§4", false, 0, 0, U"áÖòêúä", U"[FNC4]", U""},
      {9, U"§§1AB", false, 0, 0, U"áÜABêìïä", U"[FNC1]AB", U"AB"},
      {9, U"AB§§1CD", false, 0, 0, nullptr, U"AB[FNC1]CD", U"AB CD"},
      {9, U"A", true, 0, 0, U"çáAêíñäç", U"A", U"A"},
      {9, U"[\\]^_\"'", false, 0, 0, nullptr, U"[\\]^_\"'", U"[\\]^_\"'"},
      {9, U"abc", false, 2, 1},
      {9, U"AB c", false, 2, 4},
      {9, U"§32", false, 2, 1},
      {9, U"§45", false, 2, 1},
      {9, U"§5A", false, 2, 1},
      {9, U"§§7", false, 2, 1},
      {9, U"§§5", false, 2, 1},
      {9, U"A§1", false, 2, 2},
      {9, U"A§", false, 2, 2},
      {9, U"A§§1B§x", false, 2, 6},
      {9, U"Ö", false, 2, 1},
      {9, U"`", false, 2, 1},
      {9, U"\x7F", false, 2, 1},
      {9, U"AaCDa", false, 2, 2},  // the first refused character wins
  });
}
