/*
 * Walks the digits from right to left, summing them with alternating weights, then returns what
 * brings the sum to a multiple of ten.
 */
#include "transcription/encodeurs.h"

namespace transcription {

int cle_modulo10_poids_3_1(std::u32string_view caracteres, std::int64_t debut, std::int64_t fin) {
  std::int64_t somme = 0;
  std::int64_t poids = 1;
  for (std::int64_t i = fin; i >= debut; --i) {
    poids = (poids == 1) ? 3 : 1;
    somme += poids * (static_cast<std::int64_t>(caracteres[static_cast<std::size_t>(i)]) - 48);
  }
  // A sum of 57 gives 3; a sum of 60 gives 10, brought back to 0.
  const std::int64_t cle = 10 - somme % 10;
  return static_cast<int>(cle == 10 ? 0 : cle);
}

}  // namespace transcription
