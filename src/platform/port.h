// A port: how a layer reaches what a layer above it implements (a window, the desktop, the
// operator interface...) without depending on it. Each port is one interface `T` and one
// accessor, `port_<name>()`, that returns its `port<T>`: the implementation registered with
// definit(), or, while none is, the silent default `Defaut` (a `T` that shows nothing and
// answers as if no one were there). Registering nullptr restores the default; a registered
// object must outlive its registration. Registering and reaching are thread-safe; what the
// implementation itself may be called from is said by each interface.
//
// Tests replace an implementation the same way, and register nullptr (or their stand-in's
// destructor does) when they end. An owner that registered itself for its lifetime withdraws
// with retire(), which leaves alone what was registered after it.
#pragma once

#include <atomic>

namespace platform {

template <typename T, typename Defaut = T>
class port {
 public:
  port() = default;
  port(const port&) = delete;
  port& operator=(const port&) = delete;

  void definit(T* implementation) noexcept {
    courant_.store(implementation != nullptr ? implementation : &defaut_);
  }
  // Withdraws `implementation` when it is the one registered, the default standing in again;
  // one registered since (a newer window's) is left in place.
  void retire(T* implementation) noexcept {
    courant_.compare_exchange_strong(implementation, &defaut_);
  }
  T& get() const noexcept { return *courant_.load(); }
  // False while the default stands in.
  bool enregistre() const noexcept { return courant_.load() != &defaut_; }

 private:
  Defaut defaut_;
  std::atomic<T*> courant_{&defaut_};
};

}  // namespace platform
