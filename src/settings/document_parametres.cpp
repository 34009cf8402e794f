#include "settings/document_parametres.h"

#include <QXmlStreamReader>

#include <vector>

#include "settings/bibliotheque.h"

namespace parametres {

namespace {

const QByteArray declaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
const QString codage_base64 = QStringLiteral("base64");
const QString codage_base64_utf16 = QStringLiteral("base64-utf16");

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

// The reader's own verdict on a name: its tables of name characters are older than the rules
// above and refuse some letters (U+0132, U+017F, U+01C4 ...). A key it would refuse must not be
// written, or the whole document would be lost on reading.
bool lecteur_accepte_le_nom(const QString& nom) {
  const QByteArray essai = (u'<' + nom + QStringLiteral("/>")).toUtf8();
  QXmlStreamReader lecteur(essai);
  lecteur.setNamespaceProcessing(false);
  bool vu = false;
  while (!lecteur.atEnd()) {
    if (lecteur.readNext() == QXmlStreamReader::StartElement)
      vu = vu || lecteur.qualifiedName() == nom;
  }
  return vu && !lecteur.hasError();
}

// Characters that XML 1.0 text cannot hold, not even as a character reference.
bool interdit_en_xml(char16_t c) {
  return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF;
}

// True when the text holds a surrogate without its other half, which UTF-8 cannot carry.
bool a_un_demi_caractere(const QString& valeur) {
  for (qsizetype i = 0; i < valeur.size(); ++i) {
    const QChar c = valeur[i];
    if (c.isHighSurrogate() && i + 1 < valeur.size() && valeur[i + 1].isLowSurrogate()) {
      ++i;
    } else if (c.isSurrogate()) {
      return true;
    }
  }
  return false;
}

// The UTF-16 units of a text, little-endian, and back.
QByteArray unites_utf16(const QString& texte) {
  QByteArray octets;
  octets.reserve(texte.size() * 2);
  for (const QChar c : texte) {
    octets += char(c.unicode() & 0xFF);
    octets += char(c.unicode() >> 8);
  }
  return octets;
}
QString depuis_unites_utf16(const QByteArray& octets) {
  QString texte;
  texte.reserve(octets.size() / 2);
  for (qsizetype i = 0; i + 1 < octets.size(); i += 2)
    texte += QChar(char16_t(quint8(octets[i]) | (quint8(octets[i + 1]) << 8)));
  return texte;
}

bool demande_base64(const QString& valeur) {
  if (valeur == QStringView(u"\u007F")) return true;
  for (const QChar c : valeur) {
    if (interdit_en_xml(c.unicode())) return true;
  }
  return false;
}

void ajoute_texte_echappe(QString& sortie, const QString& valeur) {
  const QStringView texte(valeur);
  qsizetype debut = 0;  // start of the run of characters copied as they are
  for (qsizetype i = 0; i < texte.size(); ++i) {
    const char16_t c = texte[i].unicode();
    if (c != u'&' && c != u'<' && c != u'>' && c != u'\r') continue;
    sortie += texte.mid(debut, i - debut);
    switch (c) {
      case u'&': sortie += QStringLiteral("&amp;"); break;
      case u'<': sortie += QStringLiteral("&lt;"); break;
      case u'>': sortie += QStringLiteral("&gt;"); break;
      default: sortie += QStringLiteral("&#13;"); break;
    }
    debut = i + 1;
  }
  sortie += texte.mid(debut);
}

struct entree_lue {
  QString cle;
  QString valeur;
};

// The value of the element whose start tag was just read: the character data before its first
// child node of another kind; nested elements are skipped. False on a parse error.
bool lit_valeur(QXmlStreamReader& lecteur, QString& valeur) {
  const QStringView codage = lecteur.attributes().value(QStringLiteral("codage"));
  const bool en_base64 = codage == codage_base64;
  const bool en_base64_utf16 = codage == codage_base64_utf16;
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
  if (en_base64 || en_base64_utf16) {
    const auto decode = QByteArray::fromBase64Encoding(valeur.trimmed().toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    if (decode && en_base64) valeur = QString::fromUtf8(*decode);
    if (decode && en_base64_utf16 && decode.decoded.size() % 2 == 0)
      valeur = depuis_unites_utf16(*decode);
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
  return lecteur_accepte_le_nom(cle);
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
    if (a_un_demi_caractere(texte)) {
      corps += u'<' + cle + QStringLiteral(" codage=\"") + codage_base64_utf16 +
               QStringLiteral("\">") + QString::fromLatin1(unites_utf16(texte).toBase64());
    } else if (demande_base64(texte)) {
      corps += u'<' + cle + QStringLiteral(" codage=\"") + codage_base64 + QStringLiteral("\">") +
               QString::fromLatin1(texte.toUtf8().toBase64());
    } else {
      corps += u'<' + cle + u'>';
      ajoute_texte_echappe(corps, texte);
    }
    corps += QStringLiteral("</") + cle + u'>';
    // A UTF-8 text is never shorter than its UTF-16 units: past the limit already, it stays so.
    if (declaration.size() + corps.size() > taille_maximale_document) return {};
  }
  corps += QStringLiteral("</") + racine + u'>';
  QByteArray document = declaration + corps.toUtf8();
  if (document.size() > taille_maximale_document) return {};
  return document;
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
