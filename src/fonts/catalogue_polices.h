// The catalogue of the program's barcode fonts: 141 fonts in 21 rows. A row is a family
// prefix, a style letter and a list of nominal sizes, and belongs to one symbology group.
// A font's name is the prefix, the size in decimal and the letter: "C128T" + 24 + "A" gives
// C128T24A. The catalogue is fixed data; nothing here asks where a font is installed.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "transcription/symbologies.h"

namespace fonts {

// Symbology groups: the symbology families of the symbology table.
constexpr std::int64_t groupe(transcription::famille_symbologie f) {
  return static_cast<std::int64_t>(f);
}
inline constexpr std::int64_t groupe_ean = groupe(transcription::famille_symbologie::ean);
inline constexpr std::int64_t groupe_code39 = groupe(transcription::famille_symbologie::code_39);
inline constexpr std::int64_t groupe_2de5 = groupe(transcription::famille_symbologie::deux_de_cinq);
inline constexpr std::int64_t groupe_code128 = groupe(transcription::famille_symbologie::code_128);
inline constexpr std::int64_t groupe_upc = groupe(transcription::famille_symbologie::upc);
inline constexpr std::int64_t groupe_codabar = groupe(transcription::famille_symbologie::codabar);
inline constexpr std::int64_t groupe_msi = groupe(transcription::famille_symbologie::msi);

struct rangee_catalogue {
  std::int64_t groupe;
  std::string_view prefixe;  // "C128T", "Ean128T", "C39T", "CodT", "E25T", "ItfT", "S25T", "EanT",
                             // "MsiT", "UpcT"
  char lettre;  // 'A', 'B', 'C' (Code 128 sets with legend), 'N' (no legend), 'L', 'R', 'G'
  std::span<const std::int64_t> tailles;  // nominal sizes, in points, in catalogue order
  int dossier;  // the number of its font folder in the fonts page's lists, from 17
};

struct police_catalogue {
  std::string nom;  // for example "C128T24A"
  std::string_view prefixe;
  std::int64_t taille = 0;
  char lettre = 'N';
  std::int64_t groupe = 0;
};

// The 21 rows, in the order of a walk of the whole catalogue.
std::span<const rangee_catalogue> rangees_catalogue();

// The fonts of one group (0 to 6), or of every group for -1, in catalogue order: the rows in
// their order (the rows of a group follow one another), each row's sizes in their order. Any
// other value gives none.
std::vector<police_catalogue> polices_catalogue(std::int64_t famille = -1);

// The row of the fonts of legend row `ligne` (0: no legend) of a symbology's fonts; null when
// that legend row has no font.
const rangee_catalogue* rangee_de(transcription::symbologie s, std::size_t ligne);

// prefixe + taille in decimal + lettre.
std::string nom_police(std::string_view prefixe, std::int64_t taille, char lettre);

}  // namespace fonts
