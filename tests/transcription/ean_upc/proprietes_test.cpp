// For random valid values: the check digit recomputes, and a small reader of the glyph layout
// decodes the font string back to the digits (the leading EAN 13 digit from the left half's
// parity, the UPC-E check digit from its six digits' parity, add-ons with their own parity).
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "transcription/classe_objet_transcripteur.h"
#include "transcription/ean_upc/outils.h"

namespace transcription {
namespace {

// ---- an independent reader of the glyph layout ------------------------------------------------
// Each glyph set lists its glyphs for the digits 0 to 9.
constexpr std::u32string_view jeu_a = U"ABCDEFGHIJ";
// Shares no glyph with the first set, so the set in which a digit is found also tells its parity.
constexpr std::u32string_view jeu_b = U"KLMNOPQRST";
constexpr std::u32string_view jeu_c = U"UVWXYZ[\\]^";
constexpr std::u32string_view jeu_extension_a = U"abcdefghij";
constexpr std::u32string_view jeu_extension_b = U"klmnopqrst";
constexpr std::u32string_view jeu_dernier_upca = U"uvwxyz{|}~";
// Ten consecutive characters except for the skipped apostrophe. A digit is the index in the
// string, so it can't be had by subtracting "#" from the glyph.
constexpr std::u32string_view jeu_tete = U"#$%&()*+,-";
// Used for the digits printed in clear beside UPC symbols and for the leading EAN 13 digit when
// quiet zones are wanted.
constexpr std::u32string_view glyphe_simple = U"0123456789";

// GS1 tables in their usual notation: L odd parity / G even parity (EAN 13 left half by the
// leading digit), O odd / E even (UPC-E number system 0 by check digit), and the add-ons'.
constexpr std::array<std::string_view, 10> gs1_ean13 = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL",
                                                        "LGLLGG", "LGGLLG", "LGGGLL", "LGLGLG",
                                                        "LGLGGL", "LGGLGL"};
// The ten patterns all differ, so lit_upce() can search for the one it has read and take its index
// as the check digit.
constexpr std::array<std::string_view, 10> gs1_upce = {"EEEOOO", "EEOEOO", "EEOOEO", "EEOOOE",
                                                       "EOEEOO", "EOOEEO", "EOOOEE", "EOEOEO",
                                                       "EOEOOE", "EOOEOE"};
// Indexed by the two-digit number modulo 4.
constexpr std::array<std::string_view, 4> gs1_extension_2 = {"LL", "LG", "GL", "GG"};
// Indexed by the check value that fin() computes from the five digits.
constexpr std::array<std::string_view, 10> gs1_extension_5 = {
    "GGLLL", "GLGLL", "GLLGL", "GLLLG", "LGGLL", "LLGGL", "LLLGG", "LGLGL", "LGLLG", "LLGLG"};

// What a reader function found. An empty erreur means that the whole string was read; the early
// returns fill in erreur alone, so the digits mean nothing unless erreur is empty.
struct decode {
  std::u32string chiffres;
  std::u32string extension;
  std::string erreur;
};

// A cursor over the font string, moved forward only by a glyph that matches. It holds a view, so
// the string must outlive the reader.
class lecteur {
 public:
  explicit lecteur(std::u32string_view texte) : texte_(texte) {}

  // A mismatch leaves the cursor where it was, which lets fin() try "?" first and then another
  // glyph at the same place.
  bool attend(char32_t glyphe) {
    if (i_ < texte_.size() && texte_[i_] == glyphe) {
      ++i_;
      return true;
    }
    return false;
  }
  bool fini() const { return i_ == texte_.size(); }

