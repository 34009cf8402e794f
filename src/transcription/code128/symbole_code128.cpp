// The Code 128 symbol builder of the optimised and GS1-128 encoders.
#include <cstdint>

#include "transcription/code128/code128.h"

namespace transcription {

namespace {

enum class jeu : unsigned char { a, b, c };
enum class marque : unsigned char { aucune, jeu_a, jeu_b };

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

// The elements as four parallel tables.
struct source_tables {
  const std::vector<int>& t_codes;
  const std::vector<bool>& t_jeu_a_seul;
  const std::vector<bool>& t_jeu_b_seul;
  const std::vector<bool>& t_chiffre;

  std::size_t taille() const { return t_codes.size(); }
  int code(std::size_t i) const { return t_codes[i]; }
  bool jeu_a_seul(std::size_t i) const { return t_jeu_a_seul[i]; }
  bool jeu_b_seul(std::size_t i) const { return t_jeu_b_seul[i]; }
  bool chiffre(std::size_t i) const { return t_chiffre[i]; }
};

// The elements as one code a character, the flags following from the codes.
struct source_codes {
  std::u32string_view codes;

  std::size_t taille() const { return codes.size(); }
  int code(std::size_t i) const { return static_cast<int>(codes[i]); }
  bool jeu_a_seul(std::size_t i) const { return codes[i] < 32; }
  bool jeu_b_seul(std::size_t i) const { return codes[i] >= 96 && codes[i] <= 127; }
  bool chiffre(std::size_t i) const { return codes[i] >= 48 && codes[i] <= 57; }
};

// The set decisions of one value. What they look ahead for (the next element that only set A
// or only set B holds, the length of a run of digits) is found by scans forward from positions
// that only grow, each remembered until it is passed: every element is scanned a bounded number
// of times, so the whole is linear and keeps no table beside the symbol.
template <class Source>
class constructeur {
 public:
  explicit constructeur(const Source& s) : s_(s), d_(s.taille()) {}

  void construit(bool demande_reserves, std::u32string& symbole) {
    // Leading FNC1 characters follow the start.
    const std::size_t debut = apres_fnc1(0);
    jeu courant = jeu_de_depart(debut);
    const int depart = courant == jeu::c   ? valeur_start_c
                       : courant == jeu::a ? valeur_start_a
                                           : valeur_start_b;
    ecriture_symbole_code128 sortie(symbole, demande_reserves, depart, d_ + d_ / 4 + 4);
    for (std::size_t i = 0; i < debut; ++i) sortie.emet(valeur_fnc1);

    bool decale = false;  // the next element only is encoded in the other of sets A and B
    for (std::size_t i = debut; i < d_;) {
      // Encode the element at i in the current set.
      const jeu effectif = !decale ? courant : courant == jeu::a ? jeu::b : jeu::a;
      if (effectif == jeu::c) {
        if (s_.code(i) == code_fnc1) {
          sortie.emet(valeur_fnc1);
          ++i;
        } else {
          sortie.emet(10 * (s_.code(i) - 48) + (s_.code(i + 1) - 48));
          i += 2;
        }
      } else {
        sortie.emet(valeur_element(s_.code(i), effectif));
        ++i;
      }
      decale = false;
      if (i == d_) break;
      // Choose the set of the element at i.
      const int changement = changement_de_jeu(i, courant, decale);
      if (changement >= 0) sortie.emet(changement);
    }
    sortie.termine();
  }

 private:
  // The first element at index >= p flagged A or B only (A first when both are). The calls
  // come with p never decreasing.
  marque premiere_marque(std::size_t p) {
    if (!marque_connue_ || marque_ < p) {
      std::size_t m = p;
      while (m < d_ && !s_.jeu_a_seul(m) && !s_.jeu_b_seul(m)) ++m;
      marque_ = m;
      marque_connue_ = true;
    }
    if (marque_ == d_) return marque::aucune;
    return s_.jeu_a_seul(marque_) ? marque::jeu_a : marque::jeu_b;
  }

  // Digits in a row from index p.
  std::size_t chiffres(std::size_t p) {
    if (p >= debut_chiffres_ && p < fin_chiffres_) return fin_chiffres_ - p;
    if (p >= d_ || !s_.chiffre(p)) return 0;
    std::size_t f = p;
    while (f < d_ && s_.chiffre(f)) ++f;
    debut_chiffres_ = p;
    fin_chiffres_ = f;
    return f - p;
  }

  // The first index >= p that is not an FNC1.
  std::size_t apres_fnc1(std::size_t p) const {
    while (p < d_ && s_.code(p) == code_fnc1) ++p;
    return p;
  }

