// A result with strings of its own, for the tests that call an encoder directly.
#pragma once

#include <string>

#include "transcription/symbologies.h"

namespace essais {

struct sortie_essai {
  std::u32string resultat, reelle, legende, checksum, travail;
  transcription::resultat_transcription sortie{resultat, reelle, legende, checksum, travail};
};

}  // namespace essais
