// Shared pieces of the EAN, UPC and ISBN encoders: the glyph layout of the EAN and UPC barcode
// fonts, the GS1 parity tables, the add-on builders, the reading of a value's length form and
// the readable texts.
//
// Glyph layout (both font families unless said otherwise). A digit set maps the digit
// character c ("0".."9") to c + offset:
//   set A   +17 "A".."J"   left-half digit, odd parity
//   set B   +27 "K".."T"   left-half digit, even parity
//   set C   +37 "U".."^"   right-half digit
//   add-on set A +49 "a".."j", add-on set B +59 "k".."t"
//   UPC-A last-digit set +69 "u".."~" (check digit inside the right guard, UPC fonts)
//   leading set: -13 for 0..3, -12 for 4..9: "#$%&()*+,-" (the apostrophe is skipped).
//     EAN fonts: EAN 13 leading digit without quiet zones; UPC fonts: UPC-A first digit
//     inside the left guard.
//   plain glyph: the digit itself (EAN 13 leading digit with quiet zones; human-readable
//     digits outside the guards in the UPC fonts).
// Every glyph lies between 35 and 126 and is never the apostrophe (39) nor the blank.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "transcription/caracteres.h"
#include "transcription/symbologies.h"

namespace transcription {

// Font string of a 2-digit add-on ("?", d1, "@", d2, then ";" when quiet zones are wanted).
// `chiffres_extension` holds exactly 2 digits, already checked by the caller.
std::u32string transcrit_extension_2(std::u32string_view chiffres_extension, bool demande_reserves);
// Font string of a 5-digit add-on ("?", then the digits separated by "@", then ";" when quiet
// zones are wanted). `chiffres_extension` holds exactly 5 digits, already checked.
std::u32string transcrit_extension_5(std::u32string_view chiffres_extension, bool demande_reserves);

namespace ean_upc {

// ---- glyphs -----------------------------------------------------------------------------
inline constexpr char32_t garde_normale = U':';
inline constexpr char32_t garde_centrale = U'=';
inline constexpr char32_t garde_droite_upca = U'.';
inline constexpr char32_t garde_fin_upce = U'/';
inline constexpr char32_t reserve_gauche = U'<';
inline constexpr char32_t reserve_droite = U'>';
inline constexpr char32_t debut_extension = U'?';
inline constexpr char32_t separateur_extension = U'@';
inline constexpr char32_t reserve_extension = U';';

constexpr char32_t jeu_a(char32_t chiffre) { return chiffre + 17; }
constexpr char32_t jeu_b(char32_t chiffre) { return chiffre + 27; }
constexpr char32_t jeu_c(char32_t chiffre) { return chiffre + 37; }
constexpr char32_t jeu_extension_a(char32_t chiffre) { return chiffre + 49; }
constexpr char32_t jeu_extension_b(char32_t chiffre) { return chiffre + 59; }
constexpr char32_t jeu_dernier_upca(char32_t chiffre) { return chiffre + 69; }
constexpr char32_t jeu_tete(char32_t chiffre) {
  return chiffre < U'4' ? chiffre - 13 : chiffre - 12;
}
// Set A or set B after a parity pattern's letter.
constexpr char32_t jeu_selon_parite(char parite, char32_t chiffre) {
  return parite == 'A' ? jeu_a(chiffre) : jeu_b(chiffre);
}

using transcription::est_chiffre;

constexpr int valeur(char32_t chiffre) { return static_cast<int>(chiffre - U'0'); }

// ---- GS1 parity patterns ('A' odd parity / set A, 'B' even parity / set B) ------------------
// EAN 13: sets of d2..d7 by the leading digit d1.
inline constexpr std::array<std::string_view, 10> parite_ean13 = {
    "AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
    "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
// UPC-E, number system 0: sets of d1..d6 by the check digit.
inline constexpr std::array<std::string_view, 10> parite_upce = {
    "BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
    "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB"};
// 2-digit add-on: sets by the add-on's value mod 4.
inline constexpr std::array<std::string_view, 4> parite_extension_2 = {"AA", "AB", "BA", "BB"};
// 5-digit add-on: sets by its check value (3 x (d1 + d3 + d5) + 9 x (d2 + d4)) mod 10.
inline constexpr std::array<std::string_view, 10> parite_extension_5 = {
    "BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA", "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB"};

// Appends the add-on font string for 2 or 5 digits to `sortie`.
void ajoute_extension(std::u32string& sortie, std::u32string_view chiffres_extension,
                      bool demande_reserves);

// Closes an EAN 13 or EAN 8 symbol: the add-on when there is one, else the right quiet zone when
// quiet zones are asked for.
void ferme_symbole_ean(std::u32string& sortie, std::u32string_view chiffres_extension,
                       bool demande_reserves);

// ---- reading a value ---------------------------------------------------------------------
// Capacities reserved for the output strings, enough for every form of these symbologies.
inline constexpr std::size_t capacite_resultat = 32;
inline constexpr std::size_t capacite_texte = 24;

// A value of EAN 13, EAN 8 or UPC-A once its length form is read and its characters checked.
struct lecture {
  std::array<char32_t, 13> chiffres{};  // the main symbol's digits, check digit last
  std::size_t nb_chiffres = 0;          // n + 1
  std::u32string_view extension;        // the add-on digits (empty, 2 or 5), a view of the value

  std::u32string_view principaux() const { return {chiffres.data(), nb_chiffres}; }
};

// Reads a value of n data digits, optionally followed by its check digit and then by a 2- or
// 5-digit add-on (n, n + 1, n + 2, n + 3, n + 5 or n + 6 characters). Checks the length (1),
// the data digits and the check digit through cle_modulo10_ean (2, 4), then the add-on (2). On
// success fills `lu` and returns true; else refuses the value in `sortie`.
bool lit_valeur(std::u32string_view information, std::size_t n, lecture& lu,
                resultat_transcription& sortie);

// Ends an EAN or UPC success whose main digits are `chiffres` (the check digit last) and whose
// add-on is `extension`: unless the symbol alone is wanted, `checksum` is the check digit,
// `reelle` the main digits followed by the add-on, `legende` the same with one blank before the
// add-on.
void termine(const entree_transcription& entree, resultat_transcription& sortie,
             std::u32string_view chiffres, std::u32string_view extension);

}  // namespace ean_upc
}  // namespace transcription
