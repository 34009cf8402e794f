// Code 128, its sets A, B and C, GS1-128 and CIP 128: every symbol the transcriber makes is read
// back by the independent reader of the tests. It must be well formed with the right check
// character, carry the quiet zones that were asked for, and hold exactly the data that the
// readable text announces; for a value typed without escapes, exactly the value itself. A
// transcriber that wants the symbol alone gets the same outcome and symbol, without the texts.
#include <fuzzer/FuzzedDataProvider.h>

#include <optional>
#include <vector>

#include "entree_fuzz.h"
#include "transcription/classe_objet_transcripteur.h"
#include "transcription/code128/outils_code128.h"

namespace {

constexpr std::int64_t codes[] = {8, 9, 10, 11, 12, 23};

// The data items of a value that holds no escape: characters 0 to 127 as themselves, the
// no-break space as a blank, the function glyphs as their functions.
std::optional<std::vector<int>> items_sans_echappement(const std::u32string& valeur) {
  std::vector<int> items;
  for (char32_t c : valeur) {
    if (c < 128) {
      items.push_back(int(c));
    } else if (c == U'\u00A0') {
      items.push_back(32);
    } else if (c == U'Ü') {
      items.push_back(essais::fnc(1));
    } else if (c == U'Å') {
      items.push_back(essais::fnc(2));
    } else if (c == U'Ä') {
      items.push_back(essais::fnc(3));
    } else if (c == U'Ñ') {
      items.push_back(essais::fnc(4));
    } else {
      return std::nullopt;
    }
  }
  return items;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  FuzzedDataProvider entree(donnees, taille);
  transcription::classe_objet_transcripteur t;
  t.init_numero_codage = entree.PickValueInArray(codes);
  t.init_demande_reserves = entree.ConsumeBool();
  const std::u32string valeur = fuzz::texte_u32(entree.ConsumeRemainingBytesAsString());
  const bool transcrite = t.transcrit(valeur);
  transcription::classe_objet_transcripteur seul;
  seul.init_numero_codage = t.init_numero_codage;
  seul.init_demande_reserves = t.init_demande_reserves;
  seul.init_resultat_seul = true;
  FUZZ_VERIFIE(seul.transcrit(valeur) == transcrite);
  FUZZ_VERIFIE(seul.retour_chaine_resultat == t.retour_chaine_resultat);
  FUZZ_VERIFIE(seul.retour_emplacement_erreur == t.retour_emplacement_erreur);
  FUZZ_VERIFIE(seul.retour_chaine_reelle.empty() && seul.retour_chaine_legende.empty());
  if (!transcrite) return 0;
  // An empty value makes no symbol.
  if (t.retour_chaine_resultat.empty()) {
    FUZZ_VERIFIE(valeur.empty());
    return 0;
  }

  const essais::lecture l = essais::lit_symbole(t.retour_chaine_resultat);
  if (!l.valide) std::fprintf(stderr, "%s\n", l.defaut.c_str());
  FUZZ_VERIFIE(l.valide);
  FUZZ_VERIFIE(l.reserves == t.init_demande_reserves);
  if (t.init_numero_codage == transcription::numero(transcription::symbologie::cip_128)) return 0;
  FUZZ_VERIFIE(l.donnees == essais::items_de_reelle(t.retour_chaine_reelle));
  if (t.init_numero_codage == transcription::numero(transcription::symbologie::ean_128)) {
    FUZZ_VERIFIE(!l.donnees.empty() && l.donnees.front() == essais::fnc(1));
    return 0;
  }
  if (valeur.find(U'§') == std::u32string::npos) {
    if (const auto attendus = items_sans_echappement(valeur)) FUZZ_VERIFIE(l.donnees == *attendus);
  }
  return 0;
}