  // The start set. Leading FNC1 characters (before `debut`) take no part in choosing it.
  // Start C: four digits, FNC1 allowed only where a new pair begins; or exactly two digits
  // followed by nothing but FNC1. Otherwise the set of the first element that only A or only B
  // holds (B when there is none).
  jeu jeu_de_depart(std::size_t debut) {
    std::size_t chiffres_comptes = 0;
    for (std::size_t j = debut;; ++j) {
      if (j == d_) {
        if (chiffres_comptes == 2) return jeu::c;
        break;
      }
      if (s_.code(j) == code_fnc1 && chiffres_comptes % 2 == 0) continue;
      if (!s_.chiffre(j)) break;
      if (++chiffres_comptes == 4) return jeu::c;
    }
    return premiere_marque(debut) == marque::jeu_a ? jeu::a : jeu::b;
  }

  // The digits after element i make a move to set C at i worth it: an odd run of three or more
  // (the digit at i pairs with them), or one digit that an FNC1 and two more digits follow.
  // The FNC1 run after such a lone digit is met by this one call only.
  bool chiffres_vers_c(std::size_t i) {
    const std::size_t f = chiffres(i + 1);
    if (f >= 3 && f % 2 == 1) return true;
    if (f != 1) return false;
    const std::size_t j = i + 1 + f;
    if (j == d_ || s_.code(j) != code_fnc1) return false;
    const std::size_t k = apres_fnc1(j);
    return k + 1 < d_ && s_.chiffre(k) && s_.chiffre(k + 1);
  }

  // The set change to emit before element i (-1 for none), with the set that follows; `decale`
  // is set when only element i goes in the other of sets A and B.
  int changement_de_jeu(std::size_t i, jeu& courant, bool& decale) {
    switch (courant) {
      case jeu::a:
      case jeu::b: {
        const bool ici = courant == jeu::a ? s_.jeu_a_seul(i) : s_.jeu_b_seul(i);
        const bool ailleurs = courant == jeu::a ? s_.jeu_b_seul(i) : s_.jeu_a_seul(i);
        if (ici) return -1;
        if (ailleurs) {
          // Set A keeps its place for a set-B character only when another control character
          // follows; set B hands over to A only when one does.
          const bool controle_suit = premiere_marque(i + 1) == marque::jeu_a;
          const bool echange = courant == jeu::a ? !controle_suit : controle_suit;
          if (!echange) {
            decale = true;
            return valeur_shift;
          }
          const int changement = courant == jeu::a ? valeur_code_b : valeur_code_a;
          courant = courant == jeu::a ? jeu::b : jeu::a;
          return changement;
        }
        if (s_.chiffre(i) && chiffres_vers_c(i)) {
          courant = jeu::c;
          return valeur_code_c;
        }
        return -1;
      }
      case jeu::c:
        if (s_.jeu_a_seul(i)) {
          courant = jeu::a;
          return valeur_code_a;
        }
        if (s_.jeu_b_seul(i)) {
          courant = jeu::b;
          return valeur_code_b;
        }
        if (s_.code(i) == code_fnc1 || (s_.chiffre(i) && i + 1 < d_ && s_.chiffre(i + 1)))
          return -1;  // stay in C
        if (i + 1 == d_ || premiere_marque(i + 1) != marque::jeu_a) {
          courant = jeu::b;
          return valeur_code_b;
        }
        courant = jeu::a;
        return valeur_code_a;
    }
    return -1;
  }

  const Source& s_;
  const std::size_t d_;
  std::size_t marque_ = 0;  // the answer of the last premiere_marque
  bool marque_connue_ = false;
  std::size_t debut_chiffres_ = 0;  // a run of digits found by chiffres: [debut, fin)
  std::size_t fin_chiffres_ = 0;
};

}  // namespace

std::u32string construit_symbole_code128(const std::vector<int>& t_codes,
                                         const std::vector<bool>& t_jeu_a_seul,
                                         const std::vector<bool>& t_jeu_b_seul,
                                         const std::vector<bool>& t_chiffre,
                                         bool demande_reserves) {
  const source_tables source{t_codes, t_jeu_a_seul, t_jeu_b_seul, t_chiffre};
  std::u32string symbole;
  constructeur<source_tables>(source).construit(demande_reserves, symbole);
  return symbole;
}

void construit_symbole_code128(std::u32string_view codes, bool demande_reserves,
                               std::u32string& symbole) {
  const source_codes source{codes};
  constructeur<source_codes>(source).construit(demande_reserves, symbole);
}

}  // namespace transcription
