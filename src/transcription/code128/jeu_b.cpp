// Code 128 set B alone: one symbol character per character or escape, never a set change.
#include "transcription/code128/code128.h"
#include "transcription/encodeurs.h"

namespace transcription {

namespace {

// FNC1 to FNC4; FNC4 is set B's own value 100.
constexpr std::array<int, 4> fonctions_jeu_b = {valeur_fnc1, valeur_fnc2, valeur_fnc3,
                                                valeur_code_b};

// The escapes "§§1" .. "§§4" and "§§7", by their final digit: the symbol character value and
// the text in `reelle`; false for any other digit.
bool echappement_jeu_b(char32_t chiffre, element_code128& e) {
  if (chiffre >= U'1' && chiffre <= U'4') {
    fonction_code128(chiffre, fonctions_jeu_b, e);
    return true;
  }
  if (chiffre != U'7') return false;
  e.nombre = 95;
  e.marque = U"[ASC_127]";
  return true;
}

bool element_jeu_b(std::u32string_view information, std::size_t i, element_code128& e) {
  const char32_t c = information[i];
  if (c == U' ' || c == espace_insecable) {
    e.nombre = 0;
  } else if (c >= 33 && c <= 126) {
    e.nombre = static_cast<int>(c) - 32;
  } else if (c == caractere_echappement && i + 2 < information.size() &&
             information[i + 1] == caractere_echappement &&
             echappement_jeu_b(information[i + 2], e)) {
    e.fin = i + 2;
    e.piece = piece_legende::bord;
  } else if (const char32_t f = chiffre_fonction(c)) {
    echappement_jeu_b(f, e);
    e.piece = piece_legende::bord;
  } else {
    return false;
  }
  return true;
}

}  // namespace

void transcrit_code128_jeu_b(const entree_transcription& entree, resultat_transcription& sortie) {
  // An escape is two "§" and its final digit. Read from the first character to the last, it is
  // taken where its first "§" stands; a "§" never ends an escape, so this is the reading that
  // recognises escapes by their final digit, from the right. The first refused character, the
  // leftmost, ends the reading. Every element is one symbol character, written as it is read.
  transcrit_jeu_unique(entree, sortie, valeur_start_b, element_jeu_b);
}

}  // namespace transcription
