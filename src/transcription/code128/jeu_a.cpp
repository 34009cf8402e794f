// Code 128 set A alone: one symbol character per character or escape, never a set change.
#include "transcription/code128/code128.h"
#include "transcription/encodeurs.h"

namespace transcription {

namespace {

// FNC1 to FNC4; FNC4 is set A's own value 101, glyph "Ö".
constexpr std::array<int, 4> fonctions_jeu_a = {valeur_fnc1, valeur_fnc2, valeur_fnc3,
                                                valeur_code_a};

bool element_jeu_a(std::u32string_view information, std::size_t i, element_code128& e) {
  const char32_t c = information[i];
  if (c < 32) {
    // A control character 0 to 31: set A values 64 to 95.
    e.nombre = static_cast<int>(c) + 64;
    e.marque = marque_ascii(static_cast<int>(c));
    e.piece = piece_legende::bord;
  } else if (c == U' ' || c == espace_insecable) {
    e.nombre = 0;
    e.piece = piece_legende::bord;
  } else if (c < 96) {
    e.nombre = static_cast<int>(c) - 32;
  } else if (c == caractere_echappement) {
    // "§§" and a digit 1 to 4, or "§" and a number 00 to 31; set A has no DEL.
    const echappement_code128 x = lit_echappement_code128(information, i);
    if (x.genre == echappement_code128::sorte::fonction && x.chiffre >= U'1' &&
        x.chiffre <= U'4') {
      fonction_code128(x.chiffre, fonctions_jeu_a, e);
    } else if (x.genre == echappement_code128::sorte::controle) {
      e.nombre = x.controle + 64;
      e.marque = marque_ascii(x.controle);
    } else {
      return false;
    }
    e.fin = i + 2;
    e.piece = piece_legende::bord;
  } else if (const char32_t f = chiffre_fonction(c)) {
    fonction_code128(f, fonctions_jeu_a, e);
    e.piece = piece_legende::bord;
  } else {
    return false;
  }
  return true;
}

}  // namespace

void transcrit_code128_jeu_a(const entree_transcription& entree, resultat_transcription& sortie) {
  // Scanned from the first character to the last; the first refused character ends the scan.
  // Every element is one symbol character, written as it is read.
  transcrit_jeu_unique(entree, sortie, valeur_start_a, element_jeu_a);
}

}  // namespace transcription
