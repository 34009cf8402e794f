// Code 128 set A alone: one symbol character per character or escape, never a set change.
#include "transcription/code128/code128.h"
#include "transcription/encodeurs.h"

namespace transcription {

namespace {

// The value of the function character of "§§1" .. "§§4" and its text in `reelle`; FNC4 is set
// A's own value 101, glyph "Ö".
struct fonction_a {
  int valeur;
  std::u32string_view marque;
};

fonction_a fonction_jeu_a(char32_t chiffre) {
  switch (chiffre) {
    case U'1': return {valeur_fnc1, marque_fnc1};
    case U'2': return {valeur_fnc2, marque_fnc2};
    case U'3': return {valeur_fnc3, marque_fnc3};
    default: return {valeur_code_a, marque_fnc4};
  }
}

}  // namespace

std::int64_t code128_jeu_a(const std::u32string& information, bool demande_reserves,
                           std::u32string& resultat, std::u32string* reelle,
                           std::u32string* legende, std::int64_t& emplacement_erreur) {
  // Scanned from the first character to the last; the first refused character ends the scan.
  // Every element is one symbol character, written as it is read.
  const std::size_t n = information.size();
  textes_code128 textes(information, reelle, legende);
  ecriture_symbole_code128 sortie(resultat, demande_reserves, valeur_start_a, n);
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t c = information[i];
    std::size_t fin = i;
    int valeur = 0;
    std::u32string_view marque;
    piece_legende piece = piece_legende::caractere;
    bool valide = true;
    if (c < 32) {
      // A control character 0 to 31: set A values 64 to 95.
      valeur = static_cast<int>(c) + 64;
      marque = marque_ascii(static_cast<int>(c));
      piece = piece_legende::bord;
    } else if (c == U' ' || c == espace_insecable) {
      valeur = 0;
      piece = piece_legende::bord;
    } else if (c < 96) {
      valeur = static_cast<int>(c) - 32;
    } else if (c == caractere_echappement) {
      // "§§" and a digit 1 to 4, or "§" and a number 00 to 31; set A has no DEL.
      const echappement_code128 x = lit_echappement_code128(information, i);
      if (x.genre == echappement_code128::sorte::fonction && x.chiffre >= U'1' &&
          x.chiffre <= U'4') {
        const fonction_a f = fonction_jeu_a(x.chiffre);
        valeur = f.valeur;
        marque = f.marque;
      } else if (x.genre == echappement_code128::sorte::controle) {
        valeur = x.controle + 64;
        marque = marque_ascii(x.controle);
      } else {
        valide = false;
      }
      fin = i + 2;
      piece = piece_legende::bord;
    } else if (const char32_t f = chiffre_fonction(c)) {
      const fonction_a fa = fonction_jeu_a(f);
      valeur = fa.valeur;
      marque = fa.marque;
      piece = piece_legende::bord;
    } else {
      valide = false;
    }
    if (!valide) {
      return refuse_code128(emplacement_erreur, static_cast<std::int64_t>(i) + 1);
    }
    sortie.emet(valeur);
    textes.ajoute(i, fin, marque, piece);
    i = fin;
  }
  sortie.termine();
  emplacement_erreur = 0;
  return 0;
}

void transcrit_code128_jeu_a(const entree_transcription& entree, resultat_transcription& sortie) {
  // Where the readable texts are not wanted, they are not built.
  const bool textes = !entree.resultat_seul;
  sortie.code_erreur = code128_jeu_a(entree.information, entree.demande_reserves, sortie.resultat,
                                     textes ? &sortie.reelle : nullptr,
                                     textes ? &sortie.legende : nullptr, sortie.emplacement_erreur);
}

}  // namespace transcription
