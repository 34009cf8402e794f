// Code 128 set A alone: one symbol character per character or escape, never a set change.
#include "transcription/code128/code128.h"
#include "transcription/encodeurs.h"

namespace transcription {

namespace {

// A control character 0 to 31: set A values 64 to 95.
void controle_jeu_a(int code, element_code128& e) {
  e.valeur = code + 64;
  e.glyphe = glyphe_code128(e.valeur);
  e.marque = marque_ascii(code);
  e.legende = piece_legende::bord;
}

// The function character of "§§1" .. "§§4"; FNC4 is set A's own value 101, glyph "Ö".
void fonction_jeu_a(char32_t chiffre, element_code128& e) {
  switch (chiffre) {
    case U'1':
      e.valeur = valeur_fnc1;
      e.marque = marque_fnc1;
      break;
    case U'2':
      e.valeur = valeur_fnc2;
      e.marque = marque_fnc2;
      break;
    case U'3':
      e.valeur = valeur_fnc3;
      e.marque = marque_fnc3;
      break;
    default:
      e.valeur = valeur_code_a;
      e.marque = marque_fnc4;
      break;
  }
  e.glyphe = glyphe_code128(e.valeur);
  e.legende = piece_legende::bord;
}

}  // namespace

std::int64_t transcrit_code128_jeu_a(const std::u32string& information, bool demande_reserves,
                                     std::u32string& resultat, std::u32string& reelle,
                                     std::u32string& legende, std::int64_t& emplacement_erreur) {
  // Scanned from the first character to the last; the first refused character ends the scan.
  const std::size_t n = information.size();
  std::vector<element_code128> elements;
  elements.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t c = information[i];
    element_code128 e;
    e.debut = i;
    e.fin = i;
    e.glyphe = c;
    bool valide = true;
    if (c < 32) {
      controle_jeu_a(static_cast<int>(c), e);
    } else if (c == U' ' || c == espace_insecable) {
      e.glyphe = glyphe_code128(0);
      e.valeur = 0;
      e.legende = piece_legende::bord;
    } else if (c < 96) {
      e.valeur = static_cast<int>(c) - 32;
      e.glyphe = glyphe_code128(e.valeur);
    } else if (c == caractere_echappement) {
      // "§§" and a digit 1 to 4, or "§" and a number 00 to 31; set A has no DEL.
      const echappement_code128 x = lit_echappement_code128(information, i);
      if (x.genre == echappement_code128::sorte::fonction && x.chiffre >= U'1' &&
          x.chiffre <= U'4') {
        fonction_jeu_a(x.chiffre, e);
      } else if (x.genre == echappement_code128::sorte::controle) {
        controle_jeu_a(x.controle, e);
      } else {
        valide = false;
      }
      if (valide) {
        e.fin = i + 2;
        i += 2;
      }
    } else if (const char32_t f = chiffre_fonction(c)) {
      fonction_jeu_a(f, e);
    } else {
      valide = false;
    }
    if (!valide) {
      return refuse_code128(emplacement_erreur, static_cast<std::int64_t>(i) + 1);
    }
    elements.push_back(e);
  }
  finit_jeu_unique_code128(information, elements, valeur_start_a, demande_reserves, resultat,
                           reelle, legende);
  emplacement_erreur = 0;
  return 0;
}

}  // namespace transcription
