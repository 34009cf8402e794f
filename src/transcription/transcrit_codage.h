// Single entry of the transcription library: runs the encoder of one symbology.
#pragma once

#include <cstdint>
#include <string>

#include "transcription/symbologies.h"

namespace transcription {

// Runs the encoder of symbology number `codage` (see symbologies.h) on `entree` into `sortie`.
// A number that is no symbology gives error 3 with `emplacement_erreur` 1. After any failure
// `resultat`, `reelle`, `legende` and `checksum` are empty; `chaine_speciale` and
// `emplacement_erreur` keep what the encoder left. For GS1-128 `chaine_speciale` is emptied
// before encoding. With `entree.resultat_seul`, for a caller that reads `resultat` alone,
// `reelle`, `legende` and `checksum` always come back empty and no encoder builds them.
void transcrit_codage(std::int64_t codage, const entree_transcription& entree,
                      resultat_transcription& sortie);

// The same for a caller that holds the strings apart; returns the error code (0 on success).
std::int64_t transcrit_codage(std::int64_t codage, const std::u32string& information,
                              bool demande_reserves, std::int64_t nb_car_controle,
                              std::u32string& chaine_speciale, std::u32string& resultat,
                              std::u32string& reelle, std::u32string& legende,
                              std::u32string& checksum, std::int64_t& emplacement_erreur,
                              bool resultat_seul = false);

}  // namespace transcription
