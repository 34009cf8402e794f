#include "settings/document_parametres.h"

#include <QXmlStreamReader>

#include <vector>

#include "settings/bibliotheque.h"

namespace parametres {

namespace {

const QByteArray declaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
const QString codage_base64 = QStringLiteral("base64");

bool debut_de_nom(char32_t c) {
  return (c >= U'A' && c <= U'Z') || c == U'_' || (c >= U'a' && c <= U'z') ||
         (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
         (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) ||
         (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
         (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
         (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0xEFFFF);
}

bool suite_de_nom(char32_t c) {
  return debut_de_nom(c) || c == U'-' || c == U'.' || (c >= U'0' && c <= U'9') || c == 0xB7 ||
         (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// Characters that XML 1.0 text cannot hold, not even as a character reference.
bool interdit_en_xml(char16_t c) {
  return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF;
}

bool demande_base64(const QString& valeur) {
  if (valeur == QStringView(u"\u007F")) return true;
  for (const QChar c : valeur) {
    if (interdit_en_xml(c.unicode())) return true;
  }
  return false;
}

void ajoute_texte_echappe(QString& sortie, const QString& valeur) {
  for (const QChar c : valeur) {
    switch (c.unicode()) {
      case u'&': sortie += QStringLiteral("&amp;"); break;
      case u'<': sortie += QStringLiteral("&lt;"); break;
      case u'>': sortie += QStringLiteral("&gt;"); break;
      case u'\r': sortie += QStringLiteral("&#13;"); break;
      default: sortie += c;
    }
  }
}

struct entree_lue {
  QString cle;
  QString valeur;
};

// The value of the element whose start tag was just read: the character data before its first
// child node of another kind; nested elements are skipped. False on a parse error.
bool lit_valeur(QXmlStreamReader& lecteur, QString& valeur) {
  const bool en_base64 = lecteur.attributes().value(QStringLiteral("codage")) == codage_base64;
  bool dans_le_premier_texte = true;
  for (;;) {
    const QXmlStreamReader::TokenType jeton = lecteur.readNext();
    if (lecteur.hasError()) return false;
    if (jeton == QXmlStreamReader::Characters) {
      if (dans_le_premier_texte) valeur += lecteur.text();
      continue;
    }
    if (jeton == QXmlStreamReader::EndElement) break;
    dans_le_premier_texte = false;
    if (jeton == QXmlStreamReader::StartElement) {
      lecteur.skipCurrentElement();
      if (lecteur.hasError()) return false;
    }
  }
  if (en_base64) {
    const auto decode = QByteArray::fromBase64Encoding(valeur.trimmed().toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    if (decode) valeur = QString::fromUtf8(*decode);
  } else if (valeur == QStringView(u"\u007F")) {
    valeur.clear();  // older versions' mark of an empty value
  }
  return true;
}

}  // namespace

bool est_nom_element(const QString& cle) {
  if (cle.isEmpty()) return false;
  bool premier = true;
  for (qsizetype i = 0; i < cle.size(); ++i) {
    char32_t c = cle[i].unicode();
    if (QChar::isHighSurrogate(c)) {
      if (i + 1 >= cle.size() || !cle[i + 1].isLowSurrogate()) return false;
      c = QChar::surrogateToUcs4(cle[i], cle[i + 1]);
      ++i;
    } else if (QChar::isLowSurrogate(c)) {
      return false;
    }
    if (!(premier ? debut_de_nom(c) : suite_de_nom(c))) return false;
    premier = false;
  }
  // The XML reader knows older, narrower name tables (some combining marks, for instance): a
  // name that it would refuse would make the whole document unreadable, so it is put to it.
  QXmlStreamReader lecteur(u'<' + cle + QStringLiteral("/>"));
  while (!lecteur.atEnd()) lecteur.readNext();
  return !lecteur.hasError();
}

QByteArray document_depuis_dictionnaire(const dictionnaire& source, QStringList* cles_refusees) {
  const QString racine = bibliotheque::nom_logiciel_minuscules();
  QString corps;
  corps += u'<' + racine + u'>';
  for (const auto& [cle, valeur] : source.entrees()) {
    if (cle.isEmpty()) continue;
    if (!est_nom_element(cle)) {
      if (cles_refusees) cles_refusees->append(cle);
      continue;
    }
    const QString texte = valeur.texte();
    if (texte.isEmpty()) {
      corps += u'<' + cle + QStringLiteral("/>");
      continue;
    }
    if (demande_base64(texte)) {
      corps += u'<' + cle + QStringLiteral(" codage=\"") + codage_base64 + QStringLiteral("\">") +
               QString::fromLatin1(texte.toUtf8().toBase64());
    } else {
      corps += u'<' + cle + u'>';
      ajoute_texte_echappe(corps, texte);
    }
    corps += QStringLiteral("</") + cle + u'>';
  }
  corps += QStringLiteral("</") + racine + u'>';
  return declaration + corps.toUtf8();
}

std::int64_t dictionnaire_depuis_document(const QByteArray& document, dictionnaire& cible) {
  if (document.size() > taille_maximale_document) return 0;
  QXmlStreamReader lecteur(document);
  lecteur.setNamespaceProcessing(false);
  while (!lecteur.atEnd() && lecteur.readNext() != QXmlStreamReader::StartElement) {
  }
  if (lecteur.hasError() || !lecteur.isStartElement()) return 0;
  if (lecteur.qualifiedName() != bibliotheque::nom_logiciel_minuscules()) {
    // Another program's document, provided it is well formed; a broken one is only damaged.
    while (!lecteur.atEnd()) lecteur.readNext();
    return lecteur.error() == QXmlStreamReader::NoError ? -1 : 0;
  }

  std::vector<entree_lue> lues;
  for (;;) {
    const QXmlStreamReader::TokenType jeton = lecteur.readNext();
    if (lecteur.hasError()) return 0;
    if (jeton == QXmlStreamReader::EndElement) break;       // end of the root
    if (jeton != QXmlStreamReader::StartElement) continue;  // blanks, comments between entries
    entree_lue entree{lecteur.qualifiedName().toString(), QString()};
    if (!lit_valeur(lecteur, entree.valeur)) return 0;
    lues.push_back(std::move(entree));
  }
  // Nothing but blanks and comments may follow the root.
  while (!lecteur.atEnd()) lecteur.readNext();
  if (lecteur.error() != QXmlStreamReader::NoError) return 0;

  dictionnaire lu;
  for (const entree_lue& entree : lues) lu.definit(entree.cle, entree.valeur);
  for (const auto& [cle, valeur] : lu.entrees()) cible.definit(cle, valeur);
  return lu.taille();
}

}  // namespace parametres
