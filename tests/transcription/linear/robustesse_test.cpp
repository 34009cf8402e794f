// Random and malformed values: every encoder answers with one of its own error codes, a
// position inside the value, empty outputs on failure, and never crashes (the sanitizer build
// runs these too).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "transcription/linear/cas_transcription.h"
#include "transcription/transcrit_codage.h"

namespace essais {
namespace {

const std::u32string tirets = U"-\u0096\u00AD\u1680\u2012\u2013\u2014\u2212";
const std::u32string jeu_code39 = U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-.$/+% \u00A0" + tirets;
const std::u32string jeu_codabar = U"0123456789-$:/.+" + tirets;
const std::u32string chiffres = U"0123456789";

// Characters worth mixing into values: what the encoders accept, their near misses, and code
// points at the edges of the range.
const std::u32string bassin =
    U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdpzn-.$/+%:*#_<> \t\u00A0" + tirets +
    U"\u00E7\u00DC\uFF10\uFF19\U0001F600" +
    std::u32string{0, 0x7F, 0xD800, 0xFFFF, 0x10FFFF, 0x110000, 0xFFFFFFFF};

struct Encodeur {
  std::int64_t codage;
  std::set<std::int64_t> codes;         // the results it may give
  std::vector<std::u32string> options;  // values of chaine_speciale to try
};

const Encodeur encodeurs[] = {
    {3, {0, 2, 3}, {U"*", U"#", U"", U"x"}},
    {6, {0, 2}, {U""}},
    {7, {0, 2}, {U""}},
    {13, {0, 1, 2, 4}, {U""}},
    {14, {0, 2, 3}, {U"AB", U"ab", U"dA", U"A", U"ABC", U"AE"}},
    {15, {0, 2}, {U""}},
    {16, {0, 2}, {U""}},
    {17, {0, 1, 2, 4, 5}, {U""}},
    {18, {0, 1, 2, 4, 5}, {U""}},
    {19, {0, 1, 2, 3, 4, 5}, {U"7", U"8", U"", U"9"}},
    {21, {0, 1, 2, 5}, {U""}},
    {22, {0, 1, 2, 4}, {U""}},
};

std::int64_t premier_hors(const std::u32string& valeur, const std::u32string& jeu) {
  for (std::size_t i = 0; i < valeur.size(); ++i) {
    if (jeu.find(valeur[i]) == std::u32string::npos) return static_cast<std::int64_t>(i) + 1;
  }
  return 0;
}

// Code and position that the encoders accepting any length must give, or -1 when the value
// is not one they can be judged on so simply.
std::pair<std::int64_t, std::int64_t> attendu(std::int64_t codage, const std::u32string& valeur,
                                              const std::u32string& option) {
  auto sur_jeu = [&](const std::u32string& jeu) {
    const std::int64_t position = premier_hors(valeur, jeu);
    return std::pair<std::int64_t, std::int64_t>{position == 0 ? 0 : 2, position};
  };
  switch (codage) {
    case 3:
      if (option != U"*" && option != U"#") return {3, 5};
      return sur_jeu(jeu_code39);
    case 14:
      if (option.size() != 2 || premier_hors(option, U"ABCDabcd") != 0) return {3, 5};
      return sur_jeu(jeu_codabar);
    case 6:
    case 7:
    case 15:
    case 16: return sur_jeu(chiffres);
    default: return {-1, -1};
  }
}

std::u32string valeur_au_hasard(std::mt19937& hasard) {
  // Mostly short values, where the fixed-length forms lie, and some up to 200 characters.
  const std::size_t longueur = std::uniform_int_distribution<std::size_t>(
      0, std::bernoulli_distribution(0.7)(hasard) ? 15 : 200)(hasard);
  // Some values are digits only, so that the encoders get past their character tests.
  const bool que_des_chiffres = std::bernoulli_distribution(0.4)(hasard);
  const std::u32string& source = que_des_chiffres ? chiffres : bassin;
  std::uniform_int_distribution<std::size_t> choix(0, source.size() - 1);
  std::u32string valeur;
  for (std::size_t i = 0; i < longueur; ++i) {
    if (!que_des_chiffres && std::bernoulli_distribution(0.02)(hasard)) {
      valeur += static_cast<char32_t>(hasard());  // any 32-bit value
    } else {
      valeur += source[choix(hasard)];
    }
  }
  return valeur;
}

TEST(Robustesse, ValeursAuHasard) {
  std::mt19937 hasard(20240611);
  for (const Encodeur& encodeur : encodeurs) {
    SCOPED_TRACE("symbology " + std::to_string(encodeur.codage));
    std::set<std::int64_t> vus;
    for (int essai = 0; essai < 3000; ++essai) {
      const std::u32string valeur = valeur_au_hasard(hasard);
      const std::u32string& option =
          encodeur.options[static_cast<std::size_t>(essai) % encodeur.options.size()];
      const bool reserves = essai % 2 == 0;
      const std::int64_t controle = essai % 4 - 1;
      std::u32string speciale = option;
      std::u32string resultat = U"old", reelle = U"old", legende = U"old", checksum = U"old";
      std::int64_t position = -7;
      const std::int64_t code =
          transcription::transcrit_codage(encodeur.codage, valeur, reserves, controle, speciale,
                                          resultat, reelle, legende, checksum, position);
      SCOPED_TRACE("value \"" + en_utf8(valeur) + "\" option \"" + en_utf8(option) + "\"");
      vus.insert(code);
      ASSERT_TRUE(encodeur.codes.count(code)) << "code " << code;
      EXPECT_EQ(speciale, option);
      const auto [code_attendu, position_attendue] = attendu(encodeur.codage, valeur, option);
      if (code_attendu >= 0) {
        EXPECT_EQ(code, code_attendu);
        EXPECT_EQ(position, position_attendue);
      }
      if (code == 0) {
        EXPECT_EQ(position, 0);
        EXPECT_FALSE(resultat.empty());
        EXPECT_NE(resultat, U"old");
        EXPECT_NE(legende, U"old");
        EXPECT_NE(reelle, U"old");
        EXPECT_NE(checksum, U"old");
        continue;
      }
      EXPECT_TRUE(resultat.empty() && reelle.empty() && legende.empty() && checksum.empty());
      switch (code) {
        case 1:
        case 5: EXPECT_EQ(position, 0); break;
        case 3: EXPECT_EQ(position, 5); break;
        default:
          EXPECT_GE(position, 1);
          EXPECT_LE(position, static_cast<std::int64_t>(valeur.size()));
          break;
      }
    }
    // The draw reaches both success and failure for every encoder.
    EXPECT_TRUE(vus.count(0));
    EXPECT_GE(vus.size(), 2u);
  }
}

TEST(Robustesse, LongueursDeZeroADeuxCents) {
  // Every length, of digits and of refused characters, for every encoder.
  for (const Encodeur& encodeur : encodeurs) {
    for (std::size_t longueur = 0; longueur <= 200; ++longueur) {
      for (const char32_t c : {U'7', U'\u00A0', char32_t{0xFFFFFFFF}}) {
        const std::u32string valeur(longueur, c);
        std::u32string speciale = encodeur.options.front();
        std::u32string resultat, reelle, legende, checksum;
        std::int64_t position = -7;
        const std::int64_t code =
            transcription::transcrit_codage(encodeur.codage, valeur, true, 1, speciale, resultat,
                                            reelle, legende, checksum, position);
        EXPECT_TRUE(encodeur.codes.count(code))
            << "symbology " << encodeur.codage << " length " << longueur << " code " << code;
        EXPECT_GE(position, 0);
        EXPECT_LE(position, std::max<std::int64_t>(5, static_cast<std::int64_t>(longueur)));
      }
    }
  }
}

}  // namespace
}  // namespace essais
