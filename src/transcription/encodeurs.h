// The encoders of the transcription library, one per symbology, and the check keys they share.
//
// Conventions shared by every encoder:
//  - `information` is the value exactly as the caller gave it, one char32_t per character;
//    no encoder changes it (normalisation happens in working copies).
//  - Each fills `sortie`: `code_erreur` (0 success, 1..13, whose texts the transcriber gives),
//    `emplacement_erreur` (1-based position of the faulty character, 0 on success) and, on
//    success, the strings it makes (the Code 128 and GS1-128 encoders leave `reelle` and
//    `legende` alone with `entree.resultat_seul`). On failure the dispatch empties `resultat`,
//    `reelle`, `legende` and `checksum` itself.
//  - Glyphs above position 127 of the fonts' Mac Roman layout are written as the Unicode
//    character Mac Roman puts at that position.
#pragma once

#include <cstdint>
#include <string>

#include "transcription/symbologies.h"

namespace transcription {

// ---- EAN, UPC, ISBN (ean_upc/) ----------------------------------------------------------
void transcrit_ean13(const entree_transcription& entree, resultat_transcription& sortie);
void transcrit_ean8(const entree_transcription& entree, resultat_transcription& sortie);
void transcrit_upca(const entree_transcription& entree, resultat_transcription& sortie);
void transcrit_upce(const entree_transcription& entree, resultat_transcription& sortie);
void transcrit_isbn(const entree_transcription& entree, resultat_transcription& sortie);

// GS1 modulo-10 check digit of the first n digits of `caracteres` (one char32_t per character).
// Supplies the digit in `cle`, or verifies the value's own one when the length says it carries
// one (n + 1, n + 3 or n + 6 characters). Returns 0, 2 (non-digit, position in
// `emplacement_erreur`) or 4 (wrong check digit at n + 1). `cle` is untouched on error.
std::int64_t cle_modulo10_ean(const std::u32string& caracteres, std::u32string& cle,
                              std::int64_t& emplacement_erreur, std::int64_t n);

// ---- Code 128, GS1-128, CIP 128 (code128/) -------------------------------------------------
void transcrit_code128_optimise(const entree_transcription& entree, resultat_transcription& sortie);
void transcrit_code128_jeu_a(const entree_transcription& entree, resultat_transcription& sortie);
void transcrit_code128_jeu_b(const entree_transcription& entree, resultat_transcription& sortie);
void transcrit_code128_jeu_c(const entree_transcription& entree, resultat_transcription& sortie);
void transcrit_gs1_128(const entree_transcription& entree, resultat_transcription& sortie);
void transcrit_cip128(const entree_transcription& entree, resultat_transcription& sortie);

// ---- Code 39, 2 of 5, Codabar, MSI, pharmacy codes (linear/) -------------------------------
void transcrit_code39(const entree_transcription& entree, resultat_transcription& sortie);
void transcrit_codabar(const entree_transcription& entree, resultat_transcription& sortie);
void transcrit_2de5_non_entrelace(const entree_transcription& entree,
                                  resultat_transcription& sortie);
void transcrit_2de5_entrelace(const entree_transcription& entree, resultat_transcription& sortie);
void transcrit_msi(const entree_transcription& entree, resultat_transcription& sortie);
void transcrit_code_s(const entree_transcription& entree, resultat_transcription& sortie);
void transcrit_itf14(const entree_transcription& entree, resultat_transcription& sortie);
void transcrit_cip39(const entree_transcription& entree, resultat_transcription& sortie);
void transcrit_cip_hr(const entree_transcription& entree, resultat_transcription& sortie);
void transcrit_pzn(const entree_transcription& entree, resultat_transcription& sortie);
void transcrit_italian_pharmacode(const entree_transcription& entree,
                                  resultat_transcription& sortie);
void transcrit_apb(const entree_transcription& entree, resultat_transcription& sortie);

// Modulo 10 key with weights 3 and 1 counted from the right over caracteres[debut..fin]
// (both included, digits only): the digit at `fin` weighs 3. Returns the key, 0 to 9.
int cle_modulo10_poids_3_1(const std::u32string& caracteres, std::int64_t debut, std::int64_t fin);

}  // namespace transcription
