/*
 * Turns a symbology number and the options page's current choices into the special-options string,
 * according to the option kind on the symbology's row.
 */
#include "transcription/options_transcription.h"

#include <optional>

#include "transcription/symbologies.h"

namespace transcription {

std::u32string chaine_speciale_selon_options(std::int64_t codage,
                                             const source_options_transcription& options) {
  const std::optional<symbologie> s = symbologie_depuis_numero(codage);
  // An unknown number gives the same empty string as a symbology without a text option.
  if (!s) return {};
  switch (option(*s)) {
    case option_speciale::isbn: return options.tag_isbn();
    case option_speciale::start_stop_codabar: {
      std::u32string lettres = options.texte_start_stop_codabar();
      if (options.index_start_stop() == 1) {
        for (char32_t& c : lettres) {
          // Keeps each letter's offset from A, so "AD" becomes "ad"; other characters pass
          // unchanged.
          if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
        }
      }
      return lettres;
    }
    case option_speciale::start_stop_code39: return options.index_start_stop() == 1 ? U"#" : U"*";
    case option_speciale::pzn: return options.tag_pzn();
    case option_speciale::aucune:
    case option_speciale::fins_de_ligne:
    case option_speciale::identifiants_gs1: break;
  }
  return {};
}

}  // namespace transcription
