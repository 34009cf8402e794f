// EAN 13, with or without a 2- or 5-digit add-on, for the EAN fonts.
#include "transcription/ean_upc/ean_upc.h"
#include "transcription/encodeurs.h"

namespace transcription {

namespace ean_upc {

std::int64_t transcrit_ean13(std::u32string_view information, bool demande_reserves,
                             std::u32string& resultat, std::u32string& reelle,
                             std::u32string& legende, std::u32string& checksum,
                             std::int64_t& emplacement_erreur) {
  lecture lu;
  const std::int64_t code = lit_valeur(information, 12, lu, checksum, emplacement_erreur);
  if (code != 0) return echec(code, resultat, reelle, legende, checksum);

  const auto& d = lu.chiffres;
  ecrit_textes({d.data(), lu.nb_chiffres}, lu.extension, reelle, legende);

  // The 16 glyphs of the main symbol, made in place and copied in one go.
  std::array<char32_t, 16> glyphes;
  // No left quiet-zone glyph: the leading digit is printed plain when quiet zones are wanted.
  glyphes[0] = demande_reserves ? d[0] : jeu_tete(d[0]);
  glyphes[1] = garde_normale;
  const std::string_view parite = parite_ean13[static_cast<std::size_t>(valeur(d[0]))];
  for (std::size_t i = 1; i <= 6; ++i) {
    glyphes[i + 1] = parite[i - 1] == 'A' ? jeu_a(d[i]) : jeu_b(d[i]);
  }
  glyphes[8] = garde_centrale;
  for (std::size_t i = 7; i <= 12; ++i) glyphes[i + 2] = jeu_c(d[i]);
  glyphes[15] = garde_normale;
  resultat.reserve(capacite_resultat);
  resultat.assign(glyphes.data(), glyphes.size());
  ferme_symbole_ean(resultat, lu.extension, demande_reserves);
  emplacement_erreur = 0;
  return 0;
}

}  // namespace ean_upc

void transcrit_ean13(const entree_transcription& entree, resultat_transcription& sortie) {
  sortie.code_erreur = ean_upc::transcrit_ean13(
      std::u32string_view(entree.information), entree.demande_reserves, sortie.resultat,
      sortie.reelle, sortie.legende, sortie.checksum, sortie.emplacement_erreur);
}

}  // namespace transcription
