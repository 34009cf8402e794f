// Random GS1-128 element strings, in both input forms, read back from their font strings: the
// symbol holds the identifiers and data with an FNC1 first and exactly where GS1 requires one
// (or where the user typed one), and never uses set A.
#include <gtest/gtest.h>

#include <random>

#include "outils_code128.h"

using namespace essais;

namespace {

// The kind decides how the data is drawn: plain digits, 13 digits and a check digit, a date
// without or with its day, free characters, or a run of digits followed by free characters.
enum class genre { numerique, cle, aamm, aammjj, alpha, num_alpha };

struct identifiant {
  std::u32string ai;
  genre g;
  // Data lengths in characters, identifier excluded. Equal bounds mark a fixed length, which the
  // test relies on to tell whether an element can stop short of its maximum.
  int minimum, maximum;
  bool predefini;  // in GS1's list of predefined lengths
};

// A predefined length does not mean a fixed one: 235 takes 1 to 19 digits, so it needs an FNC1
// when shorter than 19 and none at 19.
const std::vector<identifiant> identifiants = {
    {U"00", genre::numerique, 18, 18, true},    {U"01", genre::cle, 14, 14, true},
    {U"02", genre::cle, 14, 14, true},          {U"10", genre::alpha, 1, 20, false},
    {U"11", genre::aammjj, 6, 6, true},         {U"12", genre::aamm, 4, 4, true},
    {U"17", genre::aammjj, 6, 6, true},         {U"20", genre::numerique, 2, 2, true},
    {U"21", genre::alpha, 1, 20, false},        {U"22", genre::alpha, 1, 29, false},
    {U"235", genre::numerique, 1, 19, true},    {U"240", genre::alpha, 1, 30, false},
    {U"30", genre::numerique, 1, 8, false},     {U"3103", genre::numerique, 6, 6, true},
    {U"337", genre::numerique, 6, 6, true},     {U"37", genre::numerique, 1, 8, false},
    {U"400", genre::alpha, 1, 30, false},       {U"402", genre::numerique, 17, 17, false},
    {U"413", genre::numerique, 13, 13, true},   {U"420", genre::alpha, 1, 20, false},
    {U"421", genre::num_alpha, 3, 12, false},   {U"422", genre::numerique, 3, 3, false},
    {U"8001", genre::numerique, 14, 14, false}, {U"8003", genre::num_alpha, 14, 30, false},
    {U"8005", genre::numerique, 6, 6, false},   {U"8018", genre::numerique, 18, 18, false},
    {U"8101", genre::numerique, 10, 10, false}, {U"8102", genre::numerique, 2, 2, false},
    {U"91", genre::alpha, 1, 30, false},
};

// What an element is typed as, and the characters it stands for.
struct morceau {
  std::u32string tape;
  // Differs from what is typed for an escape, where two characters stand for one, for a no-break
  // space, which stands for a blank, and for an omitted check digit, where 13 digits stand for 14.
  std::u32string donnees;
};

// Every draw advances the one random engine, so a fixed seed gives the same strings on each run,
// and adding or moving a draw changes all the strings after it.
class generateur {
 public:
  explicit generateur(unsigned graine) : alea_(graine) {}

  // Both bounds are included and a must not exceed b.
  unsigned entre(unsigned a, unsigned b) { return a + alea_() % (b - a + 1); }
  bool pile() { return alea_() % 2 == 0; }

  char32_t chiffre() { return static_cast<char32_t>(U'0' + entre(0, 9)); }

  // One data character of an alphanumeric part: sometimes an escape or a no-break space
  // (never first: formatting is skipped there and "§" is taken as typed).
  void alpha(morceau& m, bool premier) {
    // Leaves out the parentheses, the blank, "§" and "Ü", which the input syntax gives a meaning
    // of their own.
    static const std::u32string simples = U"ABCXYZabcxyz0123456789!\"%&'*+,-./:;<=>?_[]{}|~`^@#$\\";
    if (!premier && entre(0, 9) == 0) {
      switch (entre(0, 3)) {
        case 0:
          m.tape += U"§(";
          m.donnees += U'(';
          return;
        case 1:
          m.tape += U"§)";
          m.donnees += U')';
          return;
        case 2:
          m.tape += U"§ ";
          m.donnees += U' ';
          return;
        default:
          m.tape += U'\u00A0';
          m.donnees += U' ';
          return;
      }
    }
    const char32_t c = simples[alea_() % simples.size()];
    m.tape += c;
    m.donnees += c;
  }

  // Appends to the element, so that free characters can follow the digits.
  void chiffres(morceau& m, unsigned n) {
    for (unsigned k = 0; k < n; ++k) {
      const char32_t c = chiffre();
      m.tape += c;
      m.donnees += c;
    }
  }

