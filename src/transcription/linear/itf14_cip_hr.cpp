// ITF 14 and CIP HR: fixed-length numbers printed with the interleaved 2 of 5 pair glyphs.
#include "transcription/encodeurs.h"
#include "transcription/linear/outils_lineaires.h"

namespace transcription {

// Encodes two fixed-length numbers as interleaved pair glyphs. Both functions check the length
// first, then the digits and key, and touch the result string only once the value is accepted. The
// pair writer appends straight into that result, so the frame must be opened before digits are
// added and closed after the last one. Checksum, real value and legend are filled at the end, only
// when the texts are wanted.
void transcrit_itf14(const entree_transcription& entree, resultat_transcription& sortie) {
  const std::u32string_view information = entree.information;
  if (information.size() != 13 && information.size() != 14)
    return refuse(sortie, erreur_transcription::nombre_caracteres, 0);
  if (const std::int64_t position = premier_non_chiffre(information); position != 0) {
    return refuse(sortie, erreur_transcription::caractere_invalide, position);
  }
  const char32_t cle = chiffre_de(cle_modulo10_poids_3_1(information, 0, 12));
  // A typed 14th digit must equal the computed key, so both lengths continue with the same 13
  // digits and key.
  if (information.size() == 14 && information[13] != cle)
    return refuse(sortie, erreur_transcription::caractere_controle, 14);

  // The 13 digits and the key, never quiet zones.
  const std::u32string_view chiffres = information.substr(0, 13);
  std::u32string& r = sortie.resultat;
  // Seven glyphs are expected because 14 digits make 7 pairs, which leaves no digit waiting in the
  // writer.
  ouvre_2de5(r, false, 7);
  ecriture_paires_2de5 paires(r);
  paires.ajoute(chiffres);
  paires.ajoute(cle);
  ferme_2de5(r, false);
  accepte(sortie);

  if (!textes_voulus(entree)) return;
  sortie.checksum.assign(1, cle);
  sortie.reelle.assign(chiffres);
  sortie.reelle += cle;
  // 1 digit, 6 digits, 6 digits, the check digit, with a blank between the groups.
  std::u32string& legende = sortie.legende;
  legende.clear();
  legende.reserve(17);
  // Blanks go before indexes 1, 7 and 13, so 12345678901231 reads "1 234567 890123 1": 14 digits
  // and 3 blanks, the 17 reserved.
  for (std::size_t i = 0; i < sortie.reelle.size(); ++i) {
    if (i == 1 || i == 7 || i == 13) legende += U' ';
    legende += sortie.reelle[i];
  }
}

void transcrit_cip_hr(const entree_transcription& entree, resultat_transcription& sortie) {
  const std::u32string_view information = entree.information;
  if (information.size() != 6 && information.size() != 7)
    return refuse(sortie, erreur_transcription::nombre_caracteres, 0);
  char32_t cle = 0;
  // The key routine writes the error position into the output itself, so only the code remains to
  // be stored on failure.
  if (const erreur_transcription code =
          cle_modulo11(information, cle, sortie.emplacement_erreur, 0, 7);
      code != erreur_transcription::aucune) {
    sortie.code_erreur = numero(code);
    return;
  }
  // Three pairs for the six digits, then the key alone.
  const std::u32string_view chiffres = information.substr(0, 6);
  std::u32string& r = sortie.resultat;
  ouvre_2de5(r, entree.demande_reserves, 4);
  ecriture_paires_2de5 paires(r);
  paires.ajoute(chiffres);
  paires.ajoute(cle);
  // The key is the seventh digit and still waits in the writer here; without this call it would be
  // missing from the symbol.
  paires.termine_par_isole();
  ferme_2de5(r, entree.demande_reserves);
  accepte(sortie);

  if (!textes_voulus(entree)) return;
  sortie.checksum.assign(1, cle);
  sortie.reelle.assign(chiffres);
  sortie.reelle += cle;
  sortie.legende.assign(sortie.reelle);
}

}  // namespace transcription
