// EAN 8, with or without a 2- or 5-digit add-on, for the EAN fonts.
#include "transcription/ean_upc/ean_upc.h"
#include "transcription/encodeurs.h"

namespace transcription {

namespace sorties_distinctes {

std::int64_t transcrit_ean8(const std::u32string& information, bool demande_reserves,
                            std::u32string& resultat, std::u32string& reelle,
                            std::u32string& legende, std::u32string& checksum,
                            std::int64_t& emplacement_erreur) {
  using namespace ean_upc;
  lecture lu;
  const std::int64_t code = lit_valeur(information, 7, lu, checksum, emplacement_erreur);
  if (code != 0) return echec(code, resultat, reelle, legende, checksum);

  const auto& d = lu.chiffres;
  ecrit_textes({d.data(), lu.nb_chiffres}, lu.extension, reelle, legende);

  resultat.clear();
  resultat.reserve(capacite_resultat);
  if (demande_reserves) resultat.push_back(reserve_gauche);
  resultat.push_back(garde_normale);
  for (std::size_t i = 0; i < 4; ++i) resultat.push_back(jeu_a(d[i]));
  resultat.push_back(garde_centrale);
  for (std::size_t i = 4; i < 8; ++i) resultat.push_back(jeu_c(d[i]));
  resultat.push_back(garde_normale);
  ferme_symbole_ean(resultat, lu.extension, demande_reserves);
  emplacement_erreur = 0;
  return 0;
}

}  // namespace sorties_distinctes

void transcrit_ean8(const entree_transcription& entree, resultat_transcription& sortie) {
  sortie.code_erreur = sorties_distinctes::transcrit_ean8(
      entree.information, entree.demande_reserves, sortie.resultat, sortie.reelle, sortie.legende,
      sortie.checksum, sortie.emplacement_erreur);
}

}  // namespace transcription
