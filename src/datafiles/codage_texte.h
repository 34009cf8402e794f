// Qt's text and bytes in the text encodings of encodings/encodages.h: views between Qt's types
// and the standard library's, and the conversions of QString and QByteArray that the data files,
// the server and the interface use.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

#include "encodings/encodages.h"

namespace datafiles {

// Views of Qt's text and bytes as the standard library's, and copies back.
inline std::u16string_view vue_texte(QStringView texte) {
  return {reinterpret_cast<const char16_t*>(texte.utf16()), static_cast<std::size_t>(texte.size())};
}
inline std::string_view vue_octets(QByteArrayView octets) {
  return {octets.data(), static_cast<std::size_t>(octets.size())};
}
inline QString qt_texte(std::u16string_view texte) {
  return QString(reinterpret_cast<const QChar*>(texte.data()),
                 static_cast<qsizetype>(texte.size()));
}
inline QByteArray qt_octets(std::string_view octets) {
  return QByteArray(octets.data(), static_cast<qsizetype>(octets.size()));
}

// True when every character of `texte` can be written in `codage`
// (encodages::representable).
inline bool representable(encodages::codage codage, QStringView texte) {
  return encodages::representable(codage, vue_texte(texte));
}

// Appends `texte` in `codage` to `sortie`, without byte-order mark. Returns false when a
// character could not be represented; it is then written as "?" (8-bit) or U+FFFD (UTF).
bool encode_texte(encodages::codage codage, QStringView texte, QByteArray& sortie);
// `texte` in `codage`, as the above writes it.
QByteArray encode_texte(encodages::codage codage, QStringView texte);

// Appends the code points of `texte` in `codage`, without byte-order mark. Returns false, with
// `sortie` as it was, when one of them cannot be written exactly (encodages::encode_points).
bool encode_points(encodages::codage codage, std::u32string_view texte, QByteArray& sortie);

// Decodes a whole buffer (no byte-order mark expected). Malformed UTF-8, unpaired surrogates and
// a final odd byte of UTF-16 become U+FFFD.
QString decode_texte(encodages::codage codage, QByteArrayView octets);

// The conversions between Qt's text and the code points that the transcriber works on, with
// Qt's own results (QString::toStdU32String, QString::fromStdU32String): text of the Basic
// Multilingual Plane without surrogates is copied unit for unit, any other goes through Qt.
// `points` keeps its capacity from call to call.
void points_de_texte(QStringView texte, std::u32string& points);
QString texte_de_points(std::u32string_view points);

}  // namespace datafiles
