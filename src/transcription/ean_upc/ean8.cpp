// EAN 8, with or without a 2- or 5-digit add-on, for the EAN fonts.
#include "transcription/ean_upc/ean_upc.h"
#include "transcription/encodeurs.h"

namespace transcription {

void transcrit_ean8(const entree_transcription& entree, resultat_transcription& sortie) {
  using namespace ean_upc;
  lecture lu;
  // On refusal lit_valeur has already recorded the error in `sortie`.
  if (!lit_valeur(entree.information, 7, lu, sortie)) return;

  const auto& d = lu.chiffres;
  std::u32string& r = sortie.resultat;
  ouvre_symbole(r, entree.demande_reserves, reserve_gauche, garde_normale, capacite_resultat);
  // The left half stays in set A whatever the digits, with no parity table as in EAN 13: "5" (53)
  // gives 70, "F".
  for (std::size_t i = 0; i < 4; ++i) r.push_back(jeu_a(d[i]));
  r.push_back(garde_centrale);
  // Index 7 is the check digit, so it is printed even when the value came without it.
  for (std::size_t i = 4; i < 8; ++i) r.push_back(jeu_c(d[i]));
  r.push_back(garde_normale);
  ferme_symbole_ean(r, lu.extension, entree.demande_reserves);
  termine(entree, sortie, lu.principaux(), lu.extension);
}

}  // namespace transcription
