// Code 2/5 non entrelacé (one glyph per digit), Code 2/5 entrelacé and Code S (one glyph per
// pair), and the reading of digit values that MSI shares.
#include "transcription/encodeurs.h"
#include "transcription/linear/outils_lineaires.h"

namespace transcription {

namespace {

char32_t cle_3_1_du_tout(const std::u32string& chiffres) {
  const auto fin = static_cast<std::int64_t>(chiffres.size()) - 1;
  return chiffre_de(cle_modulo10_poids_3_1(chiffres, 0, fin));
}

}  // namespace

std::int64_t lit_chiffres_et_cle(const std::u32string& information, bool avec_cle,
                                 char32_t (*calcule_cle)(const std::u32string&),
                                 std::u32string& reelle, std::u32string& legende,
                                 std::u32string& checksum, std::int64_t& emplacement_erreur) {
  if (const std::int64_t position = premier_non_chiffre(information); position != 0) {
    return refuse(2, position, emplacement_erreur);
  }
  checksum.clear();
  if (avec_cle) checksum += calcule_cle(information);
  legende = information;
  legende += checksum;
  reelle = legende;
  emplacement_erreur = 0;
  return 0;
}

namespace sorties_distinctes {

std::int64_t transcrit_2de5_non_entrelace(const std::u32string& information, bool demande_reserves,
                                          std::int64_t nb_car_controle, std::u32string& resultat,
                                          std::u32string& reelle, std::u32string& legende,
                                          std::u32string& checksum,
                                          std::int64_t& emplacement_erreur) {
  const std::int64_t code = lit_chiffres_et_cle(information, nb_car_controle != 0, cle_3_1_du_tout,
                                                reelle, legende, checksum, emplacement_erreur);
  if (code == 0) encadre_chiffres(resultat, reelle, demande_reserves);
  return code;
}

}  // namespace sorties_distinctes

void transcrit_2de5_non_entrelace(const entree_transcription& entree,
                                  resultat_transcription& sortie) {
  sortie.code_erreur = sorties_distinctes::transcrit_2de5_non_entrelace(
      entree.information, entree.demande_reserves, entree.nb_car_controle, sortie.resultat,
      sortie.reelle, sortie.legende, sortie.checksum, sortie.emplacement_erreur);
}

namespace sorties_distinctes {

std::int64_t transcrit_code_s(const std::u32string& information, bool demande_reserves,
                              std::int64_t nb_car_controle, std::u32string& resultat,
                              std::u32string& reelle, std::u32string& legende,
                              std::u32string& checksum, std::int64_t& emplacement_erreur) {
  const std::int64_t code = lit_chiffres_et_cle(information, nb_car_controle != 0, cle_3_1_du_tout,
                                                reelle, legende, checksum, emplacement_erreur);
  // An odd last digit has a glyph of its own: no "0" is added in front.
  if (code == 0) {
    encadre_paires(resultat, reelle, reelle.size() % 2 == 1 ? reelle.back() : char32_t{0},
                   demande_reserves);
  }
  return code;
}

}  // namespace sorties_distinctes

void transcrit_code_s(const entree_transcription& entree, resultat_transcription& sortie) {
  sortie.code_erreur = sorties_distinctes::transcrit_code_s(
      entree.information, entree.demande_reserves, entree.nb_car_controle, sortie.resultat,
      sortie.reelle, sortie.legende, sortie.checksum, sortie.emplacement_erreur);
}

namespace sorties_distinctes {

std::int64_t transcrit_2de5_entrelace(const std::u32string& information, bool demande_reserves,
                                      std::int64_t nb_car_controle, std::u32string& resultat,
                                      std::u32string& reelle, std::u32string& legende,
                                      std::u32string& checksum, std::int64_t& emplacement_erreur) {
  if (const std::int64_t position = premier_non_chiffre(information); position != 0) {
    return refuse(2, position, emplacement_erreur);
  }
  // The symbol carries an even number of digits, check digit included: a leading "0" makes up
  // the count, and it is decided before the check digit is computed.
  const bool avec_cle = nb_car_controle != 0;
  const bool pair = information.size() % 2 == 0;
  legende.clear();
  if (pair == avec_cle) legende += U'0';
  legende += information;
  checksum.clear();
  if (avec_cle) {
    checksum += cle_3_1_du_tout(legende);
    legende += checksum;
  }
  reelle = legende;
  encadre_paires(resultat, reelle, 0, demande_reserves);
  emplacement_erreur = 0;
  return 0;
}

}  // namespace sorties_distinctes

void transcrit_2de5_entrelace(const entree_transcription& entree, resultat_transcription& sortie) {
  sortie.code_erreur = sorties_distinctes::transcrit_2de5_entrelace(
      entree.information, entree.demande_reserves, entree.nb_car_controle, sortie.resultat,
      sortie.reelle, sortie.legende, sortie.checksum, sortie.emplacement_erreur);
}

}  // namespace transcription
