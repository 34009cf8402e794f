// The example pictures of the symbology catalogue. They are the program's own: each is drawn, at
// its first use, from an example value transcribed by the transcriber and printed with the
// program's barcode font of that symbology, taken from the font library; the legend comes with
// the font where the symbology has one (a font with human-readable text), or is written under
// the bars from the transcriber's legend. Every later call returns the same picture.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace pages::objectif {

inline constexpr int largeur_image_exemple = 300;
inline constexpr int hauteur_image_exemple = 150;

// One symbol of a picture.
struct exemple_symbole {
  std::int64_t code;
  QString valeur;
  bool reserves;
  std::int64_t nb_controle;
  QString speciale;
  QString police;       // catalogue font name, such as C128T24A
  bool legende_ecrite;  // the transcriber's legend is written under the bars
};

// The symbols of the picture file `fichier` (one, or two one above the other); empty for a file
// that is not one of the catalogue's.
std::vector<exemple_symbole> exemples_image(const QString& fichier);

// The picture of the catalogue file `fichier` ("ean_13.png", ...), 300 × 150, made at the first
// call and kept for the program's life. When the font library cannot be read, the picture holds
// the example's font string in the interface font instead of bars.
const QImage& image_catalogue(const QString& fichier);

// The family under which the barcode font `nom` is loaded into the process (loaded from the
// font library at the first call); empty when it cannot be loaded.
QString famille_police_code_barres(const QString& nom);

}  // namespace pages::objectif
