// What the fuzz targets share: turning the engine's bytes into the texts the readers take, and
// stopping loudly when a property does not hold (the engine saves the input that did it).
#pragma once

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

// Bytes read as UTF-8 without judging it: a lead byte takes the continuation bytes that follow
// it, whatever the value they make (surrogates and values above U+10FFFF included), so that the
// readers meet every code point; a byte that starts nothing stands for itself (U+0080..U+00FF).
inline std::u32string texte_u32(const std::string& octets) {
  std::u32string texte;
  texte.reserve(octets.size());  // at most one code point a byte
  for (std::size_t i = 0; i < octets.size();) {
    const unsigned char c = static_cast<unsigned char>(octets[i]);
    int suite = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (c >= 0xF8) suite = 0;
    char32_t valeur = suite == 0 ? c : c & (0x3F >> suite);
    std::size_t j = i + 1;
    for (int k = 0; k < suite; ++k, ++j) {
      if (j >= octets.size() || (static_cast<unsigned char>(octets[j]) & 0xC0) != 0x80) break;
      valeur = (valeur << 6) | (static_cast<unsigned char>(octets[j]) & 0x3F);
    }
    if (j - i != std::size_t(suite) + 1) {
      valeur = c;
      j = i + 1;
    }
    texte.push_back(valeur);
    i = j;
  }
  return texte;
}

// The same as a QString (UTF-16): values outside Unicode become U+FFFD; lone surrogates stay,
// unless `unicode_valide` asks for U+FFFD in their place too.
inline QString texte_qt(const std::string& octets, bool unicode_valide = false) {
  QString texte;
  texte.reserve(static_cast<qsizetype>(octets.size()));  // two units come from four bytes
  for (char32_t c : texte_u32(octets)) {
    if (c > 0x10FFFF || (unicode_valide && c >= 0xD800 && c < 0xE000)) c = 0xFFFD;
    if (c >= 0x10000) {
      texte.append(QChar(char16_t(0xD7C0 + (c >> 10))));
      texte.append(QChar(char16_t(0xDC00 | (c & 0x3FF))));
    } else {
      texte.append(QChar(char16_t(c)));
    }
  }
  return texte;
}

[[noreturn]] inline void echec(const char* quoi, const char* fichier, int ligne) {
  std::fprintf(stderr, "%s:%d: property broken: %s\n", fichier, ligne, quoi);
  std::abort();
}

}  // namespace fuzz

// Stops the run when `condition` is false.
#define FUZZ_VERIFIE(condition) \
  ((condition) ? void(0) : ::fuzz::echec(#condition, __FILE__, __LINE__))