  // One digit from one of two sets; `parite` receives the letter of the set that matched.
  bool chiffre(std::u32string_view jeu1, char lettre1, std::u32string_view jeu2, char lettre2,
               std::u32string& chiffres, std::string& parite) {
    if (i_ >= texte_.size()) return false;
    for (const auto& [jeu, lettre] : {std::pair{jeu1, lettre1}, std::pair{jeu2, lettre2}}) {
      // The index in the set is the digit itself: "N" is found at 3 in KLMNOPQRST, so it reads as
      // 3.
      const std::size_t d = jeu.find(texte_[i_]);
      if (d != std::u32string_view::npos) {
        chiffres.push_back(static_cast<char32_t>(U'0' + d));
        parite.push_back(lettre);
        ++i_;
        return true;
      }
    }
    return false;
  }
  bool chiffre(std::u32string_view jeu, std::u32string& chiffres) {
    std::string inutile;
    // The empty second set matches no glyph, which leaves the one set given; the parity letter is
    // thrown away.
    return chiffre(jeu, '-', {}, '-', chiffres, inutile);
  }

  // An add-on, if one starts here, then the end of the string (with the add-on's quiet zone
  // when quiet zones are wanted, or `reserve_sans_extension` when there is none).
  void fin(bool reserves, char32_t reserve_sans_extension, decode& d) {
    // An add-on opens with "?" and has "@" between its digits. The loop reads one digit before it
    // looks for "@", so a "?" with no digit after it, or a string ending in "@", is an error.
    if (attend(U'?')) {
      std::string parite;
      do {
        if (!chiffre(jeu_extension_a, 'L', jeu_extension_b, 'G', d.extension, parite)) {
          d.erreur = "add-on digit";
          return;
        }
      } while (attend(U'@'));
      if (d.extension.size() == 2) {
        // For 34 this is 34 modulo 4 = 2, so the parity read must be "GL".
        const int valeur = (d.extension[0] - U'0') * 10 + (d.extension[1] - U'0');
        if (parite != gs1_extension_2[valeur % 4]) d.erreur = "2-digit add-on parity";
      } else if (d.extension.size() == 5) {
        // The add-on's check value: 3 x (d1 + d3 + d5) + 9 x (d2 + d4), modulo 10.
        int v = 0;
        // Odd indexes are the second and fourth digits, which weigh 9. For 52495: 3 x (5 + 4 + 5)
        // + 9 x (2 + 9) = 141, so pattern 1, "GLGLL", is expected.
        for (std::size_t i = 0; i < 5; ++i) v += (d.extension[i] - U'0') * (i % 2 ? 9 : 3);
        if (parite != gs1_extension_5[v % 10]) d.erreur = "5-digit add-on parity";
      } else {
        d.erreur = "add-on length";
      }
      if (reserves && !attend(U';')) d.erreur = "add-on quiet zone";
    } else if (reserves && reserve_sans_extension != 0 && !attend(reserve_sans_extension)) {
      d.erreur = "right quiet zone";
    }
    // This also catches a quiet-zone glyph that nobody asked for, because it is left unread. It
    // replaces any earlier parity or length message.
    if (!fini()) d.erreur = "trailing glyphs";
  }

