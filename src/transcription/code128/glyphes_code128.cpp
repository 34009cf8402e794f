#include <array>

#include "transcription/code128/code128.h"

namespace transcription {

namespace {

// The check strings of the values 0 to 102, three glyphs each. Each glyph stands for one bar
// and the space after it: the glyph at Mac Roman position 144 + 4 (bar - 1) + (space - 1), so
// the three glyphs spell the value's six bar and space widths.
constexpr std::u32string_view table_controle =
    U"îïï"
    U"ïîï"
    U"ïïî"
    U"ëëñ"
    U"ëíï"
    U"íëï"
    U"ëïí"
    U"ëñë"
    U"íïë"
    U"ïëí"  // 0 to 9
    U"ïíë"
    U"ñëë"
    U"êïô"
    U"ëîô"
    U"ëïò"
    U"êôï"
    U"ëòï"
    U"ëôî"
    U"ïôê"
    U"ïêô"  // 10 to 19
    U"ïëò"
    U"îôë"
    U"ïòë"
    U"òîò"
    U"òëï"
    U"ôêï"
    U"ôëî"
    U"òïë"
    U"ôîë"
    U"ôïê"  // 20 to 29
    U"îîñ"
    U"îñî"
    U"ñîî"
    U"êíñ"
    U"íêñ"
    U"ííî"
    U"êñí"
    U"íîí"
    U"íñê"
    U"îíí"  // 30 to 39
    U"ñêí"
    U"ñíê"
    U"êîö"
    U"êñò"
    U"íîò"
    U"êòñ"
    U"êöî"
    U"íòî"
    U"òòî"
    U"îíò"  // 40 to 49
    U"ñêò"
    U"îòí"
    U"îöê"
    U"îòò"
    U"òêñ"
    U"òíî"
    U"öêî"
    U"òîí"
    U"òñê"
    U"öîê"  // 50 to 59
    U"òúê"
    U"ïìê"
    U"ûêê"
    U"êëó"
    U"êìï"
    U"ëêó"
    U"ëìî"
    U"ìêï"
    U"ìëî"
    U"êïì"  // 60 to 69
    U"êóë"
    U"ëîì"
    U"ëóê"
    U"ìîë"
    U"ìïê"
    U"óëê"
    U"ïêì"
    U"úòê"
    U"óêë"
    U"íúê"  // 70 to 79
    U"êëù"
    U"ëêù"
    U"ëëú"
    U"êùë"
    U"ëúë"
    U"ëùê"
    U"úëë"
    U"ùêë"
    U"ùëê"
    U"îîú"  // 80 to 89
    U"îúî"
    U"úîî"
    U"êêû"
    U"êíú"
    U"íêú"
    U"êúí"
    U"êûê"
    U"úêí"
    U"úíê"
    U"êòú"  // 90 to 99
    U"êúò"
    U"òêú"
    U"úêò";  // 100 to 102
static_assert(table_controle.size() == 3 * 103);

// "[ASCII_00]" .. "[ASCII_31]" one after the other, ten characters each.
constexpr std::array<char32_t, 32 * 10> marques_controle = [] {
  std::array<char32_t, 32 * 10> t{};
  constexpr std::u32string_view debut = U"[ASCII_";
  for (int c = 0; c < 32; ++c) {
    char32_t* m = t.data() + 10 * c;
    for (std::size_t k = 0; k < debut.size(); ++k) m[k] = debut[k];
    m[7] = static_cast<char32_t>(U'0' + c / 10);
    m[8] = static_cast<char32_t>(U'0' + c % 10);
    m[9] = U']';
  }
  return t;
}();

}  // namespace

std::u32string_view glyphes_controle_code128(int valeur) {
  return table_controle.substr(static_cast<std::size_t>(3 * valeur), 3);
}

std::u32string_view marque_ascii(int code) {
  if (code == 127) return U"[ASCII_127]";
  return {marques_controle.data() + 10 * code, 10};
}

echappement_code128 lit_echappement_code128(std::u32string_view information, std::size_t i) {
  echappement_code128 e;
  if (i + 2 >= information.size()) return e;
  const char32_t c1 = information[i + 1];
  const char32_t c2 = information[i + 2];
  if (c1 == caractere_echappement) {
    e.genre = echappement_code128::sorte::fonction;
    e.chiffre = c2;
  } else if (c1 >= U'0' && c1 <= U'4' && c2 >= U'0' && c2 <= U'9') {
    const int nombre = static_cast<int>(10 * (c1 - U'0') + (c2 - U'0'));
    if (nombre < 32) {
      e.genre = echappement_code128::sorte::controle;
      e.controle = nombre;
    }
  }
  return e;
}

void transcrit_jeu_unique(const entree_transcription& entree, resultat_transcription& sortie,
                          int depart, lecture_element_code128 lit) {
  ecriture_symbole_code128 symbole(sortie.resultat, entree.demande_reserves, depart,
                                   entree.information.size());
  if (!lit_elements_code128(entree, sortie, lit, [&](int valeur) { symbole.emet(valeur); })) return;
  symbole.termine();
  accepte(sortie);
}

}  // namespace transcription
