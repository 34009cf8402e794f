// The transcriber on any value, any of the 23 symbology codes (and the codes around them), any
// settings and special options: no crash, and the results follow the transcriber's contract,
// the same for a caller that reads the font string alone.
#include <fuzzer/FuzzedDataProvider.h>

#include "entree_fuzz.h"
#include "transcription/classe_objet_transcripteur.h"

namespace {

struct resultats {
  bool ok;
  std::int64_t emplacement;
  std::u32string resultat, reelle, checksum, legende, speciale;
  bool operator==(const resultats&) const = default;
};

resultats transcrit(transcription::classe_objet_transcripteur& t, const std::u32string& valeur) {
  const bool ok = t.transcrit(valeur);
  return {ok,
          t.retour_emplacement_erreur,
          t.retour_chaine_resultat,
          t.retour_chaine_reelle,
          t.retour_chaine_checksum,
          t.retour_chaine_legende,
          t.chaine_speciale};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  FuzzedDataProvider entree(donnees, taille);
  transcription::classe_objet_transcripteur t;
  t.init_numero_codage = entree.ConsumeIntegralInRange<std::int64_t>(0, 24);
  t.init_demande_reserves = entree.ConsumeBool();
  t.init_nb_car_controle = entree.ConsumeIntegralInRange<std::int64_t>(0, 9);
  t.init_erreur_si_vierge = entree.ConsumeBool();
  t.init_erreurs_simplifiees = entree.ConsumeBool();
  const std::u32string speciale = fuzz::texte_u32(entree.ConsumeRandomLengthString(8));
  t.chaine_speciale = speciale;
  const std::u32string valeur = fuzz::texte_u32(entree.ConsumeRemainingBytesAsString());

  const resultats premier = transcrit(t, valeur);
  // Only an empty value may succeed with an empty symbol (the Code 128 family makes none).
  FUZZ_VERIFIE(!premier.resultat.empty() || (premier.ok && valeur.empty()));
  if (!premier.ok) {
    // A failure leaves only its error text.
    FUZZ_VERIFIE(premier.reelle.empty() && premier.legende.empty() && premier.checksum.empty());
  } else {
    FUZZ_VERIFIE(premier.emplacement == 0);
  }
  // The same value with the same settings gives the same results: nothing is left over from
  // the previous call in the transcriber.
  t.chaine_speciale = speciale;
  FUZZ_VERIFIE(transcrit(t, valeur) == premier);

  // A caller that reads the font string alone gets the same outcome and string, without the
  // readable texts.
  transcription::classe_objet_transcripteur seul;
  seul.init_numero_codage = t.init_numero_codage;
  seul.init_demande_reserves = t.init_demande_reserves;
  seul.init_nb_car_controle = t.init_nb_car_controle;
  seul.init_erreur_si_vierge = t.init_erreur_si_vierge;
  seul.init_erreurs_simplifiees = t.init_erreurs_simplifiees;
  seul.init_resultat_seul = true;
  seul.chaine_speciale = speciale;
  const resultats sans_textes = transcrit(seul, valeur);
  FUZZ_VERIFIE(sans_textes.ok == premier.ok && sans_textes.emplacement == premier.emplacement);
  FUZZ_VERIFIE(sans_textes.resultat == premier.resultat && sans_textes.speciale == premier.speciale);
  FUZZ_VERIFIE(sans_textes.reelle.empty() && sans_textes.legende.empty() &&
               sans_textes.checksum.empty());
  return 0;
}
