// Reading the length forms shared by EAN 13, EAN 8 and UPC-A, and the texts of every EAN and
// UPC encoder.
#include "transcription/ean_upc/ean_upc.h"

namespace transcription::ean_upc {

std::int64_t lit_valeur(std::u32string_view information, std::size_t n, lecture& lu,
                        std::u32string& checksum, std::int64_t& emplacement_erreur) {
  // Characters beyond the n data digits: 0 none, 1 check digit, 2 add-on, 3 check digit and
  // add-on, 5 add-on, 6 check digit and 5-digit add-on. Nothing else is a valid length.
  const std::size_t longueur = information.size();
  const std::size_t en_plus = longueur >= n ? longueur - n : 0;
  if (longueur < n || en_plus == 4 || en_plus > 6) {
    emplacement_erreur = 0;
    return 1;
  }
  const std::int64_t code =
      cle_modulo10(information, checksum, emplacement_erreur, static_cast<std::int64_t>(n));
  if (code != 0) return code;

  const std::size_t avec_cle = (en_plus == 1 || en_plus == 3 || en_plus == 6) ? 1 : 0;
  const std::size_t debut_extension = n + avec_cle;
  for (std::size_t i = debut_extension; i < longueur; ++i) {
    if (!est_chiffre(information[i])) {
      emplacement_erreur = static_cast<std::int64_t>(i) + 1;
      return 2;
    }
  }
  information.copy(lu.chiffres.data(), n);
  lu.chiffres[n] = checksum[0];
  lu.nb_chiffres = n + 1;
  lu.extension = information.substr(debut_extension);
  return 0;
}

void ecrit_textes(std::u32string_view chiffres, std::u32string_view extension,
                  std::u32string& reelle, std::u32string& legende) {
  reelle.clear();
  reelle.reserve(capacite_texte);
  reelle.append(chiffres).append(extension);
  legende.clear();
  legende.reserve(capacite_texte);
  legende.append(chiffres);
  if (!extension.empty()) legende.append(1, U' ').append(extension);
}

std::int64_t echec(std::int64_t code, std::u32string& resultat, std::u32string& reelle,
                   std::u32string& legende, std::u32string& checksum) {
  resultat.clear();
  reelle.clear();
  legende.clear();
  checksum.clear();
  return code;
}

}  // namespace transcription::ean_upc
