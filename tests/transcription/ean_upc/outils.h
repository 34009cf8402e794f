// Helpers shared by the EAN / UPC tests.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace essais {

// Printable form of a value for failure messages: ASCII as is, the rest as \u{...}.
inline std::string montre(std::u32string_view texte) {
  std::string sortie;
  for (const char32_t c : texte) {
    if (c >= 0x20 && c < 0x7F) {
      sortie.push_back(static_cast<char>(c));
    } else {
      char code[16];
      std::snprintf(code, sizeof code, "\\u{%X}", static_cast<unsigned>(c));
      sortie += code;
    }
  }
  return sortie;
}

}  // namespace essais
