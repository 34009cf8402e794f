// The program-wide current symbology and the question the data-file pages ask about it.
// This is the interface's state, not the encoders': the encoders never read it.
#pragma once

#include <atomic>
#include <cstdint>

#include "transcription/symbologies.h"

namespace transcription {

// Current symbology, Ean 13 from program start. Written on the main thread only.
extern std::atomic<symbologie> numero_codage;

// Sets numero_codage from a restored setting: anything outside 1..23 becomes 1.
void restaure_numero_codage(std::int64_t valeur);

// Kinds of field of the data-file writer that type_mot_selon_codage can answer.
inline constexpr std::int64_t type_mot_sans_delimiteur = 1;  // never contains the delimiter
inline constexpr std::int64_t type_mot_a_examiner = 5;       // may contain the delimiter

// Can the current symbology's font strings contain `delimiteur` (0, 9, 44, 59 or 124)?
// Returns type_mot_a_examiner or type_mot_sans_delimiteur. Reads cb_reserves of the options
// source only for Ean 13 / Ean 8 with ";".
std::int64_t type_mot_selon_codage(std::int64_t delimiteur);

}  // namespace transcription
