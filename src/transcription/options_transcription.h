// What the transcriber needs of the transcription options page: the page implements this
// interface and registers itself as the settings' current options (settings/codage_courant.h);
// the options are read whether or not the page is shown.
#pragma once

#include <cstdint>
#include <string>

namespace transcription {

class source_options_transcription {
 public:
  virtual ~source_options_transcription() = default;
  virtual bool reserves_coche() const = 0;   // cb_reserves
  virtual bool controle_coche() const = 0;   // cb_controle
  virtual int index_start_stop() const = 0;  // popup_start_stop: 0 "légendés", 1 "non légendés"
  virtual std::u32string texte_start_stop_codabar()
      const = 0;                                // popup_start_stop_codabar: "AA" .. "DD"
  virtual std::u32string tag_isbn() const = 0;  // popup_isbn: "978", "979" or ""
  virtual std::u32string tag_pzn() const = 0;   // popup_pzn: "7" or "8"
};

// The special-options string the options page gives to symbology `codage`: Code 39 "*" or "#",
// Codabar "AA".."DD" (lower case when the start-stop menu is on "non légendés"), PZN "7"/"8",
// ISBN "978"/"979"/"", nothing for the others.
std::u32string chaine_speciale_selon_options(std::int64_t codage,
                                             const source_options_transcription& options);

}  // namespace transcription
