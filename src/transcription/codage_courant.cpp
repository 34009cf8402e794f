/*
 * Keeps the program-wide current symbology and a pointer to the registered options source, both
 * atomic so that threads can read them while another replaces them. From these it derives the
 * special string that goes with a symbology and the word type that goes with a delimiter. The
 * options source is not owned: it must stay alive until it is retired and no caller still uses the
 * reference.
 */
#include "transcription/codage_courant.h"

#include <optional>
#include <stdexcept>

#include "transcription/options_transcription.h"
#include "transcription/symbologies.h"

namespace transcription {

std::atomic<symbologie> numero_codage{premiere_symbologie};

namespace {
std::atomic<const source_options_transcription*> source_courante{nullptr};
}

void definit_options_courantes(const source_options_transcription* source) {
  source_courante.store(source);
}

void retire_options_courantes(const source_options_transcription* source) {
  // Clears the pointer only if it still designates this source: if B was registered after A,
  // retiring A leaves B in place.
  source_courante.compare_exchange_strong(source, nullptr);
}

const source_options_transcription& options_courantes() {
  const source_options_transcription* source = source_courante.load();
  if (source == nullptr) throw std::logic_error("aucune page d'options n'est enregistrée");
  return *source;
}

std::u32string chaine_speciale_selon_options(std::int64_t codage,
                                             const source_options_transcription& options) {
  const std::optional<symbologie> s = symbologie_depuis_numero(codage);
  if (!s) return {};
  switch (option(*s)) {
    case option_speciale::isbn: return options.tag_isbn();
    case option_speciale::start_stop_codabar: {
      std::u32string lettres = options.texte_start_stop_codabar();
      // Index 1 selects lower case: "AB" becomes "ab". Characters outside A to Z are left as they
      // are.
      if (options.index_start_stop() == 1) {
        for (char32_t& c : lettres) {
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

void restaure_numero_codage(std::int64_t valeur) {
  // A stored number that matches no symbology falls back to the first one.
  numero_codage.store(symbologie_depuis_numero(valeur).value_or(premiere_symbologie));
}

std::int64_t type_mot_selon_codage(std::int64_t delimiteur) {
  const bool virgule_point_virgule_barre =
      delimiteur == 44 || delimiteur == 59 || delimiteur == 124;
  switch (fiche(numero_codage.load()).delimiteurs) {
    case glyphes_delimiteurs::tous: return type_mot_a_examiner;
    case glyphes_delimiteurs::ponctuation:
      return virgule_point_virgule_barre ? type_mot_a_examiner : type_mot_sans_delimiteur;
    case glyphes_delimiteurs::ean:
      if (delimiteur == 44) return type_mot_a_examiner;
      if (delimiteur == 59) {
        // The options are read only for an EAN symbology with delimiter 59, so only this path
        // needs a registered source; without one, options_courantes throws.
        return options_courantes().reserves_coche() ? type_mot_a_examiner
                                                    : type_mot_sans_delimiteur;
      }
      return type_mot_sans_delimiteur;
    case glyphes_delimiteurs::aucun: break;
  }
  return type_mot_sans_delimiteur;
}

}  // namespace transcription
