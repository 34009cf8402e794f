// Code 2/5 non entrelacé (one glyph per digit) and Code 2/5 entrelacé (one glyph per pair).
#include "transcription/encodeurs.h"
#include "transcription/linear/outils_lineaires.h"

namespace transcription {

std::int64_t transcrit_2de5_non_entrelace(const std::u32string& information, bool demande_reserves,
                                          std::int64_t nb_car_controle, std::u32string& resultat,
                                          std::u32string& reelle, std::u32string& legende,
                                          std::u32string& checksum,
                                          std::int64_t& emplacement_erreur) {
  if (const std::int64_t position = premier_non_chiffre(information); position != 0) {
    vide_sorties(resultat, reelle, legende, checksum);
    emplacement_erreur = position;
    return 2;
  }
  checksum.clear();
  if (nb_car_controle != 0) {
    checksum += chiffre_de(cle_modulo10_poids_3_1(information, 0,
                                                  static_cast<std::int64_t>(information.size()) - 1));
  }
  legende = information;
  legende += checksum;
  reelle = legende;
  resultat.clear();
  ouvre_symbole_2de5(resultat, demande_reserves);
  resultat += reelle;
  ferme_symbole_2de5(resultat, demande_reserves);
  emplacement_erreur = 0;
  return 0;
}

std::int64_t transcrit_2de5_entrelace(const std::u32string& information, bool demande_reserves,
                                      std::int64_t nb_car_controle, std::u32string& resultat,
                                      std::u32string& reelle, std::u32string& legende,
                                      std::u32string& checksum, std::int64_t& emplacement_erreur) {
  if (const std::int64_t position = premier_non_chiffre(information); position != 0) {
    vide_sorties(resultat, reelle, legende, checksum);
    emplacement_erreur = position;
    return 2;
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
    checksum += chiffre_de(cle_modulo10_poids_3_1(legende, 0,
                                                  static_cast<std::int64_t>(legende.size()) - 1));
    legende += checksum;
  }
  reelle = legende;
  resultat.clear();
  ouvre_symbole_2de5(resultat, demande_reserves);
  ajoute_glyphes_paires_2de5(reelle, resultat);
  ferme_symbole_2de5(resultat, demande_reserves);
  emplacement_erreur = 0;
  return 0;
}

}  // namespace transcription
