#include "transcription/ean_upc/ean_upc.h"
#include "transcription/encodeurs.h"

namespace transcription {

namespace ean_upc {

std::int64_t cle_modulo10(std::u32string_view caracteres, std::u32string& cle,
                          std::int64_t& emplacement_erreur, std::int64_t n) {
  // The last data digit always weighs 3: the first weighs 1 for 12 digits, 3 for 7 or 11.
  int poids = (n == 12) ? 1 : 3;
  std::int64_t somme = 0;
  for (std::int64_t i = 0; i < n; ++i) {
    // Callers check the length first; a value shorter than n reads as a missing digit.
    const auto index = static_cast<std::size_t>(i);
    if (index >= caracteres.size() || !est_chiffre(caracteres[index])) {
      emplacement_erreur = i + 1;
      return 2;
    }
    somme += valeur(caracteres[index]) * poids;
    poids = 4 - poids;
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

}  // namespace ean_upc

std::int64_t cle_modulo10_ean(const std::u32string& caracteres, std::u32string& cle,
                              std::int64_t& emplacement_erreur, std::int64_t n) {
  return ean_upc::cle_modulo10(caracteres, cle, emplacement_erreur, n);
}

}  // namespace transcription
