// What the Code 128 encoders share: the font's glyphs, the modulo 103 check character, the
// symbol frame, and the working elements from which the sets A, B and C build their outputs.
//
// The barcode font is laid out in Mac Roman order; every glyph is written here as the Unicode
// character that Mac Roman places at the glyph's position.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "transcription/encodeurs.h"

namespace transcription {

// ---- Characters recognised in the values ---------------------------------------------------
inline constexpr char32_t espace_insecable = U'\u00A0';
inline constexpr char32_t caractere_echappement = U'\u00A7';  // "§"
inline constexpr char32_t glyphe_fnc1 = U'\u00DC';            // "Ü"
inline constexpr char32_t glyphe_fnc2 = U'\u00C5';            // "Å"
inline constexpr char32_t glyphe_fnc3 = U'\u00C4';            // "Ä"
inline constexpr char32_t glyphe_fnc4 = U'\u00D1';            // "Ñ"

// The digit of the escape "§§1" .. "§§4" for a function character typed as its glyph, else 0.
constexpr char32_t chiffre_fonction(char32_t c) {
  switch (c) {
    case glyphe_fnc1: return U'1';
    case glyphe_fnc2: return U'2';
    case glyphe_fnc3: return U'3';
    case glyphe_fnc4: return U'4';
    default: return 0;
  }
}

// ---- Glyphs of the Code 128 font -----------------------------------------------------------
inline constexpr char32_t glyphe_zone_calme = U'\u00E7';  // "ç"
inline constexpr char32_t glyphe_stop = U'\u00E4';        // "ä"

// Symbol character values that the encoders name.
inline constexpr int valeur_fnc1 = 102;
inline constexpr int valeur_fnc2 = 97;
inline constexpr int valeur_fnc3 = 96;
inline constexpr int valeur_shift = 98;
inline constexpr int valeur_code_a = 101;  // also FNC4 in set A
inline constexpr int valeur_code_b = 100;  // also FNC4 in set B
inline constexpr int valeur_code_c = 99;
inline constexpr int valeur_start_a = 103;
inline constexpr int valeur_start_b = 104;
inline constexpr int valeur_start_c = 105;

// Glyph of a symbol character value 0 to 106: the character at Mac Roman position value + 32,
// except 0, 2, 7 and 95, whose natural positions (space, quotation mark, apostrophe, DEL) the
// font does not use.
inline constexpr std::array<char32_t, 107> glyphes_code128 = [] {
  std::array<char32_t, 107> t{};
  for (int valeur = 0; valeur < 95; ++valeur) t[std::size_t(valeur)] = char32_t(valeur + 32);
  t[0] = U'\u00E3';   // "ã"
  t[2] = U'\u00E9';   // "é"
  t[7] = U'\u00E8';   // "è"
  t[95] = U'\u00E5';  // "å"
  constexpr char32_t au_dela[] = {
      U'\u00C4', U'\u00C5', U'\u00C7', U'\u00C9', U'\u00D1', U'\u00D6',  // 96 to 101
      U'\u00DC', U'\u00E1', U'\u00E0', U'\u00E2', U'\u00E4'};            // 102 to 106
  for (int valeur = 96; valeur < 107; ++valeur) t[std::size_t(valeur)] = au_dela[valeur - 96];
  return t;
}();
constexpr char32_t glyphe_code128(int valeur) {
  return glyphes_code128[static_cast<std::size_t>(valeur)];
}

// Set-B digit glyphs "Ê" .. "Ô" (value 16 + digit), used by the set C encoder only.
constexpr char32_t glyphe_chiffre_jeu_b(int chiffre) {
  constexpr char32_t glyphes[] = {U'\u00CA', U'\u00C1', U'\u00CB', U'\u00C8', U'\u00CD',
                                  U'\u00CE', U'\u00CF', U'\u00CC', U'\u00D3', U'\u00D4'};
  return glyphes[chiffre];
}

// The check character of value 0 to 102 as three bar-and-space pair glyphs. Constant data:
// safe to call from any thread.
std::u32string_view glyphes_controle_code128(int valeur);

// "[ASCII_00]" to "[ASCII_31]", and "[ASCII_127]".
std::u32string_view marque_ascii(int code);

// Running modulo 103 check sum: the start value once, then position × value for every symbol
// character after it, positions counted from 1.
class somme_controle_code128 {
 public:
  explicit somme_controle_code128(int valeur_depart) : somme_(valeur_depart % 103) {}
  void ajoute(int valeur) {
    ++position_;
    somme_ = (somme_ + (position_ % 103) * valeur) % 103;
  }
  int valeur_controle() const { return static_cast<int>(somme_); }

