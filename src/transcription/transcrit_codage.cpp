/*
 * Turns a symbology number from outside into its code and runs that symbology's encoder, or
 * refuses the number without running one. The form with separate strings only wraps them in the
 * two structures and calls the other, so both share one path.
 */
#include "transcription/transcrit_codage.h"

#include <optional>

namespace transcription {

void transcrit_codage(std::int64_t codage, const entree_transcription& entree,
                      resultat_transcription& sortie) {
  // 0 or 24 gives no code here; 1 to 23 do.
  const std::optional<symbologie> s = symbologie_depuis_numero(codage);
  if (!s) {
    // Parameter 1, the symbology, is refused.
    sortie.resultat.clear();
    sortie.reelle.clear();
    sortie.legende.clear();
    sortie.checksum.clear();
    sortie.code_erreur = numero(erreur_transcription::parametre);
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
  std::u32string travail;
  // The strings go in by reference, but the position is held by value, hence the copy back after
  // the call.
  resultat_transcription sortie{resultat, reelle, legende, checksum, travail, 0, emplacement_erreur};
  transcrit_codage(codage, entree, sortie);
  emplacement_erreur = sortie.emplacement_erreur;
  return sortie.code_erreur;
}

}  // namespace transcription
