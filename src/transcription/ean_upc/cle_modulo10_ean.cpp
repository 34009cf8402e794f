/*
 * Checks that the first n characters are digits, computes their check digit and compares it with
 * the supplied one when the length implies there is one. `cle` is written only on success, the
 * 1-based error position only on failure.
 */
#include "transcription/caracteres.h"
#include "transcription/encodeurs.h"

namespace transcription {

erreur_transcription cle_modulo10_ean(std::u32string_view caracteres, char32_t& cle,
                                      std::int64_t& emplacement_erreur, std::int64_t n) {
  for (std::int64_t i = 0; i < n; ++i) {
    // Callers check the length first; a value shorter than n reads as a missing digit.
    const auto index = static_cast<std::size_t>(i);
    if (index >= caracteres.size() || !est_chiffre(caracteres[index])) {
      emplacement_erreur = i + 1;
      return erreur_transcription::caractere_invalide;
    }
  }
  const auto calculee = static_cast<char32_t>(U'0' + cle_modulo10_poids_3_1(caracteres, 0, n - 1));
  const auto longueur = static_cast<std::int64_t>(caracteres.size());
  // With n = 12, lengths 13, 15 and 18 hold a check digit at index 12; at 14 or 17 that index
  // starts the add-on.
  if (longueur == n + 1 || longueur == n + 3 || longueur == n + 6) {
    if (caracteres[static_cast<std::size_t>(n)] != calculee) {
      emplacement_erreur = n + 1;
      return erreur_transcription::caractere_controle;
    }
  }
  cle = calculee;
  return erreur_transcription::aucune;
}

}  // namespace transcription
