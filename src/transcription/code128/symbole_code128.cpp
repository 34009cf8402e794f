// The Code 128 symbol builder of the optimised and GS1-128 encoders.
#include <cstdint>

#include "transcription/code128/code128.h"

namespace transcription {

namespace {

enum class jeu : unsigned char { a, b, c };
enum class marque : unsigned char { aucune, jeu_a, jeu_b };

bool code_chiffre(int code) { return code >= 48 && code <= 57; }

// Value of one element encoded in set A or B.
int valeur_element(int code, jeu j) {
  if (code < 32) return code + 64;
  if (code < 127) return code - 32;
  switch (code) {
    case 127: return 95;
    case code_fnc3: return valeur_fnc3;
    case code_fnc2: return valeur_fnc2;
    case code_fnc4: return j == jeu::b ? valeur_code_b : valeur_code_a;
    default: return valeur_fnc1;
  }
}

// What the forward scans of the set decisions need, computed once from the end backwards so
// that every decision is a constant-time lookup.
struct vues_avant {
  std::vector<marque> premiere_marque;    // first element at index >= i flagged A or B only
  std::vector<std::uint32_t> chiffres;    // digits (codes 48 to 57) in a row from index i
  std::vector<std::uint32_t> apres_fnc1;  // first index >= i that is not an FNC1

  vues_avant(const std::vector<int>& t_codes, const std::vector<bool>& t_jeu_a_seul,
             const std::vector<bool>& t_jeu_b_seul) {
    const std::size_t d = t_codes.size();
    premiere_marque.assign(d + 1, marque::aucune);
    chiffres.assign(d + 1, 0);
    apres_fnc1.assign(d + 1, static_cast<std::uint32_t>(d));
    for (std::size_t i = d; i-- > 0;) {
      premiere_marque[i] = t_jeu_a_seul[i]   ? marque::jeu_a
                           : t_jeu_b_seul[i] ? marque::jeu_b
                                             : premiere_marque[i + 1];
      chiffres[i] = code_chiffre(t_codes[i]) ? chiffres[i + 1] + 1 : 0;
      apres_fnc1[i] = t_codes[i] == code_fnc1 ? apres_fnc1[i + 1] : static_cast<std::uint32_t>(i);
    }
  }
};

}  // namespace

std::u32string construit_symbole_code128(const std::vector<int>& t_codes,
                                         const std::vector<bool>& t_jeu_a_seul,
                                         const std::vector<bool>& t_jeu_b_seul,
                                         const std::vector<bool>& t_chiffre,
                                         bool demande_reserves) {
  const std::size_t d = t_codes.size();
  const vues_avant vues(t_codes, t_jeu_a_seul, t_jeu_b_seul);

  // Leading FNC1 characters follow the start but take no part in choosing it.
  const std::size_t debut = vues.apres_fnc1[0];

  // Start C: four digits, FNC1 allowed only where a new pair begins; or exactly two digits
  // followed by nothing but FNC1.
  bool depart_c = false;
  std::size_t chiffres_comptes = 0;
  for (std::size_t j = debut;; ++j) {
    if (j == d) {
      depart_c = chiffres_comptes == 2;
      break;
    }
    if (t_codes[j] == code_fnc1 && chiffres_comptes % 2 == 0) continue;
    if (!t_chiffre[j]) break;
    if (++chiffres_comptes == 4) {
      depart_c = true;
      break;
    }
  }
  jeu courant = depart_c ? jeu::c : vues.premiere_marque[debut] == marque::jeu_a ? jeu::a : jeu::b;
  const int depart = courant == jeu::c   ? valeur_start_c
                     : courant == jeu::a ? valeur_start_a
                                         : valeur_start_b;

  somme_controle_code128 somme(depart);
  std::u32string glyphes;
  glyphes.reserve(d + d / 4 + 4);
  const auto emet = [&](int valeur) {
    glyphes += glyphe_code128(valeur);
    somme.ajoute(valeur);
  };
  for (std::size_t i = 0; i < debut; ++i) emet(valeur_fnc1);

  bool decale = false;  // the next element only is encoded in the other of sets A and B
  for (std::size_t i = debut; i < d;) {
    // Encode the element at i in the current set.
    const jeu effectif = !decale ? courant : courant == jeu::a ? jeu::b : jeu::a;
    if (effectif == jeu::c) {
      if (t_codes[i] == code_fnc1) {
        emet(valeur_fnc1);
        ++i;
      } else {
        emet(10 * (t_codes[i] - 48) + (t_codes[i + 1] - 48));
        i += 2;
      }
    } else {
      emet(valeur_element(t_codes[i], effectif));
      ++i;
    }
    decale = false;
    if (i == d) break;

    // Choose the set of the element at i.
    const marque suivante = vues.premiere_marque[i + 1];
    const auto chiffres_vers_c = [&] {
      const std::uint32_t f = vues.chiffres[i + 1];
      if (f >= 3 && f % 2 == 1) return true;
      if (f != 1) return false;
      const std::size_t j = i + 1 + f;
      if (j == d || t_codes[j] != code_fnc1) return false;
      return vues.chiffres[vues.apres_fnc1[j]] >= 2;
    };
    int changement = -1;
    switch (courant) {
      case jeu::a:
      case jeu::b: {
        const bool ici = courant == jeu::a ? t_jeu_a_seul[i] : t_jeu_b_seul[i];
        const bool ailleurs = courant == jeu::a ? t_jeu_b_seul[i] : t_jeu_a_seul[i];
        if (ici) break;
        if (ailleurs) {
          // Set A keeps its place for a set-B character only when another control character
          // follows; set B hands over to A only when one does.
          const bool controle_suit = suivante == marque::jeu_a;
          const bool echange = courant == jeu::a ? !controle_suit : controle_suit;
          if (echange) {
            changement = courant == jeu::a ? valeur_code_b : valeur_code_a;
            courant = courant == jeu::a ? jeu::b : jeu::a;
          } else {
            changement = valeur_shift;
            decale = true;
          }
        } else if (t_chiffre[i] && chiffres_vers_c()) {
          changement = valeur_code_c;
          courant = jeu::c;
        }
        break;
      }
      case jeu::c:
        if (t_jeu_a_seul[i]) {
          changement = valeur_code_a;
          courant = jeu::a;
        } else if (t_jeu_b_seul[i]) {
          changement = valeur_code_b;
          courant = jeu::b;
        } else if (t_codes[i] == code_fnc1 || (t_chiffre[i] && i + 1 < d && t_chiffre[i + 1])) {
          // stay in C
        } else if (i + 1 == d || suivante != marque::jeu_a) {
          changement = valeur_code_b;
          courant = jeu::b;
        } else {
          changement = valeur_code_a;
          courant = jeu::a;
        }
        break;
    }
    if (changement >= 0) emet(changement);
  }

  return assemble_symbole_code128(demande_reserves, depart, glyphes, somme.valeur_controle());
}

}  // namespace transcription
