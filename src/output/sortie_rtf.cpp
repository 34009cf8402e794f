/*
 * Builds RTF text from lines held in t_lignes, which resultat_colonne wraps with the font table
 * and the closing brace. Each value passes through adapte_texte_rtf, which escapes it and records
 * the first line that cannot be written exactly. Column lines also go through changement_police,
 * which emits font words only when the font differs from the previous line's, so lines must be
 * added in document order.
 */
#include "output/sortie_rtf.h"

#include "encodings/encodages.h"

namespace sortie {

namespace {

// The start of a table row: the row, then its one cell's right edge.
QString debut_rangee_rtf() {
  return QStringLiteral("\\trowd \\cellx") + QString::number(bord_cellule_rtf_twips) +
         QStringLiteral(" \\intbl ");
}

}  // namespace

// RTF gives font sizes in half-points: a body of 12 becomes \fs24.
sortie_rtf::sortie_rtf(const QString& police_, std::int64_t corps)
    : police(police_), double_corps(QString::number(2 * corps)) {}

QString sortie_rtf::resultat_colonne() const {
  QString document =
      QStringLiteral("{\\rtf1\\ansi\n{\\fonttbl{\\f0\\fnil ") + police + QStringLiteral(";}");
  if (presence_erreur) document += QStringLiteral("{\\f1\\fswiss Arial;}");
  document += QStringLiteral("}\n");
  document += t_lignes.join(QLatin1Char('\n'));
  document += QStringLiteral("\n}");
  document += QChar(u'\0');
  return document;
}

// Must run before its line is appended to t_lignes, because the line number it records is the
// current size plus one.
QString sortie_rtf::adapte_texte_rtf(const QString& texte) {
  static const char chiffres[] = "0123456789ABCDEF";
  QString resultat;
  resultat.reserve(texte.size() + 8);
  bool exact = true;
  const qsizetype n = texte.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = texte[i].unicode();
    unsigned char octet;
    // A surrogate pair is one character outside the code page: skipping its second half gives one
    // question mark instead of two.
    if (QChar::isHighSurrogate(u) && i + 1 < n && texte[i + 1].isLowSurrogate()) {
      ++i;
      octet = '?';
      exact = false;
    } else if (!encodages::octet_de(encodages::codage::windows_latin_1, u, octet)) {
      octet = '?';
      exact = false;
    }
    switch (octet) {
      case '\\': resultat += QLatin1String("\\\\"); break;
      case '{': resultat += QLatin1String("\\{"); break;
      case '}': resultat += QLatin1String("\\}"); break;
      case '\r':
        // CR LF counts as one line break; without this skip the LF would add a second one.
        if (i + 1 < n && texte[i + 1] == u'\n') ++i;
        resultat += QLatin1String("\\\n");
        break;
      case '\n': resultat += QLatin1String("\\\n"); break;
      default:
        // Bytes from 128 up are written as two hexadecimal digits: é, byte 0xE9, becomes \'E9.
        if (octet >= 128) {
          resultat += QLatin1String("\\'");
          resultat += QLatin1Char(chiffres[octet >> 4]);
          resultat += QLatin1Char(chiffres[octet & 0xF]);
        } else {
          resultat += QLatin1Char(static_cast<char>(octet));
        }
        break;
    }
  }
  // Only the first inexact line is kept; later ones leave the number unchanged.
  if (!exact && ligne_non_representable == 0) ligne_non_representable = t_lignes.size() + 1;
  return resultat;
}

QString sortie_rtf::creer_un_traitement_de_texte(const QString& texte) {
  const QString contenu = adapte_texte_rtf(texte);
  t_lignes.append(QStringLiteral("\\pard \\f0\\fs") + double_corps + QLatin1Char(' ') + contenu);
  return resultat_colonne();
}

QString sortie_rtf::creer_un_tableur(const QString& texte) {
  const QString contenu = adapte_texte_rtf(texte);
  t_lignes.append(debut_rangee_rtf() + QStringLiteral("\\f0\\fs") + double_corps +
                  QLatin1Char(' ') + contenu + QStringLiteral("\\cell \\row"));
  return resultat_colonne();
}

// The font control words a column line needs after the line before it; moves police_en_cours.
QString sortie_rtf::changement_police(bool erreur) {
  if (erreur) presence_erreur = true;
  const enum_police_en_cours voulue = erreur ? police_erreur : police_code_barres;
  if (police_en_cours == voulue) return QString();
  police_en_cours = voulue;
  // The closing space ends the control word and is not shown. Without it, a value starting with a
  // digit would extend the size: \fs24 before 123 would read as \fs24123.
  return erreur ? QStringLiteral("\\f1\\fs22 ")
                : QStringLiteral("\\f0\\fs") + double_corps + QLatin1Char(' ');
}

void sortie_rtf::ajoute_ligne_transcrire_colonne_paragraphes(const QString& texte, bool erreur) {
  // Read before changement_police, which moves police_en_cours away from aucune. The paragraph
  // mark goes in front of each later line, so none trails the last. At body 12, a value then two
  // errors give \f0\fs24, then \par \f1\fs22, then \par alone before their texts.
  const bool premiere = police_en_cours == aucune;
  QString ligne = premiere ? QString() : QStringLiteral("\\par ");
  ligne += changement_police(erreur);
  ligne += adapte_texte_rtf(texte);
  t_lignes.append(ligne);
}

void sortie_rtf::ajoute_ligne_transcrire_colonne_tableau(const QString& texte, bool erreur) {
  QString ligne = debut_rangee_rtf();
  ligne += changement_police(erreur);
  ligne += adapte_texte_rtf(texte);
  ligne += QStringLiteral("\\cell \\row");
  t_lignes.append(ligne);
}

}  // namespace sortie
