// Code 128 set C (digits two by two, an odd last digit in set B) and CIP 128.
#include <algorithm>

#include "transcription/caracteres.h"
#include "transcription/code128/code128.h"
#include "transcription/encodeurs.h"

namespace transcription {

namespace {

// Takes the value apart into digit and FNC1 elements, from the last character to the first:
// "§§1" is recognised by its final "1", so escapes are folded only to the right of the scan.
// Returns the position of the leftmost refused character, 0 when there is none.
std::int64_t lit_jeu_c(const std::u32string& information, std::vector<element_code128>& elements) {
  std::int64_t refus = 0;
  elements.clear();
  elements.reserve(information.size());
  for (std::size_t k = information.size(); k-- > 0;) {
    const char32_t c = information[k];
    element_code128 e;
    e.debut = k;
    e.fin = k;
    if (c == U'1' && k >= 2 && information[k - 1] == caractere_echappement &&
        information[k - 2] == caractere_echappement) {
      e.debut = k - 2;
      e.marque = marque_fnc1;
      e.legende = piece_legende::bord;
      k -= 2;
    } else if (est_chiffre(c)) {
      e.valeur = static_cast<int>(c - U'0');
    } else if (c == glyphe_fnc1) {
      e.marque = marque_fnc1;
      e.legende = piece_legende::bord;
    } else {
      refus = static_cast<std::int64_t>(k) + 1;
      continue;
    }
    elements.push_back(e);
  }
  std::reverse(elements.begin(), elements.end());
  return refus;
}

bool est_fnc1(const element_code128& e) { return !e.marque.empty(); }

}  // namespace

std::int64_t transcrit_code128_jeu_c(const std::u32string& information, bool demande_reserves,
                                     std::u32string& resultat, std::u32string& reelle,
                                     std::u32string& legende, std::int64_t& emplacement_erreur) {
  std::vector<element_code128> elements;
  if (const std::int64_t refus = lit_jeu_c(information, elements)) {
    return refuse_code128(emplacement_erreur, refus);
  }

  // Start B only when the first number has a single digit.
  bool jeu_b = false;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (est_fnc1(elements[i])) continue;
    jeu_b = i + 1 == elements.size() || est_fnc1(elements[i + 1]);
    break;
  }
  const int depart = jeu_b ? valeur_start_b : valeur_start_c;
  somme_controle_code128 somme(depart);
  std::u32string glyphes;
  glyphes.reserve(elements.size() + 8);

  for (std::size_t i = 0; i < elements.size();) {
    if (est_fnc1(elements[i])) {
      if (jeu_b) {
        // Code C is printed as its three pair glyphs.
        glyphes += glyphes_controle_code128(valeur_code_c);
        somme.ajoute(valeur_code_c);
        jeu_b = false;
      }
      glyphes += glyphe_fnc1;
      somme.ajoute(valeur_fnc1);
      ++i;
      continue;
    }
    std::size_t fin = i;
    while (fin < elements.size() && !est_fnc1(elements[fin])) ++fin;
    for (; fin - i >= 2; i += 2) {
      const int paire = 10 * elements[i].valeur + elements[i + 1].valeur;
      glyphes += glyphe_code128(paire);
      somme.ajoute(paire);
    }
    if (i < fin) {
      if (!jeu_b) {
        glyphes += glyphe_code128(valeur_code_b);
        somme.ajoute(valeur_code_b);
        jeu_b = true;
      }
      glyphes += glyphe_chiffre_jeu_b(elements[i].valeur);
      somme.ajoute(16 + elements[i].valeur);
      ++i;
    }
  }

  resultat = assemble_symbole_code128(demande_reserves, depart, glyphes, somme.valeur_controle());
  joint_elements_code128(information, elements, reelle, legende);
  emplacement_erreur = 0;
  return 0;
}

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

}  // namespace transcription
