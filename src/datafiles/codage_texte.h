// Text encodings of data files, result files and instruction files: Mac Roman, Windows
// Latin 1 (code page 1252), UTF-8 and UTF-16 in both byte orders.
//
// The two 8-bit code pages are exact byte tables of our own rather than the system's
// converters, so that decoding and encoding never depend on how Qt was built (its built-in
// converters know neither code page without ICU) and so that a character a code page cannot
// hold is detected, never silently replaced.
// - Mac Roman follows the current Apple mapping: 0xDB is the euro sign, 0xF0 the Apple logo
//   (U+F8FF, private use).
// - Windows Latin 1 decodes its five unassigned bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D to the
//   C1 controls of the same value, and encodes those controls back, so that every byte sequence
//   decodes and round-trips.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace datafiles {

enum class codage_fichier { mac_roman, windows_latin_1, utf8, utf16le, utf16be };

// The Unicode character (always in the BMP) of each byte of an 8-bit code page.
// `codage` is mac_roman or windows_latin_1.
const std::array<char16_t, 256>& table_octets(codage_fichier codage);

// The byte of `c` in an 8-bit code page; false when the code page has no byte for it.
bool octet_de(codage_fichier codage, char32_t c, unsigned char& octet);

// True when every character of `texte` can be written in `codage`. In the UTF forms only an
// unpaired surrogate is refused.
bool representable(codage_fichier codage, QStringView texte);

// Appends `texte` in `codage` to `sortie`, without byte-order mark. Returns false when a
// character could not be represented; it is then written as "?" (8-bit) or U+FFFD (UTF).
bool encode_texte(codage_fichier codage, QStringView texte, QByteArray& sortie);

// Appends the code points of `texte` in `codage`, without byte-order mark. Returns false, with
// `sortie` as it was, when one of them cannot be written exactly: a value that is no Unicode
// scalar value (a surrogate, or above U+10FFFF), or a character that an 8-bit code page lacks.
// What it writes is what encode_texte writes for the same text in UTF-16.
bool encode_points(codage_fichier codage, std::u32string_view texte, QByteArray& sortie);
// The same into `destination`, which has room for octets_au_plus(codage, texte.size()) bytes:
// returns the end of what it wrote, or nullptr (what it wrote is then to be dropped).
char* encode_points(codage_fichier codage, std::u32string_view texte, char* destination);
// The most bytes that `points` code points take in `codage`.
constexpr std::size_t octets_au_plus(codage_fichier codage, std::size_t points) {
  return codage == codage_fichier::mac_roman || codage == codage_fichier::windows_latin_1
             ? points
             : points * 4;
}

// The conversions between Qt's text and the code points that the transcriber works on, with
// Qt's own results (QString::toStdU32String, QString::fromStdU32String): text of the Basic
// Multilingual Plane without surrogates is copied unit for unit, any other goes through Qt.
// `points` keeps its capacity from call to call.
void points_de_texte(QStringView texte, std::u32string& points);
QString texte_de_points(std::u32string_view points);

// Decodes a whole buffer (no byte-order mark expected). Malformed UTF-8, unpaired surrogates and
// a final odd byte of UTF-16 become U+FFFD.
QString decode_texte(codage_fichier codage, QByteArrayView octets);

// Incremental UTF-8 decoder, one byte at a time (maximal-subpart replacement by U+FFFD, as the
// WHATWG Encoding Standard describes). Feed every byte; read what it emits.
class decodeur_utf8 {
 public:
  // Decodes `octet`. Writes 0, 1 or 2 code points to `sortie` and returns how many.
  int pousse(unsigned char octet, char32_t sortie[2]);
  // True while a multi-byte sequence is incomplete.
  bool en_cours() const { return reste_ > 0; }
  // Ends an incomplete sequence: returns true (one U+FFFD is due) when one was pending.
  bool termine();
  // The faulty sequences met so far (one per U+FFFD due to them, whether pousse wrote it or
  // termine asked for it); a U+FFFD written in well-formed UTF-8 is none.
  std::int64_t nb_fautes() const { return fautes_; }

 private:
  std::int64_t fautes_ = 0;
  char32_t point_ = 0;
  int reste_ = 0;
  unsigned char bas_ = 0x80;
  unsigned char haut_ = 0xBF;
};

}  // namespace datafiles
