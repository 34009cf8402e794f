// Encoders not written yet answer "bad parameter 1" rather than a fake success.
// Remove an encoder from this file when its real implementation lands.
#include "transcription/encodeurs.h"

namespace transcription {

std::int64_t transcrit_gs1_128(const std::u32string&, bool, std::u32string&, std::u32string&,
                               std::u32string&, std::u32string&, std::int64_t& e) {
  e = 1;
  return 3;
}

}  // namespace transcription
