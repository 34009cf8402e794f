// What the tests take from the symbology table instead of spelling it again: the first number
// past the last symbology, which names none, and the parameter word that names it.
#pragma once

#include <cstdint>
#include <string>

#include "transcription/symbologies.h"

namespace essais {

inline constexpr std::int64_t numero_hors_table =
    transcription::numero(transcription::derniere_symbologie) + 1;
static_assert(numero_hors_table < 100, "a parameter word has two digits for the symbology");

// "P", that number on two digits, then `suite` (the quiet-zone and check-count flags and the
// special option): a word that every other way is valid.
inline std::string mot_hors_table(const std::string& suite = "10") {
  return "P" + std::to_string(numero_hors_table / 10) + std::to_string(numero_hors_table % 10) +
         suite;
}

}  // namespace essais
