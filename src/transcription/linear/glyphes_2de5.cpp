#include <array>

#include "transcription/linear/outils_lineaires.h"

namespace transcription {

namespace {

// Glyph of the pair of value n (00 to 99) in the interleaved 2 of 5 fonts: the character 33 + n,
// moved off the double quote, the apostrophe, "<" and ">" (start and stop), and, above "~",
// onto the Mac Roman positions 128 to 137 written as their Unicode characters.
constexpr std::array<char32_t, 100> table_paires() {
  constexpr char32_t hauts[] = {0xC4, 0xC5, 0xC7, 0xC9, 0xD1, 0xD6, 0xDC, 0xE1};
  std::array<char32_t, 100> table{};
  for (int n = 0; n < 100; ++n) {
    const int c = 33 + n;
    char32_t glyphe = static_cast<char32_t>(c);
    if (c == 34)
      glyphe = 0xE0;
    else if (c == 39)
      glyphe = 0xE2;
    else if (c == 60)
      glyphe = 61;
    else if (c >= 61 && c <= 124)
      glyphe = static_cast<char32_t>(c + 2);
    else if (c >= 125)
      glyphe = hauts[c - 125];
    table[static_cast<std::size_t>(n)] = glyphe;
  }
  return table;
}

constexpr std::array<char32_t, 100> glyphes_paires = table_paires();

// Lone digits "0" to "9": Mac Roman positions 142 to 151.
constexpr char32_t glyphes_isoles[] = {0xE9, 0xE8, 0xEA, 0xEB, 0xED, 0xEC, 0xEE, 0xEF, 0xF1, 0xF3};

}  // namespace

void ecriture_paires_2de5::ajoute(char32_t chiffre) {
  if (!attente_) {
    premier_ = chiffre;
    attente_ = true;
    return;
  }
  attente_ = false;
  // Callers pass digits only; anything else is skipped rather than read out of the table.
  if (!est_chiffre(premier_) || !est_chiffre(chiffre)) return;
  sortie_ += glyphes_paires[10 * (premier_ - U'0') + (chiffre - U'0')];
}

void ecriture_paires_2de5::termine_par_isole() {
  if (!attente_) return;
  attente_ = false;
  if (const char32_t glyphe = glyphe_chiffre_isole(premier_); glyphe != 0) sortie_ += glyphe;
}

char32_t glyphe_chiffre_isole(char32_t chiffre) {
  return est_chiffre(chiffre) ? glyphes_isoles[chiffre - U'0'] : char32_t{0};
}

}  // namespace transcription
