// Test helpers: draws a font string with a generated barcode font through FreeType, reads
// the bars of one row back, and decodes the picture with ZXing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace essai {

struct image {
  int largeur = 0;
  int hauteur = 0;
  std::vector<std::uint8_t> pixels;  // one byte a pixel, 0 black, 255 white
  bool sombre(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * largeur + x] < 128;
  }
};

// The generated TrueType file of a catalogue font.
std::filesystem::path fichier_police(const std::string& nom);

// Width of one module as a fraction of the em, as the sizing of each family means it.
double module_par_em(const std::string& nom);

// Draws `texte` with the font at `pixels_par_em`, with a white margin of `marge` pixels all
// round. The pen advances in exact font units; every pixel is black or white.
image dessine(const std::string& nom, const std::u32string& texte, double pixels_par_em,
              int marge = 40);

// Draws at `pixels_par_module` pixels for one module of the font.
image dessine_modules(const std::string& nom, const std::u32string& texte, int pixels_par_module,
                      int marge = 40);

// Widths of the dark and light runs of row y, from the first dark pixel to the last one.
std::vector<int> runs(const image& img, int y);

// The text ZXing reads in the picture (empty when it reads nothing), and its symbology
// identifier; `format` is a ZXing format name such as "EAN-13", "Code128", "ITF".
struct lecture {
  std::string texte;
  std::string identifiant;
  std::string format;
};
lecture decode(const image& img, const std::string& format, bool avec_supplement = false);

}  // namespace essai