 private:
  std::int64_t somme_;
  std::int64_t position_ = 0;
};

// Writes a symbol string straight into `symbole`: the quiet zone on request and the start glyph
// at once, then each symbol character with its part of the check sum, and at the end the check
// string, the stop and the closing quiet zone. `prevus`: about how many glyphs will follow.
class ecriture_symbole_code128 {
 public:
  ecriture_symbole_code128(std::u32string& symbole, bool demande_reserves, int valeur_depart,
                           std::size_t prevus)
      : symbole_(symbole), reserves_(demande_reserves), somme_(valeur_depart) {
    ouvre_symbole(symbole_, reserves_, glyphe_zone_calme, glyphe_code128(valeur_depart),
                  prevus + 3);
  }
  // The symbol character `valeur` as its own glyph.
  void emet(int valeur) { emet(glyphe_code128(valeur), valeur); }
  // The symbol character `valeur` printed as `glyphe` (set C's set-B digits).
  void emet(char32_t glyphe, int valeur) {
    symbole_ += glyphe;
    somme_.ajoute(valeur);
  }
  // The symbol character `valeur` printed as three pair glyphs (set C's Code C).
  void emet(std::u32string_view glyphes, int valeur) {
    symbole_ += glyphes;
    somme_.ajoute(valeur);
  }
  void termine() {
    symbole_ += glyphes_controle_code128(somme_.valeur_controle());
    ferme_symbole(symbole_, reserves_, glyphe_stop, glyphe_zone_calme);
  }

 private:
  std::u32string& symbole_;
  bool reserves_;
  somme_controle_code128 somme_;
};

// ---- The information really encoded and the legend ------------------------------------------
// What an element of the data shows in the legend.
enum class piece_legende : unsigned char {
  caractere,  // the value's own character
  bord,       // nothing when the element is first or last, one blank otherwise
  blanc,      // one blank
};

// Builds, element by element in the order of the value, the `reelle` and legend texts of the
// single-set and optimised encoders into `sortie`; nothing when they are not wanted, as for a
// caller that reads the symbol alone.
class textes_code128 {
 public:
  textes_code128(const entree_transcription& entree, resultat_transcription& sortie)
      : information_(entree.information),
        dernier_(information_.empty() ? 0 : information_.size() - 1),
        reelle_(textes_voulus(entree) ? &sortie.reelle : nullptr),
        legende_(textes_voulus(entree) ? &sortie.legende : nullptr) {
    if (reelle_ != nullptr) {
      reelle_->clear();
      reelle_->reserve(information_.size());
      legende_->clear();
      legende_->reserve(information_.size());
    }
  }
  // The element made of the characters `debut` to `fin` of the value: `marque` is its text in
  // `reelle` (empty: the value's own character at `debut`).
  void ajoute(std::size_t debut, std::size_t fin, std::u32string_view marque,
              piece_legende legende) {
    if (reelle_ != nullptr) {
      if (marque.empty()) {
        *reelle_ += information_[debut];
      } else {
        *reelle_ += marque;
      }
    }
    if (legende_ == nullptr) return;
    switch (legende) {
      case piece_legende::caractere: *legende_ += information_[debut]; break;
      case piece_legende::bord:
        if (debut != 0 && fin != dernier_) *legende_ += U' ';
        break;
      case piece_legende::blanc: *legende_ += U' '; break;
    }
  }

