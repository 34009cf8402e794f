/*
 * Checks the RTF documents built by sortie_rtf, mostly by comparing the whole text with a shared
 * header and ending. A single value is rendered at once, while a column is gathered row by row,
 * each with an error flag that selects either the barcode font or Arial, and then rendered by
 * resultat_colonne. Table documents are also parsed back by essais::rangees_rtf, to check their
 * structure apart from the exact text. Characters outside ASCII are written as code page escapes,
 * and ligne_non_representable reports a row that cannot be written that way.
 */
#include <gtest/gtest.h>

#include "commun/tableau_rtf.h"
#include "output/sortie_rtf.h"

using sortie::sortie_rtf;

namespace {

const QString entete = QStringLiteral("{\\rtf1\\ansi\n{\\fonttbl{\\f0\\fnil C128T24A;}}\n");
// Arial enters the font table only when a column has an error row, so \f1 is declared wherever it
// is used.
const QString entete_arial =
    QStringLiteral("{\\rtf1\\ansi\n{\\fonttbl{\\f0\\fnil C128T24A;}{\\f1\\fswiss Arial;}}\n");
// The NUL belongs to the returned string, so it has to be part of the comparison.
const QString fin = QStringLiteral("\n}") + QChar(u'\0');

TEST(SortieRtf, OneValueForAWordProcessor) {
  sortie_rtf rtf(QStringLiteral("C128T24A"), 24);
  // RTF font sizes are in half-points: 24 points are written \fs48, and the 11 points of error
  // rows \fs22.
  EXPECT_EQ(rtf.creer_un_traitement_de_texte(QStringLiteral("abc")),
            entete + "\\pard \\f0\\fs48 abc" + fin);
  EXPECT_EQ(rtf.ligne_non_representable, 0);
}

TEST(SortieRtf, OneValueAsATableRow) {
  sortie_rtf rtf(QStringLiteral("C128T24A"), 24);
  EXPECT_EQ(rtf.creer_un_tableur(QStringLiteral("abc")),
            entete + "\\trowd \\cellx9000 \\intbl \\f0\\fs48 abc\\cell \\row" + fin);
}

TEST(SortieRtf, EmptyValueAndEmptyColumn) {
  sortie_rtf un(QStringLiteral("C128T24A"), 24);
  EXPECT_EQ(un.creer_un_traitement_de_texte(QString()), entete + "\\pard \\f0\\fs48 " + fin);
  sortie_rtf vide(QStringLiteral("C128T24A"), 24);
  EXPECT_EQ(vide.resultat_colonne(), entete + fin);
  // Rendering must not alter the gathered rows, so asking twice gives the same document.
  EXPECT_EQ(vide.resultat_colonne(), vide.resultat_colonne());
}

TEST(SortieRtf, EscapesSpecialCharactersAndLineEnds) {
  sortie_rtf rtf(QStringLiteral("C128T24A"), 24);
  const QString document = rtf.creer_un_traitement_de_texte(QStringLiteral("\\{}é€|a\r\nb\rc\nd"));
  // Backslash and braces are RTF syntax and need a backslash. é and € become their Windows-1252
  // bytes, E9 and 80. CR LF gives one line break, as does a lone CR or LF.
  EXPECT_EQ(document, entete + "\\pard \\f0\\fs48 \\\\\\{\\}\\'E9\\'80|a\\\nb\\\nc\\\nd" + fin);
}

TEST(SortieRtf, ParagraphColumnSwitchesFontsOnlyWhenTheyChange) {
  sortie_rtf rtf(QStringLiteral("C128T24A"), 24);
  // Font and size stay in force across \par, so they are written for rows 1, 3 and 5, where the
  // error flag differs from the row before, and left out for rows 2 and 4. \par separates rows,
  // with none after the last.
  rtf.ajoute_ligne_transcrire_colonne_paragraphes(QStringLiteral("123"), false);
  rtf.ajoute_ligne_transcrire_colonne_paragraphes(QStringLiteral("456"), false);
  rtf.ajoute_ligne_transcrire_colonne_paragraphes(QStringLiteral("E"), true);
  rtf.ajoute_ligne_transcrire_colonne_paragraphes(QStringLiteral("F"), true);
  rtf.ajoute_ligne_transcrire_colonne_paragraphes(QStringLiteral("789"), false);
  EXPECT_EQ(rtf.resultat_colonne(),
            entete_arial +
                "\\f0\\fs48 123\n\\par 456\n\\par \\f1\\fs22 E\n\\par F\n\\par \\f0\\fs48 789" +
                fin);
}

TEST(SortieRtf, TableColumnBeginningWithAnError) {
  sortie_rtf rtf(QStringLiteral("C128T24A"), 24);
  // No font is in force before the first row, so an error there must still write \f1\fs22. Each
  // row repeats \trowd and \cellx9000, even when the font carries over.
  rtf.ajoute_ligne_transcrire_colonne_tableau(QStringLiteral("E"), true);
  rtf.ajoute_ligne_transcrire_colonne_tableau(QStringLiteral("E2"), true);
  rtf.ajoute_ligne_transcrire_colonne_tableau(QStringLiteral("1"), false);
  rtf.ajoute_ligne_transcrire_colonne_tableau(QStringLiteral("2"), false);
  EXPECT_EQ(rtf.resultat_colonne(), entete_arial +
                                        "\\trowd \\cellx9000 \\intbl \\f1\\fs22 E\\cell \\row\n"
                                        "\\trowd \\cellx9000 \\intbl E2\\cell \\row\n"
                                        "\\trowd \\cellx9000 \\intbl \\f0\\fs48 1\\cell \\row\n"
                                        "\\trowd \\cellx9000 \\intbl 2\\cell \\row" +
                                        fin);
}

// Every table row, of one value or of a column, declares its cell's right edge before its text,
// and each cell holds its value: what an office suite needs to show the pasted table.
TEST(SortieRtf, EveryTableRowDeclaresItsCellBoundary) {
  // The values cover an empty cell, characters that need escaping and a line break inside a cell.
  // The flags below pair with them by index.
  const QStringList valeurs{QStringLiteral("abc"), QStringLiteral("Erreur : 12"), QString(),
                            QStringLiteral("\\{é}"), QStringLiteral("x\ny")};
  const bool erreurs[] = {false, true, false, false, true};
  sortie_rtf colonne(QStringLiteral("C128T24A"), 24);
  for (int i = 0; i < valeurs.size(); ++i) {
    colonne.ajoute_ligne_transcrire_colonne_tableau(valeurs[i], erreurs[i]);
  }
  const std::vector<QStringList> documents_attendus = {valeurs, {QStringLiteral("abc")}};
  const QString documents[] = {
      colonne.resultat_colonne(),
      sortie_rtf(QStringLiteral("C128T24A"), 24).creer_un_tableur(QStringLiteral("abc"))};
  for (int d = 0; d < 2; ++d) {
    const std::vector<essais::rangee_rtf> rangees = essais::rangees_rtf(documents[d]);
    const QStringList& attendu = documents_attendus[std::size_t(d)];
    // The row count must match before the loop uses the same index in both lists.
    ASSERT_EQ(rangees.size(), std::size_t(attendu.size())) << d;
    for (std::size_t i = 0; i < rangees.size(); ++i) {
      const essais::rangee_rtf& r = rangees[i];
      ASSERT_EQ(r.bords.size(), 1u) << d << " row " << i;
      EXPECT_GT(r.bords[0], 0);
      EXPECT_TRUE(r.bords_avant_texte) << d << " row " << i;
      ASSERT_EQ(r.cellules.size(), 1) << d << " row " << i;
      // The parsed text equals the raw value, so escapes and the inner line break survive the
      // round trip.
      EXPECT_EQ(r.cellules[0], attendu[qsizetype(i)]) << d << " row " << i;
    }
  }
}

TEST(SortieRtf, CharacterOutsideCodePageIsReportedAndNeverAnUnicodeWord) {
  sortie_rtf rtf(QStringLiteral("C128T24A"), 24);
  rtf.ajoute_ligne_transcrire_colonne_paragraphes(QStringLiteral("ok"), false);
  rtf.ajoute_ligne_transcrire_colonne_paragraphes(QStringLiteral("aλb\U0001F600"), false);
  // This character has no place in the code page either, yet the reported row stays 2: rows count
  // from 1, the first failing one is kept, and 0 means none.
  rtf.ajoute_ligne_transcrire_colonne_paragraphes(QStringLiteral("μ"), false);
  const QString document = rtf.resultat_colonne();
  EXPECT_FALSE(document.contains(QStringLiteral("\\u")));
  // Each character that cannot be written is replaced by a question mark, and the rest of the row
  // is kept.
  EXPECT_TRUE(document.contains(QStringLiteral("\\par a?b?")));
  EXPECT_EQ(rtf.ligne_non_representable, 2);
  for (const QChar c : document) EXPECT_LT(c.unicode(), 128);
}

}  // namespace
