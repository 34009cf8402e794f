// The GS1-128 application identifiers that the system knows, with the kind and the length of
// their data. The table is fixed: an identifier it does not hold is refused. Source: the GS1
// General Specifications, section 3 (GS1 Application Identifier definitions), whose format
// column gives each identifier's data (N digits, X characters, fixed or up to a length).
#pragma once

#include <optional>

namespace transcription {

enum class genre_donnees_gs1 : unsigned char {
  numerique,                      // digits
  numerique_avec_cle,             // 13 digits, then a check digit verified or added
  date_aamm,                      // year, month 01 to 12
  date_aammjj,                    // year, month, day 00 to the month's last day
  alphanumerique,                 // codes 32 to 126
  numerique_puis_alphanumerique,  // `minimum` digits, then codes 32 to 126
};

struct identifiant_gs1 {
  genre_donnees_gs1 genre;
  int minimum;  // data characters; for numerique_avec_cle the 13 digits before the check digit
  int maximum;
  bool longueur_fixe() const { return minimum == maximum; }
};

// The identifier made of `nb_chiffres` digits (2 to 4) of decimal value `valeur`, if the table
// holds it: 01 (value 1, two digits) is not the same identifier as a one-digit 1.
std::optional<identifiant_gs1> cherche_identifiant_gs1(int valeur, int nb_chiffres);

// True when the identifier's first two digits put it in GS1's list of predefined data lengths
// (00 to 04, 11 to 20, 23, 31 to 36, 41): a reader then needs no FNC1 after its element.
bool longueur_predefinie_gs1(int valeur, int nb_chiffres);

}  // namespace transcription
