// The printed height and width of the single barcode in millimetres, as the output windows show
// them. A point is 1/72 inch; an EAN/UPC module measures 0.3302 mm at a size factor of 100 %.
// Pure functions of the sizing state, the value and the measure of the result text.
#pragma once

#include <QString>

#include <cstdint>
#include <string>

#include "transcription/symbologies.h"

namespace sortie {

struct donnees_mm {
  transcription::symbologie codage = transcription::symbologie::ean_13;  // current symbology
  double corps_reel = 0;            // body size in points (for ITF 14 its nominal size)
  double facteur_taille = 0;        // size factor in percent
  std::int64_t indice_legende = 0;  // 0: no legend
  bool reserves = false;            // quiet zones requested
  // Digits of the EAN/UPC add-on: 0, 2 or 5 (see chiffres_supplement).
  std::int64_t supplement = 0;
  std::int64_t nb_lignes = 1;   // lines of the result text
  double largeur_resultat = 0;  // width of its widest line in the barcode font, points
};

// The add-on digits of an EAN/UPC font string: the glyphs of the add-on digit sets ("a" to "t").
// The add-on is read from the transcription, not from the length of the value typed: an ISBN
// typed with hyphens has no add-on.
std::int64_t chiffres_supplement(const std::u32string& chaine_resultat);

double hauteur_code_barres_mm(const donnees_mm& d);
double largeur_code_barres_mm(const donnees_mm& d);
double largeur_ean_upc_mm(const donnees_mm& d);
// By the ITF 14 nominal size; 0 for a size that is not one of the seven.
double largeur_itf14_mm(double corps);
double hauteur_itf14_mm(double corps);

}  // namespace sortie
