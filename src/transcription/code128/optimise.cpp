// Code 128 with sets A, B and C mixed by the symbol builder.
#include "transcription/code128/code128.h"
#include "transcription/encodeurs.h"

namespace transcription {

namespace {

// FNC1 to FNC4 as builder codes.
constexpr std::array<int, 4> fonctions = {code_fnc1, code_fnc2, code_fnc3, code_fnc4};

// The element at i: its builder code.
bool element_optimise(std::u32string_view information, std::size_t i, element_code128& e) {
  const char32_t c = information[i];
  e.nombre = static_cast<int>(c < 128 ? c : 0);
  if (c < 32) {
    e.marque = marque_ascii(e.nombre);
    e.piece = piece_legende::bord;
  } else if (c == U' ' || c == espace_insecable) {
    e.nombre = 32;
    e.piece = piece_legende::blanc;
  } else if (c == 127) {
    e.piece = piece_legende::bord;
  } else if (c < 127) {
    // letters, digits, signs: shown and kept as typed
  } else if (c == caractere_echappement) {
    // "§§" and 1, 2, 3, 4 or 7 (DEL); or "§" and a number 00 to 31.
    const echappement_code128 x = lit_echappement_code128(information, i);
    if (x.genre == echappement_code128::sorte::fonction && x.chiffre >= U'1' &&
        x.chiffre <= U'4') {
      fonction_code128(x.chiffre, fonctions, e);
    } else if (x.genre == echappement_code128::sorte::fonction && x.chiffre == U'7') {
      e.nombre = 127;
      e.marque = marque_ascii(127);
    } else if (x.genre == echappement_code128::sorte::controle) {
      e.nombre = x.controle;
      e.marque = marque_ascii(e.nombre);
    } else {
      return false;
    }
    e.fin = i + 2;
    e.piece = piece_legende::bord;
  } else if (const char32_t chiffre = chiffre_fonction(c)) {
    fonction_code128(chiffre, fonctions, e);
    e.piece = piece_legende::bord;
  } else {
    return false;
  }
  return true;
}

}  // namespace

void transcrit_code128_optimise(const entree_transcription& entree,
                                resultat_transcription& sortie) {
  // Read from the first character to the last; the first refused character ends the reading.
  // One builder code per element goes into the working space; the builder's flags follow from
  // the codes.
  std::u32string& codes = sortie.travail;
  codes.clear();
  codes.reserve(entree.information.size());
  const bool lu = lit_elements_code128(entree, sortie, element_optimise, [&](int code) {
    codes.push_back(static_cast<char32_t>(code));
  });
  if (!lu) return;
  construit_symbole_code128(codes, entree.demande_reserves, sortie.resultat);
  accepte(sortie);
}

}  // namespace transcription
