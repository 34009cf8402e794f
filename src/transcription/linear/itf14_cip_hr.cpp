// ITF 14 and CIP HR: fixed-length numbers printed with the interleaved 2 of 5 pair glyphs.
#include "transcription/encodeurs.h"
#include "transcription/linear/outils_lineaires.h"

namespace transcription {

namespace sorties_distinctes {

std::int64_t transcrit_itf14(const std::u32string& information, std::u32string& resultat,
                             std::u32string& reelle, std::u32string& legende,
                             std::u32string& checksum, std::int64_t& emplacement_erreur) {
  auto echec = [&](std::int64_t code, std::int64_t position) {
    return refuse(code, position, emplacement_erreur);
  };
  if (information.size() != 13 && information.size() != 14) return echec(1, 0);
  if (const std::int64_t position = premier_non_chiffre(information); position != 0) {
    return echec(2, position);
  }
  const char32_t cle = chiffre_de(cle_modulo10_poids_3_1(information, 0, 12));
  if (information.size() == 14 && information[13] != cle) return echec(4, 14);

  checksum.assign(1, cle);
  reelle.assign(information, 0, 13);
  reelle += cle;
  encadre_paires(resultat, reelle, 0, false);  // never quiet zones
  // 1 digit, 6 digits, 6 digits, the check digit, with a blank between the groups.
  legende.clear();
  legende.reserve(17);
  for (std::size_t i = 0; i < reelle.size(); ++i) {
    if (i == 1 || i == 7 || i == 13) legende += U' ';
    legende += reelle[i];
  }
  emplacement_erreur = 0;
  return 0;
}

}  // namespace sorties_distinctes

void transcrit_itf14(const entree_transcription& entree, resultat_transcription& sortie) {
  sortie.code_erreur = sorties_distinctes::transcrit_itf14(
      entree.information, sortie.resultat, sortie.reelle, sortie.legende, sortie.checksum,
      sortie.emplacement_erreur);
}

namespace sorties_distinctes {

std::int64_t transcrit_cip_hr(const std::u32string& information, bool demande_reserves,
                              std::u32string& resultat, std::u32string& reelle,
                              std::u32string& legende, std::u32string& checksum,
                              std::int64_t& emplacement_erreur) {
  if (information.size() != 6 && information.size() != 7) {
    return refuse(1, 0, emplacement_erreur);
  }
  std::u32string chiffres = information;
  if (const std::int64_t code = cle_modulo11(chiffres, checksum, emplacement_erreur, 0, 7);
      code != 0) {
    return refuse(code, emplacement_erreur, emplacement_erreur);
  }
  // Three pairs for the six digits (the key, seventh, makes no pair), then the key alone.
  legende = chiffres;
  reelle = chiffres;
  encadre_paires(resultat, chiffres, checksum[0], demande_reserves);
  emplacement_erreur = 0;
  return 0;
}

}  // namespace sorties_distinctes

void transcrit_cip_hr(const entree_transcription& entree, resultat_transcription& sortie) {
  sortie.code_erreur = sorties_distinctes::transcrit_cip_hr(
      entree.information, entree.demande_reserves, sortie.resultat, sortie.reelle, sortie.legende,
      sortie.checksum, sortie.emplacement_erreur);
}

}  // namespace transcription
