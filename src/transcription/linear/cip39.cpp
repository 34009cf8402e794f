// CIP 39 (CIP 7 and CIP 13 numbers in the Code 39 fonts) and the modulo 11 key that CIP 39,
// CIP HR and PZN share.
#include "transcription/encodeurs.h"
#include "transcription/linear/outils_lineaires.h"

namespace transcription {

std::int64_t cle_modulo11(std::u32string& caracteres, std::u32string& cle,
                          std::int64_t& emplacement_erreur, std::int64_t debut,
                          std::int64_t longueur) {
  const auto taille = static_cast<std::int64_t>(caracteres.size());
  const std::int64_t fin_cle = debut + longueur - 1;  // index of the key
  // Too many characters; too few cannot happen with the callers, which test the length first.
  if (taille > fin_cle + 1 || taille < fin_cle || debut < 0) {
    emplacement_erreur = 0;
    return 1;
  }
  std::int64_t poids = (longueur == 7) ? 2 : 1;
  std::int64_t somme = 0;
  for (std::int64_t i = debut; i < fin_cle; ++i) {
    const char32_t c = caracteres[static_cast<std::size_t>(i)];
    if (!est_chiffre(c)) {
      emplacement_erreur = i + 1;
      return 2;
    }
    somme += poids * (c - U'0');
    ++poids;
  }
  const std::int64_t reste = somme % 11;
  if (reste == 10) {
    emplacement_erreur = 0;
    return 5;
  }
  const char32_t calculee = chiffre_de(static_cast<int>(reste));
  if (taille == fin_cle + 1) {
    if (caracteres[static_cast<std::size_t>(fin_cle)] != calculee) {
      emplacement_erreur = fin_cle + 1;
      return 4;
    }
  } else {
    caracteres += calculee;
  }
  cle.assign(1, calculee);
  return 0;
}

namespace sorties_distinctes {

std::int64_t transcrit_cip39(const std::u32string& information, bool demande_reserves,
                             std::u32string& resultat, std::u32string& reelle,
                             std::u32string& legende, std::u32string& checksum,
                             std::int64_t& emplacement_erreur) {
  std::int64_t code;
  switch (information.size()) {
    case 6:
    case 7: {
      std::u32string chiffres = information;
      code = cle_modulo11(chiffres, checksum, emplacement_erreur, 0, 7);
      break;
    }
    case 12:
    case 13: code = cle_modulo10_ean(information, checksum, emplacement_erreur, 12); break;
    default:
      emplacement_erreur = 0;
      code = 1;
      break;
  }
  if (code != 0) {
    return refuse(code, emplacement_erreur, emplacement_erreur);
  }
  reelle = information;
  if (information.size() == 6 || information.size() == 12) reelle += checksum;
  encadre_code39(legende, U'*', reelle, false);
  encadre_code39(resultat, U'*', reelle, demande_reserves);
  emplacement_erreur = 0;
  return 0;
}

}  // namespace sorties_distinctes

void transcrit_cip39(const entree_transcription& entree, resultat_transcription& sortie) {
  sortie.code_erreur = sorties_distinctes::transcrit_cip39(
      entree.information, entree.demande_reserves, sortie.resultat, sortie.reelle, sortie.legende,
      sortie.checksum, sortie.emplacement_erreur);
}

}  // namespace transcription
