// UPC-A, with or without a 2- or 5-digit add-on, for the UPC fonts.
#include "transcription/ean_upc/ean_upc.h"
#include "transcription/encodeurs.h"

namespace transcription {

namespace sorties_distinctes {

std::int64_t transcrit_upca(const std::u32string& information, bool demande_reserves,
                            std::u32string& resultat, std::u32string& reelle,
                            std::u32string& legende, std::u32string& checksum,
                            std::int64_t& emplacement_erreur) {
  using namespace ean_upc;
  lecture lu;
  const std::int64_t code = lit_valeur(information, 11, lu, checksum, emplacement_erreur);
  if (code != 0) return echec(code, resultat, reelle, legende, checksum);

  const auto& d = lu.chiffres;
  ecrit_textes({d.data(), lu.nb_chiffres}, lu.extension, reelle, legende);

  // The main symbol has no quiet-zone glyph: the flag only closes an add-on.
  resultat.clear();
  resultat.reserve(capacite_resultat);
  resultat.push_back(d[0]);
  resultat.push_back(garde_normale);
  resultat.push_back(jeu_tete(d[0]));
  for (std::size_t i = 1; i < 6; ++i) resultat.push_back(jeu_a(d[i]));
  resultat.push_back(garde_centrale);
  for (std::size_t i = 6; i < 11; ++i) resultat.push_back(jeu_c(d[i]));
  resultat.push_back(jeu_dernier_upca(d[11]));
  resultat.push_back(garde_droite_upca);
  resultat.push_back(d[11]);
  if (!lu.extension.empty()) ajoute_extension(resultat, lu.extension, demande_reserves);
  emplacement_erreur = 0;
  return 0;
}

}  // namespace sorties_distinctes

void transcrit_upca(const entree_transcription& entree, resultat_transcription& sortie) {
  sortie.code_erreur = sorties_distinctes::transcrit_upca(
      entree.information, entree.demande_reserves, sortie.resultat, sortie.reelle, sortie.legende,
      sortie.checksum, sortie.emplacement_erreur);
}

}  // namespace transcription
