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

std::int64_t code128_optimise(const std::u32string& information, bool demande_reserves,
                              std::u32string& resultat, std::u32string* reelle,
                              std::u32string* legende, std::int64_t& emplacement_erreur) {
  const std::size_t n = information.size();
  // One builder code a byte per element; the builder's flags follow from the codes.
  std::vector<unsigned char> codes;
  codes.reserve(n);
  textes_code128 textes(information, reelle, legende);

  // Read from the first character to the last; the first refused character ends the reading.
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t c = information[i];
    std::size_t fin = i;
    int code = static_cast<int>(c < 128 ? c : 0);
    std::u32string_view marque;
    piece_legende piece = piece_legende::caractere;
    bool valide = true;
    if (c < 32) {
      marque = marque_ascii(code);
      piece = piece_legende::bord;
    } else if (c == U' ' || c == espace_insecable) {
      code = 32;
      piece = piece_legende::blanc;
    } else if (c == 127) {
      piece = piece_legende::bord;
    } else if (c < 127) {
      // letters, digits, signs: shown and kept as typed
    } else if (c == caractere_echappement) {
      // "§§" and 1, 2, 3, 4 or 7 (DEL); or "§" and a number 00 to 31.
      const echappement_code128 x = lit_echappement_code128(information, i);
      if (x.genre == echappement_code128::sorte::fonction && x.chiffre >= U'1' &&
          x.chiffre <= U'4') {
        const fonction f = fonction_de(x.chiffre);
        code = f.code;
        marque = f.marque;
      } else if (x.genre == echappement_code128::sorte::fonction && x.chiffre == U'7') {
        code = 127;
        marque = marque_ascii(127);
      } else if (x.genre == echappement_code128::sorte::controle) {
        code = x.controle;
        marque = marque_ascii(code);
      } else {
        valide = false;
      }
      fin = i + 2;
      piece = piece_legende::bord;
    } else if (const char32_t chiffre = chiffre_fonction(c)) {
      const fonction f = fonction_de(chiffre);
      code = f.code;
      marque = f.marque;
      piece = piece_legende::bord;
    } else {
      valide = false;
    }
    if (!valide) {
      return refuse_code128(emplacement_erreur, static_cast<std::int64_t>(i) + 1);
    }
    codes.push_back(static_cast<unsigned char>(code));
    textes.ajoute(i, fin, marque, piece);
    i = fin;
  }

  construit_symbole_code128(codes, demande_reserves, resultat);
  emplacement_erreur = 0;
  return 0;
}

void transcrit_code128_optimise(const entree_transcription& entree,
                                resultat_transcription& sortie) {
  // Where the readable texts are not wanted, they are not built.
  const bool textes = !entree.resultat_seul;
  sortie.code_erreur =
      code128_optimise(entree.information, entree.demande_reserves, sortie.resultat,
                       textes ? &sortie.reelle : nullptr, textes ? &sortie.legende : nullptr,
                       sortie.emplacement_erreur);
}

}  // namespace transcription
