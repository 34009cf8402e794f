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

// One value's tables, with their forward views, as the set decisions read them.
struct valeur_code128 {
  const std::vector<int>& t_codes;
  const std::vector<bool>& t_jeu_a_seul;
  const std::vector<bool>& t_jeu_b_seul;
  const std::vector<bool>& t_chiffre;
  vues_avant vues;
  std::size_t d;
};

// The start set. Leading FNC1 characters (before `debut`) take no part in choosing it. Start C:
// four digits, FNC1 allowed only where a new pair begins; or exactly two digits followed by
// nothing but FNC1. Otherwise the set of the first element that only A or only B holds (B when
// there is none).
jeu jeu_de_depart(const valeur_code128& v, std::size_t debut) {
  std::size_t chiffres_comptes = 0;
  for (std::size_t j = debut;; ++j) {
    if (j == v.d) {
      if (chiffres_comptes == 2) return jeu::c;
      break;
    }
    if (v.t_codes[j] == code_fnc1 && chiffres_comptes % 2 == 0) continue;
    if (!v.t_chiffre[j]) break;
    if (++chiffres_comptes == 4) return jeu::c;
  }
  return v.vues.premiere_marque[debut] == marque::jeu_a ? jeu::a : jeu::b;
}

// The digits after element i make a move to set C at i worth it: an odd run of three or more
// (the digit at i pairs with them), or one digit that an FNC1 and two more digits follow.
bool chiffres_vers_c(const valeur_code128& v, std::size_t i) {
  const std::uint32_t f = v.vues.chiffres[i + 1];
  if (f >= 3 && f % 2 == 1) return true;
  if (f != 1) return false;
  const std::size_t j = i + 1 + f;
  if (j == v.d || v.t_codes[j] != code_fnc1) return false;
  return v.vues.chiffres[v.vues.apres_fnc1[j]] >= 2;
}

// The set change to emit before element i (-1 for none), with the set that follows; `decale`
// is set when only element i goes in the other of sets A and B.
int changement_de_jeu(const valeur_code128& v, std::size_t i, jeu& courant, bool& decale) {
  const marque suivante = v.vues.premiere_marque[i + 1];
  switch (courant) {
    case jeu::a:
    case jeu::b: {
      const bool ici = courant == jeu::a ? v.t_jeu_a_seul[i] : v.t_jeu_b_seul[i];
      const bool ailleurs = courant == jeu::a ? v.t_jeu_b_seul[i] : v.t_jeu_a_seul[i];
      if (ici) return -1;
      if (ailleurs) {
        // Set A keeps its place for a set-B character only when another control character
        // follows; set B hands over to A only when one does.
        const bool controle_suit = suivante == marque::jeu_a;
        const bool echange = courant == jeu::a ? !controle_suit : controle_suit;
        if (!echange) {
          decale = true;
          return valeur_shift;
        }
        const int changement = courant == jeu::a ? valeur_code_b : valeur_code_a;
        courant = courant == jeu::a ? jeu::b : jeu::a;
        return changement;
      }
      if (v.t_chiffre[i] && chiffres_vers_c(v, i)) {
        courant = jeu::c;
        return valeur_code_c;
      }
      return -1;
    }
    case jeu::c:
      if (v.t_jeu_a_seul[i]) {
        courant = jeu::a;
        return valeur_code_a;
      }
      if (v.t_jeu_b_seul[i]) {
        courant = jeu::b;
        return valeur_code_b;
      }
      if (v.t_codes[i] == code_fnc1 || (v.t_chiffre[i] && i + 1 < v.d && v.t_chiffre[i + 1]))
        return -1;  // stay in C
      if (i + 1 == v.d || suivante != marque::jeu_a) {
        courant = jeu::b;
        return valeur_code_b;
      }
      courant = jeu::a;
      return valeur_code_a;
  }
  return -1;
}

}  // namespace

std::u32string construit_symbole_code128(const std::vector<int>& t_codes,
                                         const std::vector<bool>& t_jeu_a_seul,
                                         const std::vector<bool>& t_jeu_b_seul,
                                         const std::vector<bool>& t_chiffre,
                                         bool demande_reserves) {
  const std::size_t d = t_codes.size();
  const valeur_code128 v{t_codes,
                         t_jeu_a_seul,
                         t_jeu_b_seul,
                         t_chiffre,
                         vues_avant(t_codes, t_jeu_a_seul, t_jeu_b_seul),
                         d};

  // Leading FNC1 characters follow the start.
  const std::size_t debut = v.vues.apres_fnc1[0];
  jeu courant = jeu_de_depart(v, debut);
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
    const int changement = changement_de_jeu(v, i, courant, decale);
    if (changement >= 0) emet(changement);
  }

  return assemble_symbole_code128(demande_reserves, depart, glyphes, somme.valeur_controle());
}

}  // namespace transcription
