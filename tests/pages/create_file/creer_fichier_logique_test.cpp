// The creation page's logic without widgets: the series and its preview, the checks before a
// creation in their order and the job's texts.
#include <gtest/gtest.h>

#include "commun/options_factices.h"
#include "pages/create_file/creer_fichier_logique.h"
#include "settings/codage_courant.h"
#include "transcription/classe_objet_transcripteur.h"

namespace {

using namespace pages::creer_fichier;
using pages::pages_fichiers::message_erreur_ecriture;
using pages::pages_fichiers::prepare_transcripteur;
using pages::pages_fichiers::question_fermer_et_quitter;

// A series previewed from typed texts, as the page's "saisie" update does.
struct serie_tapee {
  // The page's entry state is rebuilt here without widgets: s keeps the series, a the preview
  // texts made from it.
  serie s;
  apercu a;
  // The increment and the number of lines go into s before maj_saisie runs, because the last
  // preview depends on both. maj_saisie then fills the rest of s from the three texts.
  serie_tapee(const QString& g, const QString& v, const QString& d, std::uint64_t inc,
              std::int64_t n) {
    s.increment = inc;
    s.nb_lignes_a_creer = n;
    a = maj_saisie({g, v, d}, s);
  }
  QStringList valeurs() const {
    QStringList l;
    serie copie = s;
    for (std::int64_t i = 1; i <= s.nb_lignes_a_creer; ++i) {
      copie.valeur_variable_a_coder = copie.compteur(i);
      l << copie.calcul_chaine_a_coder();
    }
    return l;
  }
};

TEST(SerieCreation, ValuesFollowTheTypedDigitsAndAreNeverCut) {
  struct cas {
    QString gauche, variable, droite;
    std::uint64_t increment;
    std::int64_t lignes;
    QStringList attendues;
  };
  // The number of typed digits is a minimum width. "0001" stays on four digits up to 0012, "007"
  // plus 5 gives 012, and "98" grows to three digits at 100 instead of being cut.
  const cas table[] = {
      {"",
       "0001",
       "",
       1,
       12,
       {"0001", "0002", "0003", "0004", "0005", "0006", "0007", "0008", "0009", "0010", "0011",
        "0012"}},
      {"", "98", "", 1, 5, {"98", "99", "100", "101", "102"}},
      {"A-", "5", "-Z", 10, 3, {"A-5-Z", "A-15-Z", "A-25-Z"}},
      {"L", "007", "", 5, 3, {"L007", "L012", "L017"}},
  };
  for (const cas& c : table) {
    const serie_tapee t(c.gauche, c.variable, c.droite, c.increment, c.lignes);
    EXPECT_EQ(t.valeurs(), c.attendues) << c.variable.toStdString();
    EXPECT_EQ(t.a.tout_premier, c.attendues.first());
    EXPECT_EQ(t.a.tout_dernier, c.attendues.last());
  }
  // The largest inputs the fields take stay far inside the 64-bit range.
  const serie_tapee grand("", "999999999", "", 999, 9999999);
  // The last line adds the increment 9999998 times: 9999998 x 999 = 9989998002, plus 999999999
  // makes 10989998001. That no longer fits in 32 bits.
  EXPECT_EQ(grand.a.tout_dernier, "10989998001");
  // The second argument is the minimum width: 9999 fills it exactly, and 10000 keeps its fifth
  // digit.
  EXPECT_EQ(texte_compteur(9999, 4), "9999");
  EXPECT_EQ(texte_compteur(10000, 4), "10000");
}

TEST(SerieCreation, PreviewNeedsTheVariableThenIncrementAndLines) {
  // The left and right texts alone give no preview, even with a valid increment and number of
  // lines.
  serie_tapee vide("G", "", "D", 1, 3);
  EXPECT_EQ(vide.a.tout_premier, "");
  EXPECT_EQ(vide.a.tout_dernier, "");

  // With an increment or a number of lines of 0 the first value shows, the last does not, and
  // the series keeps its previous values.
  serie s;
  s.increment = 2;
  s.nb_lignes_a_creer = 3;
  maj_saisie({"A", "1", "B"}, s);
  // maj_saisie leaves the counter on the last line: 1 + 2 x 2 = 5.
  EXPECT_EQ(s.valeur_variable_a_coder, 5u);
  s.increment = 0;
  const apercu a = maj_saisie({"X", "7", "Y"}, s);
  EXPECT_EQ(a.tout_premier, "X7Y");
  EXPECT_EQ(a.tout_dernier, "");
  // The refused update has not touched the series: "X" and "7" were shown in the preview but the
  // earlier "A" and 1 are still stored.
  EXPECT_EQ(s.chaine_gauche_initiale, "A");
  EXPECT_EQ(s.valeur_variable_initiale, 1u);

  // One line: both previews show the same value.
  const serie_tapee une("", "007", "", 5, 1);
  // The first line never receives the increment, so the 5 has no effect here and both texts are
  // "007".
  EXPECT_EQ(une.a.tout_premier, une.a.tout_dernier);
}

class Verification : public ::testing::Test {
 protected:
  // The options and the symbology must be set before prepare_transcripteur, which reads them to
  // set up t.
  void SetUp() override {
    parametres::definit_options_courantes(&options);
    parametres::numero_codage = transcription::symbologie::ean_13;  // Ean 13
    prepare_transcripteur(t);
  }
  // The global options pointer aims at a member of this fixture, so it is cleared before that
  // member is destroyed. The symbology is global too and goes back to Ean 13 for the next test.
  void TearDown() override {
    parametres::definit_options_courantes(nullptr);
    parametres::numero_codage = transcription::symbologie::ean_13;
  }
  // An accepted entry from which each case departs. The typed texts and the numbers read from them
  // are separate fields, so a case that changes one must change the other to match. Both previews
  // have twelve digits.
  saisies_verifiees valides() const {
    saisies_verifiees s;
    s.texte_variable = "000";
    s.texte_increment = "1";
    s.increment = 1;
    s.texte_nb_lignes = "10";
    s.nb_lignes_a_creer = 10;
    s.tout_premier = "978020137000";
    s.tout_dernier = "978020137009";
    return s;
  }
  essais::options_factices options;
  transcription::classe_objet_transcripteur t;
};

TEST_F(Verification, ChecksRunInTheirOrderWithTheirMessages) {
  struct cas {
    const char* nom;
    std::function<void(saisies_verifiees&)> change;
    QString message;
    champ_focus champ;
    int debut, longueur;
  };
  const QString p2 = "\n\n";
  // The expected selection is counted from 0: the "A" of "97A020137000" is the third character,
  // hence start 2 and length 1. A wrong length has no single faulty character, so all 11
  // characters are selected. The first case uses -1 as its start, with nothing selected.
  const cas table[] = {
      {"tout vide, variable d'abord", [](saisies_verifiees& s) { s = {}; },
       "Erreur, la saisie d'une variable numérique initiale est obligatoire\u00A0!",
       champ_focus::tf_variable, -1, 0},
      {"increment vide",
       [](saisies_verifiees& s) {
         s.texte_increment.clear();
         s.increment = 0;
         // The number of lines is emptied as well, yet the increment's message is expected: this
         // fixes the order of the two checks.
         s.texte_nb_lignes.clear();
       },
       "Erreur, la saisie d'un incrément numérique non nul est obligatoire\u00A0!",
       champ_focus::tf_increment, 0, 0},
      {"increment 000",
       [](saisies_verifiees& s) {
         // A text of zeros is refused like an empty one, but here there are three characters to
         // select.
         s.texte_increment = "000";
         s.increment = 0;
       },
       "Erreur, la saisie d'un incrément numérique non nul est obligatoire\u00A0!",
       champ_focus::tf_increment, 0, 3},
      {"lignes 0",
       [](saisies_verifiees& s) {
         s.texte_nb_lignes = "0";
         s.nb_lignes_a_creer = 0;
       },
       "Erreur, la saisie d'un nombre non nul de lignes à générer est obligatoire\u00A0!",
       champ_focus::tf_nb_lignes, 0, 1},
      {"caractere invalide en 3", [](saisies_verifiees& s) { s.tout_premier = "97A020137000"; },
       "Erreur dans l'information à coder de la première valeur\u00A0!" + p2 +
           "Erreur : présence d'un caractère invalide",
       champ_focus::tf_tout_premier, 2, 1},
      {"derniere trop longue", [](saisies_verifiees& s) { s.tout_dernier = "97802013700"; },
       "Erreur dans l'information à coder de la dernière valeur\u00A0!" + p2 +
           "Erreur : nombre de caractères invalide",
       champ_focus::tf_tout_dernier, 0, 11},
  };
  // One transcriber serves all the cases in turn, so a failed check must leave nothing behind that
  // changes the next verdict. The accepted entry after the loop confirms it.
  for (const cas& c : table) {
    saisies_verifiees s = valides();
    c.change(s);
    const verdict_saisies v = verifie_saisies(s, t);
    EXPECT_FALSE(v.accepte) << c.nom;
    EXPECT_EQ(v.message, c.message) << c.nom;
    EXPECT_EQ(v.champ, c.champ) << c.nom;
    EXPECT_EQ(v.debut_selection, c.debut) << c.nom;
    EXPECT_EQ(v.longueur_selection, c.longueur) << c.nom;
  }
  EXPECT_TRUE(verifie_saisies(valides(), t).accepte);
}

TEST_F(Verification, TheFaultyCharacterIsSelectedByCodePoint) {
  // A character outside the BMP before the faulty one counts as one position.
  parametres::numero_codage = transcription::symbologie::code_39;  // Code 39
  prepare_transcripteur(t);
  saisies_verifiees s = valides();
  // The \U escape takes exactly eight hexadecimal digits, so the string is U+1F600 followed by the
  // letter A.
  s.tout_premier = QString::fromUcs4(U"\U0001F600A");
  const verdict_saisies v = verifie_saisies(s, t);
  ASSERT_FALSE(v.accepte);
  EXPECT_EQ(v.debut_selection, 0);
  // The field's selection counts UTF-16 units: U+1F600 is one code point but takes two units,
  // hence a length of 2 from position 0.
  EXPECT_EQ(v.longueur_selection, 2);
}

TEST_F(Verification, TranscriberTakesTheSymbologyWithShortErrors) {
  parametres::numero_codage = transcription::symbologie::pzn;
  // The option has to be changed before the call, since its text is what ends up in
  // chaine_speciale.
  options.pzn = U"8";
  prepare_transcripteur(t);
  EXPECT_EQ(t.init_numero_codage, 19);
  EXPECT_EQ(t.chaine_speciale, U"8");
  EXPECT_TRUE(t.init_erreurs_simplifiees);
  EXPECT_FALSE(t.init_erreur_si_vierge);

  // Without an options page: a fresh page's options.
  parametres::definit_options_courantes(nullptr);
  // A new transcriber is used so that the "8" given to t cannot be mistaken for a default. With no
  // options set, the text is "7".
  transcription::classe_objet_transcripteur sans;
  prepare_transcripteur(sans);
  EXPECT_EQ(sans.chaine_speciale, U"7");
  EXPECT_FALSE(sans.init_demande_reserves);
}

TEST(TextesCreation, QuestionsAboutFaultyRecords) {
  const QString tete = "Création d'un fichier de données variables\n\n";
  EXPECT_EQ(question_erreur_transcription(1, "Erreur : nombre de caractères invalide"),
            tete + "Erreur : nombre de caractères invalide\ndans la 1ère ligne générée\u00A0!");
  EXPECT_EQ(question_erreur_transcription(5, "Erreur : x"),
            tete + "Erreur : x\ndans la 5ème ligne générée\u00A0!");
  EXPECT_EQ(question_erreur_guillemets(2),
            tete + "Erreur: guillemets nécessaires dans la 2ème ligne générée\u00A0!");
  EXPECT_EQ(
      message_erreur_ecriture(),
      "Une erreur est survenue pendant l'écriture du fichier\u00A0!\n\nCe fichier est peut-être "
      "déjà ouvert par une autre application\u00A0?\n\nL'opération a été abandonnée\u00A0!");
}

TEST(TextesCreation, CarryOverQuestionVariants) {
  struct cas {
    bool arrete;
    std::int64_t generees, correctes;
    variante_memorisation v;
    QString fin;
  };
  // A stop takes precedence over errors: 10 generated and 3 correct still gives the cancel
  // wording. Without a stop, the difference decides: 10 - 9 is one error, 10 - 7 is several, 10 -
  // 10 asks nothing.
  const cas table[] = {
      {true, 10, 10, variante_memorisation::annulation, ", malgré l'annulation\u00A0?"},
      {true, 10, 3, variante_memorisation::annulation, ", malgré l'annulation\u00A0?"},
      {false, 10, 9, variante_memorisation::une_erreur, ", malgré l'erreur rencontrée\u00A0?"},
      {false, 10, 7, variante_memorisation::plusieurs_erreurs,
       ", malgré les erreurs rencontrées\u00A0?"},
      {false, 10, 10, variante_memorisation::sans_question, ""},
  };
  for (const cas& c : table) {
    const variante_memorisation v =
        variante_question_memorisation(c.arrete, c.generees, c.correctes);
    EXPECT_EQ(v, c.v);
    const QString q = question_memorisation("R", "0013", v);
    // An empty ending marks the variant with no question: the report "R" comes back unchanged and
    // the value 0013 is not mentioned.
    if (c.fin.isEmpty()) {
      EXPECT_EQ(q, "R");
    } else {
      EXPECT_EQ(q, "R\n\nVoulez-vous mémoriser la dernière valeur calculée, soit 0013" + c.fin);
    }
  }
}

TEST(TextesCreation, QuitQuestion) {
  EXPECT_EQ(question_fermer_et_quitter(situation_creation()),
            "Quorvine\n\nUn fichier de données variables est en cours de création. \n\n"
            "Souhaitez-vous le fermer en l'état et quitter Quorvine\u00A0?");
}

}  // namespace
