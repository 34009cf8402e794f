/*
 * Draws strings in the catalogue's fonts with FreeType and reads the pictures back with ZXing, so
 * that tests can judge a font by the barcode it produces. A size in pixels per module becomes
 * pixels per em through the font's module width, then the string is laid out, rendered and reduced
 * to pure black and white. That image feeds both the measuring of bar widths along a row and the
 * decoder. Font files are opened anew for each call, on one FreeType library shared by all.
 * Drawing problems raise exceptions, while an unreadable barcode gives an empty result.
 */
#include "fonts/rendu.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_ADVANCES_H

#include <ZXing/BarcodeFormat.h>
#include <ZXing/ReadBarcode.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "commun/police_catalogue.h"
#include "fonts/catalogue_polices.h"

namespace essais {
namespace {

struct bibliotheque_ft {
  FT_Library ft = nullptr;
  bibliotheque_ft() {
    if (FT_Init_FreeType(&ft) != 0) throw std::runtime_error("FreeType");
  }
  ~bibliotheque_ft() { FT_Done_FreeType(ft); }
};

FT_Library freetype() {
  // Built at first use and released at program exit, so faces must be closed before then; visage
  // does it when it leaves its scope.
  static bibliotheque_ft b;
  return b.ft;
}

struct visage {
  FT_Face face = nullptr;
  explicit visage(const std::filesystem::path& fichier) {
    if (FT_New_Face(freetype(), fichier.c_str(), 0, &face) != 0)
      throw std::runtime_error("cannot open " + fichier.string());
  }
  ~visage() { FT_Done_Face(face); }
};

}  // namespace

std::filesystem::path fichier_police(const std::string& nom) {
  return std::filesystem::path(QUORVINE_RESOURCES) / "fonts" / (nom + ".ttf");
}

double module_par_em(const std::string& nom) {
  auto police = essais::police_par_nom(nom);
  if (!police) throw std::invalid_argument(nom);
  const double n = static_cast<double>(police->taille);
  if (police->prefixe == "Ean128T") {
    static const std::map<std::int64_t, double> x_mm = {{56, 0.25}, {57, 0.30}, {58, 0.40},
                                                        {59, 0.50}, {60, 0.60}, {90, 1.00}};
    // Module width in millimetres over the em in millimetres: at size 60, 0.60 / (60 x 25.4 / 72)
    // is about 0.0283. A size missing from the table makes at() throw.
    return x_mm.at(police->taille) / (n * 25.4 / 72.0);
  }
  // The size cancels out: the result is 72 / 3000 = 0.024 em at every size.
  if (police->prefixe == "ItfT") return (n / 3.0) / (n * 1000.0 / 72.0);
  const double points = (police->prefixe == "EanT" || police->prefixe == "UpcT") ? 4.0 : 3.0;
  // A module is 3 or 4 three-hundredths of an inch, converted to points and divided by the size: 3
  // x 72 / (300 x 24) = 0.03 em at size 24.
  return points * 72.0 / (300.0 * n);
}

image dessine(const std::string& nom, const std::u32string& texte, double pixels_par_em, int marge,
              chargement mode) {
  visage v(fichier_police(nom));
  FT_Face face = v.face;
  // FreeType takes sizes in 1/64 point; at 72 dpi a point is a pixel, so this is the em in 1/64
  // pixel.
  const FT_F26Dot6 taille = static_cast<FT_F26Dot6>(std::lround(pixels_par_em * 64.0));
  if (FT_Set_Char_Size(face, taille, taille, 72, 72) != 0) throw std::runtime_error("size");
  const double echelle = static_cast<double>(taille) / 64.0 / face->units_per_EM;
  const FT_Int32 drapeaux =
      mode == chargement::exact ? FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP : FT_LOAD_DEFAULT;

  std::vector<FT_UInt> glyphes;
  std::vector<long> origines;  // pen position of each glyph, in 1/64 pixel
  long stylo = 0;              // in 1/64 pixel
  long unites = 0;             // in font units, exact mode
  for (char32_t c : texte) {
    FT_UInt g = FT_Get_Char_Index(face, c);
    if (g == 0) throw std::runtime_error("no glyph for a character of the string");
    glyphes.push_back(g);
    origines.push_back(stylo);
    if (mode == chargement::exact) {
      FT_Fixed avance = 0;
      FT_Get_Advance(face, g, FT_LOAD_NO_SCALE, &avance);
      unites += avance;
      // The sum is kept in whole font units and rounded afresh for each position, so rounding
      // errors do not build up along the string.
      stylo = std::lround(static_cast<double>(unites) * echelle * 64.0);
    } else {
      if (FT_Load_Glyph(face, g, drapeaux) != 0) throw std::runtime_error("glyph");
      stylo += face->glyph->advance.x;
    }
  }
  // The small term keeps floating-point noise from adding a row: 20.0000000001 must give 20, not
  // 21.
  const int montee = static_cast<int>(std::ceil(face->ascender * echelle - 1e-6));
  const int descente = static_cast<int>(std::ceil(-face->descender * echelle - 1e-6));
  image img;
  img.largeur = static_cast<int>(std::ceil(stylo / 64.0 - 1e-6)) + 2 * marge;
  img.hauteur = montee + descente + 2 * marge;
  std::vector<std::uint8_t> couverture(static_cast<std::size_t>(img.largeur) * img.hauteur, 0);
  const int ligne_de_base = marge + montee;
  for (std::size_t i = 0; i < glyphes.size(); ++i) {
    if (FT_Load_Glyph(face, glyphes[i], drapeaux) != 0) throw std::runtime_error("glyph");
    FT_GlyphSlot slot = face->glyph;
    if (slot->outline.n_contours == 0) continue;
    // Moving the outline before rendering keeps the fraction of a pixel in the position, and
    // bitmap_left then already includes the pen position.
    FT_Outline_Translate(&slot->outline, origines[i], 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) throw std::runtime_error("render");
    const FT_Bitmap& b = slot->bitmap;
    for (unsigned r = 0; r < b.rows; ++r) {
      for (unsigned c = 0; c < b.width; ++c) {
        int x = marge + slot->bitmap_left + static_cast<int>(c);
        int y = ligne_de_base - slot->bitmap_top + static_cast<int>(r);
        if (x < 0 || y < 0 || x >= img.largeur || y >= img.hauteur) continue;
        auto& p = couverture[static_cast<std::size_t>(y) * img.largeur + x];
        // Where neighbouring glyphs share a pixel the darker coverage wins, so a later glyph
        // cannot erase an earlier one.
        p = std::max(p, b.buffer[r * b.pitch + c]);
      }
    }
  }
  img.pixels.resize(couverture.size());
  std::transform(couverture.begin(), couverture.end(), img.pixels.begin(),
                 [](std::uint8_t c) { return static_cast<std::uint8_t>(c >= 128 ? 0 : 255); });
  return img;
}

image dessine_modules(const std::string& nom, const std::u32string& texte, int pixels_par_module,
                      int marge, chargement mode) {
  return dessine(nom, texte, pixels_par_module / module_par_em(nom), marge, mode);
}

std::u32string caracteres(const std::string& nom) {
  visage v(fichier_police(nom));
  std::u32string resultat;
  FT_UInt g = 0;
  for (FT_ULong c = FT_Get_First_Char(v.face, &g); g != 0; c = FT_Get_Next_Char(v.face, c, &g))
    resultat.push_back(static_cast<char32_t>(c));
  return resultat;
}

long avance_unites(const std::string& nom, char32_t c) {
  visage v(fichier_police(nom));
  FT_UInt g = FT_Get_Char_Index(v.face, c);
  FT_Fixed avance = 0;
  if (g == 0 || FT_Get_Advance(v.face, g, FT_LOAD_NO_SCALE, &avance) != 0) return 0;
  return avance;
}

long unites_par_em(const std::string& nom) {
  visage v(fichier_police(nom));
  return v.face->units_per_EM;
}

std::vector<int> runs(const image& img, int y) {
  std::vector<int> resultat;
  int debut = 0;
  while (debut < img.largeur && !img.sombre(debut, y)) ++debut;
  int fin = img.largeur - 1;
  while (fin >= debut && !img.sombre(fin, y)) --fin;
  // Both light margins are cut off, so the widths start and end with a dark run: light 2, dark 3,
  // light 1, dark 1, light 2 gives 3, 1, 1. A row without dark pixels gives an empty list.
  for (int x = debut; x <= fin;) {
    bool s = img.sombre(x, y);
    int n = 0;
    while (x <= fin && img.sombre(x, y) == s) ++x, ++n;
    resultat.push_back(n);
  }
  return resultat;
}

lecture decode(const image& img, const std::string& format, bool avec_supplement) {
  ZXing::ImageView vue(img.pixels.data(), img.largeur, img.hauteur, ZXing::ImageFormat::Lum);
  ZXing::DecodeHints indices;
  // Without rotation or downscaling, the symbol has to be readable as drawn. When a supplement is
  // asked for, a symbol lacking one is not accepted.
  indices.setFormats(ZXing::BarcodeFormatFromString(format))
      .setTryRotate(false)
      .setTryDownscale(false)
      .setReturnCodabarStartEnd(true)
      .setEanAddOnSymbol(avec_supplement ? ZXing::EanAddOnSymbol::Require
                                         : ZXing::EanAddOnSymbol::Ignore);
  ZXing::Result r = ZXing::ReadBarcode(vue, indices);
  if (!r.isValid()) return {};
  return {r.text(), r.symbologyIdentifier(), ZXing::ToString(r.format())};
}

}  // namespace essais
