#include <gtest/gtest.h>

#include "output/sortie_rtf.h"

using output::sortie_rtf;

namespace {

const QString entete = QStringLiteral("{\\rtf1\\ansi\n{\\fonttbl{\\f0\\fnil C128T24A;}}\n");
const QString entete_arial =
    QStringLiteral("{\\rtf1\\ansi\n{\\fonttbl{\\f0\\fnil C128T24A;}{\\f1\\fswiss Arial;}}\n");
const QString fin = QStringLiteral("\n}") + QChar(u'\0');

TEST(SortieRtf, OneValueForAWordProcessor) {
  sortie_rtf rtf(QStringLiteral("C128T24A"), 24);
  EXPECT_EQ(rtf.creer_un_traitement_de_texte(QStringLiteral("abc")),
            entete + "\\pard \\f0\\fs48 abc" + fin);
  EXPECT_EQ(rtf.ligne_non_representable, 0);
}

TEST(SortieRtf, OneValueAsATableRow) {
  sortie_rtf rtf(QStringLiteral("C128T24A"), 24);
  EXPECT_EQ(rtf.creer_un_tableur(QStringLiteral("abc")),
            entete + "\\trowd \\intbl \\f0\\fs48 abc\\cell \\row" + fin);
}

TEST(SortieRtf, EmptyValueAndEmptyColumn) {
  sortie_rtf un(QStringLiteral("C128T24A"), 24);
  EXPECT_EQ(un.creer_un_traitement_de_texte(QString()), entete + "\\pard \\f0\\fs48 " + fin);
  sortie_rtf vide(QStringLiteral("C128T24A"), 24);
  EXPECT_EQ(vide.resultat_colonne(), entete + fin);
  EXPECT_EQ(vide.resultat_colonne(), vide.resultat_colonne());
}

TEST(SortieRtf, EscapesSpecialCharactersAndLineEnds) {
  sortie_rtf rtf(QStringLiteral("C128T24A"), 24);
  const QString document = rtf.creer_un_traitement_de_texte(QStringLiteral("\\{}é€|a\r\nb\rc\nd"));
  EXPECT_EQ(document, entete + "\\pard \\f0\\fs48 \\\\\\{\\}\\'E9\\'80|a\\\nb\\\nc\\\nd" + fin);
}

TEST(SortieRtf, ParagraphColumnSwitchesFontsOnlyWhenTheyChange) {
  sortie_rtf rtf(QStringLiteral("C128T24A"), 24);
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
  rtf.ajoute_ligne_transcrire_colonne_tableau(QStringLiteral("E"), true);
  rtf.ajoute_ligne_transcrire_colonne_tableau(QStringLiteral("E2"), true);
  rtf.ajoute_ligne_transcrire_colonne_tableau(QStringLiteral("1"), false);
  rtf.ajoute_ligne_transcrire_colonne_tableau(QStringLiteral("2"), false);
  EXPECT_EQ(rtf.resultat_colonne(), entete_arial +
                                        "\\trowd \\intbl \\f1\\fs22 E\\cell \\row\n"
                                        "\\trowd \\intbl E2\\cell \\row\n"
                                        "\\trowd \\intbl \\f0\\fs48 1\\cell \\row\n"
                                        "\\trowd \\intbl 2\\cell \\row" +
                                        fin);
}

TEST(SortieRtf, CharacterOutsideCodePageIsReportedAndNeverAnUnicodeWord) {
  sortie_rtf rtf(QStringLiteral("C128T24A"), 24);
  rtf.ajoute_ligne_transcrire_colonne_paragraphes(QStringLiteral("ok"), false);
  rtf.ajoute_ligne_transcrire_colonne_paragraphes(QStringLiteral("aλb\U0001F600"), false);
  rtf.ajoute_ligne_transcrire_colonne_paragraphes(QStringLiteral("μ"), false);
  const QString document = rtf.resultat_colonne();
  EXPECT_FALSE(document.contains(QStringLiteral("\\u")));
  EXPECT_TRUE(document.contains(QStringLiteral("\\par a?b?")));
  EXPECT_EQ(rtf.ligne_non_representable, 2);
  for (const QChar c : document) EXPECT_LT(c.unicode(), 128);
}

}  // namespace
