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

std::int64_t transcrit_code128_optimise(const std::u32string&, bool, std::u32string&, std::u32string&,
                                        std::u32string&, std::int64_t& e) { return pas_encore(e); }
std::int64_t transcrit_code128_jeu_a(const std::u32string&, bool, std::u32string&, std::u32string&,
                                     std::u32string&, std::int64_t& e) { return pas_encore(e); }
std::int64_t transcrit_code128_jeu_b(const std::u32string&, bool, std::u32string&, std::u32string&,
                                     std::u32string&, std::int64_t& e) { return pas_encore(e); }
std::int64_t transcrit_code128_jeu_c(const std::u32string&, bool, std::u32string&, std::u32string&,
                                     std::u32string&, std::int64_t& e) { return pas_encore(e); }
std::int64_t transcrit_gs1_128(const std::u32string&, bool, std::u32string&, std::u32string&,
                               std::u32string&, std::u32string&, std::int64_t& e) { return pas_encore(e); }
std::int64_t transcrit_cip128(const std::u32string&, bool, std::u32string&, std::u32string&,
                              std::u32string&, std::u32string&, std::int64_t& e) { return pas_encore(e); }

}  // namespace transcription
