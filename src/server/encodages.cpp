#include "server/encodages.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <bitset>

namespace serveur {

namespace {

// Keep an initial U+FEFF: the mark, when there is one, was consumed before the text.
constexpr auto drapeaux = QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

const char* nom_convertisseur(encodage_texte encodage) {
  switch (encodage) {
    case encodage_texte::mac_roman: return "macintosh";
    case encodage_texte::windows_latin1: return "windows-1252";
    case encodage_texte::utf8: return "UTF-8";
    case encodage_texte::utf16le: return "UTF-16LE";
    case encodage_texte::utf16be: return "UTF-16BE";
  }
  return "UTF-8";
}

constexpr std::array<description_encodage, 8> descriptions{{
    {encodage_fichier::mr, "MR", encodage_texte::mac_roman, 0, 1},
    {encodage_fichier::wl1, "WL1", encodage_texte::windows_latin1, 0, 1},
    {encodage_fichier::u8, "U8", encodage_texte::utf8, 0, 1},
    {encodage_fichier::u8b, "U8B", encodage_texte::utf8, 3, 1},
    {encodage_fichier::u16, "U16", encodage_texte::utf16le, 0, 2},
    {encodage_fichier::u16b, "U16B", encodage_texte::utf16le, 2, 2},
    {encodage_fichier::u61, "U61", encodage_texte::utf16be, 0, 2},
    {encodage_fichier::u61b, "U61B", encodage_texte::utf16be, -2, 2},
}};

// The characters of a one-byte encoding: what its 256 bytes decode to.
using jeu_caracteres = std::bitset<0x10000>;

jeu_caracteres caracteres_de(encodage_texte encodage) {
  QByteArray octets(256, '\0');
  for (int i = 0; i < 256; ++i) octets[i] = char(i);
  jeu_caracteres jeu;
  for (const QChar c : decode_texte(octets, encodage)) {
    if (c.unicode() != 0xFFFD && !c.isSurrogate()) jeu.set(c.unicode());
  }
  return jeu;
}

}  // namespace

QString decode_texte(QByteArrayView octets, encodage_texte encodage) {
  QStringDecoder decodeur(nom_convertisseur(encodage), drapeaux);
  return decodeur.decode(octets);
}

QByteArray encode_texte(const QString& texte, encodage_texte encodage) {
  QStringEncoder encodeur(nom_convertisseur(encodage), drapeaux);
  return encodeur.encode(texte);
}

bool represente(const QString& texte, encodage_texte encodage) {
  if (encodage != encodage_texte::mac_roman && encodage != encodage_texte::windows_latin1) return true;
  static const jeu_caracteres mac_roman = caracteres_de(encodage_texte::mac_roman);
  static const jeu_caracteres windows_latin1 = caracteres_de(encodage_texte::windows_latin1);
  const jeu_caracteres& jeu = encodage == encodage_texte::mac_roman ? mac_roman : windows_latin1;
  for (const QChar c : texte) {
    if (!jeu.test(c.unicode())) return false;
  }
  return true;
}

QByteArray marque_selon_genre(int genre) {
  switch (genre) {
    case 3: return QByteArray("\xEF\xBB\xBF", 3);
    case 2: return QByteArray("\xFF\xFE", 2);
    case -2: return QByteArray("\xFE\xFF", 2);
    default: return {};
  }
}

const description_encodage& decrit(encodage_fichier encodage) {
  return descriptions[static_cast<std::size_t>(encodage)];
}

std::optional<encodage_fichier> encodage_selon_code(const QString& code) {
  for (const description_encodage& d : descriptions) {
    if (code == QLatin1String(d.code)) return d.encodage;
  }
  return std::nullopt;
}

std::optional<QString> fin_de_ligne_selon_code(const QString& code) {
  if (code == QLatin1String("10")) return QStringLiteral("\n");
  if (code == QLatin1String("13")) return QStringLiteral("\r");
  if (code == QLatin1String("1310")) return QStringLiteral("\r\n");
  if (code == QLatin1String("2028")) return QString(QChar(0x2028));
  if (code == QLatin1String("2029")) return QString(QChar(0x2029));
  return std::nullopt;
}

}  // namespace serveur
