// Code 2/5 non entrelacé (one glyph per digit), Code 2/5 entrelacé and Code S (one glyph per
// pair), and the reading of digit values that MSI shares.
#include "transcription/encodeurs.h"
#include "transcription/linear/outils_lineaires.h"

namespace transcription {

namespace {

char32_t cle_3_1_du_tout(std::u32string_view chiffres) {
  const auto fin = static_cast<std::int64_t>(chiffres.size()) - 1;
  return chiffre_de(cle_modulo10_poids_3_1(chiffres, 0, fin));
}

}  // namespace

bool lit_chiffres_et_cle(const entree_transcription& entree, resultat_transcription& sortie,
                         char32_t (*calcule_cle)(std::u32string_view), char32_t& cle) {
  if (const std::int64_t position = premier_non_chiffre(entree.information); position != 0) {
    refuse(sortie, erreur_transcription::caractere_invalide, position);
    return false;
  }
  cle = entree.nb_car_controle != 0 ? calcule_cle(entree.information) : char32_t{0};
  accepte(sortie);
  if (textes_voulus(entree)) {
    sortie.checksum.clear();
    if (cle != 0) sortie.checksum += cle;
    sortie.legende.assign(entree.information);
    sortie.legende += sortie.checksum;
    sortie.reelle.assign(sortie.legende);
  }
  return true;
}

// The value and its key, one glyph per digit (Code 2/5 non entrelacé, MSI).
void transcrit_chiffres(const entree_transcription& entree, resultat_transcription& sortie,
                        char32_t (*calcule_cle)(std::u32string_view)) {
  char32_t cle = 0;
  if (!lit_chiffres_et_cle(entree, sortie, calcule_cle, cle)) return;
  std::u32string& r = sortie.resultat;
  ouvre_2de5(r, entree.demande_reserves, entree.information.size() + 1);
  r += entree.information;
  if (cle != 0) r += cle;
  ferme_2de5(r, entree.demande_reserves);
}

void transcrit_2de5_non_entrelace(const entree_transcription& entree,
                                  resultat_transcription& sortie) {
  transcrit_chiffres(entree, sortie, cle_3_1_du_tout);
}

void transcrit_code_s(const entree_transcription& entree, resultat_transcription& sortie) {
  char32_t cle = 0;
  if (!lit_chiffres_et_cle(entree, sortie, cle_3_1_du_tout, cle)) return;
  // An odd last digit has a glyph of its own: no "0" is added in front.
  std::u32string& r = sortie.resultat;
  ouvre_2de5(r, entree.demande_reserves, entree.information.size() / 2 + 1);
  ecriture_paires_2de5 paires(r);
  paires.ajoute(entree.information);
  if (cle != 0) paires.ajoute(cle);
  paires.termine_par_isole();
  ferme_2de5(r, entree.demande_reserves);
}

void transcrit_2de5_entrelace(const entree_transcription& entree, resultat_transcription& sortie) {
  const std::u32string_view information = entree.information;
  if (const std::int64_t position = premier_non_chiffre(information); position != 0) {
    return refuse(sortie, erreur_transcription::caractere_invalide, position);
  }
  // The symbol carries an even number of digits, check digit included: a leading "0" makes up
  // the count, and it is decided before the check digit is computed (the "0" weighs nothing).
  const bool avec_cle = entree.nb_car_controle != 0;
  const bool zero = (information.size() % 2 == 0) == avec_cle;
  const char32_t cle = avec_cle ? cle_3_1_du_tout(information) : char32_t{0};

  std::u32string& r = sortie.resultat;
  ouvre_2de5(r, entree.demande_reserves, information.size() / 2 + 1);
  ecriture_paires_2de5 paires(r);
  if (zero) paires.ajoute(U'0');
  paires.ajoute(information);
  if (avec_cle) paires.ajoute(cle);
  ferme_2de5(r, entree.demande_reserves);
  accepte(sortie);

  if (!textes_voulus(entree)) return;
  sortie.checksum.clear();
  if (avec_cle) sortie.checksum += cle;
  sortie.legende.clear();
  if (zero) sortie.legende += U'0';
  sortie.legende += information;
  sortie.legende += sortie.checksum;
  sortie.reelle.assign(sortie.legende);
}

}  // namespace transcription
