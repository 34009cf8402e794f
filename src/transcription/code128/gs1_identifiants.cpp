/*
 * Answers two separate questions about a GS1 application identifier given as a value and a digit
 * count: which data it takes, and whether its length is predefined. The first question goes to one
 * of three functions by digit count, since the value alone loses leading zeros, and each returns a
 * fixed entry or nothing. The second looks only at the two leading digits and does not consult the
 * table, so 19 counts as predefined although it has no entry.
 */
#include "transcription/code128/gs1_identifiants.h"

namespace transcription {

namespace {

constexpr identifiant_gs1 numerique(int minimum, int maximum) {
  return {genre_donnees_gs1::numerique, minimum, maximum};
}
constexpr identifiant_gs1 alphanumerique(int maximum) {
  return {genre_donnees_gs1::alphanumerique, 1, maximum};
}

std::optional<identifiant_gs1> deux_chiffres(int v) {
  switch (v) {
    case 0: return numerique(18, 18);
    case 1:
    case 2: return identifiant_gs1{genre_donnees_gs1::numerique_avec_cle, 13, 13};
    case 10:
    case 21: return alphanumerique(20);
    case 11:
    case 13:
    case 15:
    case 17: return identifiant_gs1{genre_donnees_gs1::date_aammjj, 6, 6};
    case 12:
    case 14:
    case 16:
    case 18: return identifiant_gs1{genre_donnees_gs1::date_aamm, 4, 4};
    case 20: return numerique(2, 2);
    case 22: return alphanumerique(29);
    case 30:
    case 37: return numerique(1, 8);
    default: break;
  }
  if (v >= 90 && v <= 99) return alphanumerique(30);
  return std::nullopt;
}

std::optional<identifiant_gs1> trois_chiffres(int v) {
  if (v >= 230 && v <= 239) return numerique(1, 19);
  if (v >= 410 && v <= 414) return numerique(13, 13);
  switch (v) {
    case 240:
    case 241:
    case 250:
    case 400:
    case 401:
    case 403: return alphanumerique(30);
    case 337: return numerique(6, 6);
    case 402: return numerique(17, 17);
    case 420: return alphanumerique(20);
    // At least 3 digits, then up to 9 more characters, 12 in all.
    case 421: return identifiant_gs1{genre_donnees_gs1::numerique_puis_alphanumerique, 3, 12};
    case 422: return numerique(3, 3);
    default: return std::nullopt;
  }
}

std::optional<identifiant_gs1> quatre_chiffres(int v) {
  // 3370 to 3379 never get here: 337 is found at its third digit.
  if (v >= 3100 && v <= 3699) return numerique(6, 6);
  switch (v) {
    case 8001: return numerique(14, 14);
    case 8002:
    case 8004: return alphanumerique(30);
    case 8003: return identifiant_gs1{genre_donnees_gs1::numerique_puis_alphanumerique, 14, 30};
    case 8005:
    case 8100: return numerique(6, 6);
    case 8006:
    case 8018: return numerique(18, 18);
    case 8101: return numerique(10, 10);
    case 8102: return numerique(2, 2);
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<identifiant_gs1> cherche_identifiant_gs1(int valeur, int nb_chiffres) {
  switch (nb_chiffres) {
    case 2: return deux_chiffres(valeur);
    case 3: return trois_chiffres(valeur);
    case 4: return quatre_chiffres(valeur);
    default: return std::nullopt;
  }
}

bool longueur_predefinie_gs1(int valeur, int nb_chiffres) {
  int tete = valeur;
  // Drops the digits after the second: 3102 becomes 310, then 31. A two-digit value skips the
  // loop.
  for (int k = nb_chiffres; k > 2; --k) tete /= 10;
  // Not the same test as longueur_fixe: 402 takes exactly 17 digits, yet its head 40 is outside
  // these ranges, so the answer is false.
  return tete <= 4 || (tete >= 11 && tete <= 20) || tete == 23 || (tete >= 31 && tete <= 36) ||
         tete == 41;
}

}  // namespace transcription
