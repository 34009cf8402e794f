// CIP 39 (CIP 7 and CIP 13 numbers in the Code 39 fonts) and the modulo 11 key that CIP 39,
// CIP HR and PZN share.
#include "transcription/encodeurs.h"
#include "transcription/linear/outils_lineaires.h"

namespace transcription {

// Weighs the digits from `debut` with rising weights and takes the sum modulo 11 as the key.
// `longueur` counts the key, so a value one character shorter is accepted and gets its key
// computed. `cle` is written only on success.
erreur_transcription cle_modulo11(std::u32string_view caracteres, char32_t& cle,
                                  std::int64_t& emplacement_erreur, std::int64_t debut,
                                  std::int64_t longueur) {
  const auto taille = static_cast<std::int64_t>(caracteres.size());
  const std::int64_t fin_cle = debut + longueur - 1;  // index of the key
  // Too many characters; too few cannot happen with the callers, which test the length first.
  if (taille > fin_cle + 1 || taille < fin_cle || debut < 0) {
    emplacement_erreur = 0;
    return erreur_transcription::nombre_caracteres;
  }
  // Seven-character numbers weigh 2 to 7, other lengths start at 1. For 341234: 6 + 12 + 4 + 10 +
  // 18 + 28 = 78, and 78 % 11 = 1, so the key is 1.
  std::int64_t poids = (longueur == 7) ? 2 : 1;
  std::int64_t somme = 0;
  for (std::int64_t i = debut; i < fin_cle; ++i) {
    const char32_t c = caracteres[static_cast<std::size_t>(i)];
    if (!est_chiffre(c)) {
      emplacement_erreur = i + 1;
      return erreur_transcription::caractere_invalide;
    }
    somme += poids * (c - U'0');
    ++poids;
  }
  const std::int64_t reste = somme % 11;
  // A remainder of 10 does not fit in one digit, so such a number has no key and is refused, with
  // no position to blame.
  if (reste == 10) {
    emplacement_erreur = 0;
    return erreur_transcription::cas_particulier_invalide;
  }
  const char32_t calculee = chiffre_de(static_cast<int>(reste));
  if (taille == fin_cle + 1 && caracteres[static_cast<std::size_t>(fin_cle)] != calculee) {
    emplacement_erreur = fin_cle + 1;
    return erreur_transcription::caractere_controle;
  }
  // Set whether the key was computed or verified, so callers can use it in both cases.
  cle = calculee;
  return erreur_transcription::aucune;
}

// The length alone chooses the key rule: modulo 11 for 6 or 7 characters, modulo 10 for 12 or 13.
// Nothing is drawn until the key step has accepted the value.
void transcrit_cip39(const entree_transcription& entree, resultat_transcription& sortie) {
  const std::u32string_view information = entree.information;
  char32_t cle = 0;
  erreur_transcription code;
  switch (information.size()) {
    case 6:
    case 7: code = cle_modulo11(information, cle, sortie.emplacement_erreur, 0, 7); break;
    case 12:
    case 13: code = cle_modulo10_ean(information, cle, sortie.emplacement_erreur, 12); break;
    default: return refuse(sortie, erreur_transcription::nombre_caracteres, 0);
  }
  if (code != erreur_transcription::aucune) {
    // The key function has already stored the position, so only the code is set here.
    sortie.code_erreur = numero(code);
    return;
  }
  // The number, completed with its key when it came without.
  const bool ajoutee = information.size() == 6 || information.size() == 12;
  std::u32string& r = sortie.resultat;
  ouvre_code39(r, entree.demande_reserves, U'*', information.size() + 1);
  r += information;
  if (ajoutee) r += cle;
  ferme_code39(r, entree.demande_reserves, U'*');
  accepte(sortie);

  if (!textes_voulus(entree)) return;
  sortie.checksum.assign(1, cle);
  sortie.reelle.assign(information);
  if (ajoutee) sortie.reelle += cle;
  // The legend shows the asterisks that frame the symbol; `reelle` holds the number alone.
  sortie.legende.assign(1, U'*');
  sortie.legende += sortie.reelle;
  sortie.legende += U'*';
}

}  // namespace transcription
