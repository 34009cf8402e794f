#include "transcription/transcrit_codage.h"

#include <optional>
#include <utility>

namespace transcription {

void transcrit_codage(std::int64_t codage, const entree_transcription& entree,
                      resultat_transcription& sortie) {
  const std::optional<symbologie> s = symbologie_depuis_numero(codage);
  if (!s) {
    // Parameter 1, the symbology, is refused.
    sortie.resultat.clear();
    sortie.reelle.clear();
    sortie.legende.clear();
    sortie.checksum.clear();
    sortie.code_erreur = 3;
    sortie.emplacement_erreur = 1;
    return;
  }
  transcrit(*s, entree, sortie);
}

std::int64_t transcrit_codage(std::int64_t codage, const std::u32string& information,
                              bool demande_reserves, std::int64_t nb_car_controle,
                              std::u32string& chaine_speciale, std::u32string& resultat,
                              std::u32string& reelle, std::u32string& legende,
                              std::u32string& checksum, std::int64_t& emplacement_erreur,
                              bool resultat_seul) {
  const entree_transcription entree{information, demande_reserves, nb_car_controle, chaine_speciale,
                                    resultat_seul};
  // The caller's strings lend their buffers to the result and take them back.
  resultat_transcription sortie{
      std::move(resultat), std::move(reelle), std::move(legende), std::move(checksum), 0,
      emplacement_erreur, {}};
  transcrit_codage(codage, entree, sortie);
  resultat = std::move(sortie.resultat);
  reelle = std::move(sortie.reelle);
  legende = std::move(sortie.legende);
  checksum = std::move(sortie.checksum);
  emplacement_erreur = sortie.emplacement_erreur;
  return sortie.code_erreur;
}

}  // namespace transcription
