// Helpers shared by the Code 39, 2 of 5, Codabar, MSI and pharmacy-code encoders: character
// tests, the check keys and glyph routines that several encoders call, and the symbol frames.
// Working lists are std::u32string, one character per element, first character at index 0.
// `cle_modulo10_poids_3_1` is declared in encodeurs.h because the GS1-128 encoder uses it too.
#pragma once

#include <cstdint>
#include <string>

#include "transcription/caracteres.h"

namespace transcription {

// The character of a digit value 0 to 9.
constexpr char32_t chiffre_de(int n) { return static_cast<char32_t>(U'0' + n); }

// 1-based position of the first character of `texte` that is not a digit; 0 when all are.
inline std::int64_t premier_non_chiffre(const std::u32string& texte) {
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (!est_chiffre(texte[i])) return static_cast<std::int64_t>(i) + 1;
  }
  return 0;
}

// "-" or one of the characters taken as "-": en dash (code 150, U+0096, the en dash of the
// Windows Latin 1 code page, and U+2013), soft hyphen, U+1680, figure dash, em dash, minus sign.
constexpr bool est_tiret(char32_t c) {
  switch (c) {
    case U'-':
    case 0x0096:
    case 0x00AD:
    case 0x1680:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2212: return true;
    default: return false;
  }
}

// Refuses a value: sets the position and returns the error code (the dispatch empties the
// outputs).
inline std::int64_t refuse(std::int64_t code, std::int64_t position,
                           std::int64_t& emplacement_erreur) {
  emplacement_erreur = position;
  return code;
}

// Values of digits only, of any length, with an optional key after them (Code 2/5 non
// entrelacé, Code S, MSI). Refuses the first non-digit (error 2); otherwise `checksum` is the
// key of `calcule_cle` when `avec_cle` and empty else, and `legende` = `reelle` = the value and
// that key. Returns the error code.
std::int64_t lit_chiffres_et_cle(const std::u32string& information, bool avec_cle,
                                 char32_t (*calcule_cle)(const std::u32string&),
                                 std::u32string& reelle, std::u32string& legende,
                                 std::u32string& checksum, std::int64_t& emplacement_erreur);

// Symbols printed in the Code 39 fonts: `start_stop` ("*" or "#") around `contenu`, inside the
// quiet-zone glyphs "<" and ">" when they are asked for. Replaces `resultat`.
void encadre_code39(std::u32string& resultat, char32_t start_stop, const std::u32string& contenu,
                    bool demande_reserves);

// Symbols of the 2 of 5 and MSI fonts: start "<", stop ">", and the quiet-zone glyph "ç"
// outside them when asked for. Both replace `resultat`.
// `contenu` printed as it is, one glyph per digit (Code 2/5 non entrelacé, MSI, APB):
void encadre_chiffres(std::u32string& resultat, const std::u32string& contenu,
                      bool demande_reserves);
// One pair glyph per two digits of `chiffres`, then `isole` (0 for none) as a lone-digit glyph:
void encadre_paires(std::u32string& resultat, const std::u32string& chiffres, char32_t isole,
                    bool demande_reserves);

// Modulo 11 key of the CIP 7 and PZN numbers held in caracteres[debut .. debut + longueur - 1],
// the key last. Weights grow by 1 from the left, from 2 when `longueur` is 7, from 1 otherwise.
// Returns 0 (key in `cle`; appended to `caracteres` when it was missing), 1 (more characters
// than the number and its key, or fewer than its digits), 2 (a non-digit, 1-based position in
// `emplacement_erreur`), 4 (the key present differs, its position) or 5 (remainder 10: no key).
// `cle` is untouched on error, `emplacement_erreur` on success.
std::int64_t cle_modulo11(std::u32string& caracteres, std::u32string& cle,
                          std::int64_t& emplacement_erreur, std::int64_t debut,
                          std::int64_t longueur);

// Codabar modulo 16 check character over the start letter, the data and the stop letter, all
// of them Codabar characters (the caller has checked them).
char32_t cle_modulo16_codabar(const std::u32string& symbole);

// MSI modulo 10 key over chiffres[0 .. dernier] (`dernier` -1: the whole list), doubling every
// second digit from the one at `dernier`. Returns the key digit; "0" for an empty list.
char32_t cle_modulo10_msi(const std::u32string& chiffres, std::int64_t dernier);

// Interleaved 2 of 5 glyphs, one per pair of digits from index 0; an odd last digit gives none.
std::u32string glyphes_paires_2de5(const std::u32string& caracteres);

// Glyph of a digit left alone after the pairs (Code S, CIP HR); 0 when `chiffre` is no digit.
char32_t glyphe_chiffre_isole(char32_t chiffre);

}  // namespace transcription
