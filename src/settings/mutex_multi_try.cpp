/*
 * Tries a named lock a bounded number of times, with a fresh lock object and a sleep after each
 * failure; the two entry methods differ only in the pause they hand to the shared loop.
 */
#include "settings/mutex_multi_try.h"

#include <chrono>
#include <thread>

#include "platform/dossiers.h"
#include "platform/fichiers.h"

namespace bibliotheque {

mutex_multi_try::mutex_multi_try(const QString& nom, const QString& dossier)
    : nom_interne_(nom), dossier_(dossier) {}

template <typename Pause>
bool mutex_multi_try::essaie_plusieurs_fois(int n, Pause pause) {
  if (n <= 0) return false;
  // The default folder is looked up at the first try, not at construction, then kept for later
  // calls.
  if (dossier_.isEmpty()) {
    dossier_ = platform::dossier_donnees_application();
    platform::cree_dossiers(dossier_);
  }
  for (int essai = 1; essai <= n; ++essai) {
    // A new lock object for each try, as a fresh handle on the name.
    mutex_interne_.reset();
    mutex_interne_ = std::make_unique<platform::verrou_nomme>(nom_interne_, dossier_);
    if (mutex_interne_->essaie()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(pause(essai)));
  }
  return false;
}

bool mutex_multi_try::TryEnterProgressif(int n) {
  return essaie_plusieurs_fois(n, [](int essai) { return essai; });
}

bool mutex_multi_try::TryEnterConstant(int n, int pause_ms) {
  // A negative pause counts as 0, so the tries then follow one another without a wait.
  return essaie_plusieurs_fois(n, [pause_ms](int) { return pause_ms < 0 ? 0 : pause_ms; });
}

void mutex_multi_try::Leave() {
  if (mutex_interne_) mutex_interne_->libere();
}

}  // namespace bibliotheque
