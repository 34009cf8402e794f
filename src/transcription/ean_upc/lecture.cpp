// Reading the length forms shared by EAN 13, EAN 8 and UPC-A, and the texts of every EAN and
// UPC encoder.
#include "transcription/ean_upc/ean_upc.h"
#include "transcription/encodeurs.h"

namespace transcription::ean_upc {

bool lit_valeur(std::u32string_view information, std::size_t n, lecture& lu,
                resultat_transcription& sortie) {
  // Characters beyond the n data digits: 0 none, 1 check digit, 2 add-on, 3 check digit and
  // add-on, 5 add-on, 6 check digit and 5-digit add-on. Nothing else is a valid length.
  const std::size_t longueur = information.size();
  const std::size_t en_plus = longueur >= n ? longueur - n : 0;
  if (longueur < n || en_plus == 4 || en_plus > 6) {
    refuse(sortie, erreur_transcription::nombre_caracteres, 0);
    return false;
  }
  char32_t cle = 0;
  if (const erreur_transcription code = cle_modulo10_ean(
          information, cle, sortie.emplacement_erreur, static_cast<std::int64_t>(n));
      code != erreur_transcription::aucune) {
    sortie.code_erreur = numero(code);
    return false;
  }

  const std::size_t avec_cle = (en_plus == 1 || en_plus == 3 || en_plus == 6) ? 1 : 0;
  const std::size_t debut_extension = n + avec_cle;
  for (std::size_t i = debut_extension; i < longueur; ++i) {
    if (!est_chiffre(information[i])) {
      refuse(sortie, erreur_transcription::caractere_invalide, static_cast<std::int64_t>(i) + 1);
      return false;
    }
  }
  information.copy(lu.chiffres.data(), n);
  lu.chiffres[n] = cle;
  lu.nb_chiffres = n + 1;
  lu.extension = information.substr(debut_extension);
  return true;
}

void termine(const entree_transcription& entree, resultat_transcription& sortie,
             std::u32string_view chiffres, std::u32string_view extension) {
  accepte(sortie);
  if (!textes_voulus(entree)) return;
  sortie.checksum.assign(1, chiffres.back());
  sortie.reelle.clear();
  sortie.reelle.reserve(capacite_texte);
  sortie.reelle.append(chiffres).append(extension);
  sortie.legende.clear();
  sortie.legende.reserve(capacite_texte);
  sortie.legende.append(chiffres);
  if (!extension.empty()) sortie.legende.append(1, U' ').append(extension);
}

}  // namespace transcription::ean_upc
