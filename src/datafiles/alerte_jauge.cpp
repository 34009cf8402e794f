/*
 * Holds the registered window as a bare atomic pointer, readable from several threads; nothing
 * here deletes it.
 */
#include "datafiles/alerte_jauge.h"

#include <atomic>

namespace datafiles {

namespace {
std::atomic<alerte_jauge*> alerte_enregistree{nullptr};
}

void definit_alerte_courante(alerte_jauge* alerte) { alerte_enregistree.store(alerte); }

alerte_jauge* alerte_courante() { return alerte_enregistree.load(); }

}  // namespace datafiles
