// Encoders not written yet answer "bad parameter 1" rather than a fake success.
// Remove an encoder from this file when its real implementation lands.
#include "transcription/encodeurs.h"

namespace transcription {
namespace {
std::int64_t pas_encore(std::int64_t& emplacement_erreur) {
  emplacement_erreur = 1;
  return 3;
}
}  // namespace

std::int64_t transcrit_ean13(const std::u32string&, bool, std::u32string&, std::u32string&,
                             std::u32string&, std::u32string&, std::int64_t& e) { return pas_encore(e); }
std::int64_t transcrit_ean8(const std::u32string&, bool, std::u32string&, std::u32string&,
                            std::u32string&, std::u32string&, std::int64_t& e) { return pas_encore(e); }
std::int64_t transcrit_upca(const std::u32string&, bool, std::u32string&, std::u32string&,
                            std::u32string&, std::u32string&, std::int64_t& e) { return pas_encore(e); }
std::int64_t transcrit_upce(const std::u32string&, bool, std::u32string&, std::u32string&,
                            std::u32string&, std::u32string&, std::int64_t& e) { return pas_encore(e); }
std::int64_t transcrit_isbn(const std::u32string&, bool, const std::u32string&, std::u32string&,
                            std::u32string&, std::u32string&, std::u32string&, std::int64_t& e) {
  return pas_encore(e);
}

}  // namespace transcription