 private:
  std::u32string_view texte_;
  std::size_t i_ = 0;
};

// Reads the symbol from left to right and stops at the first part that does not fit. The leading
// digit is read twice over: from its own glyph, and from the parity of the left half, which must
// agree with it.
decode lit_ean13(std::u32string_view texte, bool reserves) {
  decode d;
  lecteur l(texte);
  std::u32string tete;
  std::string parite;
  // The leading glyph comes from the plain digits with quiet zones and from the special set
  // without them.
  if (!l.chiffre(reserves ? glyphe_simple : jeu_tete, tete) || !l.attend(U':')) {
    return {{}, {}, "start"};
  }
  d.chiffres = tete;
  for (int i = 0; i < 6; ++i) {
    if (!l.chiffre(jeu_a, 'L', jeu_b, 'G', d.chiffres, parite)) return {{}, {}, "left half"};
  }
  if (parite != gs1_ean13[tete[0] - U'0']) return {{}, {}, "leading digit parity"};
  if (!l.attend(U'=')) return {{}, {}, "centre guard"};
  for (int i = 0; i < 6; ++i) {
    if (!l.chiffre(jeu_c, d.chiffres)) return {{}, {}, "right half"};
  }
  if (!l.attend(U':')) return {{}, {}, "right guard"};
  l.fin(reserves, U'>', d);
  return d;
}

// The left half is accepted in set A only, so there is no parity to check; quiet zones show as "<"
// in front and ">" behind.
decode lit_ean8(std::u32string_view texte, bool reserves) {
  decode d;
  lecteur l(texte);
  if ((reserves && !l.attend(U'<')) || !l.attend(U':')) return {{}, {}, "start"};
  for (int i = 0; i < 4; ++i) {
    if (!l.chiffre(jeu_a, d.chiffres)) return {{}, {}, "left half"};
  }
  if (!l.attend(U'=')) return {{}, {}, "centre guard"};
  for (int i = 0; i < 4; ++i) {
    if (!l.chiffre(jeu_c, d.chiffres)) return {{}, {}, "right half"};
  }
  if (!l.attend(U':')) return {{}, {}, "right guard"};
  l.fin(reserves, U'>', d);
  return d;
}

decode lit_upca(std::u32string_view texte, bool reserves) {
  decode d;
  lecteur l(texte);
  std::u32string lisible;
  // The first digit stands in clear before the guard and again as a glyph after it. Only the
  // second is kept in the result, once both are known to agree.
  if (!l.chiffre(glyphe_simple, lisible) || !l.attend(U':') || !l.chiffre(jeu_tete, d.chiffres) ||
      d.chiffres != lisible) {
    return {{}, {}, "start"};
  }
  for (int i = 0; i < 5; ++i) {
    if (!l.chiffre(jeu_a, d.chiffres)) return {{}, {}, "left half"};
  }
  if (!l.attend(U'=')) return {{}, {}, "centre guard"};
  for (int i = 0; i < 5; ++i) {
    if (!l.chiffre(jeu_c, d.chiffres)) return {{}, {}, "right half"};
  }
  // chiffre() appends, so the first digit has to be cleared or lisible[0] would still be that one.
  lisible.clear();
  if (!l.chiffre(jeu_dernier_upca, d.chiffres) || !l.attend(U'.') ||
      !l.chiffre(glyphe_simple, lisible) || lisible[0] != d.chiffres.back()) {
    return {{}, {}, "end"};
  }
  l.fin(reserves, 0, d);
  return d;
}

decode lit_upce(std::u32string_view texte, bool reserves) {
  decode d;
  lecteur l(texte);
  std::string parite;
  if (!l.attend(U'0') || !l.attend(U':')) return {{}, {}, "start"};
  for (int i = 0; i < 6; ++i) {
    if (!l.chiffre(jeu_a, 'O', jeu_b, 'E', d.chiffres, parite)) return {{}, {}, "digits"};
  }
  // The check digit has no glyph among the six digits, so it is recovered from their parity:
  // EOOEEO is found at index 5. The plain digit after "/" must then say the same.
  std::size_t k = 0;
  while (k < gs1_upce.size() && gs1_upce[k] != parite) ++k;
  if (k == gs1_upce.size()) return {{}, {}, "parity"};
  std::u32string lisible;
  if (!l.attend(U'/') || !l.chiffre(glyphe_simple, lisible) || lisible[0] != U'0' + k) {
    return {{}, {}, "end"};
  }
  d.chiffres += lisible;
  l.fin(reserves, 0, d);
  return d;
}

// ---- independent check digits ---------------------------------------------------------------
// GS1 modulo 10 counted from the right: the rightmost data digit weighs 3.
char32_t cle_gs1(std::u32string_view donnees) {
  int somme = 0;
  // Counting from the right keeps weight 3 on the last data digit for 7, 11 and 12 digits alike.
  for (std::size_t i = 0; i < donnees.size(); ++i) {
    somme += (donnees[donnees.size() - 1 - i] - U'0') * (i % 2 == 0 ? 3 : 1);
  }
  // The outer modulo turns 10 into 0 when the sum is already a multiple of ten.
  return static_cast<char32_t>(U'0' + (10 - somme % 10) % 10);
}

// UPC-E digits d1..d6 written out as the 11-digit UPC-A number (number system 0).
std::u32string upca_de_upce(std::u32string_view d) {
  // A string rather than a view, because the pieces below are joined with "+".
  const std::u32string g(d);
  // The sixth digit tells where the zeros go, and each row yields eleven digits: 123450 becomes
  // 01200000345, 123453 becomes 01230000045, 123454 becomes 01234000005 and 123456 becomes
  // 01234500006.
  switch (d[5]) {
    case U'0':
    case U'1':
    case U'2': return U"0" + g.substr(0, 2) + g[5] + U"0000" + g.substr(2, 3);
    case U'3': return U"0" + g.substr(0, 3) + U"00000" + g.substr(3, 2);
    case U'4': return U"0" + g.substr(0, 4) + U"00000" + g[4];
    default: return U"0" + g.substr(0, 5) + U"0000" + g[5];
  }
}

// ISBN-10 check: sum of i x d_i for i = 1..9, modulo 11, 10 written "X".
char32_t cle_isbn10(std::u32string_view corps) {
  int somme = 0;
  // For 234567895 the sum is 285, which leaves 10 modulo 11, so the check character is "X".
  for (std::size_t i = 0; i < 9; ++i) somme += static_cast<int>(i + 1) * (corps[i] - U'0');
  return somme % 11 == 10 ? U'X' : static_cast<char32_t>(U'0' + somme % 11);
}

// GoogleTest builds a new fixture for each test, so every test starts from the same seed and does
// not depend on which others ran. Within a test the helpers share one generator: adding or
// reordering a draw changes all the values after it.
class Proprietes : public ::testing::Test {
 protected:
  std::mt19937 alea{20240611};

