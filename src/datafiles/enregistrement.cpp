/*
 * Edits and converts records whose fields lie end to end in one code-point string, with fins_
 * holding the end offset of each field, so that a field begins where the previous one ends. A
 * change to one field therefore moves its own end and those of all later fields. The last function
 * uses a one-field record to give code points the form they would have after passing through a
 * QString.
 */
#include "datafiles/enregistrement.h"

#include <algorithm>
#include <cstdint>

#include "encodings/simd.h"

#if defined(QUORVINE_SSE2)
#include <emmintrin.h>
#endif

#include "datafiles/codage_texte.h"

namespace datafiles {

void enregistrement::insere(std::size_t i, std::u32string_view champ) {
  if (i == fins_.size()) return ajoute(champ);
  const std::size_t debut = i == 0 ? 0 : fins_[i - 1];
  texte_.insert(debut, champ);
  // The new field starts out empty at debut, then the loop widens it and shifts the rest. With
  // ends {2, 5}, inserting one character at 1 gives {2, 2, 5}, then {2, 3, 6}.
  fins_.insert(fins_.begin() + static_cast<std::ptrdiff_t>(i), debut);
  for (std::size_t j = i; j < fins_.size(); ++j) fins_[j] += champ.size();
}

void enregistrement::remplace(std::size_t i, std::u32string_view champ) {
  const std::size_t debut = i == 0 ? 0 : fins_[i - 1];
  const std::size_t ancienne = fins_[i] - debut;
  texte_.replace(debut, ancienne, champ);
  // Subtracting first cannot go below zero, since each of these ends is at least the old length.
  for (std::size_t j = i; j < fins_.size(); ++j) fins_[j] = fins_[j] - ancienne + champ.size();
}

QStringList enregistrement::en_texte() const {
  QStringList champs;
  champs.reserve(static_cast<qsizetype>(size()));
  for (std::size_t i = 0; i < size(); ++i) {
    const std::u32string_view champ = (*this)[i];
    qsizetype unites = static_cast<qsizetype>(champ.size());
    // A point above U+FFFF takes a surrogate pair; one above U+10FFFF counts once, as it becomes a
    // single replacement character.
    for (const char32_t c : champ) unites += c >= 0x10000 && c <= 0x10FFFF ? 1 : 0;
    QString texte(unites, Qt::Uninitialized);
    auto* d = reinterpret_cast<char16_t*>(texte.data());
    for (const char32_t c : champ) {
      if (c > 0x10FFFF) {
        *d++ = QChar::ReplacementCharacter;
      } else if (c < 0x10000) {
        *d++ = static_cast<char16_t>(c);
      } else {
        *d++ = QChar::highSurrogate(c);
        *d++ = QChar::lowSurrogate(c);
      }
    }
    champs.append(std::move(texte));
  }
  return champs;
}

void enregistrement::depuis_texte(const QStringList& champs) {
  clear();
  std::size_t unites = 0;
  for (const QString& champ : champs) unites += static_cast<std::size_t>(champ.size());
  texte_.resize(unites);  // at most one code point per unit
  char32_t* d = texte_.data();
  for (const QString& champ : champs) {
    const auto* u = reinterpret_cast<const char16_t*>(champ.utf16());
    const qsizetype n = champ.size();
    for (qsizetype i = 0; i < n; ++i) {
      // Only a high half directly followed by a low one is joined; a lone half is kept as it
      // stands.
      if (QChar::isHighSurrogate(u[i]) && i + 1 < n && QChar::isLowSurrogate(u[i + 1])) {
        *d++ = QChar::surrogateToUcs4(u[i], u[i + 1]);
        ++i;
      } else {
        *d++ = u[i];
      }
    }
    fins_.push_back(static_cast<std::size_t>(d - texte_.data()));
  }
  texte_.resize(static_cast<std::size_t>(d - texte_.data()));
}

std::u32string_view points_comme_texte(std::u32string_view points, std::u32string& tampon) {
  // The check runs on every transcriber result, nearly always below the surrogates: looked at
  // four code points at a time first.
  std::size_t i = 0;
#if defined(QUORVINE_SSE2)
  // SSE2 compares 32-bit integers as signed only. Flipping the top bit keeps the unsigned order:
  // 0xD800 becomes 0x8000D800, just above the ceiling 0x8000D7FF.
  const __m128i signe = _mm_set1_epi32(static_cast<int>(0x80000000u));
  const __m128i plafond = _mm_set1_epi32(static_cast<int>(0x8000D7FFu));
  __m128i haut = _mm_setzero_si128();
  for (; i + 4 <= points.size(); i += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(points.data() + i));
    haut = _mm_or_si128(haut, _mm_cmpgt_epi32(_mm_xor_si128(v, signe), plafond));
  }
  const bool bas = _mm_movemask_epi8(haut) == 0;
#else
  const bool bas = true;
#endif
  // Starts at i, so it covers the last points, at most three, after the vector loop, or all of
  // them without SSE2.
  if (bas && std::all_of(points.begin() + static_cast<std::ptrdiff_t>(i), points.end(),
                         [](char32_t c) { return c < 0xD800u; }))
    return points;
  std::uint32_t hors = 0;
  for (const char32_t c : points) {
    hors |= static_cast<std::uint32_t>(c - 0xD800u < 0x800u) |
            static_cast<std::uint32_t>(c > 0x10FFFFu);
  }
  if (hors == 0) return points;
  enregistrement e;
  e.depuis_texte({texte_de_points(points)});
  // Copied because e is local; the returned view is valid only while tampon stays unchanged.
  tampon.assign(e[0]);
  return tampon;
}

}  // namespace datafiles
