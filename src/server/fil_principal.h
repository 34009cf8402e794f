// Work that touches windows or the application object runs on the main thread. The polling
// thread never waits for it: it queues the work to the main thread's event loop and goes on.
#pragma once

#include <atomic>
#include <functional>

namespace serveur {

// True on the thread of the application object, or when there is none (tests, command-line runs
// before the event loop): then everything runs on the calling thread.
bool sur_le_fil_principal();

// Runs `action` now on the main thread; from any other thread, queues it to the main thread and
// returns at once. With `en_attente`, a request made while an earlier one is still queued is
// dropped (the queued one runs and reads the state of that moment).
void sur_fil_principal(std::function<void()> action, std::atomic<bool>* en_attente = nullptr);

}  // namespace serveur
