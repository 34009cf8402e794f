// The 2- and 5-digit add-ons printed to the right of an EAN or UPC symbol.
#include "transcription/ean_upc/ean_upc.h"

namespace transcription {

namespace ean_upc {

// Draws the add-on after what `sortie` already holds. The digits are not printed as a check
// character: their checksum picks a parity pattern, which decides the glyph set of each digit.
// Expects 2 or 5 digits, already checked, since any size but 2 takes the 5-digit rule.
void ajoute_extension(std::u32string& sortie, std::u32string_view chiffres_extension,
                      bool demande_reserves) {
  std::string_view parite;
  if (chiffres_extension.size() == 2) {
    // The two-digit number modulo 4 picks the row: 53 gives row 1.
    parite = parite_extension_2[static_cast<std::size_t>(
        (10 * valeur(chiffres_extension[0]) + valeur(chiffres_extension[1])) % 4)];
  } else {
    int somme = 0;
    for (std::size_t i = 0; i < chiffres_extension.size(); ++i) {
      somme += valeur(chiffres_extension[i]) * (i % 2 == 0 ? 1 : 3);
    }
    // For 52495 the sum is 5 + 6 + 4 + 27 + 5 = 47, then 3 * 7 = 21, so row 1.
    parite = parite_extension_5[static_cast<std::size_t>((3 * (somme % 10)) % 10)];
  }
  sortie.push_back(debut_extension);
  for (std::size_t i = 0; i < chiffres_extension.size(); ++i) {
    if (i > 0) sortie.push_back(separateur_extension);
    const char32_t c = chiffres_extension[i];
    sortie.push_back(parite[i] == 'A' ? jeu_extension_a(c) : jeu_extension_b(c));
  }
  if (demande_reserves) sortie.push_back(reserve_extension);
}

// Writes at most one quiet-zone glyph: after an add-on it is the add-on's own, not
// `reserve_droite`.
void ferme_symbole_ean(std::u32string& sortie, std::u32string_view chiffres_extension,
                       bool demande_reserves) {
  if (chiffres_extension.empty()) {
    if (demande_reserves) sortie.push_back(reserve_droite);
  } else {
    ajoute_extension(sortie, chiffres_extension, demande_reserves);
  }
}

}  // namespace ean_upc

std::u32string transcrit_extension_2(std::u32string_view chiffres_extension,
                                     bool demande_reserves) {
  std::u32string sortie;
  // Start, two digits, one separator and the optional quiet zone.
  sortie.reserve(5);
  ean_upc::ajoute_extension(sortie, chiffres_extension.substr(0, 2), demande_reserves);
  return sortie;
}

std::u32string transcrit_extension_5(std::u32string_view chiffres_extension,
                                     bool demande_reserves) {
  std::u32string sortie;
  // Start, five digits, four separators and the optional quiet zone.
  sortie.reserve(11);
  ean_upc::ajoute_extension(sortie, chiffres_extension.substr(0, 5), demande_reserves);
  return sortie;
}

}  // namespace transcription
