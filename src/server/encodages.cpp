#include "server/encodages.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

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

}  // namespace

QString decode_texte(QByteArrayView octets, encodage_texte encodage) {
  QStringDecoder decodeur(nom_convertisseur(encodage), drapeaux);
  return decodeur.decode(octets);
}

QByteArray encode_texte(const QString& texte, encodage_texte encodage) {
  QStringEncoder encodeur(nom_convertisseur(encodage), drapeaux);
  return encodeur.encode(texte);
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

}  // namespace serveur
