// The text encodings of the files the program reads and writes and of its command-line results,
// written with the standard library alone: text is UTF-16 (std::u16string_view) or code points
// (std::u32string_view), bytes are std::string_view or char buffers.
//
// - The five encodings of text: Mac Roman, Windows Latin 1 (code page 1252), UTF-8 and UTF-16 in
//   both byte orders, with the byte tables of the two 8-bit code pages, the writing of text and
//   of code points in each, the decoding of whole buffers and an incremental UTF-8 decoder.
// - The eight encodings of instruction files, result files and command-line runs, each with its
//   code ("MR" ... "U61B"), its text encoding and its byte-order mark; the codes of line ends.
//
// The two 8-bit code pages are exact byte tables of our own rather than the system's converters,
// so that decoding and encoding never depend on how the libraries were built and so that a
// character a code page cannot hold is detected, never silently replaced.
// - Mac Roman follows the current Apple mapping: 0xDB is the euro sign, 0xF0 the Apple logo
//   (U+F8FF, private use).
// - Windows Latin 1 decodes its five unassigned bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D to the
//   C1 controls of the same value, and encodes those controls back, so that every byte sequence
//   decodes and round-trips.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace encodages {

// ---------------------------------------------------------------------------------------------
// The encodings of text.

enum class codage { mac_roman, windows_latin_1, utf8, utf16le, utf16be };

// True for the two 8-bit code pages.
constexpr bool huit_bits(codage c) {
  return c == codage::mac_roman || c == codage::windows_latin_1;
}

// True for the byte-wise encodings (all but UTF-16), in which each ASCII character is its own
// byte.
constexpr bool ascii_tel_quel(codage c) {
  return c != codage::utf16le && c != codage::utf16be;
}

// The Unicode character (always in the BMP) of each byte of an 8-bit code page.
// `c` is mac_roman or windows_latin_1.
const std::array<char16_t, 256>& table_octets(codage c);

// The byte of `point` in an 8-bit code page; false when the code page has no byte for it.
bool octet_de(codage c, char32_t point, unsigned char& octet);

// The halves of UTF-16 surrogate pairs.
constexpr bool est_surrogat(char32_t u) { return u >= 0xD800 && u <= 0xDFFF; }
constexpr bool est_surrogat_haut(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
constexpr bool est_surrogat_bas(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
constexpr char32_t point_de_paire(char16_t haut, char16_t bas) {
  return (char32_t(haut) << 10) + bas - ((0xD800u << 10) + 0xDC00u - 0x10000u);
}

// UTF-16 text.

// True when every character of `texte` can be written in `c`. In the UTF forms only an unpaired
// surrogate is refused.
bool representable(codage c, std::u16string_view texte);

// The most bytes that `unites` UTF-16 code units of text take in `c`.
constexpr std::size_t octets_au_plus_texte(codage c, std::size_t unites) {
  return huit_bits(c) ? unites : c == codage::utf8 ? unites * 3 : unites * 2;
}

// Writes `texte` in `c` into `destination`, which has room for octets_au_plus_texte(c,
// texte.size()) bytes, without byte-order mark, and returns the end of what it wrote. A
// character that cannot be represented is written as "?" (8-bit) or U+FFFD (UTF) and makes
// `complet` false; `complet` is left as it was otherwise.
char* encode_texte(codage c, std::u16string_view texte, char* destination, bool& complet);
// The same appended to `sortie`; returns false when a character could not be represented.
bool encode_texte(codage c, std::u16string_view texte, std::string& sortie);

// Code points.

// The most bytes that `points` code points take in `c`.
constexpr std::size_t octets_au_plus(codage c, std::size_t points) {
  return huit_bits(c) ? points : points * 4;
}

// Writes the code points of `texte` in `c` into `destination`, which has room for
// octets_au_plus(c, texte.size()) bytes, without byte-order mark: returns the end of what it
// wrote, or nullptr (what it wrote is then to be dropped) when one of them cannot be written
// exactly: a value that is no Unicode scalar value (a surrogate, or above U+10FFFF), or a
// character that an 8-bit code page lacks. What it writes is what encode_texte writes for the
// same text in UTF-16.
char* encode_points(codage c, std::u32string_view texte, char* destination);
// The same appended to `sortie`; returns false, with `sortie` as it was, when a code point
// cannot be written exactly.
bool encode_points(codage c, std::u32string_view texte, std::string& sortie);

// Decoding of whole buffers (no byte-order mark expected): malformed UTF-8, unpaired surrogates
// and a final odd byte of UTF-16 become U+FFFD.

// Writes the UTF-16 text of `octets` into `destination`, which has room for octets.size() code
// units, and returns the end of what it wrote.
char16_t* decode_texte(codage c, std::string_view octets, char16_t* destination);
// The UTF-16 text of `octets` into `texte` (replacing what it held).
void decode_texte(codage c, std::string_view octets, std::u16string& texte);
// The code points of `octets` into `points` (replacing what it held).
void decode_points(codage c, std::string_view octets, std::u32string& points);

// Incremental UTF-8 decoder, one byte at a time, for data that comes in pieces: what
// lit_sequence_utf8 (encodings/utf8.h) reads with the maximal-subpart rule, whatever the
// pieces. Feed every byte; read what it emits.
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

// ---------------------------------------------------------------------------------------------
// The encodings of instruction and result files and of command-line runs.

// The eight encodings, each with its code.
enum class encodage_fichier { mr, wl1, u8, u8b, u16, u16b, u61, u61b };

struct description_encodage {
  encodage_fichier encodage;
  const char* code;  // "MR", "WL1", "U8", "U8B", "U16", "U16B", "U61", "U61B"
  codage texte;      // the text encoding
  int genre_marque;  // the byte-order mark of a file in this encoding (0: none)
  int unite;         // bytes per code unit: 1 or 2
};

const description_encodage& decrit(encodage_fichier encodage);

// The encoding of a code ("MR" ... "U61B", exact spelling); nothing for any other text.
std::optional<encodage_fichier> encodage_selon_code(std::string_view code);
std::optional<encodage_fichier> encodage_selon_code(std::u16string_view code);

// Byte-order mark by its kind: 3 EF BB BF, 2 FF FE, -2 FE FF, any other value none (empty).
std::string_view marque_selon_genre(int genre);

// The line end of a line-end code: "10" LF, "13" CR, "1310" CR LF, "2028" U+2028, "2029" U+2029.
std::optional<std::u16string_view> fin_de_ligne_selon_code(std::string_view code);
std::optional<std::u16string_view> fin_de_ligne_selon_code(std::u16string_view code);

}  // namespace encodages
