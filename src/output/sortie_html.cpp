/*
 * Builds HTML behind a header of four offsets, as one string ending with NUL. A single value goes
 * through document_un, which leaves the writer's state alone; a column is gathered line by line in
 * t_lignes and put together by resultat_colonne. Both paths note the string's length where the
 * HTML starts and at each end of the fragment, then hand these figures to finit, which writes them
 * into the header.
 */
#include "output/sortie_html.h"

#include "settings/bibliotheque.h"

namespace sortie {

namespace {

const QString crlf = QStringLiteral("\r\n");

// The envelope header (99 characters), a line end and the DOCTYPE line: 118 characters.
QString debut_document() {
  return QStringLiteral(
      "Version:0.9\r\nStartHTML:000000000\r\nEndHTML:111111111\r\n"
      "StartFragment:222222222\r\nEndFragment:333333333\r\n<!DOCTYPE html>\r\n");
}

// Writes the four offsets into the header and appends the final NUL.
QString finit(QString document, qsizetype debut_html, qsizetype debut_fragment,
              qsizetype fin_fragment) {
  // Measured before the NUL is appended, so the NUL lies outside the range that the header
  // announces.
  const qsizetype fin_html = document.size();
  // Each nine-digit marker gives way to a nine-digit number, so the header keeps its length and
  // the offsets already measured stay true: 118 is written 000000118. The header comes first in
  // the string, so indexOf finds its marker even if the text holds the same digits.
  auto remplace = [&document](const char* repere, qsizetype valeur) {
    const qsizetype i = document.indexOf(QLatin1String(repere));
    document.replace(i, 9, QStringLiteral("%1").arg(valeur, 9, 10, QLatin1Char('0')));
  };
  remplace("000000000", debut_html);
  remplace("111111111", fin_html);
  remplace("222222222", debut_fragment);
  remplace("333333333", fin_fragment);
  document += QChar(u'\0');
  return document;
}

const QString fin_document = QStringLiteral("\r\n<!--EndFragment -->\r\n</body>\r\n</html>");

}  // namespace

sortie_html::sortie_html(const QString& police_, std::int64_t corps_)
    : police(police_), corps(QString::number(corps_)) {}

// `ouverture` must end with the style attribute's equals sign: this method adds the quoted font
// and size and closes the tag. Both `ouverture` and `fermeture` fall inside the fragment offsets.
QString sortie_html::document_un(const QString& ouverture, const QString& texte,
                                 const QString& fermeture) const {
  QString document = debut_document();
  const qsizetype debut_html = document.size();
  document += QStringLiteral(
      "<html>\r\n<head>\r\n<title>Quorvine barcode</title>\r\n</head>\r\n<body>\r\n<!--StartFragment -->\r\n");
  const qsizetype debut_fragment = document.size();
  document += ouverture + QStringLiteral("\"font-family: ") + police +
              QStringLiteral("; font-size: ") + corps + QStringLiteral("pt\">") +
              bibliotheque::encode_html(texte) + fermeture;
  const qsizetype fin_fragment = document.size();
  document += fin_document;
  return finit(document, debut_html, debut_fragment, fin_fragment);
}

QString sortie_html::creer_un_traitement_de_texte(const QString& texte) const {
  return document_un(QStringLiteral("<p style="), texte, QStringLiteral("</p>"));
}

QString sortie_html::creer_un_tableur(const QString& texte) const {
  return document_un(QStringLiteral("<table><tr><td style="), texte,
                     QStringLiteral("</td></tr></table>"));
}

void sortie_html::ajoute_ligne_transcrire_colonne_paragraphes(const QString& texte, bool erreur) {
  if (erreur) presence_erreur = true;
  t_lignes.append(QStringLiteral("<p class=\"") +
                  (erreur ? QLatin1String("er") : QLatin1String("ok")) + QStringLiteral("\">") +
                  bibliotheque::encode_html(texte) + QStringLiteral("</p>"));
}

void sortie_html::ajoute_ligne_transcrire_colonne_tableau(const QString& texte, bool erreur) {
  if (erreur) presence_erreur = true;
  // One table row is enough for resultat_colonne to wrap all of t_lignes in a table, so one writer
  // must not mix rows and paragraphs.
  tableau = true;
  t_lignes.append(QStringLiteral("<tr><td class=\"") +
                  (erreur ? QLatin1String("er") : QLatin1String("ok")) + QStringLiteral("\">") +
                  bibliotheque::encode_html(texte) + QStringLiteral("</td></tr>"));
}

QString sortie_html::resultat_colonne() const {
  QString document = debut_document();
  const qsizetype debut_html = document.size();
  document += QStringLiteral("<html>\r\n<head>\r\n<title>Quorvine barcode</title>\r\n<style>\r\n");
  document += QStringLiteral(".ok {font-family: ") + police + QStringLiteral("; font-size: ") +
              corps + QStringLiteral("pt;}\r\n");
  // The er class is declared only once an error line has been added; lines without error use ok
  // alone.
  if (presence_erreur)
    document += QStringLiteral(".er {font-family: Arial, sans-serif; font-size: 11pt;}\r\n");
  document += QStringLiteral("</style>\r\n</head>\r\n<body>\r\n<!--StartFragment -->\r\n");
  const qsizetype debut_fragment = document.size();
  // The table's own tags stay between the two fragment measurements, so that the fragment is a
  // whole table and not loose rows. With no line added, both offsets are equal.
  if (tableau) document += QStringLiteral("<table>") + crlf;
  document += t_lignes.join(crlf);
  if (tableau) document += crlf + QStringLiteral("</table>");
  const qsizetype fin_fragment = document.size();
  document += fin_document;
  return finit(document, debut_html, debut_fragment, fin_fragment);
}

}  // namespace sortie
