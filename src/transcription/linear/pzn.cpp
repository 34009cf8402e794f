// PZN, the German pharmacy number: optional "PZN" prefix, a minus sign, the digits and their
// modulo 11 key, printed in the Code 39 fonts between "#" start and stop characters.
#include "transcription/encodeurs.h"
#include "transcription/linear/outils_lineaires.h"

namespace transcription {

namespace {

// Compares with one capital letter, ignoring case.
bool est_lettre(char32_t c, char32_t majuscule) {
  return c == majuscule || c == majuscule - U'A' + U'a';
}

}  // namespace

namespace sorties_distinctes {

std::int64_t transcrit_pzn(const std::u32string& information, bool demande_reserves,
                           const std::u32string& chaine_speciale, std::u32string& resultat,
                           std::u32string& reelle, std::u32string& legende,
                           std::u32string& checksum, std::int64_t& emplacement_erreur) {
  auto echec = [&](std::int64_t code, std::int64_t position) {
    return refuse(code, position, emplacement_erreur);
  };
  if (information.size() < 6) return echec(1, 0);

  // The working array is "-", the digits and, in the end, the key. Element i (0-based) is the
  // character at position i + 1 + decalage of the value.
  std::size_t debut = 0;
  std::int64_t decalage = 0;
  if (est_lettre(information[0], U'P')) {
    if (!est_lettre(information[1], U'Z')) return echec(2, 2);
    if (!est_lettre(information[2], U'N')) return echec(2, 3);
    debut = 3;
    decalage = 3;
  }
  std::u32string travail;
  travail.reserve(information.size() - debut + 2);
  const char32_t signe = information[debut];
  if (est_chiffre(signe)) {
    travail += U'-';
    travail.append(information, debut, std::u32string::npos);
    --decalage;
  } else if (est_tiret(signe)) {
    travail += U'-';
    travail.append(information, debut + 1, std::u32string::npos);
  } else {
    return echec(2, decalage + 1);
  }

  std::int64_t longueur;
  if (chaine_speciale == U"7")
    longueur = 7;
  else if (chaine_speciale == U"8")
    longueur = 8;
  else
    return echec(3, 5);

  if (static_cast<std::int64_t>(travail.size()) < longueur) return echec(1, 0);
  std::int64_t position = 0;
  const std::int64_t code = cle_modulo11(travail, checksum, position, 1, longueur);
  if (code == 2 || code == 4) return echec(code, position + decalage);
  if (code != 0) return echec(code, 0);

  reelle = travail;
  legende.assign(U"PZN");
  legende += reelle;
  encadre_code39(resultat, U'#', reelle, demande_reserves);
  emplacement_erreur = 0;
  return 0;
}

}  // namespace sorties_distinctes

void transcrit_pzn(const entree_transcription& entree, resultat_transcription& sortie) {
  sortie.code_erreur = sorties_distinctes::transcrit_pzn(
      entree.information, entree.demande_reserves, entree.chaine_speciale, sortie.resultat,
      sortie.reelle, sortie.legende, sortie.checksum, sortie.emplacement_erreur);
}

}  // namespace transcription
