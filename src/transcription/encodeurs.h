// The encoders of the transcription library, one per symbology, and the check keys they share.
//
// Conventions shared by every encoder:
//  - `information` is the value exactly as the caller gave it, one char32_t per character;
//    no encoder changes it (normalisation happens in working copies).
//  - The return value is the error code (0 success, 1..13, whose texts the transcriber gives).
//  - `emplacement_erreur` receives the 1-based position of the faulty character (0 on success).
//  - On success every output string the encoder receives is filled. On failure the dispatch
//    empties `resultat`, `reelle`, `legende` and `checksum` itself.
//  - Glyphs above position 127 of the fonts' Mac Roman layout are written as the Unicode
//    character Mac Roman puts at that position.
#pragma once

#include <cstdint>
#include <string>

namespace transcription {

// ---- EAN, UPC, ISBN (ean_upc/) ----------------------------------------------------------
std::int64_t transcrit_ean13(const std::u32string& information, bool demande_reserves,
                             std::u32string& resultat, std::u32string& reelle,
                             std::u32string& legende, std::u32string& checksum,
                             std::int64_t& emplacement_erreur);
std::int64_t transcrit_ean8(const std::u32string& information, bool demande_reserves,
                            std::u32string& resultat, std::u32string& reelle,
                            std::u32string& legende, std::u32string& checksum,
                            std::int64_t& emplacement_erreur);
std::int64_t transcrit_upca(const std::u32string& information, bool demande_reserves,
                            std::u32string& resultat, std::u32string& reelle,
                            std::u32string& legende, std::u32string& checksum,
                            std::int64_t& emplacement_erreur);
std::int64_t transcrit_upce(const std::u32string& information, bool demande_reserves,
                            std::u32string& resultat, std::u32string& reelle,
                            std::u32string& legende, std::u32string& checksum,
                            std::int64_t& emplacement_erreur);
std::int64_t transcrit_isbn(const std::u32string& information, bool demande_reserves,
                            const std::u32string& chaine_speciale, std::u32string& resultat,
                            std::u32string& reelle, std::u32string& legende,
                            std::u32string& checksum, std::int64_t& emplacement_erreur);

// GS1 modulo-10 check digit of the first n digits of `caracteres` (one char32_t per character).
// Supplies the digit in `cle`, or verifies the value's own one when the length says it carries
// one (n + 1, n + 3 or n + 6 characters). Returns 0, 2 (non-digit, position in
// `emplacement_erreur`) or 4 (wrong check digit at n + 1). `cle` is untouched on error.
std::int64_t cle_modulo10_ean(const std::u32string& caracteres, std::u32string& cle,
                              std::int64_t& emplacement_erreur, std::int64_t n);

// ---- Code 128, GS1-128, CIP 128 (code128/) -------------------------------------------------
std::int64_t transcrit_code128_optimise(const std::u32string& information, bool demande_reserves,
                                        std::u32string& resultat, std::u32string& reelle,
                                        std::u32string& legende, std::int64_t& emplacement_erreur);
std::int64_t transcrit_code128_jeu_a(const std::u32string& information, bool demande_reserves,
                                     std::u32string& resultat, std::u32string& reelle,
                                     std::u32string& legende, std::int64_t& emplacement_erreur);
std::int64_t transcrit_code128_jeu_b(const std::u32string& information, bool demande_reserves,
                                     std::u32string& resultat, std::u32string& reelle,
                                     std::u32string& legende, std::int64_t& emplacement_erreur);
std::int64_t transcrit_code128_jeu_c(const std::u32string& information, bool demande_reserves,
                                     std::u32string& resultat, std::u32string& reelle,
                                     std::u32string& legende, std::int64_t& emplacement_erreur);
std::int64_t transcrit_gs1_128(const std::u32string& information, bool demande_reserves,
                               std::u32string& chaine_speciale, std::u32string& resultat,
                               std::u32string& reelle, std::u32string& legende,
                               std::int64_t& emplacement_erreur);
std::int64_t transcrit_cip128(const std::u32string& information, bool demande_reserves,
                              std::u32string& resultat, std::u32string& reelle,
                              std::u32string& legende, std::u32string& checksum,
                              std::int64_t& emplacement_erreur);

// ---- Code 39, 2 of 5, Codabar, MSI, pharmacy codes (linear/) -------------------------------
std::int64_t transcrit_code39(const std::u32string& information, bool demande_reserves,
                              std::int64_t nb_car_controle, const std::u32string& chaine_speciale,
                              std::u32string& resultat, std::u32string& reelle,
                              std::u32string& legende, std::u32string& checksum,
                              std::int64_t& emplacement_erreur);
std::int64_t transcrit_codabar(const std::u32string& information, bool demande_reserves,
                               std::int64_t nb_car_controle, const std::u32string& chaine_speciale,
                               std::u32string& resultat, std::u32string& reelle,
                               std::u32string& legende, std::u32string& checksum,
                               std::int64_t& emplacement_erreur);
std::int64_t transcrit_2de5_non_entrelace(const std::u32string& information, bool demande_reserves,
                                          std::int64_t nb_car_controle, std::u32string& resultat,
                                          std::u32string& reelle, std::u32string& legende,
                                          std::u32string& checksum,
                                          std::int64_t& emplacement_erreur);
std::int64_t transcrit_2de5_entrelace(const std::u32string& information, bool demande_reserves,
                                      std::int64_t nb_car_controle, std::u32string& resultat,
                                      std::u32string& reelle, std::u32string& legende,
                                      std::u32string& checksum, std::int64_t& emplacement_erreur);
std::int64_t transcrit_msi(const std::u32string& information, bool demande_reserves,
                           std::int64_t nb_car_controle, std::u32string& resultat,
                           std::u32string& reelle, std::u32string& legende,
                           std::u32string& checksum, std::int64_t& emplacement_erreur);
std::int64_t transcrit_code_s(const std::u32string& information, bool demande_reserves,
                              std::int64_t nb_car_controle, std::u32string& resultat,
                              std::u32string& reelle, std::u32string& legende,
                              std::u32string& checksum, std::int64_t& emplacement_erreur);
std::int64_t transcrit_itf14(const std::u32string& information, std::u32string& resultat,
                             std::u32string& reelle, std::u32string& legende,
                             std::u32string& checksum, std::int64_t& emplacement_erreur);
std::int64_t transcrit_cip39(const std::u32string& information, bool demande_reserves,
                             std::u32string& resultat, std::u32string& reelle,
                             std::u32string& legende, std::u32string& checksum,
                             std::int64_t& emplacement_erreur);
std::int64_t transcrit_cip_hr(const std::u32string& information, bool demande_reserves,
                              std::u32string& resultat, std::u32string& reelle,
                              std::u32string& legende, std::u32string& checksum,
                              std::int64_t& emplacement_erreur);
std::int64_t transcrit_pzn(const std::u32string& information, bool demande_reserves,
                           const std::u32string& chaine_speciale, std::u32string& resultat,
                           std::u32string& reelle, std::u32string& legende,
                           std::u32string& checksum, std::int64_t& emplacement_erreur);
std::int64_t transcrit_italian_pharmacode(const std::u32string& information, bool demande_reserves,
                                          std::u32string& resultat, std::u32string& reelle,
                                          std::u32string& legende,
                                          std::int64_t& emplacement_erreur);
std::int64_t transcrit_apb(const std::u32string& information, bool demande_reserves,
                           std::u32string& resultat, std::u32string& reelle,
                           std::u32string& legende, std::u32string& checksum,
                           std::int64_t& emplacement_erreur);

// Modulo 10 key with weights 3 and 1 counted from the right over caracteres[debut..fin]
// (both included, digits only): the digit at `fin` weighs 3. Returns the key, 0 to 9.
int cle_modulo10_poids_3_1(const std::u32string& caracteres, std::int64_t debut, std::int64_t fin);

}  // namespace transcription
