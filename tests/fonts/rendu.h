// Test helpers: draws a font string with a generated barcode font through FreeType, reads
// the bars of one row back, and decodes the picture with ZXing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace essais {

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

// How the glyphs are loaded and placed.
enum class chargement {
  // Hinting off, the pen advancing in exact font units: the outlines as they are.
  exact,
  // FreeType's default load flags (hinting on), the pen advancing by the advance FreeType
  // gives: what most programs do to draw text on screen and in raster printing.
  defaut,
};

inline void PrintTo(chargement mode, std::ostream* os) {
  *os << (mode == chargement::exact ? "exact" : "defaut");
}

// Draws `texte` with the font at `pixels_par_em`, with a white margin of `marge` pixels all
// round (the first glyph's origin is at x = marge); every pixel is black or white.
image dessine(const std::string& nom, const std::u32string& texte, double pixels_par_em,
              int marge = 40, chargement mode = chargement::exact);

// Draws at `pixels_par_module` pixels for one module of the font.
image dessine_modules(const std::string& nom, const std::u32string& texte, int pixels_par_module,
                      int marge = 40, chargement mode = chargement::exact);

// Every character that the font maps to a glyph, in code point order.
std::u32string caracteres(const std::string& nom);

// Advance width of the glyph of `c`, in font units (0 when the font has none), and the font's
// units per em.
long avance_unites(const std::string& nom, char32_t c);
long unites_par_em(const std::string& nom);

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

}  // namespace essais
