/*
 * Holds the symbology and the option source shared by the interface, and passes both to the
 * transcription core. The source is a plain pointer that is not owned here, so it must be retired
 * before its object is destroyed. Reading the options goes through options_courantes(), which
 * throws while none is registered.
 */
#include "settings/codage_courant.h"

#include <stdexcept>

#include "transcription/classe_objet_transcripteur.h"
#include "transcription/mots_delimites.h"
#include "transcription/options_transcription.h"

namespace parametres {

std::atomic<transcription::symbologie> numero_codage{transcription::premiere_symbologie};

namespace {
std::atomic<const transcription::source_options_transcription*> source_courante{nullptr};
}

void definit_options_courantes(const transcription::source_options_transcription* source) {
  source_courante.store(source);
}

void retire_options_courantes(const transcription::source_options_transcription* source) {
  // Compare and clear are one atomic step: if another page has registered itself meanwhile, the
  // pointer differs from this one and stays.
  source_courante.compare_exchange_strong(source, nullptr);
}

details_possibles& details_courants() {
  static details_possibles details;
  return details;
}

const transcription::source_options_transcription& options_courantes() {
  const transcription::source_options_transcription* source = source_courante.load();
  if (source == nullptr) throw std::logic_error("aucune page d'options n'est enregistrée");
  return *source;
}

void initie_selon_saisies_operateur(transcription::classe_objet_transcripteur& transcripteur) {
  // The symbology is taken first: with no options page, it alone has been written.
  transcripteur.init_codage(numero_codage.load());
  transcripteur.initie_selon_options(options_courantes());
}

// A number without a symbology gives an empty optional, replaced by the first symbology, so
// numero_codage keeps a known value.
void restaure_numero_codage(std::int64_t valeur) {
  numero_codage.store(
      transcription::symbologie_depuis_numero(valeur).value_or(transcription::premiere_symbologie));
}

std::int64_t type_mot_selon_codage(std::int64_t delimiteur) {
  using transcription::delimiteur_possible;
  switch (transcription::delimiteur_dans_chaines(numero_codage.load(), delimiteur)) {
    case delimiteur_possible::oui: return transcription::type_mot_a_examiner;
    // Only this answer depends on the options, so only here can a missing source throw.
    case delimiteur_possible::selon_reserves:
      return options_courantes().reserves_coche() ? transcription::type_mot_a_examiner
                                                  : transcription::type_mot_sans_delimiteur;
    case delimiteur_possible::non: break;
  }
  return transcription::type_mot_sans_delimiteur;
}

}  // namespace parametres
