/*
 * Checks the HTML documents built by sortie_html, whose text header gives the offsets of the page
 * and of the fragment to paste. lit_entete reads those offsets and verifie_document follows them
 * back into the text, so the literal numbers and the real positions must agree. A single value is
 * rendered at once, while a column is gathered row by row and then rendered by resultat_colonne.
 * Offsets count characters, which equal bytes only while the document stays ASCII, hence the
 * escaping checked at the end.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "output/sortie_html.h"
#include "settings/bibliotheque.h"

using sortie::sortie_html;

namespace {

// Positions count from the start of the whole document, header included. Each end is exclusive, so
// end minus start is a length.
struct decalages {
  qsizetype debut_html, fin_html, debut_fragment, fin_fragment;
};

// Reads the envelope header; also checks its shape.
decalages lit_entete(const QString& document) {
  // Nine padded digits per offset keep the header at 101 characters whatever the values, so
  // filling them in cannot move what they point to.
  static const QRegularExpression forme(QStringLiteral(
      "^Version:0\\.9\r\nStartHTML:(\\d{9})\r\nEndHTML:(\\d{9})\r\nStartFragment:(\\d{9})\r\nEndFragment:(\\d{9})\r\n"));
  const QRegularExpressionMatch m = forme.match(document);
  // ASSERT needs a void function, so a bad header does not stop here: the captures are then empty,
  // convert to 0, and the caller's checks fail too.
  EXPECT_TRUE(m.hasMatch()) << document.left(120).toStdString();
  EXPECT_EQ(m.capturedLength(0), 101);
  return {m.captured(1).toLongLong(), m.captured(2).toLongLong(), m.captured(3).toLongLong(),
          m.captured(4).toLongLong()};
}

// The offsets point where they say, and the document ends with "</html>" and one NUL.
void verifie_document(const QString& document, const decalages& d) {
  EXPECT_EQ(document.mid(d.debut_html, 6), QStringLiteral("<html>"));
  EXPECT_TRUE(
      document.left(d.debut_fragment).endsWith(QStringLiteral("<!--StartFragment -->\r\n")));
  EXPECT_TRUE(document.mid(d.fin_fragment).startsWith(QStringLiteral("\r\n<!--EndFragment -->")));
  // The closing NUL is part of the string but lies outside the EndHTML offset, hence the one extra
  // character.
  EXPECT_EQ(document.size(), d.fin_html + 1);
  EXPECT_TRUE(document.endsWith(QStringLiteral("</html>") + QChar(u'\0')));
}

TEST(SortieHtml, OneValueAsAParagraph) {
  const sortie_html html(QStringLiteral("C128T24A"), 24);
  const QString document = html.creer_un_traitement_de_texte(QStringLiteral("abc"));
  const decalages d = lit_entete(document);
  // 101 for the header plus 17 for the doctype line gives 118. The 89 characters up to the
  // fragment give 207, the 57-character paragraph ends at 264, and the fixed 39-character tail
  // ends at 303.
  EXPECT_EQ(d.debut_html, 118);
  EXPECT_EQ(d.debut_fragment, 207);
  EXPECT_EQ(d.fin_fragment, 264);
  EXPECT_EQ(d.fin_html, 303);
  verifie_document(document, d);
  EXPECT_EQ(document.mid(207, 264 - 207),
            QStringLiteral("<p style=\"font-family: C128T24A; font-size: 24pt\">abc</p>"));
  EXPECT_EQ(document.mid(101, 17), QStringLiteral("<!DOCTYPE html>\r\n"));
  EXPECT_EQ(
      document.mid(118, 207 - 118),
      QStringLiteral("<html>\r\n<head>\r\n<title>Quorvine barcode</title>\r\n</head>\r\n<body>\r\n"
                     "<!--StartFragment -->\r\n"));
}

TEST(SortieHtml, OneValueAsATable) {
  const sortie_html html(QStringLiteral("C128T24A"), 24);
  const QString document = html.creer_un_tableur(QStringLiteral("abc"));
  const decalages d = lit_entete(document);
  EXPECT_EQ(d.debut_html, 118);
  EXPECT_EQ(d.debut_fragment, 207);
  EXPECT_EQ(d.fin_fragment, 290);
  EXPECT_EQ(d.fin_html, 329);
  verifie_document(document, d);
}

TEST(SortieHtml, ParagraphColumnWithAnErrorRow) {
  sortie_html html(QStringLiteral("C128T24A"), 24);
  html.ajoute_ligne_transcrire_colonne_paragraphes(QStringLiteral("123"), false);
  html.ajoute_ligne_transcrire_colonne_paragraphes(QStringLiteral("E"), true);
  const QString document = html.resultat_colonne();
  const decalages d = lit_entete(document);
  // A column puts a style block ahead of the fragment: 207 + 66 for the block with its .ok rule +
  // 56 for the .er rule = 329.
  EXPECT_EQ(d.debut_fragment, 329);
  EXPECT_EQ(d.fin_fragment, 371);
  EXPECT_EQ(d.fin_html, 410);
  verifie_document(document, d);
  EXPECT_EQ(document.mid(d.debut_fragment, d.fin_fragment - d.debut_fragment),
            QStringLiteral("<p class=\"ok\">123</p>\r\n<p class=\"er\">E</p>"));
  EXPECT_TRUE(document.contains(
      QStringLiteral("<style>\r\n.ok {font-family: C128T24A; font-size: 24pt;}\r\n"
                     ".er {font-family: Arial, sans-serif; font-size: 11pt;}\r\n</style>\r\n")));
}

TEST(SortieHtml, TableColumnAndEmptyColumn) {
  sortie_html tableau(QStringLiteral("C128T24A"), 24);
  tableau.ajoute_ligne_transcrire_colonne_tableau(QStringLiteral("123"), false);
  const QString document = tableau.resultat_colonne();
  const decalages d = lit_entete(document);
  EXPECT_EQ(d.debut_fragment, 273);
  EXPECT_EQ(d.fin_fragment, 324);
  EXPECT_EQ(d.fin_html, 363);
  verifie_document(document, d);
  EXPECT_EQ(document.mid(d.debut_fragment, d.fin_fragment - d.debut_fragment),
            QStringLiteral("<table>\r\n<tr><td class=\"ok\">123</td></tr>\r\n</table>"));
  // The .er rule is written only when some row is an error.
  EXPECT_FALSE(document.contains(QStringLiteral(".er")));

  // With no rows the style block remains (207 + 66 = 273), but the fragment is empty, without even
  // the table tags.
  const sortie_html vide(QStringLiteral("C128T24A"), 24);
  const decalages v = lit_entete(vide.resultat_colonne());
  EXPECT_EQ(v.debut_fragment, 273);
  EXPECT_EQ(v.fin_fragment, 273);
  EXPECT_EQ(v.fin_html, 312);
}

TEST(SortieHtml, ErrorStyleMovesOffsetsBy56) {
  // The .er rule is 54 characters plus CR LF. It sits before the fragment, and both class names
  // have two letters, so all three offsets shift by the same 56.
  sortie_html sans(QStringLiteral("C128T24A"), 24);
  sortie_html avec(QStringLiteral("C128T24A"), 24);
  sans.ajoute_ligne_transcrire_colonne_tableau(QStringLiteral("x"), false);
  avec.ajoute_ligne_transcrire_colonne_tableau(QStringLiteral("x"), true);
  const decalages a = lit_entete(sans.resultat_colonne());
  const decalages b = lit_entete(avec.resultat_colonne());
  EXPECT_EQ(b.debut_fragment - a.debut_fragment, 56);
  EXPECT_EQ(b.fin_fragment - a.fin_fragment, 56);
  EXPECT_EQ(b.fin_html - a.fin_html, 56);
}

TEST(SortieHtml, ValuesAreEscapedToAscii) {
  EXPECT_EQ(bibliotheque::encode_html(QString()), QString());
  // A character outside the basic plane becomes one reference to its code point (0x1F600 =
  // 128512), not two for its surrogates.
  EXPECT_EQ(bibliotheque::encode_html(QStringLiteral("<a&b>\"é\U0001F600")),
            QStringLiteral("&lt;a&amp;b&gt;&quot;&#233;&#128512;"));
  // CR LF counts as one break, and a lone CR or LF as one each.
  EXPECT_EQ(bibliotheque::encode_html(QStringLiteral("a\r\nb\rc\nd")),
            QStringLiteral("a<br>b<br>c<br>d"));
  const sortie_html html(QStringLiteral("C128T24A"), 24);
  const QString document = html.creer_un_traitement_de_texte(QString());
  EXPECT_TRUE(document.contains(QStringLiteral("24pt\"></p>")));
  verifie_document(document, lit_entete(document));
}

}  // namespace
