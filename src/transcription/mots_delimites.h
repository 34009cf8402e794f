// Whether a symbology's font strings can contain a data-file delimiter: the question the
// data-file pages ask about the current symbology (settings/codage_courant.h asks it).
#pragma once

#include <cstdint>

#include "transcription/symbologies.h"

namespace transcription {

// Kinds of field of the data-file writer that the answer gives.
inline constexpr std::int64_t type_mot_sans_delimiteur = 1;  // never contains the delimiter
inline constexpr std::int64_t type_mot_a_examiner = 5;       // may contain the delimiter

// Can the strings of `codage` contain `delimiteur` (0, 9, 44, 59 or 124)?
enum class delimiteur_possible {
  non,
  oui,
  selon_reserves,  // Ean 13 / Ean 8 with ";": when the quiet zones (cb_reserves) are asked for
};
delimiteur_possible delimiteur_dans_chaines(symbologie codage, std::int64_t delimiteur);

}  // namespace transcription
