/*
 * Connects Qt's strings and byte arrays to the converters of encodages, which write through raw
 * pointers. The encoders and the decoder share one pattern: grow the destination to the worst
 * case, let the converter return the end it reached, then cut to that end. The last two functions
 * copy between UTF-16 units and code points directly, and hand the whole text to Qt when a
 * character does not map one to one.
 */
#include "datafiles/codage_texte.h"

#include <QList>

namespace datafiles {

bool encode_texte(encodages::codage codage, QStringView texte, QByteArray& sortie) {
  // Room for the worst case, written through a pointer, then cut to what was written.
  const qsizetype depart = sortie.size();
  sortie.resize(depart + static_cast<qsizetype>(encodages::octets_au_plus_texte(
                             codage, static_cast<std::size_t>(texte.size()))));
  bool complet = true;
  const char* fin =
      encodages::encode_texte(codage, vue_texte(texte), sortie.data() + depart, complet);
  sortie.resize(fin - sortie.constData());
  return complet;
}

QByteArray encode_texte(encodages::codage codage, QStringView texte) {
  QByteArray octets;
  encode_texte(codage, texte, octets);
  return octets;
}

bool encode_points(encodages::codage codage, std::u32string_view texte, QByteArray& sortie) {
  const qsizetype depart = sortie.size();
  sortie.resize(depart + static_cast<qsizetype>(encodages::octets_au_plus(codage, texte.size())));
  char* fin = encodages::encode_points(codage, texte, sortie.data() + depart);
  // A null end means that a code point could not be written; cutting back to depart drops any
  // partial output and keeps what the caller already had.
  sortie.resize(fin != nullptr ? fin - sortie.constData() : depart);
  return fin != nullptr;
}

QString decode_texte(encodages::codage codage, QByteArrayView octets) {
  // At most one code unit per byte: room for that is made once, then cut to what was written.
  QString texte;
  texte.resize(octets.size());
  auto* debut = reinterpret_cast<char16_t*>(texte.data());
  const char16_t* fin = encodages::decode_texte(codage, vue_octets(octets), debut);
  texte.resize(fin - debut);
  return texte;
}

void points_de_texte(QStringView texte, std::u32string& points) {
  const auto* unites = reinterpret_cast<const char16_t*>(texte.utf16());
  const auto n = static_cast<std::size_t>(texte.size());
  points.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (encodages::est_surrogat(unites[i])) {
      // One surrogate is enough to redo the whole text through Qt; assign replaces the units
      // copied so far.
      const QList<uint> qt = texte.toUcs4();
      points.assign(qt.begin(), qt.end());
      return;
    }
    points[i] = unites[i];
  }
}

QString texte_de_points(std::u32string_view points) {
  QString texte(static_cast<qsizetype>(points.size()), Qt::Uninitialized);
  auto* d = reinterpret_cast<char16_t*>(texte.data());
  for (const char32_t c : points) {
    // U+E000 to U+FFFF still fit in one unit and stay on the direct path.
    if (c >= 0xD800 && (c <= 0xDFFF || c > 0xFFFF))
      return QString::fromUcs4(points.data(), static_cast<qsizetype>(points.size()));
    *d++ = static_cast<char16_t>(c);
  }
  return texte;
}

}  // namespace datafiles
