// Character tests shared by the whole program.
#pragma once

namespace transcription {

// An ASCII digit 0 to 9 (never another script's digits).
constexpr bool est_chiffre(char32_t c) { return c >= U'0' && c <= U'9'; }

}  // namespace transcription
