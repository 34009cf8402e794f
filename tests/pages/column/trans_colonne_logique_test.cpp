// The column page's rules without widgets: the reading of a pasted column, the line ends of
// Code 128 values, the protected text, the report, one row transcribed again, the walk through
// the rows in error, the menus by stage, the zones of a press on the list.
#include <gtest/gtest.h>

#include "commun/options_factices.h"
#include "pages/column/trans_colonne_logique.h"
#include "settings/codage_courant.h"
#include "transcription/classe_objet_transcripteur.h"
#include "transcription/options_transcription.h"

namespace {

using namespace pages::colonne;

// Gathers what an import gives out by two ways: the values and signals that come through
// callbacks, and the summary it returns. The percentage starts at -1, which no progress report
// would give, so a missing report shows.
struct lecture {
  QStringList valeurs;
  bilan_import bilan;
  int fins_examen = 0;
  entier dernier_pourcentage = -1;
};

// Runs one import and records it. The callbacks refer to l, which is sound because they are used
// only during the call. By default arret is an empty function, so the import has to accept a
// missing callback.
lecture lit(const QString& texte, std::function<bool()> arret = {}) {
  lecture l;
  rappels_import r;
  r.arret = arret;
  r.stocke = [&](const QString& v) { l.valeurs << v; };
  r.fin_examen = [&] { ++l.fins_examen; };
  r.progression = [&](entier p) { l.dernier_pourcentage = p; };
  l.bilan = importe_colonne(texte, r);
  return l;
}

TEST(ImportColonne, ReadsOneValuePerLineWithItsQuotingRules) {
  struct cas {
    const char* texte;
    QStringList valeurs;
    entier vierges;
  };
  // CR LF, LF and CR all end a line, and one at the end of the text adds no value. Blank lines
  // count when a value follows, 2 in the fifth case, and are dropped at the end. Outer quotes go
  // when the content needed them, as with a tab, a line end or a doubled quote: "abc" followed by
  // another line keeps its quotes. When it is the whole text, it loses them. A line end inside
  // quotes becomes a single CR.
  const QList<cas> cases{
      {"A\r\nB\r\nC\r\n", {"A", "B", "C"}, 0},
      {"A\r\nB\r\nC", {"A", "B", "C"}, 0},
      {"A\nB\nC\n", {"A", "B", "C"}, 0},
      {"A\rB\rC", {"A", "B", "C"}, 0},
      {"\r\nA\r\n\r\nB", {"", "A", "", "B"}, 2},
      {"A\r\n\r\n\r\n", {"A"}, 0},
      {"\"x\r\ny\"\r\n", {"x\ry"}, 0},
      {"\"\"\"abc\"\"\"\r\n", {"\"abc\""}, 0},
      {"\"\"\"abc\"\"\"", {"\"abc\""}, 0},
      {"\"abc\"\r\nx", {"\"abc\"", "x"}, 0},
      {"\"abc\"", {"abc"}, 0},
      {"   \r\nB", {"   ", "B"}, 0},
      {"a\"b\r\nc", {"a\"b", "c"}, 0},
      {"\"ab\"cd\r\ne", {"\"ab\"cd", "e"}, 0},
      {"\"a\tb\"\r\nc", {"a\tb", "c"}, 0},
      {"x", {"x"}, 0},
  };
  for (const cas& c : cases) {
    const lecture l = lit(QString::fromUtf8(c.texte));
    EXPECT_EQ(l.bilan.issue, issue_import::lue) << c.texte;
    EXPECT_EQ(l.valeurs, c.valeurs) << c.texte;
    EXPECT_EQ(l.bilan.nb_vierges, c.vierges) << c.texte;
    EXPECT_EQ(l.bilan.nb_valeurs, c.valeurs.size()) << c.texte;
    // The end of the examination must be signalled once for each text, even when the text has a
    // single character.
    EXPECT_EQ(l.fins_examen, 1) << c.texte;
  }
  // A one-character clipboard ends the examination at 100.
  lecture un;
  rappels_import r;
  QList<entier> pourcentages;
  r.progression = [&](entier p) { pourcentages << p; };
  // Only progression is set, so the other callbacks are empty here. One character read out of one
  // is 100 percent, and that must be the first figure reported.
  importe_colonne("x", r);
  ASSERT_FALSE(pourcentages.isEmpty());
  EXPECT_EQ(pourcentages.first(), 100);
}

TEST(ImportColonne, RefusesSeveralColumnsAndEmptyText) {
  // A tab outside quotes, after text or at the start of a line; the values before it stay.
  for (const char* t : {"A\r\nB\tC\r\nD", "A\r\n\tB"}) {
    const lecture l = lit(QString::fromUtf8(t));
    EXPECT_EQ(l.bilan.issue, issue_import::plusieurs_colonnes) << t;
    EXPECT_EQ(l.valeurs, QStringList{"A"}) << t;
  }
  // A text of blank lines gives the same outcome as an empty text, and no blank value is handed
  // over.
  for (const char* t : {"\r\n", "\r\n\r\n\n", ""}) {
    const lecture l = lit(QString::fromUtf8(t));
    EXPECT_EQ(l.bilan.issue, issue_import::sans_ligne) << t;
    EXPECT_TRUE(l.valeurs.isEmpty());
  }
}

TEST(ImportColonne, AStopKeepsTheValuesCompletedBeforeIt) {
  QString texte;
  for (int i = 0; i < 1000; ++i) texte += QString("V%1\r\n").arg(i);
  int appels = 0;
  QStringList lues;
  rappels_import r;
  // The stop is requested once ten values have been stored: V0 to V9 are kept and V10 must not
  // appear.
  r.arret = [&] { return lues.size() >= 10 && ++appels > 0; };
  r.stocke = [&](const QString& v) { lues << v; };
  const bilan_import b = importe_colonne(texte, r);
  // A stop is not a failure: the outcome is the same as for a full reading, so a caller that needs
  // to tell them apart must remember that it asked to stop.
  EXPECT_EQ(b.issue, issue_import::lue);
  EXPECT_EQ(lues.size(), 10);
  EXPECT_EQ(lues.last(), "V9");
}

class TranscriptionColonne : public ::testing::Test {
 protected:
  void SetUp() override {
    parametres::definit_options_courantes(&options);
    parametres::numero_codage = transcription::symbologie::code_128_optimise;
    // The transcriber takes its settings from the current options and symbology, so both must be
    // set before this call.
    parametres::initie_selon_saisies_operateur(t);
  }
  void TearDown() override {
    // The global would otherwise keep pointing to a member of a fixture that no longer exists.
    parametres::definit_options_courantes(nullptr);
    parametres::numero_codage = transcription::symbologie::ean_13;
  }
  essais::options_factices options;
  transcription::classe_objet_transcripteur t;
};

TEST_F(TranscriptionColonne, TreatsLineEndsOfCode128ByTheOptionsRow) {
  // The second argument carries the operator's choice for the line ends: a real line end allows
  // them, and a lone null character, a string of length 1, has them removed. For 1 the question
  // does not arise.
  EXPECT_EQ(fins_de_ligne_selon(8, ""), interdites);
  EXPECT_EQ(fins_de_ligne_selon(9, QString(QChar(0))), supprimees);
  EXPECT_EQ(fins_de_ligne_selon(8, "\r\n"), autorisees);
  EXPECT_EQ(fins_de_ligne_selon(1, ""), sans_objet);

  // Refused: the long text of error 2 at the first CR, put on one line by the step.
  const resultat_valeur refusee = transcrit_valeur("AB\rCD", interdites, t);
  EXPECT_FALSE(refusee.accepte);
  // Positions count from 1: in "AB\rCD" the CR is the third character, hence the 3 passed here and
  // the "3ème" below.
  EXPECT_EQ(refusee.texte, QString::fromStdU32String(t.message_erreur_complet(2, 3, {})));
  EXPECT_TRUE(refusee.texte.contains("3ème caractère"));
  // The full message runs over several lines, and the one-line version is what this step makes of
  // it.
  EXPECT_FALSE(texte_erreur_sur_une_ligne(refusee.texte).contains('\n'));

  // Removed: the transcriber receives the four characters.
  const resultat_valeur supprimee = transcrit_valeur("AB\rCD", supprimees, t);
  // A copy of t has the same settings, so the expected value is computed without disturbing the
  // original. With the CR removed, "AB\rCD" has to give the result of "ABCD".
  transcription::classe_objet_transcripteur t2 = t;
  ASSERT_TRUE(t2.transcrit(U"ABCD"));
  EXPECT_TRUE(supprimee.accepte);
  EXPECT_EQ(supprimee.texte, QString::fromStdU32String(t2.retour_chaine_resultat));
}

TEST(RetranscriptionColonne, KeepsTheErrorListAndTheBlankCountInStep) {
  using E = etat_ligne;
  // Describes what happens when row 4 goes from ancien to nouveau. maj is the value returned: true
  // when the list of errors has changed, false when just the blank count moved or nothing did.
  struct cas {
    E ancien, nouveau;
    std::vector<entier> indices_avant, indices_apres;
    entier vierges_avant, vierges_apres;
    bool maj;
  };
  // The list must stay in ascending order: 4 goes between 1 and 7, not at the end. The blank count
  // goes down when a row leaves the blank state and up when it enters it, so going from blank to
  // error changes both.
  const QList<cas> cases{
      {E::acceptee, E::en_erreur, {1, 7}, {1, 4, 7}, 2, 2, true},
      {E::vierge, E::en_erreur, {7}, {4, 7}, 2, 1, true},
      {E::en_erreur, E::acceptee, {1, 4, 7}, {1, 7}, 2, 2, true},
      {E::en_erreur, E::vierge, {4}, {}, 0, 1, true},
      {E::acceptee, E::vierge, {}, {}, 0, 1, false},
      {E::vierge, E::acceptee, {}, {}, 1, 0, false},
      {E::en_erreur, E::en_erreur, {4}, {4}, 0, 0, false},
  };
  for (const cas& c : cases) {
    // Working copies, because the function changes both the list and the count in place.
    std::vector<entier> indices = c.indices_avant;
    entier vierges = c.vierges_avant;
    EXPECT_EQ(applique_transition(c.ancien, c.nouveau, 4, indices, vierges), c.maj);
    EXPECT_EQ(indices, c.indices_apres);
    EXPECT_EQ(vierges, c.vierges_apres);
  }
  EXPECT_EQ(etat_de("", ""), E::vierge);
  // A space is a value and is accepted. Only the empty value is blank.
  EXPECT_EQ(etat_de(" ", ""), E::acceptee);
  EXPECT_EQ(etat_de("texte", "Erreur"), E::en_erreur);
}

TEST(NavigationErreurs, WalksWithoutWrappingAndBeepsAtTheEnds) {
  // indice is the error now shown, -1 for none, n the number of errors, and sens the direction: 1
  // for down, -1 for up.
  struct cas {
    entier indice, n, sens;
    entier attendu;
    bool bip, legende;
    const char* compteur;
  };
  // From -1, down goes to 0 and up to n - 1, and legende is true for that first step alone. The
  // counter shows the index plus one: 0 out of 3 reads "1/3". At either end the index stays put
  // and the beep sounds.
  const QList<cas> cases{
      {-1, 3, 1, 0, false, true, "1/3"},    {0, 3, 1, 1, false, false, "2/3"},
      {1, 3, 1, 2, false, false, "3/3"},    {2, 3, 1, 2, true, false, "3/3"},
      {-1, 3, -1, 2, false, true, "3/3"},   {0, 3, -1, 0, true, false, "1/3"},
      {2, 12, -1, 1, false, false, "2/12"},
  };
  for (const cas& c : cases) {
    const pas_navigation p = montre_erreur(c.indice, c.n, c.sens);
    EXPECT_TRUE(p.agit);
    EXPECT_EQ(p.indice, c.attendu);
    EXPECT_EQ(p.bip, c.bip);
    EXPECT_EQ(p.legende, c.legende);
    EXPECT_EQ(p.compteur, c.compteur);
  }
  // With no errors there is nothing to walk through, and agit tells the caller to do nothing.
  EXPECT_FALSE(montre_erreur(-1, 0, 1).agit);
  // Down, down, down, down on three errors: one beep only.
  entier k = -1;
  int bips = 0;
  // Each result feeds the next call, as on the page: k goes through 0, 1, 2 and stays at 2, where
  // the fourth press beeps.
  for (int i = 0; i < 4; ++i) {
    const pas_navigation p = montre_erreur(k, 3, 1);
    k = p.indice;
    bips += p.bip;
  }
  EXPECT_EQ(k, 2);
  EXPECT_EQ(bips, 1);
}

TEST(RapportColonne, ComposesTheHeadingAndOneSentencePerStep) {
  const QString nl = QString::fromStdU32String(transcription::fins_de_ligne(1));
  EXPECT_EQ(rapport_initie(action_importer),
            "Transcrire une colonne, rapport final\u00A0: importer le presse-papier" + nl + nl);
  const QString debut = "Opération réalisée en 1 seconde" + nl + nl;
  struct cas {
    compteurs_rapport c;
    QString attendu;
  };
  // The numbers after the action are the rows imported, transcribed and exported, in that order.
  // Those left out are 0.
  compteurs_rapport un{action_importer, 1};
  compteurs_rapport cinq{action_importer_transcrire, 5, 5};
  cinq.transcrites_vierges = 1;
  cinq.transcrites_erreur = 3;
  compteurs_rapport coupe{action_importer_transcrire, 5, 3};
  compteurs_rapport trois{action_importer_transcrire_exporter, 5, 5, 2};
  compteurs_rapport zero{action_exporter};
  compteurs_rapport vider{action_vider};
  compteurs_rapport unique{action_importer_transcrire, 1, 1};
  // Steps with equal counts share one sentence, "importées puis transcrites". When a step did
  // fewer rows than the one before, as with 3 after 5, each step has its own sentence and the
  // shorter one is marked as restricted. A single row takes the singular, and emptying the table
  // gives just the duration.
  const QList<cas> cases{
      {un, debut + "Une ligne a été importée"},
      {unique, debut + "Une ligne a été importée puis transcrite"},
      {cinq, debut + "5 lignes ont été importées puis transcrites, dont\u00A0:" + nl +
                 "- une a été détectée vierge" + nl +
                 "- 3 ont été détectées en erreur de transcription"},
      {coupe, debut + "5 lignes ont été importées" + nl + nl +
                  "3 lignes ont été transcrites (quantité restreinte par annulation opérateur)"},
      {trois, "Opération réalisée en 1 seconde" + nl + nl + "5 lignes ont été importées" + nl +
                  "5 lignes ont été transcrites" + nl +
                  "2 lignes ont été exportées (quantité restreinte par annulation opérateur)"},
      {zero, debut + "0 lignes ont été exportées"},
      {vider, "Opération réalisée en 1 seconde"},
  };
  for (const cas& c : cases) {
    EXPECT_EQ(rapport_colonne(c.c, "1 seconde"), c.attendu) << c.c.action.toStdString();
  }
}

TEST(TexteColonne, ProtectsJoinsAndCleansTexts) {
  // An empty value becomes a space between quotes. A quote inside the value is left as it is, not
  // doubled.
  EXPECT_EQ(protege_texte("", false), "\" \"");
  EXPECT_EQ(protege_texte("a\"b", false), "\"a\"b\"");
  // With the flag set, a lone CR next to a CR LF in the same value is made into CR LF too, while
  // the next case, whose only line end is a lone CR, keeps it.
  EXPECT_EQ(protege_texte("a\r\nb\rc", true), "\"a\r\nb\r\nc\"");
  EXPECT_EQ(protege_texte("a\rb", true), "\"a\rb\"");
  EXPECT_EQ(joint_texte({"ABC", "", "err"}), "ABC\n\nerr");

  struct cas {
    const char* colle;
    const char* valeur;
  };
  // Line ends at the end are dropped and those inside become a single CR. Quotes around the whole
  // text go, and the doubled ones inside are halved, so four in a row leave two. A quote that is
  // not closed stays as typed.
  const QList<cas> cases{
      {"abc\r\n", "abc"}, {"abc\n\n\r\n", "abc"},   {"\"a\"\"b\"\r\n", "a\"b"},
      {"\"abc", "\"abc"}, {"a\r\nb\nc", "a\rb\rc"}, {"\"x\"\"\"\"y\"", "x\"\"y"},
  };
  for (const cas& c : cases) EXPECT_EQ(texte_colle_cellule(c.colle), c.valeur) << c.colle;
  // Only the line ends at the end are cut. The two spaces are content and stay.
  EXPECT_EQ(texte_apercu("  \r\n\n"), "  ");
  EXPECT_TRUE(message_apercu_graphique("RTF tableau").contains("\n\n     RTF tableau"));
}

TEST(MenusColonne, EnableTheActionsByStage) {
  // Writes a menu as one line, with a mark for disabled and for ticked entries, so a whole menu is
  // compared at once. The final report option is passed as false and so appears without a tick.
  const auto etat = [](entier stade, entier transcrites, entier a_coder, bool multiples) {
    QStringList l;
    for (const article& a : articles_menu_action(stade, transcrites, a_coder, multiples, false)) {
      l << a.texte + (a.actif ? "" : " (grisé)") + (a.coche ? " ✓" : "");
    }
    return l.join(" | ");
  };
  EXPECT_EQ(etat(0, 0, 0, false),
            "Importer le presse-papier | Transcrire la colonne à coder (grisé) | Exporter dans le "
            "presse-papier (grisé) | - | Prévisualiser le presse-papier | - | Vider le tableau "
            "(grisé) | - | Actions multiples | Rapport final");
  // At stage 3 there are five rows to code and none transcribed: transcribing becomes possible,
  // exporting does not yet.
  EXPECT_EQ(etat(3, 0, 5, false),
            "Importer le presse-papier | Transcrire la colonne à coder | Exporter dans le "
            "presse-papier (grisé) | - | Prévisualiser le presse-papier | - | Vider le tableau | - "
            "| Actions multiples | Rapport final");
  // At the same stage, 5 rows out of 5 leave nothing to transcribe, while 3 out of 5 keep the
  // entry enabled so that an interrupted job can go on. The bar ending the second text proves that
  // no "(grisé)" follows.
  EXPECT_TRUE(etat(6, 5, 5, false).contains("Transcrire la colonne à coder (grisé)"));
  EXPECT_TRUE(etat(6, 3, 5, false).contains("Transcrire la colonne à coder |"));
  EXPECT_EQ(articles_menu_action(0, 0, 0, true, true).size(), 15);
  EXPECT_EQ(etat(9, 5, 5, true),
            "Importer le presse-papier | Importer le presse-papier, puis transcrire | Importer le "
            "presse-papier, puis transcrire, puis exporter dans le presse-papier | - | Transcrire "
            "la colonne à coder (grisé) | Transcrire, puis exporter dans le presse-papier (grisé) "
            "| - | Exporter dans le presse-papier | - | Prévisualiser le presse-papier | - | Vider "
            "le tableau | - | Actions multiples ✓ | Rapport final");

  // The Edit items.
  struct cas {
    entier stade;
    bool copier, coller, effacer;
  };
  // Copying needs transcribed rows, so it starts at stage 6. Clearing needs imported ones, so it
  // starts at stage 3. Pasting is possible at each of these stages.
  for (const cas& c : QList<cas>{{0, false, true, false},
                                 {3, false, true, true},
                                 {6, true, true, true},
                                 {9, true, true, true}}) {
    EXPECT_EQ(article_edition_actif("EditCopy", c.stade), c.copier) << c.stade;
    EXPECT_EQ(article_edition_actif("EditPaste", c.stade), c.coller) << c.stade;
    EXPECT_EQ(article_edition_actif("EditClear", c.stade), c.effacer) << c.stade;
  }
  // Pasting from the Edit menu is the import command under another name. An item that the page
  // does not handle gives an empty action.
  EXPECT_EQ(action_edition("EditPaste"), action_importer);
  EXPECT_TRUE(action_edition("EditCut").isEmpty());
}

TEST(MenusColonne, PlacesAPressOnTheList) {
  // The widths put the column limits at 24, 294, 564 and 614. A press at 24 or 294 belongs to the
  // column that starts there, but 564 still counts as column 2. From 565 the error column takes
  // the press without a menu, and 615 is past the last column.
  const std::vector<int> w{24, 270, 270, 50};
  EXPECT_EQ(zone_de(w, 10), zone_pression::consommee);
  EXPECT_EQ(zone_de(w, 24), zone_pression::colonne_1);
  EXPECT_EQ(zone_de(w, 293), zone_pression::colonne_1);
  EXPECT_EQ(zone_de(w, 294), zone_pression::colonne_2);
  EXPECT_EQ(zone_de(w, 564), zone_pression::colonne_2);
  EXPECT_EQ(zone_de(w, 565), zone_pression::consommee);
  EXPECT_EQ(zone_de(w, 615), zone_pression::laissee);

  struct cas {
    zone_pression zone;
    entier ligne, lignes, transcrites;
    bool laisse;
    QStringList articles;
  };
  // A line of -1 is a press outside the rows. A press on a usable cell is left to the list, which
  // handles cells itself. Elsewhere the menu holds what the state allows: emptying needs rows and
  // copying needs transcribed ones, so an empty table gives column 2 no entries.
  const QList<cas> cases{
      {zone_pression::colonne_1, 2, 5, 0, true, {}},
      {zone_pression::colonne_1, -1, 0, 0, false, {article_coller_colonne}},
      {zone_pression::colonne_1, -1, 5, 0, false, {article_coller_colonne, "-", action_vider}},
      {zone_pression::colonne_2, 2, 5, 5, true, {}},
      {zone_pression::colonne_2, -1, 0, 0, false, {}},
      {zone_pression::colonne_2, 3, 5, 0, false, {action_vider}},
      {zone_pression::colonne_2, -1, 5, 5, false, {article_copier_colonne, "-", action_vider}},
      {zone_pression::consommee, 1, 5, 5, false, {}},
  };
  for (const cas& c : cases) {
    const menu_pression m = menu_de_pression(c.zone, c.ligne, c.lignes, c.transcrites);
    EXPECT_EQ(m.laisse_a_la_liste, c.laisse);
    EXPECT_EQ(m.articles, c.articles);
  }
  // Without the flag, column 2 is left with the entries for the whole column and the table, while
  // column 1 still begins with editing. Column 3 has no menu even with the flag.
  EXPECT_EQ(articles_menu_cellule(2, false),
            (QStringList{article_copier_colonne, "-", action_vider}));
  EXPECT_EQ(articles_menu_cellule(1, false).first(), article_editer);
  EXPECT_EQ(articles_menu_cellule(1, true).size(), 10);
  EXPECT_TRUE(articles_menu_cellule(3, true).isEmpty());
  // The index starts at 0 and the number shown at 1, so 4 gives "n° 5". An empty value is shown as
  // "vierge" on the same line.
  EXPECT_EQ(texte_inspection(4, 1, "v"),
            "Ligne n° 5, information à coder\u00A0:" +
                QString::fromStdU32String(transcription::fins_de_ligne(2)) + "v");
  EXPECT_EQ(texte_inspection(0, 2, ""), "Ligne n° 1, information à imprimer\u00A0:  vierge");
  // True at the row count where the numbers gain a digit, 100 or 1000, and false right after, so
  // the column is widened once for each new digit and not at each row.
  EXPECT_TRUE(elargit_numeros(100));
  EXPECT_TRUE(elargit_numeros(1000));
  EXPECT_FALSE(elargit_numeros(101));
}

}  // namespace
