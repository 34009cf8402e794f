// Code 128 set B alone: one symbol character per character or escape, never a set change.
#include <algorithm>

#include "transcription/code128/code128.h"
#include "transcription/encodeurs.h"

namespace transcription {

namespace {

// The escapes "§§1" .. "§§4" and "§§7", by their final digit.
bool echappement_jeu_b(char32_t chiffre, element_code128& e) {
  switch (chiffre) {
    case U'1':
      e.glyphe = glyphe_fnc1;
      e.valeur = valeur_fnc1;
      e.marque = marque_fnc1;
      return true;
    case U'2':
      e.glyphe = glyphe_fnc2;
      e.valeur = valeur_fnc2;
      e.marque = marque_fnc2;
      return true;
    case U'3':
      e.glyphe = glyphe_fnc3;
      e.valeur = valeur_fnc3;
      e.marque = marque_fnc3;
      return true;
    case U'4':
      e.glyphe = glyphe_fnc4;
      e.valeur = valeur_code_b;
      e.marque = marque_fnc4;
      return true;
    case U'7':
      e.glyphe = glyphe_code128(95);
      e.valeur = 95;
      e.marque = U"[ASC_127]";
      return true;
    default: return false;
  }
}

}  // namespace

std::int64_t transcrit_code128_jeu_b(const std::u32string& information, bool demande_reserves,
                                     std::u32string& resultat, std::u32string& reelle,
                                     std::u32string& legende, std::int64_t& emplacement_erreur) {
  // Scanned from the last character to the first: an escape is recognised by its final digit
  // preceded by two "§", and every refused character to the left keeps its own position, so
  // the last refusal met is the leftmost one.
  std::int64_t refus = 0;  // position of the leftmost refused character
  std::vector<element_code128> elements;
  elements.reserve(information.size());
  for (std::size_t i = information.size(); i-- > 0;) {
    const char32_t c = information[i];
    element_code128 e;
    e.debut = i;
    e.fin = i;
    e.glyphe = c;
    if (c == U' ' || c == espace_insecable) {
      e.glyphe = glyphe_code128(0);
      e.valeur = 0;
    } else if (c == U'"' || c == U'\'') {
      e.valeur = static_cast<int>(c) - 32;
      e.glyphe = glyphe_code128(e.valeur);
    } else if (i >= 2 && information[i - 1] == caractere_echappement &&
               information[i - 2] == caractere_echappement && echappement_jeu_b(c, e)) {
      e.debut = i - 2;
      e.legende = piece_legende::bord;
      i -= 2;
    } else if (c >= 33 && c <= 126) {
      e.valeur = static_cast<int>(c) - 32;
    } else if (const char32_t n = chiffre_fonction(c)) {
      echappement_jeu_b(n, e);
      e.legende = piece_legende::bord;
    } else {
      refus = static_cast<std::int64_t>(i) + 1;
      continue;
    }
    elements.push_back(e);
  }
  if (refus != 0) return refuse_code128(emplacement_erreur, refus);
  std::reverse(elements.begin(), elements.end());
  finit_jeu_unique_code128(information, elements, valeur_start_b, demande_reserves, resultat,
                           reelle, legende);
  emplacement_erreur = 0;
  return 0;
}

}  // namespace transcription
