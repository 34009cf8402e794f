// Encoders not written yet answer "bad parameter 1" rather than a fake success.
// Remove an encoder from this file when its real implementation lands.
#include "transcription/encodeurs.h"

namespace transcription {
namespace {
std::int64_t pas_encore(std::int64_t& emplacement_erreur) {
  emplacement_erreur = 1;
  return 3;
}
using S = std::u32string;
using I = std::int64_t;
}  // namespace

// The text parameters are unnamed and so never written: the caller's strings keep whatever they
// held before the call. Test the returned code before reading them.
I transcrit_code39(const S&, bool, I, const S&, S&, S&, S&, S&, I& e) { return pas_encore(e); }
I transcrit_codabar(const S&, bool, I, const S&, S&, S&, S&, S&, I& e) { return pas_encore(e); }
I transcrit_2de5_non_entrelace(const S&, bool, I, S&, S&, S&, S&, I& e) { return pas_encore(e); }
I transcrit_2de5_entrelace(const S&, bool, I, S&, S&, S&, S&, I& e) { return pas_encore(e); }
I transcrit_msi(const S&, bool, I, S&, S&, S&, S&, I& e) { return pas_encore(e); }
I transcrit_code_s(const S&, bool, I, S&, S&, S&, S&, I& e) { return pas_encore(e); }
I transcrit_itf14(const S&, S&, S&, S&, S&, I& e) { return pas_encore(e); }
I transcrit_cip39(const S&, bool, S&, S&, S&, S&, I& e) { return pas_encore(e); }
I transcrit_cip_hr(const S&, bool, S&, S&, S&, S&, I& e) { return pas_encore(e); }
I transcrit_pzn(const S&, bool, const S&, S&, S&, S&, S&, I& e) { return pas_encore(e); }
I transcrit_italian_pharmacode(const S&, bool, S&, S&, S&, I& e) { return pas_encore(e); }
I transcrit_apb(const S&, bool, S&, S&, S&, S&, I& e) { return pas_encore(e); }

}  // namespace transcription