  std::u32string chiffres(std::size_t n) {
    std::u32string s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char32_t>(U'0' + alea() % 10));
    return s;
  }
  bool pile() { return alea() % 2 == 0; }
  std::u32string extension() {
    static constexpr std::size_t longueurs[] = {0, 2, 5};
    return chiffres(longueurs[alea() % 3]);
  }

  classe_objet_transcripteur transcripteur(std::int64_t codage) {
    classe_objet_transcripteur t;
    t.init_numero_codage = codage;
    t.init_erreurs_simplifiees = true;
    return t;
  }

  // EAN 13, EAN 8 and UPC-A: n random data digits, the check digit given or not, an add-on.
  template <typename Lecture>
  void verifie_famille(std::int64_t codage, std::size_t n, Lecture lit) {
    // One transcriber serves all the trials, so a result left over from the previous value would
    // show up here.
    classe_objet_transcripteur t = transcripteur(codage);
    for (int essai = 0; essai < 2000; ++essai) {
      const std::u32string donnees = chiffres(n);
      const std::u32string complet = donnees + cle_gs1(donnees);
      const std::u32string ext = extension();
      // The check digit is given or left out at random, yet the expected output is the same. The
      // lengths n, n + 1, n + 2, n + 3, n + 5 and n + 6 all differ, so the encoder can tell the
      // forms apart.
      const std::u32string valeur = (pile() ? complet : donnees) + ext;
      t.init_demande_reserves = pile();
      SCOPED_TRACE(essais::montre(valeur) + (t.init_demande_reserves ? " (quiet zones)" : ""));
      ASSERT_TRUE(t.transcrit(valeur)) << essais::montre(t.retour_chaine_resultat);
      EXPECT_EQ(t.retour_chaine_checksum, complet.substr(n));
      EXPECT_EQ(t.retour_chaine_reelle, complet + ext);
      EXPECT_EQ(t.retour_chaine_legende, ext.empty() ? complet : complet + U" " + ext);
      const decode d = lit(t.retour_chaine_resultat, t.init_demande_reserves);
      ASSERT_EQ(d.erreur, "") << essais::montre(t.retour_chaine_resultat);
      EXPECT_EQ(d.chiffres, complet);
      EXPECT_EQ(d.extension, ext);
    }
  }
};

