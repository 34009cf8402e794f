// An options page stand-in: the transcription options as plain fields.
#pragma once

#include "transcription/options_transcription.h"

namespace essais {

// Each getter reads its field at the moment of the call, so a test can change an option between
// two reads without building a new object.
class options_factices : public transcription::source_options_transcription {
 public:
  bool reserves = false, controle = false;
  int start_stop = 0;
  // Handed out by value below: a text already read keeps its old content when the test changes the
  // field.
  std::u32string codabar = U"AA", isbn = U"978", pzn = U"7";
  bool reserves_coche() const override { return reserves; }
  bool controle_coche() const override { return controle; }
  int index_start_stop() const override { return start_stop; }
  std::u32string texte_start_stop_codabar() const override { return codabar; }
  std::u32string tag_isbn() const override { return isbn; }
  std::u32string tag_pzn() const override { return pzn; }
};

}  // namespace essais
