// The Code 128 glyph layout and the check strings, against the public bar widths.
#include <gtest/gtest.h>

#include "outils_code128.h"
#include "transcription/code128/code128.h"

using namespace essais;
using transcription::glyphe_code128;
using transcription::glyphes_controle_code128;

namespace {

// Unicode characters of the Mac Roman positions 128 to 159, in position order.
const std::u32string mac_roman_128 = U"ÄÅÇÉÑÖÜáàâäãåçéèêëíìîïñóòôöõúùûü";

char32_t mac_roman(int position) {
  return position < 128 ? static_cast<char32_t>(position) : mac_roman_128[position - 128];
}

}  // namespace

TEST(Code128Glyphes, IsoWidthsAreWellFormed) {
  for (int v = 0; v < 107; ++v) {
    const std::string w = largeurs_iso[v];
    SCOPED_TRACE(v);
    ASSERT_EQ(w.size(), v == 106 ? 7u : 6u);
    int modules = 0, barres = 0;
    for (std::size_t k = 0; k < w.size(); ++k) {
      modules += w[k] - '0';
      if (k % 2 == 0) barres += w[k] - '0';
    }
    EXPECT_EQ(modules, v == 106 ? 13 : 11);
    EXPECT_EQ(barres % 2, 0);  // every symbol character has an even number of bar modules
  }
}

TEST(Code128Glyphes, CheckStringsSpellTheIsoWidths) {
  for (int v = 0; v < 103; ++v) {
    SCOPED_TRACE(v);
    const std::u32string_view controle = glyphes_controle_code128(v);
    ASSERT_EQ(controle.size(), 3u);
    std::u32string attendu;
    for (int k = 0; k < 3; ++k) {
      const int barre = largeurs_iso[v][2 * k] - '0';
      const int espace = largeurs_iso[v][2 * k + 1] - '0';
      attendu += mac_roman(144 + 4 * (barre - 1) + (espace - 1));
    }
    EXPECT_EQ(utf8(std::u32string(controle)), utf8(attendu));
  }
  EXPECT_EQ(utf8(std::u32string(glyphes_controle_code128(0))), "îïï");
  EXPECT_EQ(utf8(std::u32string(glyphes_controle_code128(99))), "êòú");
  EXPECT_EQ(utf8(std::u32string(glyphes_controle_code128(102))), "úêò");
}

TEST(Code128Glyphes, SingleGlyphsFollowTheFontLayout) {
  for (int v = 0; v <= 106; ++v) {
    int position = v + 32;
    if (v == 0) position = 139;
    if (v == 2) position = 142;
    if (v == 7) position = 143;
    if (v == 95) position = 140;
    EXPECT_EQ(glyphe_code128(v), mac_roman(position)) << v;
  }
}

TEST(Code128Glyphes, EmptySymbolsOfEachStart) {
  verifie_exemples({
      {8, U"", false, 0, 0, U"àïîïä", U"", U""},   // Start B, check 104 mod 103 = 1
      {9, U"", false, 0, 0, U"áîïïä", U"", U""},   // Start A, check 0
      {11, U"", false, 0, 0, U"âïïîä", U"", U""},  // Start C, check 2
      {11, U"1234", true, 0, 0, U"çâ,Bëëúäç", U"1234", U"1234"},
  });
}
