// Reads the table rows of an RTF document as an office suite finds them: for each row
// ("\trowd" … "\row"), the right edges its cells declare ("\cellxN") and the text of each cell
// (ended by "\cell"), with the escapes undone ("\\", "\{", "\}", "\'hh" read as Latin 1, a
// backslash before a line end). Other control words are passed over.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace essais {

struct rangee_rtf {
  std::vector<int> bords;  // the \cellx values, in order
  QStringList cellules;    // the cells' texts, in order
  bool bords_avant_texte = true;  // every \cellx came before the row's first text
};

inline std::vector<rangee_rtf> rangees_rtf(const QString& rtf) {
  std::vector<rangee_rtf> rangees;
  rangee_rtf* courante = nullptr;
  QString cellule;
  bool texte_vu = false;
  const qsizetype n = rtf.size();
  for (qsizetype i = 0; i < n;) {
    const QChar c = rtf[i];
    if (c != u'\\') {
      if (courante && c != u'{' && c != u'}' && c != u'\n' && c != u'\0') {
        cellule += c;
        texte_vu = true;
      }
      ++i;
      continue;
    }
    // A control symbol or a control word.
    if (i + 1 >= n) break;
    const QChar s = rtf[i + 1];
    if (s == u'\\' || s == u'{' || s == u'}' || s == u'\n') {
      if (courante) {
        cellule += s;
        texte_vu = true;
      }
      i += 2;
      continue;
    }
    if (s == u'\'') {
      // Read as Latin 1: code page 1252 differs only from 128 to 159.
      if (courante) {
        cellule += QChar(rtf.mid(i + 2, 2).toUShort(nullptr, 16));
        texte_vu = true;
      }
      i += 4;
      continue;
    }
    qsizetype j = i + 1;
    while (j < n && rtf[j].isLetter()) ++j;
    const QString mot = rtf.mid(i + 1, j - i - 1);
    qsizetype k = j;
    if (k < n && rtf[k] == u'-') ++k;
    while (k < n && rtf[k].isDigit()) ++k;
    const QString nombre = rtf.mid(j, k - j);
    if (k < n && rtf[k] == u' ') ++k;  // the delimiting blank belongs to the word
    i = k;
    if (mot == QLatin1String("trowd")) {
      rangees.emplace_back();
      courante = &rangees.back();
      cellule.clear();
      texte_vu = false;
    } else if (!courante) {
      continue;
    } else if (mot == QLatin1String("cellx")) {
      courante->bords.push_back(nombre.toInt());
      if (texte_vu) courante->bords_avant_texte = false;
    } else if (mot == QLatin1String("cell")) {
      courante->cellules << cellule;
      cellule.clear();
    } else if (mot == QLatin1String("row")) {
      courante = nullptr;
    }
  }
  return rangees;
}

}  // namespace essais