TEST_F(Proprietes, Ean13) { verifie_famille(1, 12, lit_ean13); }
TEST_F(Proprietes, Ean8) { verifie_famille(2, 7, lit_ean8); }
TEST_F(Proprietes, UpcA) { verifie_famille(4, 11, lit_upca); }

TEST_F(Proprietes, UpcE) {
  classe_objet_transcripteur t = transcripteur(5);
  for (int essai = 0; essai < 2000; ++essai) {
    const std::u32string donnees = chiffres(6);
    // The check digit is computed on the eleven-digit expansion, not on the six digits themselves.
    const std::u32string complet = donnees + cle_gs1(upca_de_upce(donnees));
    const std::u32string ext = extension();
    const std::u32string valeur = (pile() ? complet : donnees) + ext;
    t.init_demande_reserves = pile();
    SCOPED_TRACE(essais::montre(valeur));
    ASSERT_TRUE(t.transcrit(valeur)) << essais::montre(t.retour_chaine_resultat);
    EXPECT_EQ(t.retour_chaine_checksum, complet.substr(6));
    EXPECT_EQ(t.retour_chaine_reelle, complet + ext);
    const decode d = lit_upce(t.retour_chaine_resultat, t.init_demande_reserves);
    ASSERT_EQ(d.erreur, "") << essais::montre(t.retour_chaine_resultat);
    EXPECT_EQ(d.chiffres, complet);
    EXPECT_EQ(d.extension, ext);
  }
}

TEST_F(Proprietes, Isbn) {
  classe_objet_transcripteur t = transcripteur(20);
  for (int essai = 0; essai < 2000; ++essai) {
    const std::u32string corps = chiffres(9);
    const std::u32string entete = pile() ? U"978" : U"979";
    // The expected thirteen digits are the same for all four forms, since each is derived from the
    // same nine digits and prefix.
    const std::u32string ean = entete + corps + cle_gs1(entete + corps);
    // One of the four forms, hyphens sprinkled in, sometimes behind an "ISBN " prefix.
    std::u32string forme;
    switch (alea() % 4) {
      case 0: forme = corps; break;
      case 1: forme = corps + cle_isbn10(corps); break;
      case 2: forme = ean.substr(0, 12); break;
      default: forme = ean; break;
    }
    std::u32string valeur = pile() ? U"ISBN " : U"";
    for (const char32_t c : forme) {
      // A hyphen goes before a character, possibly the first, but not after the last: a value that
      // ends in one, such as 234567895X-, is refused.
      if (alea() % 4 == 0) valeur.push_back(U'-');
      valeur.push_back(c);
    }
    // The nine- and ten-character forms carry no prefix, so it has to be set for each trial to
    // match the expected number.
    t.chaine_speciale = entete;
    t.init_demande_reserves = pile();
    SCOPED_TRACE(essais::montre(valeur));
    ASSERT_TRUE(t.transcrit(valeur)) << essais::montre(t.retour_chaine_resultat);
    EXPECT_EQ(t.retour_chaine_checksum, ean.substr(12));
    EXPECT_EQ(t.retour_chaine_reelle, ean);
    EXPECT_EQ(t.retour_chaine_legende, U"ISBN " + ean.substr(0, 3) + U"-" + ean.substr(3, 1) +
                                           U"-" + ean.substr(4, 3) + U"-" + ean.substr(7, 5) +
                                           U"-" + ean.substr(12));
    // An ISBN is printed as an EAN 13 symbol, so the same reader applies, and no add-on may be
    // found.
    const decode d = lit_ean13(t.retour_chaine_resultat, t.init_demande_reserves);
    ASSERT_EQ(d.erreur, "") << essais::montre(t.retour_chaine_resultat);
    EXPECT_EQ(d.chiffres, ean);
    EXPECT_EQ(d.extension, U"");
  }
}

}  // namespace
}  // namespace transcription
