// Values that the Code 128 encoders must refuse, and every code point at one position.
#include <gtest/gtest.h>

#include <random>

#include "outils_code128.h"
#include "transcription/encodeurs.h"
#include "transcription/sortie_essai.h"

using namespace essais;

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
// accepted exactly when the set holds it, otherwise refused at its position. One test per
// encoder, so that they run side by side.
namespace {

using encodeur = transcription::encodeur_symbologie;

struct encodeur_a_l_essai {
  const char* nom;
  encodeur encode;
  const char32_t* gauche;
  const char32_t* droite;
  bool (*accepte)(char32_t);
};

const encodeur_a_l_essai encodeurs[] = {
    {"Optimise", transcription::transcrit_code128_optimise, U"A", U"B",
     [](char32_t c) { return c < 128 || c == U'\u00A0' || est_fonction(c); }},
    {"JeuA", transcription::transcrit_code128_jeu_a, U"A", U"B",
     [](char32_t c) { return c < 96 || c == U'\u00A0' || est_fonction(c); }},
    {"JeuB", transcription::transcrit_code128_jeu_b, U"A", U"B",
     [](char32_t c) { return (c >= 32 && c <= 126) || c == U'\u00A0' || est_fonction(c); }},
    {"JeuC", transcription::transcrit_code128_jeu_c, U"1", U"2",
     [](char32_t c) { return (c >= U'0' && c <= U'9') || c == U'Ü'; }},
    {"Cip128", transcription::transcrit_cip128, U"1", U"3456789012",
     [](char32_t c) { return c >= U'0' && c <= U'9'; }},
    {"Gs1128", transcription::transcrit_gs1_128, U"(10)A", U"10B",
     [](char32_t c) { return (c >= 32 && c <= 126) || c == U'\u00A0' || c == U'Ü'; }},
};

void PrintTo(const encodeur_a_l_essai& e, std::ostream* os) { *os << e.nom; }

class Code128ToutCaractere : public ::testing::TestWithParam<encodeur_a_l_essai> {};

}  // namespace

TEST_P(Code128ToutCaractere, EveryCodePointAtOnePosition) {
  const encodeur_a_l_essai& e = GetParam();
  essais::sortie_essai essai;
  transcription::resultat_transcription& sortie = essai.sortie;
  std::u32string speciale;
  const std::u32string gauche = e.gauche;
  std::u32string valeur = gauche + U'?' + e.droite;
  const std::size_t ici = gauche.size();
  const auto attendue = static_cast<std::int64_t>(ici) + 1;
  int fautes = 0;
  for (char32_t c = 0; c <= 0x10FFFF && fautes < 20; ++c) {
    valeur[ici] = c;
    sortie.checksum.clear();
    e.encode({valeur, false, 0, speciale, false}, sortie);
    const std::int64_t code = sortie.code_erreur;
    const std::int64_t position = sortie.emplacement_erreur;
    if (e.accepte(c) ? code == 0 && position == 0 : code == 2 && position == attendue) continue;
    ++fautes;
    ADD_FAILURE() << "code point " << static_cast<std::uint32_t>(c) << ": result " << code << " at "
                  << position;
  }
}

INSTANTIATE_TEST_SUITE_P(Encodeurs, Code128ToutCaractere, ::testing::ValuesIn(encodeurs),
                         [](const auto& info) { return std::string(info.param.nom); });

// Random strings of the characters that steer the readers (escape signs, function glyphs,
// parentheses, blanks, digits): every outcome is a known code with a position inside the
// value, and every accepted value reads back to what `reelle` says.
TEST(Code128Malformes, RandomStringsOfSpecialCharacters) {
  const std::u32string alphabet = U"§§§(()) \u00A0ÜÜÅÄÑÖ0123478912A a\t\x7F";
  std::mt19937 alea(4711);
  for (std::int64_t codage : {8, 9, 10, 11, 12}) {
    for (int essai = 0; essai < 4000; ++essai) {
      std::u32string valeur;
      const std::size_t longueur = alea() % 24;
      for (std::size_t k = 0; k < longueur; ++k) valeur += alphabet[alea() % alphabet.size()];
      SCOPED_TRACE(std::to_string(codage) + " " + utf8(valeur));
      const sortie s = transcrit(codage, valeur);
      if (s.code != 0) {
        const bool gs1 = codage == 12 && s.code != 2;
        EXPECT_TRUE(s.code == 2 ||
                    (gs1 && s.code != 1 && s.code != 3 && s.code != 5 && s.code != 12))
            << s.code;
        EXPECT_GE(s.position, 1);
        EXPECT_LE(s.position, static_cast<std::int64_t>(valeur.size()) + (gs1 ? 1 : 0));
        if (codage == 12 && s.code == 2) {
          EXPECT_TRUE(s.speciale.empty());
        }
        continue;
      }
      EXPECT_EQ(s.position, 0);
      if (valeur.empty() && codage == 12) continue;
      const lecture l = lit_symbole(s.resultat);
      ASSERT_TRUE(l.valide) << l.defaut;
      EXPECT_EQ(l.donnees, items_de_reelle(s.reelle)) << utf8(s.reelle);
    }
  }
}
