// The encoders of the transcription library, one per symbology, the check keys they share and
// the few steps that every encoder takes.
//
// Conventions shared by every encoder:
//  - `entree.information` is the value exactly as the caller gave it, one char32_t per
//    character; no encoder changes it.
//  - Each fills `sortie` itself: `code_erreur` (the number of an erreur_transcription, 0 on
//    success, whose texts the transcriber gives), `emplacement_erreur` (1-based position of the
//    faulty character, 0 on success) and, on success, `resultat` and, unless
//    `entree.resultat_seul`, `reelle`, `legende` and `checksum`. On failure the dispatch empties
//    the four strings itself, and with `entree.resultat_seul` the last three. The strings' buffers
//    are the caller's, reused from call to call: an encoder writes into them and makes no string of
//    its own.
//  - Glyphs above position 127 of the fonts' Mac Roman layout are written as the Unicode
//    character Mac Roman puts at that position.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "transcription/symbologies.h"

namespace transcription {

// ---- EAN, UPC, ISBN (ean_upc/) ----------------------------------------------------------
void transcrit_ean13(const entree_transcription& entree, resultat_transcription& sortie);
void transcrit_ean8(const entree_transcription& entree, resultat_transcription& sortie);
void transcrit_upca(const entree_transcription& entree, resultat_transcription& sortie);
void transcrit_upce(const entree_transcription& entree, resultat_transcription& sortie);
void transcrit_isbn(const entree_transcription& entree, resultat_transcription& sortie);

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

// ---- Check keys that several families use ----------------------------------------------------
// Modulo 10 key with weights 3 and 1 counted from the right over caracteres[debut..fin]
// (both included, digits only): the digit at `fin` weighs 3. Returns the key, 0 to 9.
int cle_modulo10_poids_3_1(std::u32string_view caracteres, std::int64_t debut, std::int64_t fin);

// GS1 modulo-10 check digit (the key above) of the first n digits of `caracteres`. Supplies the
// digit in `cle`, or verifies the value's own one when the length says it carries one (n + 1,
// n + 3 or n + 6 characters). Returns aucune, caractere_invalide (non-digit, position in
// `emplacement_erreur`) or caractere_controle (wrong check digit at n + 1). `cle` is untouched on
// error.
erreur_transcription cle_modulo10_ean(std::u32string_view caracteres, char32_t& cle,
                                      std::int64_t& emplacement_erreur, std::int64_t n);

// ---- The steps every encoder takes -----------------------------------------------------------
// A success: code 0, no position.
inline void accepte(resultat_transcription& sortie) {
  sortie.code_erreur = numero(erreur_transcription::aucune);
  sortie.emplacement_erreur = 0;
}

// A refusal with its error code and position (the dispatch empties the strings).
inline void refuse(resultat_transcription& sortie, erreur_transcription code,
                   std::int64_t position) {
  sortie.code_erreur = numero(code);
  sortie.emplacement_erreur = position;
}

// Whether the caller reads the readable texts (`reelle`, `legende`, `checksum`).
inline bool textes_voulus(const entree_transcription& entree) { return !entree.resultat_seul; }

// Opens a symbol in `symbole`, emptied first: the quiet-zone glyph `zone` when quiet zones are
// asked for, then the start glyph `debut`. `prevus`: about how many glyphs will follow.
inline void ouvre_symbole(std::u32string& symbole, bool demande_reserves, char32_t zone,
                          char32_t debut, std::size_t prevus) {
  symbole.clear();
  symbole.reserve(prevus + 4);
  if (demande_reserves) symbole += zone;
  symbole += debut;
}

// Closes it: the stop glyph `fin`, then the quiet-zone glyph `zone` when asked for.
inline void ferme_symbole(std::u32string& symbole, bool demande_reserves, char32_t fin,
                          char32_t zone) {
  symbole += fin;
  if (demande_reserves) symbole += zone;
}

}  // namespace transcription
