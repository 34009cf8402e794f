// The reading of UTF-8 sequences, the one that every reader of UTF-8 bytes in the program uses:
// whole buffers, data files, instruction files, the arguments and the environment of the
// executable. Standard library only, inline for the readers' hot loops.
#pragma once

#include <cstddef>
#include <cstdint>

namespace encodages {

// How malformed UTF-8 becomes U+FFFD.
enum class remplacement_utf8 {
  // Each byte that begins no well-formed sequence is one U+FFFD: what the program's Qt-based
  // layers make of bytes given as UTF-8 (arguments, environment, note files).
  par_octet,
  // Each maximal subpart of an ill-formed sequence (the longest start of a well-formed sequence
  // there, or else one byte) is one U+FFFD, as the WHATWG Encoding Standard's decoder does: the
  // files the program reads.
  par_sous_partie,
};

// What a lead byte asks of the sequence it begins: its length (0 for a byte that begins none:
// a continuation byte, C0, C1, F5 to FF) and the range of its second byte, which rules out
// overlong forms, surrogates and code points above U+10FFFF.
struct tete_utf8 {
  std::uint8_t longueur;
  unsigned char bas;
  unsigned char haut;
};

constexpr tete_utf8 tete_de_sequence(unsigned char octet) {
  if (octet >= 0xC2 && octet <= 0xDF) return {2, 0x80, 0xBF};
  if (octet >= 0xE0 && octet <= 0xEF) {
    return {3, static_cast<unsigned char>(octet == 0xE0 ? 0xA0 : 0x80),
            static_cast<unsigned char>(octet == 0xED ? 0x9F : 0xBF)};
  }
  if (octet >= 0xF0 && octet <= 0xF4) {
    return {4, static_cast<unsigned char>(octet == 0xF0 ? 0x90 : 0x80),
            static_cast<unsigned char>(octet == 0xF4 ? 0x8F : 0xBF)};
  }
  return {0, 0, 0};
}

constexpr bool est_suite_utf8(unsigned char octet) { return octet >= 0x80 && octet <= 0xBF; }

struct sequence_utf8 {
  char32_t point;     // the code point, or U+FFFD for a malformed part
  std::size_t longueur;  // the bytes it takes, 1 to 4
  bool valide;        // a well-formed sequence (an ASCII byte included)
};

// The sequence at `o`, of which `n` bytes (at least one) are there; bytes past them count as
// missing, so that a sequence cut at the end of the data is malformed.
template <remplacement_utf8 regle>
inline sequence_utf8 lit_sequence_utf8(const unsigned char* o, std::size_t n) {
  const unsigned char a = o[0];
  if (a < 0x80) return {a, 1, true};
  const tete_utf8 t = tete_de_sequence(a);
  // How many bytes of a well-formed sequence are there, the lead byte counted.
  std::size_t k = 0;
  if (t.longueur != 0) {
    k = 1;
    if (n > 1 && o[1] >= t.bas && o[1] <= t.haut) {
      k = 2;
      while (k < t.longueur && k < n && est_suite_utf8(o[k])) ++k;
    }
  }
  if (k != 0 && k == t.longueur) {
    char32_t point = a & (0x7Fu >> t.longueur);
    for (std::size_t i = 1; i < k; ++i) point = (point << 6) | (o[i] & 0x3Fu);
    return {point, k, true};
  }
  return {0xFFFD, regle == remplacement_utf8::par_octet || k == 0 ? 1 : k, false};
}

}  // namespace encodages
