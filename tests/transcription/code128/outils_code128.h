// Test helpers of the Code 128 encoders: running a value through the real transcriber, and an
// independent reader of Code 128 font strings (glyphs back to symbol values, then to data).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace essais {

// UTF-8 form of a string, for readable failure messages.
std::string utf8(const std::u32string& texte);

struct sortie {
  std::int64_t code = -1;  // error code, 0 on success
  std::int64_t position = 0;
  std::u32string resultat;  // the font string (empty on failure)
  std::u32string reelle;
  std::u32string legende;
  std::u32string checksum;
  std::u32string speciale;  // chaine_speciale after the call
};

// Transcribes through classe_objet_transcripteur. The error code is recovered from the
// transcriber's short error text; on failure the four result strings are checked to be empty.
sortie transcrit(std::int64_t codage, const std::u32string& valeur, bool reserves = false);

// One worked example: a value, what the transcriber must return. A null text is not checked.
struct exemple {
  std::int64_t codage;
  const char32_t* valeur;
  bool reserves;
  std::int64_t code;
  std::int64_t position;
  const char32_t* resultat = nullptr;
  const char32_t* reelle = nullptr;
  const char32_t* legende = nullptr;
  const char32_t* checksum = nullptr;
  const char32_t* speciale = nullptr;
};

// Runs every example through the transcriber; a successful symbol is also read back and must
// be well formed.
void verifie_exemples(const std::vector<exemple>& exemples);

// Bar and space widths b1 s1 b2 s2 b3 s3 of the symbol character values 0 to 106, as the
// public Code 128 standard gives them (the stop has a seventh width).
extern const char* const largeurs_iso[107];

// Data items of a decoded symbol: 0 to 127 for a character, fnc(1..4) for a function character.
constexpr int fnc(int n) { return 1000 + n; }

struct lecture {
  bool valide = false;       // well-formed and the check character is right
  std::string defaut;        // why not, when not valide
  bool reserves = false;     // framed by quiet-zone glyphs
  std::vector<int> valeurs;  // the symbol values from the start to the check character
  std::vector<int> donnees;  // data items, following the sets, changes and shifts
  int changements = 0;       // code changes and shifts
  bool jeu_a = false;        // set A was used (Start A, Code A or a Shift into A)
};

// Reads a Code 128 font string back.
lecture lit_symbole(const std::u32string& symbole);

// The data items that a `reelle` text stands for: "[FNC1]" .. "[FNC4]", "[ASCII_nn]",
// "[ASCII_127]" and "[ASC_127]" markers, a no-break space as a space, other characters as
// themselves.
std::vector<int> items_de_reelle(const std::u32string& reelle);

}  // namespace essais
