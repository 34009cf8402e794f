#include "transcription/codage_courant.h"

#include <stdexcept>

#include "transcription/options_transcription.h"
#include "transcription/transcrit_codage.h"

namespace transcription {

std::atomic<std::int64_t> numero_codage{1};

namespace {
std::atomic<const source_options_transcription*> source_courante{nullptr};
}

void definit_options_courantes(const source_options_transcription* source) {
  source_courante.store(source);
}

void retire_options_courantes(const source_options_transcription* source) {
  source_courante.compare_exchange_strong(source, nullptr);
}

const source_options_transcription& options_courantes() {
  const source_options_transcription* source = source_courante.load();
  if (source == nullptr) throw std::logic_error("aucune page d'options n'est enregistrée");
  return *source;
}

std::u32string chaine_speciale_selon_options(std::int64_t codage,
                                             const source_options_transcription& options) {
  switch (codage) {
    case 20: return options.tag_isbn();
    case 14: {
      std::u32string lettres = options.texte_start_stop_codabar();
      if (options.index_start_stop() == 1) {
        for (char32_t& c : lettres) {
          if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
        }
      }
      return lettres;
    }
    case 3: return options.index_start_stop() == 1 ? U"#" : U"*";
    case 19: return options.tag_pzn();
    default: return {};
  }
}

void restaure_numero_codage(std::int64_t valeur) {
  numero_codage.store(valeur < premier_codage || valeur > dernier_codage ? 1 : valeur);
}

std::int64_t type_mot_selon_codage(std::int64_t delimiteur) {
  const bool virgule_point_virgule_barre =
      delimiteur == 44 || delimiteur == 59 || delimiteur == 124;
  switch (numero_codage.load()) {
    case 8:
    case 9: return type_mot_a_examiner;
    // Code S, CIP HR and CIP 128 strings hold pair and set C glyphs that include ",", ";"
    // and "|", like their siblings.
    case 10:
    case 11:
    case 12:
    case 7:
    case 13:
    case 4:
    case 5:
    case 16:
    case 18:
    case 23: return virgule_point_virgule_barre ? type_mot_a_examiner : type_mot_sans_delimiteur;
    case 1:
    case 2:
      if (delimiteur == 44) return type_mot_a_examiner;
      if (delimiteur == 59) {
        return options_courantes().reserves_coche() ? type_mot_a_examiner
                                                    : type_mot_sans_delimiteur;
      }
      return type_mot_sans_delimiteur;
    default: return type_mot_sans_delimiteur;
  }
}

}  // namespace transcription
