// EAN 13, with or without a 2- or 5-digit add-on, for the EAN fonts.
#include "transcription/ean_upc/ean_upc.h"
#include "transcription/encodeurs.h"

namespace transcription {

void transcrit_ean13(const entree_transcription& entree, resultat_transcription& sortie) {
  using namespace ean_upc;
  lecture lu;
  if (!lit_valeur(entree.information, 12, lu, sortie)) return;

  const auto& d = lu.chiffres;
  const bool reserves = entree.demande_reserves;
  // The 16 glyphs of the main symbol, made in place and copied in one go.
  std::array<char32_t, 16> glyphes;
  // No left quiet-zone glyph: the leading digit is printed plain when quiet zones are wanted.
  glyphes[0] = reserves ? d[0] : jeu_tete(d[0]);
  glyphes[1] = garde_normale;
  const std::string_view parite = parite_ean13[static_cast<std::size_t>(valeur(d[0]))];
  for (std::size_t i = 1; i <= 6; ++i) glyphes[i + 1] = jeu_selon_parite(parite[i - 1], d[i]);
  glyphes[8] = garde_centrale;
  for (std::size_t i = 7; i <= 12; ++i) glyphes[i + 2] = jeu_c(d[i]);
  glyphes[15] = garde_normale;
  sortie.resultat.reserve(capacite_resultat);
  sortie.resultat.assign(glyphes.data(), glyphes.size());
  ferme_symbole_ean(sortie.resultat, lu.extension, reserves);
  termine(entree, sortie, lu.principaux(), lu.extension);
}

}  // namespace transcription
