// What the read-back tests share: a value to transcribe with the font it is drawn in and the
// reader's format name, and what a reader returns for the information really encoded.
#pragma once

#include <cstdint>
#include <ostream>
#include <regex>
#include <string>

#include "transcription/classe_objet_transcripteur.h"

namespace essais {

struct cas_lecture {
  std::int64_t codage;
  std::u32string valeur;
  bool reserves;
  std::int64_t controle;
  std::u32string speciale;
  const char* police;
  const char* format;  // ZXing format name, or "" when the bars are compared with the pattern
};

inline void PrintTo(const cas_lecture& c, std::ostream* os) {
  *os << "code " << c.codage << " " << c.police;
}

// A transcriber set for the case, its value not transcribed yet.
inline transcription::classe_objet_transcripteur transcripteur_pour(const cas_lecture& c) {
  transcription::classe_objet_transcripteur t;
  t.init_numero_codage = c.codage;
  t.init_demande_reserves = c.reserves;
  t.init_nb_car_controle = c.controle;
  t.chaine_speciale = c.speciale;
  return t;
}

inline std::string ascii(const std::u32string& s) {
  std::string r;
  for (char32_t c : s) r += static_cast<char>(c < 128 ? c : '?');
  return r;
}

// Function characters and control characters as the bytes they stand for, no leading FNC1 (it
// marks GS1 data), Upc-E with its number-system digit.
inline std::string lu_attendu(const cas_lecture& c, const std::u32string& reelle) {
  std::string r = ascii(reelle);
  if (r.starts_with("[FNC1]")) r.erase(0, 6);
  r = std::regex_replace(r, std::regex(R"(\[FNC1\])"), "\x1d");
  std::smatch m;
  while (std::regex_search(r, m, std::regex(R"(\[ASCI?I?_(\d+)\])")))
    r.replace(m.position(), m.length(), 1, static_cast<char>(std::stoi(m[1])));
  if (c.codage == 5) r = "0" + r;
  return r;
}

}  // namespace essais
