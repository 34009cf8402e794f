// Every heap allocation of the benchmark program goes through these replacements of the global
// operators, which count them; the transcription benchmarks read the count around their loops.
#include <atomic>
#include <cstdlib>
#include <new>

#include "transcription_bench.h"

namespace {

// Being constant-initialized, the counter is ready before any static constructor in another file
// can allocate. Relaxed ordering is enough because the count publishes no other data; it only has
// to lose no increment when several threads allocate.
std::atomic<std::uint64_t> nombre_allocations{0};

// malloc(0) may return null, which the throwing operators would report as a failed allocation, so
// a zero size asks for one byte. The count rises before the attempt, so a failed request counts
// too.
void* alloue(std::size_t taille) {
  nombre_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(taille == 0 ? 1 : taille);
}

void* alloue_aligne(std::size_t taille, std::align_val_t alignement) {
  nombre_allocations.fetch_add(1, std::memory_order_relaxed);
  // The division rounds up to the next multiple: 20 bytes aligned on 16 give (20 + 15) / 16 * 16 =
  // 32.
  const auto a = static_cast<std::size_t>(alignement);
  // aligned_alloc wants a size that is a multiple of the alignment.
  return std::aligned_alloc(a, (taille + a - 1) / a * a);
}

}  // namespace

// The total runs from process start and is never reset, so a stretch of code is measured by the
// difference between two readings.
std::uint64_t bancs::allocations_faites() {
  return nombre_allocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t taille) {
  if (void* p = alloue(taille)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t taille) {
  if (void* p = alloue(taille)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t taille, const std::nothrow_t&) noexcept { return alloue(taille); }
void* operator new[](std::size_t taille, const std::nothrow_t&) noexcept {
  return alloue(taille);
}
void* operator new(std::size_t taille, std::align_val_t alignement) {
  if (void* p = alloue_aligne(taille, alignement)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t taille, std::align_val_t alignement) {
  if (void* p = alloue_aligne(taille, alignement)) return p;
  throw std::bad_alloc();
}
// Memory from malloc and from aligned_alloc is released alike by free, so each delete form can
// ignore its size and alignment. Releases are not counted.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
