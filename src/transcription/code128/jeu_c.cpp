// Code 128 set C (digits two by two, an odd last digit in set B) and CIP 128.
#include "transcription/caracteres.h"
#include "transcription/code128/code128.h"
#include "transcription/encodeurs.h"

namespace transcription {

namespace {

// "§§1" at i: FNC1. Read from the left it is taken at its first "§": a "§" never ends an escape,
// so this is the reading that recognises it by its final "1", from the right.
bool fnc1_echappe(const std::u32string& information, std::size_t i) {
  return information[i] == caractere_echappement && i + 2 < information.size() &&
         information[i + 1] == caractere_echappement && information[i + 2] == U'1';
}

// The characters of the FNC1 element at i (1 or 3), 0 when there is none there.
std::size_t fnc1_a(const std::u32string& information, std::size_t i) {
  if (information[i] == glyphe_fnc1) return 1;
  return fnc1_echappe(information, i) ? 3 : 0;
}

}  // namespace

std::int64_t code128_jeu_c(const std::u32string& information, bool demande_reserves,
                           std::u32string& resultat, std::u32string* reelle,
                           std::u32string* legende, std::int64_t& emplacement_erreur) {
  const std::size_t n = information.size();
  // First reading, with the readable texts: digits and FNC1 elements; the first refused
  // character, the leftmost, ends it.
  textes_code128 textes(information, reelle, legende);
  for (std::size_t i = 0; i < n; ++i) {
    if (const std::size_t f = fnc1_a(information, i)) {
      textes.ajoute(i, i + f - 1, marque_fnc1, piece_legende::bord);
      i += f - 1;
    } else if (est_chiffre(information[i])) {
      textes.ajoute(i, i, {}, piece_legende::caractere);
    } else {
      return refuse_code128(emplacement_erreur, static_cast<std::int64_t>(i) + 1);
    }
  }

  // The numbers are the runs of digits between FNC1 elements. Start B only when the first
  // number has a single digit.
  const auto fin_nombre = [&](std::size_t i) {
    while (i < n && est_chiffre(information[i])) ++i;
    return i;
  };
  bool jeu_b = false;
  for (std::size_t i = 0; i < n;) {
    if (const std::size_t f = fnc1_a(information, i)) {
      i += f;
      continue;
    }
    jeu_b = fin_nombre(i) == i + 1;
    break;
  }
  const int depart = jeu_b ? valeur_start_b : valeur_start_c;
  ecriture_symbole_code128 sortie(resultat, demande_reserves, depart, n / 2 + 8);

  for (std::size_t i = 0; i < n;) {
    if (const std::size_t f = fnc1_a(information, i)) {
      if (jeu_b) {
        // Code C is printed as its three pair glyphs.
        sortie.emet(glyphes_controle_code128(valeur_code_c), valeur_code_c);
        jeu_b = false;
      }
      sortie.emet(valeur_fnc1);
      i += f;
      continue;
    }
    const std::size_t fin = fin_nombre(i);
    for (; fin - i >= 2; i += 2) {
      sortie.emet(static_cast<int>(10 * (information[i] - U'0') + (information[i + 1] - U'0')));
    }
    if (i < fin) {
      if (!jeu_b) {
        sortie.emet(valeur_code_b);
        jeu_b = true;
      }
      const int chiffre = static_cast<int>(information[i] - U'0');
      sortie.emet(glyphe_chiffre_jeu_b(chiffre), 16 + chiffre);
      ++i;
    }
  }
  sortie.termine();
  emplacement_erreur = 0;
  return 0;
}

namespace sorties_distinctes {

std::int64_t transcrit_code128_jeu_c(const std::u32string& information, bool demande_reserves,
                                     std::u32string& resultat, std::u32string& reelle,
                                     std::u32string& legende, std::int64_t& emplacement_erreur) {
  return code128_jeu_c(information, demande_reserves, resultat, &reelle, &legende,
                       emplacement_erreur);
}

}  // namespace sorties_distinctes

void transcrit_code128_jeu_c(const entree_transcription& entree, resultat_transcription& sortie) {
  // Where the readable texts are not wanted, they are not built.
  const bool textes = !entree.resultat_seul;
  sortie.code_erreur = code128_jeu_c(entree.information, entree.demande_reserves, sortie.resultat,
                                     textes ? &sortie.reelle : nullptr,
                                     textes ? &sortie.legende : nullptr, sortie.emplacement_erreur);
}

namespace sorties_distinctes {

std::int64_t transcrit_cip128(const std::u32string& information, bool demande_reserves,
                              std::u32string& resultat, std::u32string& reelle,
                              std::u32string& legende, std::u32string& checksum,
                              std::int64_t& emplacement_erreur) {
  if (information.size() != 12 && information.size() != 13) {
    emplacement_erreur = 0;
    return 1;
  }
  const std::int64_t code = cle_modulo10_ean(information, checksum, emplacement_erreur, 12);
  if (code != 0) return code;
  const std::u32string complete = information.size() == 12 ? information + checksum : information;
  return transcrit_code128_jeu_c(complete, demande_reserves, resultat, reelle, legende,
                                 emplacement_erreur);
}

}  // namespace sorties_distinctes

void transcrit_cip128(const entree_transcription& entree, resultat_transcription& sortie) {
  sortie.code_erreur = sorties_distinctes::transcrit_cip128(
      entree.information, entree.demande_reserves, sortie.resultat, sortie.reelle, sortie.legende,
      sortie.checksum, sortie.emplacement_erreur);
}

}  // namespace transcription
