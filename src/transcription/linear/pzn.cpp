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

void transcrit_pzn(const entree_transcription& entree, resultat_transcription& sortie) {
  const std::u32string_view information = entree.information;
  if (information.size() < 6) return refuse(sortie, erreur_transcription::nombre_caracteres, 0);

  // The number is "-", the digits and, in the end, the key; the digits are read where they
  // stand in the value, which begins with "PZN" (any case) or not, then with the digits or a
  // minus sign.
  std::size_t debut = 0;
  if (est_lettre(information[0], U'P')) {
    if (!est_lettre(information[1], U'Z'))
      return refuse(sortie, erreur_transcription::caractere_invalide, 2);
    if (!est_lettre(information[2], U'N'))
      return refuse(sortie, erreur_transcription::caractere_invalide, 3);
    debut = 3;
  }
  const char32_t signe = information[debut];
  if (!est_chiffre(signe) && !est_tiret(signe)) {
    return refuse(sortie, erreur_transcription::caractere_invalide,
                  static_cast<std::int64_t>(debut) + 1);
  }
  const std::size_t debut_chiffres = est_chiffre(signe) ? debut : debut + 1;
  const std::u32string_view chiffres = information.substr(debut_chiffres);

  std::int64_t longueur;
  if (entree.chaine_speciale == U"7")
    longueur = 7;
  else if (entree.chaine_speciale == U"8")
    longueur = 8;
  else
    return refuse(sortie, erreur_transcription::parametre, 5);

  // `longueur` counts the "-" and the digits without the key.
  if (static_cast<std::int64_t>(chiffres.size()) + 1 < longueur)
    return refuse(sortie, erreur_transcription::nombre_caracteres, 0);
  char32_t cle = 0;
  std::int64_t position = 0;
  const erreur_transcription code = cle_modulo11(chiffres, cle, position, 0, longueur);
  if (code == erreur_transcription::caractere_invalide ||
      code == erreur_transcription::caractere_controle) {
    return refuse(sortie, code, position + static_cast<std::int64_t>(debut_chiffres));
  }
  if (code != erreur_transcription::aucune) return refuse(sortie, code, 0);

  // The key is typed last or added.
  const bool ajoutee = static_cast<std::int64_t>(chiffres.size()) < longueur;
  std::u32string& r = sortie.resultat;
  ouvre_code39(r, entree.demande_reserves, U'#', chiffres.size() + 2);
  r += U'-';
  r += chiffres;
  if (ajoutee) r += cle;
  ferme_code39(r, entree.demande_reserves, U'#');
  accepte(sortie);

  if (!textes_voulus(entree)) return;
  sortie.checksum.assign(1, cle);
  sortie.reelle.assign(1, U'-');
  sortie.reelle += chiffres;
  if (ajoutee) sortie.reelle += cle;
  sortie.legende.assign(U"PZN");
  sortie.legende += sortie.reelle;
}

}  // namespace transcription
