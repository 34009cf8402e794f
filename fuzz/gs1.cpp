// The GS1 application identifiers: the table lookups for any number and digit count, and the
// reading of GS1-128 values (parenthesised, bare with FNC1 glyphs, or mixed). A value that is
// accepted must give a well-formed symbol that starts with FNC1 and holds exactly the data its
// readable text announces; the same value read twice gives the same answer.
#include <fuzzer/FuzzedDataProvider.h>

#include "entree_fuzz.h"
#include "transcription/classe_objet_transcripteur.h"
#include "transcription/code128/gs1_identifiants.h"
#include "transcription/code128/outils_code128.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  FuzzedDataProvider entree(donnees, taille);
  const int valeur_ai = entree.ConsumeIntegralInRange<int>(-2, 10001);
  const int nb_chiffres = entree.ConsumeIntegralInRange<int>(0, 5);
  const auto ai = transcription::cherche_identifiant_gs1(valeur_ai, nb_chiffres);
  if (ai) {
    int puissance = 1;
    for (int k = 0; k < nb_chiffres; ++k) puissance *= 10;
    FUZZ_VERIFIE(nb_chiffres >= 2 && nb_chiffres <= 4);
    FUZZ_VERIFIE(valeur_ai >= 0 && valeur_ai < puissance);
    FUZZ_VERIFIE(ai->minimum >= 0 && ai->minimum <= ai->maximum && ai->maximum <= 90);
  }
  (void)transcription::longueur_predefinie_gs1(valeur_ai, nb_chiffres);

  transcription::classe_objet_transcripteur t;
  t.init_numero_codage = 12;
  t.init_demande_reserves = entree.ConsumeBool();
  t.chaine_speciale = fuzz::texte_u32(entree.ConsumeRandomLengthString(4));
  const std::u32string valeur = fuzz::texte_u32(entree.ConsumeRemainingBytesAsString());
  const bool ok = t.transcrit(valeur);
  const std::u32string resultat = t.retour_chaine_resultat;
  const std::int64_t emplacement = t.retour_emplacement_erreur;
  FUZZ_VERIFIE(t.transcrit(valeur) == ok && t.retour_chaine_resultat == resultat &&
               t.retour_emplacement_erreur == emplacement);
  if (!ok) {
    FUZZ_VERIFIE(emplacement >= 0 && std::size_t(emplacement) <= valeur.size() + 1);
    return 0;
  }
  // An empty value makes no symbol.
  if (resultat.empty()) {
    FUZZ_VERIFIE(valeur.empty());
    return 0;
  }
  const essais::lecture l = essais::lit_symbole(resultat);
  if (!l.valide) std::fprintf(stderr, "%s\n", l.defaut.c_str());
  FUZZ_VERIFIE(l.valide);
  FUZZ_VERIFIE(!l.donnees.empty() && l.donnees.front() == essais::fnc(1));
  FUZZ_VERIFIE(l.donnees == essais::items_de_reelle(t.retour_chaine_reelle));
  return 0;
}
