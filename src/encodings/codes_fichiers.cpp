/*
 * Translates the short codes of file encodings and of line ends into their values, by scanning two
 * constant tables. The public overloads for char and char16_t text share one template per table,
 * and both templates compare through egal, so the same spellings are accepted in either kind of
 * text. decrit goes from an enumerator to its row by plain indexing, without a search.
 */
#include <array>
#include <type_traits>

#include "encodings/encodages.h"

namespace encodages {

namespace {

// Rows must stay in the order of encodage_fichier, because decrit uses the enumerator's value as
// the index: u16b has the value 5 and is the sixth row.
constexpr std::array<description_encodage, 8> descriptions{{
    {encodage_fichier::mr, "MR", codage::mac_roman, 0, 1},
    {encodage_fichier::wl1, "WL1", codage::windows_latin_1, 0, 1},
    {encodage_fichier::u8, "U8", codage::utf8, 0, 1},
    {encodage_fichier::u8b, "U8B", codage::utf8, 3, 1},
    {encodage_fichier::u16, "U16", codage::utf16le, 0, 2},
    {encodage_fichier::u16b, "U16B", codage::utf16le, 2, 2},
    {encodage_fichier::u61, "U61", codage::utf16be, 0, 2},
    {encodage_fichier::u61b, "U61B", codage::utf16be, -2, 2},
}};

struct fin_de_ligne {
  std::string_view code;
  std::u16string_view texte;
};

constexpr std::array<fin_de_ligne, 5> fins_de_ligne{{
    {"10", u"\n"},
    {"13", u"\r"},
    {"1310", u"\r\n"},
    {"2028", u"\u2028"},
    {"2029", u"\u2029"},
}};

// True when `texte` is `code` unit for unit (codes are ASCII).
template <class Unite>
bool egal(std::basic_string_view<Unite> texte, std::string_view code) {
  // Whole codes only: "13" does not match "1310", and the loop below stays within both views.
  if (texte.size() != code.size()) return false;
  for (std::size_t i = 0; i < code.size(); ++i) {
    // Both units become unsigned before widening; where char is signed, byte 0xE9 would otherwise
    // widen to 0xFFFFFFE9.
    if (char32_t(static_cast<std::make_unsigned_t<Unite>>(texte[i])) !=
        char32_t(static_cast<unsigned char>(code[i])))
      return false;
  }
  return true;
}

template <class Unite>
std::optional<encodage_fichier> encodage_de(std::basic_string_view<Unite> code) {
  for (const description_encodage& d : descriptions) {
    if (egal(code, d.code)) return d.encodage;
  }
  return std::nullopt;
}

template <class Unite>
std::optional<std::u16string_view> fin_de_ligne_de(std::basic_string_view<Unite> code) {
  for (const fin_de_ligne& f : fins_de_ligne) {
    if (egal(code, f.code)) return f.texte;
  }
  return std::nullopt;
}

}  // namespace

const description_encodage& decrit(encodage_fichier encodage) {
  return descriptions[static_cast<std::size_t>(encodage)];
}

std::optional<encodage_fichier> encodage_selon_code(std::string_view code) {
  return encodage_de(code);
}

std::optional<encodage_fichier> encodage_selon_code(std::u16string_view code) {
  return encodage_de(code);
}

std::string_view marque_selon_genre(int genre) {
  switch (genre) {
    case 3: return "\xEF\xBB\xBF";
    case 2: return "\xFF\xFE";
    case -2: return "\xFE\xFF";
    default: return {};
  }
}

std::optional<std::u16string_view> fin_de_ligne_selon_code(std::string_view code) {
  return fin_de_ligne_de(code);
}

std::optional<std::u16string_view> fin_de_ligne_selon_code(std::u16string_view code) {
  return fin_de_ligne_de(code);
}

}  // namespace encodages
