// Tables of transcription cases run through the transcriber, as every front end runs them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace essais {

struct Cas {
  std::u32string valeur;
  bool reserves = false;
  std::int64_t controle = 0;
  std::u32string speciale;
  std::int64_t code = 0;
  std::int64_t position = 0;
  std::u32string resultat, reelle, legende, checksum;
};

// Settings of one case: quiet zones, check-character count, option string.
struct Reglages {
  bool reserves = false;
  std::int64_t controle = 0;
  std::u32string speciale;
};

// A value transcribed into the four strings.
Cas reussit(std::u32string valeur, Reglages reglages, std::u32string resultat,
            std::u32string reelle, std::u32string legende, std::u32string checksum);

// A value refused with an error code and position.
Cas echoue(std::u32string valeur, Reglages reglages, std::int64_t code, std::int64_t position);

// Runs every case through a transcriber set to `codage` and checks its outcome: on success the
// four strings, on failure the short error text of the code, the position and empty strings.
void verifie_table(std::int64_t codage, const std::vector<Cas>& table);

// UTF-8 form of a value, for failure messages.
std::string en_utf8(const std::u32string& texte);

}  // namespace essais
