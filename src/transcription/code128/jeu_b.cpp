// Code 128 set B alone: one symbol character per character or escape, never a set change.
#include "transcription/code128/code128.h"
#include "transcription/encodeurs.h"

namespace transcription {

namespace {

// The escapes "§§1" .. "§§4" and "§§7", by their final digit: the symbol character value and
// the text in `reelle`; false for any other digit.
bool echappement_jeu_b(char32_t chiffre, int& valeur, std::u32string_view& marque) {
  switch (chiffre) {
    case U'1':
      valeur = valeur_fnc1;
      marque = marque_fnc1;
      return true;
    case U'2':
      valeur = valeur_fnc2;
      marque = marque_fnc2;
      return true;
    case U'3':
      valeur = valeur_fnc3;
      marque = marque_fnc3;
      return true;
    case U'4':
      valeur = valeur_code_b;
      marque = marque_fnc4;
      return true;
    case U'7':
      valeur = 95;
      marque = U"[ASC_127]";
      return true;
    default: return false;
  }
}

}  // namespace

std::int64_t code128_jeu_b(const std::u32string& information, bool demande_reserves,
                           std::u32string& resultat, std::u32string* reelle,
                           std::u32string* legende, std::int64_t& emplacement_erreur) {
  // An escape is two "§" and its final digit. Read from the first character to the last, it is
  // taken where its first "§" stands; a "§" never ends an escape, so this is the reading that
  // recognises escapes by their final digit, from the right. The first refused character, the
  // leftmost, ends the reading. Every element is one symbol character, written as it is read.
  const std::size_t n = information.size();
  textes_code128 textes(information, reelle, legende);
  ecriture_symbole_code128 sortie(resultat, demande_reserves, valeur_start_b, n);
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t c = information[i];
    std::size_t fin = i;
    int valeur = 0;
    std::u32string_view marque;
    piece_legende piece = piece_legende::caractere;
    if (c == U' ' || c == espace_insecable) {
      valeur = 0;
    } else if (c >= 33 && c <= 126) {
      valeur = static_cast<int>(c) - 32;
    } else if (c == caractere_echappement && i + 2 < n &&
               information[i + 1] == caractere_echappement &&
               echappement_jeu_b(information[i + 2], valeur, marque)) {
      fin = i + 2;
      piece = piece_legende::bord;
    } else if (const char32_t f = chiffre_fonction(c)) {
      echappement_jeu_b(f, valeur, marque);
      piece = piece_legende::bord;
    } else {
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

void transcrit_code128_jeu_b(const entree_transcription& entree, resultat_transcription& sortie) {
  // Where the readable texts are not wanted, they are not built.
  const bool textes = !entree.resultat_seul;
  sortie.code_erreur = code128_jeu_b(entree.information, entree.demande_reserves, sortie.resultat,
                                     textes ? &sortie.reelle : nullptr,
                                     textes ? &sortie.legende : nullptr, sortie.emplacement_erreur);
}

}  // namespace transcription