  // Data of one element; `cle_omise` tells that the check digit of 01 or 02 was left out.
  morceau donnees(const identifiant& id, int longueur, bool& cle_omise) {
    morceau m;
    cle_omise = false;
    switch (id.g) {
      case genre::numerique: chiffres(m, static_cast<unsigned>(longueur)); break;
      case genre::cle: {
        chiffres(m, 13);
        int somme = 0;
        // Weights 3 and 1 alternate from the left: 1234567890123 sums to 109, which gives the
        // check digit 1.
        for (int k = 0; k < 13; ++k) somme += (m.donnees[k] - U'0') * (k % 2 == 0 ? 3 : 1);
        // The outer modulo turns 10 into 0 when the sum is a multiple of ten.
        const char32_t cle = static_cast<char32_t>(U'0' + (10 - somme % 10) % 10);
        m.donnees += cle;
        // The expected data has the check digit in both cases, since the encoder must add it when
        // it is not typed.
        cle_omise = pile();
        if (!cle_omise) m.tape += cle;
        break;
      }
      case genre::aamm:
      case genre::aammjj: {
        const unsigned annee = entre(0, 99), mois = entre(1, 12);
        const unsigned jours[] = {
            31, annee % 4 == 0 ? 29u : 28u, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        std::u32string t = {
            static_cast<char32_t>(U'0' + annee / 10), static_cast<char32_t>(U'0' + annee % 10),
            static_cast<char32_t>(U'0' + mois / 10), static_cast<char32_t>(U'0' + mois % 10)};
        if (id.g == genre::aammjj) {
          // Day 0 is drawn too, as the encoder accepts it.
          const unsigned jour = entre(0, jours[mois - 1]);
          t += static_cast<char32_t>(U'0' + jour / 10);
          t += static_cast<char32_t>(U'0' + jour % 10);
        }
        m.tape = m.donnees = t;
        break;
      }
      case genre::alpha:
        for (int k = 0; k < longueur; ++k) alpha(m, k == 0);
        break;
      case genre::num_alpha:
        chiffres(m, static_cast<unsigned>(id.minimum));
        // Never counts as first, even at the start of this part, because digits already precede
        // it.
        for (int k = id.minimum; k < longueur; ++k) alpha(m, false);
        break;
    }
    return m;
  }

 private:
  std::mt19937 alea_;
};

}  // namespace

TEST(Gs1128AllerRetour, RandomElementStrings) {
  generateur g(128);
  for (int essai = 0; essai < 3000; ++essai) {
    std::u32string valeur;
    std::vector<int> attendu = {fnc(1)};
    // Adds nothing to the expected values, as leading formatting must leave no trace in the
    // symbol.
    if (g.entre(0, 4) == 0) valeur += g.pile() ? U"Ü" : U" ";  // leading formatting
    const unsigned nb = g.entre(1, 5);
    bool entre_parentheses = g.pile();
    for (unsigned e = 0; e < nb; ++e) {
      const identifiant& id =
          identifiants[g.entre(0, static_cast<unsigned>(identifiants.size()) - 1)];
      const bool dernier = e + 1 == nb;
      // Drawn one element ahead because the separator to type depends on how the next identifier
      // is written; an opening parenthesis can end an element by itself.
      const bool suivant_entre_parentheses = g.pile();
      const int longueur = static_cast<int>(
          g.entre(static_cast<unsigned>(id.minimum), static_cast<unsigned>(id.maximum)));
      bool cle_omise = false;
      const morceau m = g.donnees(id, longueur, cle_omise);
      valeur += entre_parentheses ? U"(" + id.ai + U")" : id.ai;
      valeur += m.tape;
      for (char32_t c : id.ai + m.donnees) attendu.push_back(static_cast<int>(c));
      if (!dernier) {
        const bool variable_court = id.minimum != id.maximum && longueur < id.maximum;
        bool fnc1 = false;
        if (cle_omise) {
          // The character after the 13 digits ends the element and is used up.
          if (!suivant_entre_parentheses) valeur += g.pile() ? U"Ü" : U" ";
        } else if (variable_court) {
          // Below its maximum an element needs an FNC1 whatever its identifier. Before a bare
          // identifier the "Ü" must be typed, or the next digits would be read as data; before a
          // parenthesis a "Ü", two blanks or nothing all give the same single FNC1.
          fnc1 = true;
          if (!suivant_entre_parentheses) {
            valeur += U"Ü";
          } else if (g.pile()) {
            valeur += g.pile() ? U"Ü" : U"  ";
          }
        } else if (!suivant_entre_parentheses && g.pile()) {
          // Tried only before a bare identifier, since a "(" after such a "Ü" is refused.
          valeur += U"Ü";  // typed where no separator is needed: kept
          fnc1 = true;
        } else {
          // The element ended by its length: 402 still gets an FNC1 after its 17 digits, 413 gets
          // none after its 13.
          fnc1 = !id.predefini;
        }
        if (fnc1) attendu.push_back(fnc(1));
      }
      entre_parentheses = suivant_entre_parentheses;
    }

    SCOPED_TRACE(utf8(valeur));
    // The flag is drawn at random while the expected values stay the same, so it must not affect
    // them.
    const bool reserves = g.pile();
    const sortie s = transcrit(12, valeur, reserves);
    ASSERT_EQ(s.code, 0) << "at " << s.position << ": " << utf8(s.speciale);
    const lecture l = lit_symbole(s.resultat);
    ASSERT_TRUE(l.valide) << l.defaut << " in " << utf8(s.resultat);
    // The glyphs and the returned text are decoded separately against one expected list, so a
    // fault in either shows by itself.
    EXPECT_EQ(l.donnees, attendu);
    EXPECT_EQ(items_de_reelle(s.reelle), attendu) << utf8(s.reelle);
    EXPECT_FALSE(l.jeu_a) << utf8(s.resultat);
  }
}
