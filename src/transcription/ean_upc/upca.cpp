// UPC-A, with or without a 2- or 5-digit add-on, for the UPC fonts.
#include "transcription/ean_upc/ean_upc.h"
#include "transcription/encodeurs.h"

namespace transcription {

void transcrit_upca(const entree_transcription& entree, resultat_transcription& sortie) {
  using namespace ean_upc;
  lecture lu;
  if (!lit_valeur(entree.information, 11, lu, sortie)) return;

  const auto& d = lu.chiffres;
  // The main symbol has no quiet-zone glyph: the flag only closes an add-on.
  std::u32string& r = sortie.resultat;
  r.clear();
  r.reserve(capacite_resultat);
  r.push_back(d[0]);
  r.push_back(garde_normale);
  r.push_back(jeu_tete(d[0]));
  for (std::size_t i = 1; i < 6; ++i) r.push_back(jeu_a(d[i]));
  r.push_back(garde_centrale);
  for (std::size_t i = 6; i < 11; ++i) r.push_back(jeu_c(d[i]));
  r.push_back(jeu_dernier_upca(d[11]));
  r.push_back(garde_droite_upca);
  r.push_back(d[11]);
  if (!lu.extension.empty()) ajoute_extension(r, lu.extension, entree.demande_reserves);
  termine(entree, sortie, lu.principaux(), lu.extension);
}

}  // namespace transcription
