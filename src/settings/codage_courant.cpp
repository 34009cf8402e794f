#include "settings/codage_courant.h"

#include <stdexcept>

#include "platform/port.h"
#include "transcription/classe_objet_transcripteur.h"
#include "transcription/mots_delimites.h"
#include "transcription/options_transcription.h"

namespace parametres {

std::atomic<transcription::symbologie> numero_codage{transcription::premiere_symbologie};

namespace {

// Stands in while no option source is registered; never read, as options_courantes() refuses.
class sans_options : public transcription::source_options_transcription {
 public:
  bool reserves_coche() const override { return false; }
  bool controle_coche() const override { return false; }
  int index_start_stop() const override { return 0; }
  std::u32string texte_start_stop_codabar() const override { return {}; }
  std::u32string tag_isbn() const override { return {}; }
  std::u32string tag_pzn() const override { return {}; }
};

platform::port<const transcription::source_options_transcription, sans_options>& port_options() {
  static platform::port<const transcription::source_options_transcription, sans_options> port;
  return port;
}

}  // namespace

void definit_options_courantes(const transcription::source_options_transcription* source) {
  port_options().definit(source);
}

void retire_options_courantes(const transcription::source_options_transcription* source) {
  port_options().retire(source);
}

const transcription::source_options_transcription& options_courantes() {
  if (!port_options().enregistre()) {
    throw std::logic_error("aucune page d'options n'est enregistrée");
  }
  return port_options().get();
}

void initie_selon_saisies_operateur(transcription::classe_objet_transcripteur& transcripteur) {
  // The symbology is taken first: with no options page, it alone has been written.
  transcripteur.init_codage(numero_codage.load());
  transcripteur.initie_selon_options(options_courantes());
}

void restaure_numero_codage(std::int64_t valeur) {
  numero_codage.store(
      transcription::symbologie_depuis_numero(valeur).value_or(transcription::premiere_symbologie));
}

std::int64_t type_mot_selon_codage(std::int64_t delimiteur) {
  using transcription::delimiteur_possible;
  switch (transcription::delimiteur_dans_chaines(numero_codage.load(), delimiteur)) {
    case delimiteur_possible::oui: return transcription::type_mot_a_examiner;
    case delimiteur_possible::selon_reserves:
      return options_courantes().reserves_coche() ? transcription::type_mot_a_examiner
                                                  : transcription::type_mot_sans_delimiteur;
    case delimiteur_possible::non: break;
  }
  return transcription::type_mot_sans_delimiteur;
}

}  // namespace parametres
