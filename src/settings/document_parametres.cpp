#include "settings/document_parametres.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <unordered_map>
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
// below and refuse some letters (U+0132, U+017F, U+01C4 ...). A key it would refuse must not be
// written, or the whole document would be lost on reading. The reader judges a name character
// by character, the first against its name-start table and the others against its name table:
// its verdict on each character, in each place, is asked of it once (a one-element document)
// and kept, so that a name costs a look-up a character.
class verdicts_du_lecteur {
 public:
  bool accepte(char32_t c, bool premier) {
    const std::uint8_t connu = premier ? 1 : 4;
    {
      const std::lock_guard<std::mutex> garde(garde_);
      const auto trouve = cases_.find(c);
      if (trouve != cases_.end() && (trouve->second & connu) != 0)
        return (trouve->second & (connu << 1)) != 0;
    }
    const bool oui = demande(c, premier);
    const std::lock_guard<std::mutex> garde(garde_);
    cases_[c] |= std::uint8_t(connu | (oui ? connu << 1 : 0));
    return oui;
  }

 private:
  static bool demande(char32_t c, bool premier) {
    QString nom;
    if (!premier) nom += u'a';
    if (QChar::requiresSurrogates(c)) {
      nom += QChar(QChar::highSurrogate(c));
      nom += QChar(QChar::lowSurrogate(c));
    } else {
      nom += QChar(char16_t(c));
    }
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

  // For each character met: bit 0, its verdict as a first character is known, bit 1 that
  // verdict; bits 2 and 3 the same as a following character.
  std::mutex garde_;
  std::unordered_map<char32_t, std::uint8_t> cases_;
};

bool lecteur_accepte_le_nom(const QString& nom) {
  static verdicts_du_lecteur verdicts;
  bool premier = true;
  for (qsizetype i = 0; i < nom.size(); ++i) {
    char32_t c = nom[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < nom.size() && nom[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(nom[i], nom[i + 1]);
      ++i;
    }
    if (c >= 0x80 && !verdicts.accepte(c, premier)) return false;
    premier = false;
  }
  return true;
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

// The element of one entry, as the writer writes it.
QString element_ecrit(const QString& cle, const QString& texte) {
  if (texte.isEmpty()) return u'<' + cle + QStringLiteral("/>");
  QString element;
  if (a_un_demi_caractere(texte)) {
    element = u'<' + cle + QStringLiteral(" codage=\"") + codage_base64_utf16 +
              QStringLiteral("\">") + QString::fromLatin1(unites_utf16(texte).toBase64());
  } else if (demande_base64(texte)) {
    element = u'<' + cle + QStringLiteral(" codage=\"") + codage_base64 + QStringLiteral("\">") +
              QString::fromLatin1(texte.toUtf8().toBase64());
  } else {
    element = u'<' + cle + u'>';
    ajoute_texte_echappe(element, texte);
  }
  element += QStringLiteral("</") + cle + u'>';
  return element;
}

// The length in UTF-8 of a text without a surrogate standing alone (as every element is).
qsizetype longueur_utf8(QStringView texte) {
  qsizetype n = 0;
  for (qsizetype i = 0; i < texte.size(); ++i) {
    const char16_t c = texte[i].unicode();
    if (c < 0x80) {
      n += 1;
    } else if (c < 0x800) {
      n += 2;
    } else if (QChar::isHighSurrogate(c) && i + 1 < texte.size() &&
               QChar::isLowSurrogate(texte[i + 1].unicode())) {
      n += 4;
      ++i;
    } else {
      n += 3;
    }
  }
  return n;
}

// The bytes of a document without its entries: the declaration and the root's tags.
qsizetype taille_cadre() {
  return declaration.size() + 5 + 2 * longueur_utf8(bibliotheque::nom_logiciel_minuscules());
}

// What a value may be for the writer to write it.
bool valeur_ecrivable(const QString& texte) { return texte.size() <= longueur_maximale_valeur; }

// Keeps of `lu`, in its order, the entries that the writer writes back within
// taille_maximale_document; false when some had to go.
bool garde_ce_qui_se_reecrit(dictionnaire& lu) {
  qsizetype taille = taille_cadre();
  qsizetype gardees = 0;
  for (const auto& [cle, valeur] : lu.entrees()) {
    taille += longueur_utf8(element_ecrit(cle, valeur.texte()));
    if (taille > taille_maximale_document) break;
    ++gardees;
  }
  if (gardees == lu.taille()) return true;
  dictionnaire garde;
  for (qsizetype i = 0; i < gardees; ++i) {
    const auto& [cle, valeur] = lu.entrees()[std::size_t(i)];
    garde.definit(cle, valeur);
  }
  lu = std::move(garde);
  return false;
}

// The value of the element whose start tag was just read: the character data before its first
// child node of another kind; nested elements are skipped. False when the entry is damaged: a
// parse error, elements nested deeper than profondeur_maximale_valeur, or a value longer than
// longueur_maximale_valeur.
bool lit_valeur(QXmlStreamReader& lecteur, QString& valeur) {
  const QStringView codage = lecteur.attributes().value(QStringLiteral("codage"));
  const bool en_base64 = codage == codage_base64;
  const bool en_base64_utf16 = codage == codage_base64_utf16;
  bool dans_le_premier_texte = true;
  int profondeur = 0;  // elements open inside the entry's own
  for (;;) {
    const QXmlStreamReader::TokenType jeton = lecteur.readNext();
    if (lecteur.hasError()) return false;
    if (jeton == QXmlStreamReader::Characters) {
      if (dans_le_premier_texte) valeur += lecteur.text();
      continue;
    }
    dans_le_premier_texte = false;
    if (jeton == QXmlStreamReader::StartElement) {
      if (++profondeur > profondeur_maximale_valeur) return false;
    } else if (jeton == QXmlStreamReader::EndElement) {
      if (profondeur == 0) break;
      --profondeur;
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
  return valeur_ecrivable(valeur);
}

// Adds an entry read to `lu`, unless the writer could not write its key back.
void retient(dictionnaire& lu, const QString& cle, const QString& valeur) {
  if (est_nom_element(cle)) lu.definit(cle, valeur);
}

enum class verdict { complet, etranger, endommage };

// Reads a whole document into `lu`, which is left incomplete unless the verdict is `complet`.
verdict lit_document(const QByteArray& document, dictionnaire& lu) {
  if (document.size() > taille_maximale_document) return verdict::endommage;
  QXmlStreamReader lecteur(document);
  lecteur.setNamespaceProcessing(false);
  while (!lecteur.atEnd() && lecteur.readNext() != QXmlStreamReader::StartElement) {
  }
  if (lecteur.hasError() || !lecteur.isStartElement()) return verdict::endommage;
  if (lecteur.qualifiedName() != bibliotheque::nom_logiciel_minuscules()) {
    // Another program's document, provided it is well formed; a broken one is only damaged.
    while (!lecteur.atEnd()) lecteur.readNext();
    return lecteur.error() == QXmlStreamReader::NoError ? verdict::etranger : verdict::endommage;
  }
  std::int64_t nb_entrees = 0;
  for (;;) {
    const QXmlStreamReader::TokenType jeton = lecteur.readNext();
    if (lecteur.hasError()) return verdict::endommage;
    if (jeton == QXmlStreamReader::EndElement) break;       // end of the root
    if (jeton != QXmlStreamReader::StartElement) continue;  // blanks, comments between entries
    if (++nb_entrees > nb_maximal_entrees) return verdict::endommage;
    const QString cle = lecteur.qualifiedName().toString();
    QString valeur;
    if (!lit_valeur(lecteur, valeur)) return verdict::endommage;
    retient(lu, cle, valeur);
  }
  // Nothing but blanks and comments may follow the root.
  while (!lecteur.atEnd()) lecteur.readNext();
  if (lecteur.error() != QXmlStreamReader::NoError) return verdict::endommage;
  return garde_ce_qui_se_reecrit(lu) ? verdict::complet : verdict::endommage;
}

// The markup of a damaged document, walked byte by byte (damaged bytes never look like "<", and
// every name this program writes is a run of bytes other than blanks, "/" and ">"), to find the
// elements of the root's entries, each of which is then read alone.
class parcours_octets {
 public:
  explicit parcours_octets(const QByteArray& octets) : o_(octets) {}

  struct balise {
    enum genre_balise { ouvrante, fermante, autre } genre = autre;
    QByteArrayView nom;
    bool vide = false;    // "<nom/>"
    bool entiere = true;  // false: the document ends inside it
    qsizetype fin = 0;    // the byte after it
  };

  qsizetype taille() const { return o_.size(); }
  qsizetype chevron(qsizetype depuis) const { return o_.indexOf('<', depuis); }

  // The markup that begins with the "<" at `i`.
  balise lit_balise(qsizetype i) const {
    balise b;
    const QByteArrayView reste = QByteArrayView(o_).sliced(i);
    if (reste.startsWith("<!--")) return sauf_jusqu_a(i + 4, "-->");
    if (reste.startsWith("<![CDATA[")) return sauf_jusqu_a(i + 9, "]]>");
    if (reste.startsWith("<?")) return sauf_jusqu_a(i + 2, "?>");
    if (reste.startsWith("<!")) return declaration_dtd(i + 2);
    const bool fermante = reste.startsWith("</");
    qsizetype j = i + (fermante ? 2 : 1);
    const qsizetype debut_nom = j;
    while (j < taille() && !blanc(o_[j]) && o_[j] != '>' && o_[j] != '/' && o_[j] != '<') ++j;
    if (j == debut_nom) {  // a lone "<": text
      b.fin = i + 1;
      return b;
    }
    b.genre = fermante ? balise::fermante : balise::ouvrante;
    b.nom = QByteArrayView(o_).sliced(debut_nom, j - debut_nom);
    // Attributes up to ">", their quoted values skipped.
    char guillemet = 0;
    char dernier = 0;
    for (; j < taille(); ++j) {
      const char c = o_[j];
      if (guillemet) {
        if (c == guillemet) guillemet = 0;
        continue;
      }
      if (c == '"' || c == '\'') {
        guillemet = c;
      } else if (c == '>') {
        b.vide = !fermante && dernier == '/';
        b.fin = j + 1;
        return b;
      } else if (c == '<') {
        break;  // a broken tag: the next markup starts here
      }
      if (!blanc(c)) dernier = c;
    }
    b.entiere = false;
    b.fin = j;
    return b;
  }

 private:
  static bool blanc(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
  balise sauf_jusqu_a(qsizetype depuis, const char* fin) const {
    balise b;
    const qsizetype trouve = o_.indexOf(fin, depuis);
    b.entiere = trouve >= 0;
    b.fin = trouve >= 0 ? trouve + qsizetype(std::strlen(fin)) : taille();
    return b;
  }
  // "<!DOCTYPE ...>", whose internal subset between "[" and "]" may hold ">".
  balise declaration_dtd(qsizetype j) const {
    balise b;
    int crochets = 0;
    char guillemet = 0;
    for (; j < taille(); ++j) {
      const char c = o_[j];
      if (guillemet) {
        if (c == guillemet) guillemet = 0;
      } else if (c == '"' || c == '\'') {
        guillemet = c;
      } else if (c == '[') {
        ++crochets;
      } else if (c == ']') {
        crochets = std::max(0, crochets - 1);
      } else if (c == '>' && crochets == 0) {
        b.fin = j + 1;
        return b;
      }
    }
    b.entiere = false;
    b.fin = taille();
    return b;
  }

  const QByteArray& o_;
};

// Reads alone the entry whose element is `octets`, after the document's XML declaration
// `prologue` (which tells its encoding), with `lecteur`, which one pass over a document reuses
// from entry to entry. False when it is damaged.
bool lit_entree_seule(QXmlStreamReader& lecteur, const QByteArray& prologue,
                      QByteArrayView octets, QString& cle, QString& valeur) {
  QByteArray texte = prologue;
  texte.append(octets);
  lecteur.clear();
  lecteur.setNamespaceProcessing(false);
  lecteur.addData(texte);
  while (!lecteur.atEnd() && lecteur.readNext() != QXmlStreamReader::StartElement) {
  }
  if (lecteur.hasError() || !lecteur.isStartElement()) return false;
  cle = lecteur.qualifiedName().toString();
  if (!lit_valeur(lecteur, valeur)) return false;
  while (!lecteur.atEnd()) lecteur.readNext();
  return lecteur.error() == QXmlStreamReader::NoError;
}

// Where one entry's element lies in a damaged document.
struct place_entree {
  qsizetype debut = 0;
  qsizetype fin = 0;
  bool fermee = true;  // false: its end tag is missing (the root ends, or the document)
  bool fin_de_racine = false;
  // The elements it holds directly, as far as they are whole: when the entry's own end tag is
  // missing, these are the entries that followed it.
  std::vector<std::pair<qsizetype, qsizetype>> enfants;
};

// The element of the entry whose start tag `b` begins at `debut`: its end is its own end tag,
// found by following the elements that it holds (by their names, down to the deepest level a
// value may have, below which end tags are only counted). At the entry's own level any end tag
// but the root's ends it: the writer never puts an element inside an entry, so a name that does
// not match is a damaged end tag.
place_entree place_de(const parcours_octets& p, const parcours_octets::balise& b, qsizetype debut,
                      QByteArrayView racine) {
  using balise = parcours_octets::balise;
  place_entree e;
  e.debut = debut;
  e.fin = b.fin;
  if (b.vide) return e;
  if (!b.entiere) {
    e.fermee = false;
    return e;
  }
  std::vector<QByteArrayView> ouverts{b.nom};
  std::int64_t profondeur = 1;
  qsizetype debut_enfant = 0;
  const auto enfant = [&](qsizetype fin) {
    if (std::int64_t(e.enfants.size()) < nb_maximal_entrees)
      e.enfants.emplace_back(debut_enfant, fin);
  };
  while (profondeur > 0) {
    const qsizetype suivant = p.chevron(e.fin);
    if (suivant < 0) {
      e.fin = p.taille();
      e.fermee = false;
      return e;
    }
    const balise c = p.lit_balise(suivant);
    if (c.genre == balise::ouvrante) {
      if (profondeur == 1) debut_enfant = suivant;
      if (c.vide || !c.entiere) {
        if (profondeur == 1 && c.entiere) enfant(c.fin);
      } else if (++profondeur <= profondeur_maximale_valeur + 1) {
        ouverts.push_back(c.nom);
      }
    } else if (c.genre == balise::fermante) {
      if (profondeur > profondeur_maximale_valeur + 1) {
        --profondeur;
      } else if (profondeur > 1 && c.nom == ouverts.back()) {
        ouverts.pop_back();
        if (--profondeur == 1) enfant(c.fin);
      } else if (c.nom == ouverts.front() || (profondeur == 1 && c.nom != racine)) {
        profondeur = 0;
      } else if (c.nom == racine) {
        e.fermee = false;
        e.fin_de_racine = true;
        e.fin = suivant;
        return e;
      }
    }
    e.fin = c.fin;
  }
  return e;
}

// Reads into `lu` every entry of a damaged document that can be read on its own.
void lit_ce_qui_peut_l_etre(const QByteArray& document, dictionnaire& lu) {
  using balise = parcours_octets::balise;
  const parcours_octets p(document);
  const QByteArray racine = bibliotheque::nom_logiciel_minuscules().toUtf8();
  // The XML declaration, for each entry to be read in the document's encoding.
  QByteArray prologue;
  if (document.startsWith("<?xml")) {
    const qsizetype fin = document.indexOf("?>");
    if (fin > 0 && fin < 200) prologue = document.left(fin + 2);
  }
  // The root's start tag, past the declaration, comments and document type.
  balise b;
  qsizetype i = 0;
  for (;;) {
    const qsizetype debut = p.chevron(i);
    if (debut < 0) return;
    b = p.lit_balise(debut);
    if (b.genre == balise::ouvrante) break;
    i = b.fin;
  }
  if (b.nom != QByteArrayView(racine) || b.vide || !b.entiere) return;
  i = b.fin;
  std::int64_t nb_entrees = 0;
  QXmlStreamReader lecteur;
  const auto lit = [&](qsizetype debut, qsizetype fin) {
    ++nb_entrees;
    QString cle;
    QString valeur;
    if (lit_entree_seule(lecteur, prologue,
                         QByteArrayView(document).sliced(debut, fin - debut), cle, valeur)) {
      retient(lu, cle, valeur);
    }
  };
  while (nb_entrees < nb_maximal_entrees) {
    const qsizetype debut = p.chevron(i);
    if (debut < 0) return;
    b = p.lit_balise(debut);
    i = b.fin;
    if (b.genre == balise::fermante && b.nom == QByteArrayView(racine)) return;
    if (b.genre != balise::ouvrante) continue;  // text, comments, stray end tags
    const place_entree e = place_de(p, b, debut, racine);
    i = std::max(i, e.fin);
    lit(e.debut, e.fin);
    if (!e.fermee) {
      for (const auto& [d, f] : e.enfants) {
        if (nb_entrees == nb_maximal_entrees) break;
        lit(d, f);
      }
    }
    if (e.fin_de_racine) return;
  }
}

void verse(dictionnaire&& lu, dictionnaire& cible) {
  if (cible.est_vide()) {
    cible = std::move(lu);
    return;
  }
  for (const auto& [cle, valeur] : lu.entrees()) cible.definit(cle, valeur);
}

}  // namespace

bool est_nom_element(const QString& cle) {
  if (cle.isEmpty()) return false;
  bool premier = true;
  bool ascii = true;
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
    ascii = ascii && c < 0x80;
  }
  // The reader's tables and the rules above agree on every ASCII name.
  return ascii || lecteur_accepte_le_nom(cle);
}

QByteArray document_depuis_dictionnaire(const dictionnaire& source, QStringList* cles_refusees) {
  const QString racine = bibliotheque::nom_logiciel_minuscules();
  QString corps;
  corps += u'<' + racine + u'>';
  qsizetype taille = taille_cadre();
  std::int64_t nb_entrees = 0;
  for (const auto& [cle, valeur] : source.entrees()) {
    if (cle.isEmpty()) continue;
    const QString texte = valeur.texte();
    if (nb_entrees == nb_maximal_entrees || !est_nom_element(cle) || !valeur_ecrivable(texte)) {
      if (cles_refusees) cles_refusees->append(cle);
      continue;
    }
    const QString element = element_ecrit(cle, texte);
    taille += longueur_utf8(element);
    if (taille > taille_maximale_document) return {};
    corps += element;
    ++nb_entrees;
  }
  corps += QStringLiteral("</") + racine + u'>';
  QByteArray document = declaration + corps.toUtf8();
  if (document.size() > taille_maximale_document) return {};
  return document;
}

std::int64_t dictionnaire_depuis_document(const QByteArray& document, dictionnaire& cible) {
  dictionnaire lu;
  switch (lit_document(document, lu)) {
    case verdict::etranger: return -1;
    case verdict::endommage: return 0;
    case verdict::complet: break;
  }
  const std::int64_t n = lu.taille();
  verse(std::move(lu), cible);
  return n;
}

std::int64_t dictionnaire_depuis_document_tolerant(const QByteArray& document, dictionnaire& cible,
                                                   bool& endommage) {
  dictionnaire lu;
  const verdict v = lit_document(document, lu);
  endommage = v != verdict::complet;
  if (v == verdict::etranger) return -1;
  if (v == verdict::endommage) {
    lu = dictionnaire();
    lit_ce_qui_peut_l_etre(
        document.size() > taille_maximale_document
            ? QByteArray::fromRawData(document.constData(), taille_maximale_document)
            : document,
        lu);
    garde_ce_qui_se_reecrit(lu);
  }
  const std::int64_t n = lu.taille();
  verse(std::move(lu), cible);
  return n;
}

}  // namespace parametres
