// Random values read back from their font strings: the check character is the modulo 103 sum,
// and the data of the symbol is exactly the information that the value stands for.
#include <gtest/gtest.h>

#include <random>

#include "outils_code128.h"
#include "transcription/classe_objet_transcripteur.h"

using namespace essais;

namespace {

// A piece of a value and the data item it stands for.
struct morceau {
  std::u32string texte;
  int item;
};

std::u32string echappement_controle(int n) {
  return {U'§', static_cast<char32_t>(U'0' + n / 10), static_cast<char32_t>(U'0' + n % 10)};
}

void ajoute_fonctions(std::vector<morceau>& m, bool avec_del) {
  const std::u32string glyphes = U"ÜÅÄÑ";
  for (int f = 1; f <= 4; ++f) {
    m.push_back({std::u32string(1, glyphes[f - 1]), fnc(f)});
    m.push_back({{U'§', U'§', static_cast<char32_t>(U'0' + f)}, fnc(f)});
  }
  if (avec_del) m.push_back({U"§§7", 127});
}

void ajoute_controles_echappes(std::vector<morceau>& m) {
  for (int c = 0; c < 32; ++c) m.push_back({echappement_controle(c), c});
}

void ajoute_plage(std::vector<morceau>& m, int premier, int dernier) {
  for (int c = premier; c <= dernier; ++c)
    m.push_back({std::u32string(1, static_cast<char32_t>(c)), c});
}

// Digits come in runs often enough to exercise set C and its changes.
void ajoute_chiffres(std::vector<morceau>& m, int fois) {
  for (int k = 0; k < fois; ++k) ajoute_plage(m, '0', '9');
}

std::vector<morceau> alphabet(int codage) {
  std::vector<morceau> m;
  switch (codage) {
    case 8:
      ajoute_plage(m, 0, 127);
      m.push_back({U"\u00A0", 32});
      ajoute_fonctions(m, true);
      ajoute_controles_echappes(m);
      ajoute_chiffres(m, 12);
      break;
    case 9:
      ajoute_plage(m, 0, 95);
      m.push_back({U"\u00A0", 32});
      ajoute_fonctions(m, false);
      ajoute_controles_echappes(m);
      break;
    case 10:
      ajoute_plage(m, 32, 126);
      m.push_back({U"\u00A0", 32});
      ajoute_fonctions(m, true);
      break;
    default:  // 11
      ajoute_chiffres(m, 2);
      m.push_back({U"Ü", fnc(1)});
      m.push_back({U"§§1", fnc(1)});
      break;
  }
  return m;
}

void verifie_aller_retour(int codage, int depart_attendu) {
  const std::vector<morceau> m = alphabet(codage);
  std::mt19937 aleatoire(20240 + codage);
  for (int essai = 0; essai < 3000; ++essai) {
    std::u32string valeur;
    std::vector<int> attendu;
    const std::size_t longueur = aleatoire() % 32;
    for (std::size_t k = 0; k < longueur; ++k) {
      const morceau& p = m[aleatoire() % m.size()];
      valeur += p.texte;
      attendu.push_back(p.item);
    }
    SCOPED_TRACE(utf8(valeur));
    const bool reserves = aleatoire() % 2 == 0;
    const sortie s = transcrit(codage, valeur, reserves);
    ASSERT_EQ(s.code, 0);
    const lecture l = lit_symbole(s.resultat);
    ASSERT_TRUE(l.valide) << l.defaut << " in " << utf8(s.resultat);
    EXPECT_EQ(l.reserves, reserves);
    EXPECT_EQ(l.donnees, attendu);
    EXPECT_EQ(items_de_reelle(s.reelle), attendu) << utf8(s.reelle);
    if (depart_attendu != 0) {
      EXPECT_EQ(l.valeurs.front(), depart_attendu);
      EXPECT_EQ(l.changements, 0);
    }
  }
}

}  // namespace

// Values far longer than a printed symbol, as a client may still send: the symbol reads back to
// the whole data, and a transcriber that wants the symbol alone gets the same symbol without
// the readable texts.
TEST(Code128AllerRetour, LongValues) {
  for (int codage : {8, 9, 10, 11}) {
    SCOPED_TRACE(codage);
    const std::vector<morceau> m = alphabet(codage);
    std::mt19937 aleatoire(777 + codage);
    std::u32string valeur;
    std::vector<int> attendu;
    while (valeur.size() < 300000) {
      const morceau& p = m[aleatoire() % m.size()];
      valeur += p.texte;
      attendu.push_back(p.item);
    }
    const sortie s = transcrit(codage, valeur, true);
    ASSERT_EQ(s.code, 0);
    const lecture l = lit_symbole(s.resultat);
    ASSERT_TRUE(l.valide) << l.defaut;
    EXPECT_TRUE(l.reserves);
    EXPECT_TRUE(l.donnees == attendu);
    EXPECT_TRUE(items_de_reelle(s.reelle) == attendu);

    transcription::classe_objet_transcripteur t;
    t.init_numero_codage = codage;
    t.init_demande_reserves = true;
    t.init_resultat_seul = true;
    ASSERT_TRUE(t.transcrit(valeur));
    EXPECT_TRUE(t.retour_chaine_resultat == s.resultat);
    EXPECT_TRUE(t.retour_chaine_reelle.empty() && t.retour_chaine_legende.empty());
  }
}

TEST(Code128AllerRetour, Optimise) { verifie_aller_retour(8, 0); }
TEST(Code128AllerRetour, JeuA) { verifie_aller_retour(9, 103); }
TEST(Code128AllerRetour, JeuB) { verifie_aller_retour(10, 104); }
TEST(Code128AllerRetour, JeuC) { verifie_aller_retour(11, 0); }
