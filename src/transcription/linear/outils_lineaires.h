// Helpers shared by the Code 39, 2 of 5, Codabar, MSI and pharmacy-code encoders: character
// tests, the check keys and glyph routines that several encoders call, and the symbol frames.
// `cle_modulo10_poids_3_1` is declared in encodeurs.h because the GS1-128 encoder uses it too.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "transcription/caracteres.h"
#include "transcription/encodeurs.h"

namespace transcription {

// The character of a digit value 0 to 9.
constexpr char32_t chiffre_de(int n) { return static_cast<char32_t>(U'0' + n); }

// 1-based position of the first character of `texte` that is not a digit; 0 when all are.
inline std::int64_t premier_non_chiffre(std::u32string_view texte) {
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

// ---- Symbol frames -----------------------------------------------------------------------
// The Code 39 fonts (Code 39, CIP 39, PZN, Italian Pharmacode): `start_stop` ("*" or "#") around
// the content, inside the quiet-zone glyphs "<" and ">" when they are asked for.
inline void ouvre_code39(std::u32string& resultat, bool demande_reserves, char32_t start_stop,
                         std::size_t prevus) {
  ouvre_symbole(resultat, demande_reserves, U'<', start_stop, prevus);
}
inline void ferme_code39(std::u32string& resultat, bool demande_reserves, char32_t start_stop) {
  ferme_symbole(resultat, demande_reserves, start_stop, U'>');
}

// The 2 of 5 and MSI fonts: start "<", stop ">", and the quiet-zone glyph "ç" outside them when
// asked for.
inline constexpr char32_t zone_calme_2de5 = U'\u00E7';
inline void ouvre_2de5(std::u32string& resultat, bool demande_reserves, std::size_t prevus) {
  ouvre_symbole(resultat, demande_reserves, zone_calme_2de5, U'<', prevus);
}
inline void ferme_2de5(std::u32string& resultat, bool demande_reserves) {
  ferme_symbole(resultat, demande_reserves, U'>', zone_calme_2de5);
}

// Interleaved 2 of 5 pair glyphs appended to `sortie` as digits are given one at a time: one
// glyph for every two digits. A digit left without a pair is written by termine_par_isole() or
// not at all.
class ecriture_paires_2de5 {
 public:
  explicit ecriture_paires_2de5(std::u32string& sortie) : sortie_(sortie) {}
  void ajoute(char32_t chiffre);
  void ajoute(std::u32string_view chiffres) {
    for (const char32_t c : chiffres) ajoute(c);
  }
  // The digit left alone after the pairs, if any, as its lone-digit glyph (Code S, CIP HR).
  void termine_par_isole();

 private:
  std::u32string& sortie_;
  bool attente_ = false;  // a first digit of a pair waits
  char32_t premier_ = 0;  // that digit
};

// Glyph of a digit left alone after the pairs (Code S, CIP HR); 0 when `chiffre` is no digit.
char32_t glyphe_chiffre_isole(char32_t chiffre);

// ---- Check keys ----------------------------------------------------------------------------
// Modulo 11 key of the CIP 7 and PZN numbers held in caracteres[debut .. debut + longueur - 1],
// the key last. Weights grow by 1 from the left, from 2 when `longueur` is 7, from 1 otherwise.
// Returns aucune (the key in `cle`: the one present, or the one to append when it is missing),
// nombre_caracteres (more characters than the number and its key, or fewer than its digits),
// caractere_invalide (a non-digit, 1-based position in `emplacement_erreur`),
// caractere_controle (the key present differs, its position) or cas_particulier_invalide
// (remainder 10: no key). `cle` is untouched on error, `emplacement_erreur` on success.
erreur_transcription cle_modulo11(std::u32string_view caracteres, char32_t& cle,
                                  std::int64_t& emplacement_erreur, std::int64_t debut,
                                  std::int64_t longueur);

// Codabar modulo 16 check character over the start letter, the data and the stop letter, all
// of them Codabar characters (the caller has checked them).
char32_t cle_modulo16_codabar(std::u32string_view symbole);

// MSI modulo 10 key over chiffres[0 .. dernier] (`dernier` -1: the whole list), doubling every
// second digit from the one at `dernier`. Returns the key digit; "0" for an empty list.
char32_t cle_modulo10_msi(std::u32string_view chiffres, std::int64_t dernier);

// ---- Digits and an optional key ------------------------------------------------------------
// Values of digits only, of any length, with an optional key after them (Code 2/5 non
// entrelacé, Code S, MSI): refuses the first non-digit (error 2) and returns false; otherwise
// returns true with the key of `calcule_cle` in `cle` when one is asked for (0 else), and, when
// the texts are wanted, `legende` = `reelle` = the value and that key, `checksum` the key.
bool lit_chiffres_et_cle(const entree_transcription& entree, resultat_transcription& sortie,
                         char32_t (*calcule_cle)(std::u32string_view), char32_t& cle);

// The whole of such a value: the digits and the key one glyph each in the 2 of 5 frame (Code 2/5
// non entrelacé, MSI).
void transcrit_chiffres(const entree_transcription& entree, resultat_transcription& sortie,
                        char32_t (*calcule_cle)(std::u32string_view));

}  // namespace transcription
