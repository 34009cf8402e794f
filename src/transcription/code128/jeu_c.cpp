// Code 128 set C (digits two by two, an odd last digit in set B) and CIP 128.
#include <array>

#include "transcription/caracteres.h"
#include "transcription/code128/code128.h"
#include "transcription/encodeurs.h"

namespace transcription {

namespace {

// "§§1" at i: FNC1. Read from the left it is taken at its first "§": a "§" never ends an escape,
// so this is the reading that recognises it by its final "1", from the right.
bool fnc1_echappe(std::u32string_view information, std::size_t i) {
  return information[i] == caractere_echappement && i + 2 < information.size() &&
         information[i + 1] == caractere_echappement && information[i + 2] == U'1';
}

// The characters of the FNC1 element at i (1 or 3), 0 when there is none there.
std::size_t fnc1_a(std::u32string_view information, std::size_t i) {
  if (information[i] == glyphe_fnc1) return 1;
  return fnc1_echappe(information, i) ? 3 : 0;
}

// The numbers are the runs of digits between FNC1 elements. The symbol starts in set B only
// when the first number has a single digit: a look past the leading FNC1 elements at two
// characters at most.
bool commence_en_jeu_b(std::u32string_view information) {
  const std::size_t n = information.size();
  std::size_t i = 0;
  while (i < n) {
    const std::size_t f = fnc1_a(information, i);
    if (f == 0) break;
    i += f;
  }
  return i < n && est_chiffre(information[i]) && (i + 1 == n || !est_chiffre(information[i + 1]));
}

}  // namespace

void transcrit_code128_jeu_c(const entree_transcription& entree, resultat_transcription& sortie) {
  // One reading from the first character to the last, digits and FNC1 elements, that writes
  // the symbol and the readable texts as it goes; the first refused character, the leftmost,
  // ends it.
  const std::u32string_view information = entree.information;
  const std::size_t n = information.size();
  textes_code128 textes(entree, sortie);
  bool jeu_b = commence_en_jeu_b(information);
  ecriture_symbole_code128 symbole(sortie.resultat, entree.demande_reserves,
                                   jeu_b ? valeur_start_b : valeur_start_c, n / 2 + 8);
  for (std::size_t i = 0; i < n;) {
    if (const std::size_t f = fnc1_a(information, i)) {
      if (jeu_b) {
        // Code C is printed as its three pair glyphs.
        symbole.emet(glyphes_controle_code128(valeur_code_c), valeur_code_c);
        jeu_b = false;
      }
      symbole.emet(valeur_fnc1);
      textes.ajoute(i, i + f - 1, marque_fnc1, piece_legende::bord);
      i += f;
      continue;
    }
    if (!est_chiffre(information[i]))
      return refuse(sortie, erreur_transcription::caractere_invalide,
                    static_cast<std::int64_t>(i) + 1);
    const int chiffre = static_cast<int>(information[i] - U'0');
    textes.ajoute(i, i, {}, piece_legende::caractere);
    if (i + 1 < n && est_chiffre(information[i + 1])) {
      // A pair of digits, in set C.
      symbole.emet(10 * chiffre + static_cast<int>(information[i + 1] - U'0'));
      textes.ajoute(i + 1, i + 1, {}, piece_legende::caractere);
      i += 2;
      continue;
    }
    // The last digit of an odd number, in set B.
    if (!jeu_b) {
      symbole.emet(valeur_code_b);
      jeu_b = true;
    }
    symbole.emet(glyphe_chiffre_jeu_b(chiffre), 16 + chiffre);
    ++i;
  }
  symbole.termine();
  accepte(sortie);
}

void transcrit_cip128(const entree_transcription& entree, resultat_transcription& sortie) {
  const std::u32string_view information = entree.information;
  if (information.size() != 12 && information.size() != 13)
    return refuse(sortie, erreur_transcription::nombre_caracteres, 0);
  char32_t cle = 0;
  if (const erreur_transcription code =
          cle_modulo10_ean(information, cle, sortie.emplacement_erreur, 12);
      code != erreur_transcription::aucune) {
    sortie.code_erreur = numero(code);
    return;
  }
  // The 13 digits, the check digit last, in set C.
  std::array<char32_t, 13> chiffres{};
  information.copy(chiffres.data(), 12);
  chiffres[12] = cle;
  entree_transcription complete = entree;
  complete.information = std::u32string_view(chiffres.data(), chiffres.size());
  transcrit_code128_jeu_c(complete, sortie);
  if (textes_voulus(entree)) sortie.checksum.assign(1, cle);
}

}  // namespace transcription
