#include "transcription/encodeurs.h"

namespace transcription {

std::int64_t cle_modulo10_ean(const std::u32string& caracteres, std::u32string& cle,
                              std::int64_t& emplacement_erreur, std::int64_t n) {
  // The last data digit always weighs 3: the first weighs 1 for 12 digits, 3 for 7 or 11.
  std::int64_t poids = (n == 12) ? 1 : 3;
  std::int64_t somme = 0;
  for (std::int64_t i = 0; i < n; ++i) {
    const char32_t c = caracteres[static_cast<std::size_t>(i)];
    if (c < U'0' || c > U'9') {
      emplacement_erreur = i + 1;
      return 2;
    }
    somme += static_cast<std::int64_t>(c - U'0') * poids;
    poids = (poids == 3) ? 1 : 3;
  }
  const char32_t calculee = static_cast<char32_t>(U'0' + (10 - somme % 10) % 10);
  const auto longueur = static_cast<std::int64_t>(caracteres.size());
  if (longueur == n + 1 || longueur == n + 3 || longueur == n + 6) {
    if (caracteres[static_cast<std::size_t>(n)] != calculee) {
      emplacement_erreur = n + 1;
      return 4;
    }
  }
  cle.assign(1, calculee);
  return 0;
}

}  // namespace transcription
