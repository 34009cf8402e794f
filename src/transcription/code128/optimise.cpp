// Code 128 with sets A, B and C mixed by the symbol builder.
#include "transcription/code128/code128.h"
#include "transcription/encodeurs.h"

namespace transcription {

namespace {

// Function characters: their builder code and their text in `reelle`.
struct fonction {
  int code;
  std::u32string_view marque;
};

fonction fonction_de(char32_t chiffre) {
  switch (chiffre) {
    case U'1': return {code_fnc1, marque_fnc1};
    case U'2': return {code_fnc2, marque_fnc2};
    case U'3': return {code_fnc3, marque_fnc3};
    default: return {code_fnc4, marque_fnc4};
  }
}

}  // namespace

std::int64_t transcrit_code128_optimise(const std::u32string& information, bool demande_reserves,
                                        std::u32string& resultat, std::u32string& reelle,
                                        std::u32string& legende, std::int64_t& emplacement_erreur) {
  const std::size_t n = information.size();
  entree_symbole_code128 entree;
  std::vector<element_code128> elements;
  entree.reserve(n);
  elements.reserve(n);

  // Read from the first character to the last; the first refused character ends the reading.
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t c = information[i];
    element_code128 e;
    e.debut = i;
    e.fin = i;
    int code = static_cast<int>(c < 128 ? c : 0);
    bool valide = true;
    if (c < 32) {
      e.marque = marque_ascii(code);
      e.legende = piece_legende::bord;
    } else if (c == U' ' || c == espace_insecable) {
      code = 32;
      e.legende = piece_legende::blanc;
    } else if (c == 127) {
      e.legende = piece_legende::bord;
    } else if (c < 127) {
      // letters, digits, signs: shown and kept as typed
    } else if (c == caractere_echappement) {
      // "§§" and 1, 2, 3, 4 or 7 (DEL); or "§" and a number 00 to 31.
      const echappement_code128 x = lit_echappement_code128(information, i);
      if (x.genre == echappement_code128::sorte::fonction && x.chiffre >= U'1' &&
          x.chiffre <= U'4') {
        const fonction f = fonction_de(x.chiffre);
        code = f.code;
        e.marque = f.marque;
      } else if (x.genre == echappement_code128::sorte::fonction && x.chiffre == U'7') {
        code = 127;
        e.marque = marque_ascii(127);
      } else if (x.genre == echappement_code128::sorte::controle) {
        code = x.controle;
        e.marque = marque_ascii(code);
      } else {
        valide = false;
      }
      e.fin = i + 2;
      e.legende = piece_legende::bord;
    } else if (const char32_t chiffre = chiffre_fonction(c)) {
      const fonction f = fonction_de(chiffre);
      code = f.code;
      e.marque = f.marque;
      e.legende = piece_legende::bord;
    } else {
      valide = false;
    }
    if (!valide) {
      return refuse_code128(emplacement_erreur, static_cast<std::int64_t>(i) + 1);
    }
    entree.ajoute(code, code < 32, code >= 96 && code <= 127, code >= 48 && code <= 57);
    elements.push_back(e);
    i = e.fin;
  }

  resultat = construit_symbole_code128(entree, demande_reserves);
  joint_elements_code128(information, elements, reelle, legende);
  emplacement_erreur = 0;
  return 0;
}

}  // namespace transcription
