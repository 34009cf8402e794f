/*
 * Checks the functions that turn a symbology code, plus the option values, into what the options
 * page shows. Four kinds of result are covered: which controls are visible, the lines describing
 * the objective, which details are possible with or without the check box, and the rows of the
 * drop-down menus. Each call gets its inputs as plain arguments, so no window or stored setting is
 * involved and the tests can run in any order. Expected values sit in tables keyed by the code
 * number or by a filled options state, and a failure prints the code concerned.
 */
#include "pages/symbology/objectif_options_logique.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "settings/bibliotheque.h"
#include "transcription/symbologies.h"

namespace {

using pages::objectif::etat_options;

// An empty last item leaves the result ending with a separator, which the line-end test relies on
// to append its own last line.
QString lignes(const QStringList& l) { return l.join(bibliotheque::fins_de_ligne(1)); }

// Which controls each code shows: reserves, check, start-stop, Codabar letters, ISBN, line ends,
// PZN, "no option".
TEST(VisibiliteOptions, TableParCodage) {
  // The bound follows the last symbology, so a code added at the end is tested at once and must
  // match the default row until it gets its own case.
  for (std::int64_t c = 1; c <= transcription::numero(transcription::derniere_symbologie); ++c) {
    const pages::objectif::visibilite_options v = pages::objectif::visibilite_selon_codage(c);
    // Each flag prints as 0 or 1 in the order listed above, so "11110000" for code 14 means
    // reserves, check, start-stop and Codabar letters shown, the other four hidden. Reordering the
    // arguments would invalidate the whole table.
    const QString vu = QString("%1%2%3%4%5%6%7%8")
                           .arg(v.reserves)
                           .arg(v.controle)
                           .arg(v.start_stop)
                           .arg(v.start_stop_codabar)
                           .arg(v.isbn)
                           .arg(v.fins_ligne)
                           .arg(v.pzn)
                           .arg(v.sans_detail);
    QString attendu;
    switch (c) {
      case 3: attendu = "11100000"; break;
      case 6:
      case 7:
      case 15:
      case 16: attendu = "11000000"; break;
      case 8:
      case 9: attendu = "10000100"; break;
      case 13: attendu = "00000001"; break;
      case 14: attendu = "11110000"; break;
      case 19: attendu = "10000010"; break;
      case 20: attendu = "10001000"; break;
      default: attendu = "10000000";
    }
    EXPECT_EQ(vu, attendu) << "code " << c;
  }
}

// The state is filled by position and trailing values may be left out, so inserting or moving a
// field in etat_options silently changes what these rows mean.
struct cas_mention {
  etat_options etat;
  QString saisi;
};

TEST(MentionsObjectif, ExemplesDesTextes) {
  // Pairs worth comparing: the two ISBN rows differ in their last value alone, 0 or 2, which
  // changes the last line. ITF 14 passes false yet still expects reserves, because the symbology
  // demands them. The final 1 of the PZN row turns the name into "PZN8".
  const std::vector<cas_mention> cas = {
      {{transcription::symbologie::ean_13, "Ean 13", true},
       lignes({"Codage Ean 13", "avec réserves d'initialisation",
               "avec ajout ou vérification d'un caractère de contrôle extériorisé"})},
      {{transcription::symbologie::codabar, "Codabar", false, true, 0, 1},
       lignes({"Codage Codabar", "sans réserves d'initialisation",
               "avec ajout d'un caractère de contrôle extériorisé",
               "avec start A et stop B légendés"})},
      {{transcription::symbologie::isbn, "ISBN", true, false, 0, 0, 0},
       lignes({"Codage ISBN", "avec réserves d'initialisation",
               "avec ajout ou vérification d'un caractère de contrôle extériorisé",
               "avec contrôle de l'entête ou ajout de l'entête 978 par défaut"})},
      {{transcription::symbologie::isbn, "ISBN", true, false, 0, 0, 2},
       lignes({"Codage ISBN", "avec réserves d'initialisation",
               "avec ajout ou vérification d'un caractère de contrôle extériorisé",
               "avec contrôle de l'entête en saisie obligatoire"})},
      {{transcription::symbologie::itf_14, "ITF 14", false},
       lignes({"Codage ITF 14", "avec réserves d'initialisation exigées par le codage",
               "avec ajout ou vérification d'un caractère de contrôle extériorisé"})},
      {{transcription::symbologie::pzn, "PZN", true, false, 0, 0, 0, 0, 1},
       lignes({"Codage PZN8", "avec réserves d'initialisation",
               "avec ajout ou vérification d'un caractère de contrôle extériorisé"})},
      {{transcription::symbologie::italian_pharmacode, "Italian Pharmacode", false},
       lignes({"Codage Italian Pharmacode", "sans réserves d'initialisation",
               "sans caractère de contrôle"})},
      {{transcription::symbologie::code_39, "Code 39", true, false, 1},
       lignes({"Codage Code 39", "avec réserves d'initialisation",
               "sans ajout d'un caractère de contrôle extériorisé",
               "avec start et stop non légendés"})},
      {{transcription::symbologie::code_128_jeu_c, "Code 128 jeu C seulement", true},
       lignes({"Codage Code 128 jeu C seulement", "avec réserves d'initialisation",
               "avec ajout d'un caractère de contrôle intériorisé"})},
  };
  for (const cas_mention& c : cas) {
    const pages::objectif::mentions_objectif m = pages::objectif::mentions_selon_options(c.etat);
    EXPECT_EQ(m.saisi, c.saisi) << "code " << transcription::numero(c.etat.codage);
    // None of these rows sets a line-end option, so the three variants must be identical; the next
    // test covers the case where they part.
    EXPECT_EQ(m.ascii, m.saisi);
    EXPECT_EQ(m.syntaxe, m.saisi);
  }
}

TEST(MentionsObjectif, FinsDeLigneDesCode128) {
  etat_options e{transcription::symbologie::code_128_optimise, "Code 128 jeux A, B et C optimisés",
                 true};
  e.fins_ligne = 1;
  const pages::objectif::mentions_objectif m = pages::objectif::mentions_selon_options(e);
  // The body shared by the three variants. Its empty fourth item supplies the separator before the
  // line-end sentence.
  const QString corps =
      lignes({"Codage Code 128 jeux A, B et C optimisés", "avec réserves d'initialisation",
              "avec ajout d'un caractère de contrôle intériorisé", ""});
  // The no-break space before the colon is part of the expected text; an ordinary space would make
  // the comparison fail.
  EXPECT_EQ(m.saisi, corps + "fins de ligne\u00A0: à supprimer");
  EXPECT_EQ(m.ascii, corps + "fins de ligne\u00A0: caractère ascii ou syntaxe spéciale §13 et §10");
  EXPECT_EQ(m.syntaxe, corps + "fins de ligne\u00A0: syntaxe spéciale §13 et §10");
}

TEST(DetailsPossibles, TableParCodageEtCaseDeControle) {
  using d = pages::objectif::details_possibles;
  struct cas {
    std::int64_t code;
    // Three positional flags for each state of the box. Code 3 goes from {false, false, true} to
    // all true when it is ticked, whereas code 8 gives the same result either way.
    d sans, avec;  // cb_controle not ticked, ticked
  };
  for (cas c : {cas{21, {false, true, true}, {false, true, true}},
                cas{3, {false, false, true}, {true, true, true}},
                cas{7, {false, true, true}, {true, true, true}},
                cas{14, {false, true, true}, {true, true, true}},
                cas{6, {false, false, false}, {true, true, true}},
                cas{15, {false, false, false}, {true, true, true}},
                cas{16, {false, false, false}, {true, true, true}},
                cas{8, {false, true, true}, {false, true, true}},
                cas{12, {false, true, true}, {false, true, true}},
                cas{1, {true, true, true}, {true, true, true}},
                cas{13, {true, true, true}, {true, true, true}},
                cas{23, {true, true, true}, {true, true, true}}}) {
    EXPECT_EQ(pages::objectif::details_selon_options(c.code, false), c.sans) << c.code;
    EXPECT_EQ(pages::objectif::details_selon_options(c.code, true), c.avec) << c.code;
  }
}

TEST(LignesDesMenus, TextesEtTags) {
  EXPECT_EQ(pages::objectif::lignes_start_stop_codabar().size(), 16u);
  // The sixteen rows pair four start letters with four stop letters, the stop varying fastest: row
  // 6 is 4 × 1 + 2, hence B then C. Row 1 is likewise A and B, as the Codabar mention above
  // expects.
  EXPECT_EQ(pages::objectif::lignes_start_stop_codabar()[6].texte, "BC");
  const auto& f = pages::objectif::lignes_fins_ligne();
  // Stops the test on a wrong size, before the rows are indexed.
  ASSERT_EQ(f.size(), 5u);
  EXPECT_TRUE(f[0].tag.isEmpty());
  // A string holding one NUL character has length 1, so this tag stays distinct from the empty tag
  // of row 0.
  EXPECT_EQ(f[1].tag, QString(QChar(0)));
  EXPECT_EQ(f[2].tag, "\r\n");
  EXPECT_EQ(pages::objectif::lignes_isbn()[2].tag, "");
  EXPECT_EQ(pages::objectif::lignes_pzn()[1].texte, "PZN8 (à partir du 1/1/2013)");
}

}  // namespace
