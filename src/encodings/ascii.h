// ASCII between bytes and code points, the copies of the hot paths: values of the command line,
// fields of data files, result lines and result files. Several at a time where the processor
// allows it; each copy reads and writes only the `n` units it is given. Standard library only.
#pragma once

#include <cstddef>
#include <cstring>

#include "encodings/simd.h"

#if defined(QUORVINE_SSE2)
#include <emmintrin.h>
#endif

namespace encodages {

namespace detail {

// The loop of every copy below: `bloc(i)` copies `largeur` units from `i` on; the last block
// overlaps the ones before when `n` is no multiple of `largeur`. False when `n` < `largeur`.
template <std::size_t largeur, class Bloc>
inline bool par_blocs(std::size_t n, Bloc&& bloc) {
  if (n < largeur) return false;
  std::size_t i = 0;
  for (; i + largeur <= n; i += largeur) bloc(i);
  if (i < n) bloc(n - largeur);
  return true;
}

#if defined(QUORVINE_SSE2)
// Eight code points as eight bytes, packed with saturation: one above U+007F gives a byte from
// 0x80 on, or 0 from U+80000000 on.
inline __m128i huit_octets(const char32_t* p) {
  const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4));
  const __m128i mots = _mm_packs_epi32(a, b);
  return _mm_packus_epi16(mots, mots);
}
#endif

}  // namespace detail

// Writes the bytes at `o` as code points at `p` (room for `n`). True when all are ASCII;
// otherwise what was written is to be written again.
inline bool ascii_en_points(const unsigned char* o, std::size_t n, char32_t* p) {
#if defined(QUORVINE_SSE2)
  const __m128i zero = _mm_setzero_si128();
  int hauts = 0;
  const auto huit = [&](std::size_t i) {
    const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(o + i));
    hauts |= _mm_movemask_epi8(b);
    const __m128i mots = _mm_unpacklo_epi8(b, zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_unpacklo_epi16(mots, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 4), _mm_unpackhi_epi16(mots, zero));
  };
  const auto quatre = [&](std::size_t i) {
    int v;
    std::memcpy(&v, o + i, 4);
    const __m128i b = _mm_cvtsi32_si128(v);
    hauts |= _mm_movemask_epi8(b);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i),
                     _mm_unpacklo_epi16(_mm_unpacklo_epi8(b, zero), zero));
  };
  if (detail::par_blocs<8>(n, huit) || detail::par_blocs<4>(n, quatre)) return hauts == 0;
#endif
  unsigned char ou = 0;
  for (std::size_t k = 0; k < n; ++k) {
    ou |= o[k];
    p[k] = o[k];
  }
  return ou < 0x80;
}

// Writes the code points at `p` as bytes at `o` (room for `n`). True when all are ASCII;
// otherwise what was written is to be written again.
inline bool points_en_ascii(const char32_t* p, std::size_t n, char* o) {
#if defined(QUORVINE_SSE2)
  __m128i ou = _mm_setzero_si128();
  const auto huit = [&](std::size_t i) {
    ou = _mm_or_si128(ou, _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)),
                                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 4))));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(o + i), detail::huit_octets(p + i));
  };
  if (detail::par_blocs<8>(n, huit)) {
    const __m128i haut = _mm_and_si128(ou, _mm_set1_epi32(~0x7F));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(haut, _mm_setzero_si128())) == 0xFFFF;
  }
#endif
  char32_t ou_points = 0;
  for (std::size_t k = 0; k < n; ++k) {
    ou_points |= p[k];
    o[k] = static_cast<char>(p[k]);
  }
  return ou_points < 0x80;
}

// The same for plain text: true when every code point is from U+0020 to U+007F and neither
// `exclu_1` nor `exclu_2` (ASCII bytes; 0x80 stands for none).
inline bool points_en_texte_ascii(const char32_t* p, std::size_t n, char* o,
                                  unsigned char exclu_1, unsigned char exclu_2) {
#if defined(QUORVINE_SSE2)
  // As signed bytes, those below 0x20 and those from 0x80 on are both "less than 0x20".
  const __m128i bas = _mm_set1_epi8(0x20);
  const __m128i a = _mm_set1_epi8(static_cast<char>(exclu_1));
  const __m128i b = _mm_set1_epi8(static_cast<char>(exclu_2));
  __m128i faute = _mm_setzero_si128();
  const auto huit = [&](std::size_t i) {
    const __m128i octets = detail::huit_octets(p + i);
    faute = _mm_or_si128(faute, _mm_or_si128(_mm_cmplt_epi8(octets, bas),
                                             _mm_or_si128(_mm_cmpeq_epi8(octets, a),
                                                          _mm_cmpeq_epi8(octets, b))));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(o + i), octets);
  };
  // Only the low eight bytes of each block are the code points' bytes.
  if (detail::par_blocs<8>(n, huit)) return (_mm_movemask_epi8(faute) & 0xFF) == 0;
#endif
  bool hors = false;
  for (std::size_t k = 0; k < n; ++k) {
    const char32_t c = p[k];
    hors = hors || c - 0x20u >= 0x60u || c == exclu_1 || c == exclu_2;
    o[k] = static_cast<char>(c);
  }
  return !hors;
}

}  // namespace encodages
