// Values that the Code 128 encoders must refuse, and every code point at one position.
#include <gtest/gtest.h>

#include "outils_code128.h"
#include "transcription/encodeurs.h"

using namespace test_code128;

namespace {

bool est_fonction(char32_t c) { return c == U'Ü' || c == U'Å' || c == U'Ä' || c == U'Ñ'; }

}  // namespace

TEST(Code128Malformes, TruncatedEscapesPointAtTheirFirstSign) {
  const struct {
    const char32_t* valeur;
    std::int64_t position;
  } cas[] = {{U"§", 1}, {U"§§", 1}, {U"1§", 2}, {U"1§§", 2}, {U"§1", 1}, {U"11§§", 3}};
  for (std::int64_t codage : {8, 9, 10, 11}) {
    for (const auto& c : cas) {
      const sortie s = transcrit(codage, c.valeur);
      EXPECT_EQ(s.code, 2) << codage << " " << utf8(c.valeur);
      EXPECT_EQ(s.position, c.position) << codage << " " << utf8(c.valeur);
    }
  }
}

// Every code point, surrogates and non-characters included, in the middle of a short value:
// accepted exactly when the set holds it, otherwise refused at its position.
TEST(Code128Malformes, EveryCodePointAtOnePosition) {
  using namespace transcription;
  std::u32string resultat, reelle, legende, checksum;
  std::int64_t position = 0;
  using encodeur = std::int64_t (*)(const std::u32string&, bool, std::u32string&,
                                    std::u32string&, std::u32string&, std::int64_t&);
  const auto cip128 = [](const std::u32string& v, bool r, std::u32string& res,
                         std::u32string& ree, std::u32string& leg, std::int64_t& pos) {
    std::u32string checksum;
    return transcrit_cip128(v, r, res, ree, leg, checksum, pos);
  };
  const struct {
    std::int64_t codage;
    encodeur encode;
    std::u32string gauche, droite;
    bool (*accepte)(char32_t);
  } encodeurs[] = {
      {8, transcrit_code128_optimise, U"A", U"B",
       [](char32_t c) { return c < 128 || c == U'\u00A0' || est_fonction(c); }},
      {9, transcrit_code128_jeu_a, U"A", U"B",
       [](char32_t c) { return c < 96 || c == U'\u00A0' || est_fonction(c); }},
      {10, transcrit_code128_jeu_b, U"A", U"B",
       [](char32_t c) { return (c >= 32 && c <= 126) || c == U'\u00A0' || est_fonction(c); }},
      {11, transcrit_code128_jeu_c, U"1", U"2",
       [](char32_t c) { return (c >= U'0' && c <= U'9') || c == U'Ü'; }},
      {23, cip128, U"1", U"3456789012", [](char32_t c) { return c >= U'0' && c <= U'9'; }},
  };
  int fautes = 0;
  for (const auto& e : encodeurs) {
    std::u32string valeur = e.gauche + U'?' + e.droite;
    for (char32_t c = 0; c <= 0x10FFFF && fautes < 20; ++c) {
      valeur[1] = c;
      const std::int64_t code = e.encode(valeur, false, resultat, reelle, legende, position);
      const bool accepte = e.accepte(c);
      if (accepte ? code == 0 && position == 0 : code == 2 && position == 2) continue;
      ++fautes;
      ADD_FAILURE() << "code " << e.codage << ", code point " << static_cast<std::uint32_t>(c)
                    << ": result " << code << " at " << position;
    }
  }
}
