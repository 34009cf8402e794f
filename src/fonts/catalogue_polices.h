// The catalogue of the program's barcode fonts: 141 fonts in 21 rows. A row is a family
// prefix, a style letter and a list of nominal sizes, and belongs to one symbology group.
// A font's name is the prefix, the size in decimal and the letter: "C128T" + 24 + "A" gives
// C128T24A. The catalogue is fixed data; nothing here asks where a font is installed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fonts {

// Symbology groups, as the symbology choice page files them.
inline constexpr std::int64_t groupe_ean = 0;     // Ean 13, Ean 8, ISBN
inline constexpr std::int64_t groupe_code39 = 1;  // Code 39, CIP 39, PZN, Italian Pharmacode
inline constexpr std::int64_t groupe_2de5 =
    2;  // 2/5 non entrelacé, entrelacé, ITF 14, Code S, CIP HR
inline constexpr std::int64_t groupe_code128 = 3;  // Code 128, Ean 128 - GS1 128, CIP 128
inline constexpr std::int64_t groupe_upc = 4;      // Upc-A, Upc-E
inline constexpr std::int64_t groupe_codabar = 5;
inline constexpr std::int64_t groupe_msi = 6;  // MSI, APB

struct rangee_catalogue {
  std::int64_t groupe;
  std::string_view prefixe;  // "C128T", "Ean128T", "C39T", "CodT", "E25T", "ItfT", "S25T", "EanT",
                             // "MsiT", "UpcT"
  char lettre;  // 'A', 'B', 'C' (Code 128 sets with legend), 'N' (no legend), 'L', 'R', 'G'
  std::span<const std::int64_t> tailles;  // nominal sizes, in points, in catalogue order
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

// The fonts of one group (0 to 6), or of every group for -1, in catalogue order: the groups
// in the order 3, 1, 5, 2, 0, 6, 4, each row's sizes in their order. Any other value gives none.
std::vector<police_catalogue> polices_catalogue(std::int64_t famille = -1);

// The catalogue font of that name (exact spelling), if there is one.
std::optional<police_catalogue> police_par_nom(std::string_view nom);

// prefixe + taille in decimal + lettre.
std::string nom_police(std::string_view prefixe, std::int64_t taille, char lettre);

}  // namespace fonts