 private:
  const std::u32string_view information_;
  std::size_t dernier_;
  std::u32string* reelle_;
  std::u32string* legende_;
};

// The markers of the function characters in `reelle`.
inline constexpr std::u32string_view marque_fnc1 = U"[FNC1]";
inline constexpr std::u32string_view marque_fnc2 = U"[FNC2]";
inline constexpr std::u32string_view marque_fnc3 = U"[FNC3]";
inline constexpr std::u32string_view marque_fnc4 = U"[FNC4]";

// An element of a value of the single sets or of the optimised mix: the characters from its
// first to `fin`, the number it gives (a symbol character value for the single sets, a builder
// code for the mix), its text in `reelle` (empty: the value's own character) and its part of
// the legend.
struct element_code128 {
  std::size_t fin = 0;
  int nombre = 0;
  std::u32string_view marque;
  piece_legende piece = piece_legende::caractere;
};

// Fills `e` with the function character of the escape digit "1" to "4" (as chiffre_fonction
// gives it): its number among `nombres` (FNC1 to FNC4 in the encoder's numbering) and its
// marker in `reelle`.
inline void fonction_code128(char32_t chiffre, const std::array<int, 4>& nombres,
                             element_code128& e) {
  constexpr std::u32string_view marques[] = {marque_fnc1, marque_fnc2, marque_fnc3, marque_fnc4};
  const auto k = static_cast<std::size_t>(chiffre - U'1');
  e.nombre = nombres[k];
  e.marque = marques[k];
}

// Reads the value element by element from the first character to the last, building the
// readable texts as it goes: `lit(information, i, element)` reads the element that begins at i
// (its `fin` preset to i) and returns false for a refused character, which ends the reading with
// error 2 at its position; `prend(nombre)` takes each element read. False when the value is
// refused.
using lecture_element_code128 = bool (*)(std::u32string_view information, std::size_t i,
                                         element_code128& element);
template <class Prise>
bool lit_elements_code128(const entree_transcription& entree, resultat_transcription& sortie,
                          lecture_element_code128 lit, Prise prend) {
  textes_code128 textes(entree, sortie);
  const std::size_t n = entree.information.size();
  for (std::size_t i = 0; i < n; ++i) {
    element_code128 element;
    element.fin = i;
    if (!lit(entree.information, i, element)) {
      refuse(sortie, erreur_transcription::caractere_invalide, static_cast<std::int64_t>(i) + 1);
      return false;
    }
    prend(element.nombre);
    textes.ajoute(i, element.fin, element.marque, element.piece);
    i = element.fin;
  }
  return true;
}

// A set A or set B encoder: every element is one symbol character of the set that `depart`
// starts, written as it is read.
void transcrit_jeu_unique(const entree_transcription& entree, resultat_transcription& sortie,
                          int depart, lecture_element_code128 lit);

// The escape that a "§" opens, read from left to right (sets A and the optimised mix):
// "§§" and any character x gives {fonction, x}, to be judged by the caller; "§" and two digits
// making 00 to 31 gives {controle, that number}; anything else, or fewer than two characters
// after the "§", is no escape.
struct echappement_code128 {
  enum class sorte : unsigned char { aucun, fonction, controle } genre = sorte::aucun;
  char32_t chiffre = 0;  // fonction: the character after "§§"
  int controle = 0;      // controle: 0 to 31
};
echappement_code128 lit_echappement_code128(std::u32string_view information, std::size_t i);

// ---- Symbol builder of the optimised and GS1-128 encoders ----------------------------------
// Codes of the function characters in `t_codes`: the code points of their font glyphs.
inline constexpr int code_fnc1 = 220;
inline constexpr int code_fnc2 = 197;
inline constexpr int code_fnc3 = 196;
inline constexpr int code_fnc4 = 209;

// One data character per element, four parallel arrays of equal length: the code (0 to 127,
// or one of the four function codes), and whether only set A holds it (codes 0 to 31), only
// set B (96 to 127), and whether it is a digit. The caller keeps codes and flags consistent
// (a caller without control characters may leave `t_jeu_b_seul` all false).
struct entree_symbole_code128 {
  std::vector<int> t_codes;
  std::vector<bool> t_jeu_a_seul;
  std::vector<bool> t_jeu_b_seul;
  std::vector<bool> t_chiffre;

  void reserve(std::size_t n) {
    t_codes.reserve(n);
    t_jeu_a_seul.reserve(n);
    t_jeu_b_seul.reserve(n);
    t_chiffre.reserve(n);
  }
  void ajoute(int code, bool jeu_a_seul, bool jeu_b_seul, bool chiffre) {
    t_codes.push_back(code);
    t_jeu_a_seul.push_back(jeu_a_seul);
    t_jeu_b_seul.push_back(jeu_b_seul);
    t_chiffre.push_back(chiffre);
  }
};

// Chooses the start set and every set change and Shift in one left-to-right pass, and returns
// the complete symbol string. Never fails; linear in the number of elements, with no table of
// its own beside the symbol.
std::u32string construit_symbole_code128(const std::vector<int>& t_codes,
                                         const std::vector<bool>& t_jeu_a_seul,
                                         const std::vector<bool>& t_jeu_b_seul,
                                         const std::vector<bool>& t_chiffre, bool demande_reserves);

inline std::u32string construit_symbole_code128(const entree_symbole_code128& entree,
                                                bool demande_reserves) {
  return construit_symbole_code128(entree.t_codes, entree.t_jeu_a_seul, entree.t_jeu_b_seul,
                                   entree.t_chiffre, demande_reserves);
}

// The same into `symbole` for one code a character (0 to 127, or a function code), the flags
// following from the codes: set A only below 32, set B only from 96 to 127, digits 48 to 57 (the
// optimised encoder's classification).
void construit_symbole_code128(std::u32string_view codes, bool demande_reserves,
                               std::u32string& symbole);

}  // namespace transcription
