// ITF 14, Code S and CIP HR: digits printed with the interleaved 2 of 5 pair glyphs.
#include "transcription/encodeurs.h"
#include "transcription/linear/outils_lineaires.h"

namespace transcription {

// Turns digit strings into framed pair-glyph symbols, reporting through a return code (0 for
// success) and an error position. Each function validates first; on failure it passes all four
// output strings to the same clearing routine and returns a nonzero code. On success the check
// digit is settled before the symbol is built, because the glyphs are made from digits already
// validated, and the position is reset to 0.
std::int64_t transcrit_itf14(const std::u32string& information, std::u32string& resultat,
                             std::u32string& reelle, std::u32string& legende,
                             std::u32string& checksum, std::int64_t& emplacement_erreur) {
  // Shared failure exit: handles the outputs, records the position and hands back the code, so
  // each check is a single return. Position 0 goes with a wrong length, where no one character is
  // at fault.
  auto echec = [&](std::int64_t code, std::int64_t position) {
    vide_sorties(resultat, reelle, legende, checksum);
    emplacement_erreur = position;
    return code;
  };
  if (information.size() != 13 && information.size() != 14) return echec(1, 0);
  if (const std::int64_t position = premier_non_chiffre(information); position != 0) {
    return echec(2, position);
  }
  const char32_t cle = chiffre_de(cle_modulo10_poids_3_1(information, 0, 12));
  // 14 is the 1-based position of the typed key, which sits at index 13.
  if (information.size() == 14 && information[13] != cle) return echec(4, 14);

  checksum.assign(1, cle);
  reelle.assign(information, 0, 13);
  reelle += cle;
  // Assigning rather than appending discards any earlier content. The 14 digits are even in
  // number, so no lone-digit glyph is needed before the stop character.
  resultat.assign(1, U'<');
  ajoute_glyphes_paires_2de5(reelle, resultat);
  resultat += U'>';
  // 1 digit, 6 digits, 6 digits, the check digit, with a blank between the groups.
  legende.clear();
  legende.reserve(17);
  for (std::size_t i = 0; i < reelle.size(); ++i) {
    if (i == 1 || i == 7 || i == 13) legende += U' ';
    legende += reelle[i];
  }
  emplacement_erreur = 0;
  return 0;
}

std::int64_t transcrit_code_s(const std::u32string& information, bool demande_reserves,
                              std::int64_t nb_car_controle, std::u32string& resultat,
                              std::u32string& reelle, std::u32string& legende,
                              std::u32string& checksum, std::int64_t& emplacement_erreur) {
  if (const std::int64_t position = premier_non_chiffre(information); position != 0) {
    vide_sorties(resultat, reelle, legende, checksum);
    emplacement_erreur = position;
    return 2;
  }
  checksum.clear();
  if (nb_car_controle != 0) {
    // The last argument is the index of the final digit, not a count: "123" passes 0 and 2.
    checksum += chiffre_de(cle_modulo10_poids_3_1(information, 0,
                                                  static_cast<std::int64_t>(information.size()) - 1));
  }
  // The key must already be in the checksum here, since the symbol is built from this joined text.
  legende = information;
  legende += checksum;
  reelle = legende;
  // An odd last digit has a glyph of its own: no "0" is added in front.
  resultat.clear();
  ouvre_symbole_2de5(resultat, demande_reserves);
  ajoute_glyphes_paires_2de5(reelle, resultat);
  // Parity is taken with the key included: "1234" and a key make five digits, so two pairs and the
  // key alone, while "123" and a key make two pairs and nothing more.
  if (reelle.size() % 2 == 1) resultat += glyphe_chiffre_isole(reelle.back());
  ferme_symbole_2de5(resultat, demande_reserves);
  emplacement_erreur = 0;
  return 0;
}

std::int64_t transcrit_cip_hr(const std::u32string& information, bool demande_reserves,
                              std::u32string& resultat, std::u32string& reelle,
                              std::u32string& legende, std::u32string& checksum,
                              std::int64_t& emplacement_erreur) {
  // Starting at 1 lets a wrong length skip the key routine and still reach the common failure exit
  // below.
  std::int64_t code = 1;
  std::u32string chiffres;
  if (information.size() == 6 || information.size() == 7) {
    // The key routine gets a working copy, as the input is const; on success that copy becomes
    // both the legend and the real value.
    chiffres = information;
    code = cle_modulo11(chiffres, checksum, emplacement_erreur, 0, 7);
  } else {
    emplacement_erreur = 0;
  }
  if (code != 0) {
    vide_sorties(resultat, reelle, legende, checksum);
    return code;
  }
  // Three pairs for the six digits (the key, seventh, makes no pair), then the key alone.
  legende = chiffres;
  reelle = chiffres;
  resultat.clear();
  ouvre_symbole_2de5(resultat, demande_reserves);
  ajoute_glyphes_paires_2de5(chiffres, resultat);
  resultat += glyphe_chiffre_isole(checksum[0]);
  ferme_symbole_2de5(resultat, demande_reserves);
  emplacement_erreur = 0;
  return 0;
}

}  // namespace transcription
