// The interface's current symbology and its current transcription options: the settings' state
// that the pages, the main window and the server's parameter word share. The transcription core
// keeps none of it: it takes the symbology and the options as arguments.
#pragma once

#include <atomic>
#include <cstdint>

#include "transcription/symbologies.h"

namespace transcription {
class classe_objet_transcripteur;
class source_options_transcription;
}  // namespace transcription

namespace parametres {

// Current symbology, Ean 13 from program start. Written on the main thread only.
extern std::atomic<transcription::symbologie> numero_codage;

// Sets numero_codage from a restored setting: anything outside 1..23 becomes 1.
void restaure_numero_codage(std::int64_t valeur);

// Registers the program-wide option source, the options page (nullptr to remove it). Main
// thread only.
void definit_options_courantes(const transcription::source_options_transcription* source);

// Removes `source` when it is the registered option source (a page that goes away); another
// registered source stays. Main thread only.
void retire_options_courantes(const transcription::source_options_transcription* source);

// The registered option source; throws std::logic_error when there is none.
const transcription::source_options_transcription& options_courantes();

// Copies the current symbology, then the current options' choices, into the settings of
// `transcripteur`. Throws when no option source is registered (the symbology is written by
// then).
void initie_selon_saisies_operateur(transcription::classe_objet_transcripteur& transcripteur);

// Which parts of a transcription can be shown as its details.
struct details_possibles {
  bool checksum = false;
  bool reel = false;
  bool legende = false;
  bool operator==(const details_possibles&) const = default;
};
// The program-wide detail flags, written only by the options page and read by the details
// window; all false until the page's first computation. Main thread only.
details_possibles& details_courants();

// Can the current symbology's font strings contain `delimiteur` (0, 9, 44, 59 or 124)?
// Returns transcription::type_mot_a_examiner or type_mot_sans_delimiteur
// (transcription/mots_delimites.h). Reads cb_reserves of the options source only for Ean 13 /
// Ean 8 with ";".
std::int64_t type_mot_selon_codage(std::int64_t delimiteur);

}  // namespace parametres
