/*
 * Describes the eight file encodings in one table, read by position in decrit and by code in
 * encodage_selon_code, and hands the conversions themselves to the datafiles functions.
 */
#include "server/encodages.h"

#include <array>

namespace serveur {

namespace {

// The rows must keep the order of encodage_fichier, because decrit uses the enumerator as index:
// u16b has the value 5 and must find its row at index 5.
constexpr std::array<description_encodage, 8> descriptions{{
    {encodage_fichier::mr, "MR", encodage_texte::mac_roman, 0, 1},
    {encodage_fichier::wl1, "WL1", encodage_texte::windows_latin_1, 0, 1},
    {encodage_fichier::u8, "U8", encodage_texte::utf8, 0, 1},
    {encodage_fichier::u8b, "U8B", encodage_texte::utf8, 3, 1},
    {encodage_fichier::u16, "U16", encodage_texte::utf16le, 0, 2},
    {encodage_fichier::u16b, "U16B", encodage_texte::utf16le, 2, 2},
    {encodage_fichier::u61, "U61", encodage_texte::utf16be, 0, 2},
    {encodage_fichier::u61b, "U61B", encodage_texte::utf16be, -2, 2},
}};

}  // namespace

QString decode_texte(QByteArrayView octets, encodage_texte encodage) {
  return datafiles::decode_texte(encodage, octets);
}

QByteArray encode_texte(const QString& texte, encodage_texte encodage) {
  QByteArray octets;
  datafiles::encode_texte(encodage, texte, octets);
  return octets;
}

bool represente(const QString& texte, encodage_texte encodage) {
  return datafiles::representable(encodage, texte);
}

// The absolute value of `genre` is the length of the mark in bytes; the sign separates the two
// UTF-16 orders, negative for big-endian.
QByteArray marque_selon_genre(int genre) {
  switch (genre) {
    case 3: return QByteArray("\xEF\xBB\xBF", 3);
    case 2: return QByteArray("\xFF\xFE", 2);
    case -2: return QByteArray("\xFE\xFF", 2);
    default: return {};
  }
}

const description_encodage& decrit(encodage_fichier encodage) {
  // The index is not checked, so `encodage` must be one of the eight enumerators, 0 to 7.
  return descriptions[static_cast<std::size_t>(encodage)];
}

std::optional<encodage_fichier> encodage_selon_code(const QString& code) {
  for (const description_encodage& d : descriptions) {
    if (code == QLatin1String(d.code)) return d.encodage;
  }
  return std::nullopt;
}

// Codes are compared as text because they follow no single notation: "10" and "13" are decimal,
// "1310" is two of them side by side, and "2028" is hexadecimal.
std::optional<QString> fin_de_ligne_selon_code(const QString& code) {
  if (code == QLatin1String("10")) return QStringLiteral("\n");
  if (code == QLatin1String("13")) return QStringLiteral("\r");
  if (code == QLatin1String("1310")) return QStringLiteral("\r\n");
  if (code == QLatin1String("2028")) return QString(QChar(0x2028));
  if (code == QLatin1String("2029")) return QString(QChar(0x2029));
  return std::nullopt;
}

}  // namespace serveur
