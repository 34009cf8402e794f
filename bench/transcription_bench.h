// The loop of the transcription benchmarks: one transcriber reused for every value, as the job
// pages, the command line and the server use it. Counters: items (values) per second, and
// allocations_par_valeur, the heap allocations of the loop divided by its values (counted by
// the replaced global operators of compte_allocations.cpp).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "transcription/classe_objet_transcripteur.h"

namespace bancs {

// Heap allocations made by the whole program so far.
std::uint64_t allocations_faites();

// After a loop of one value an iteration that began when allocations_faites() was `avant`:
// the items processed and allocations_par_valeur.
inline void compte_valeurs(benchmark::State& etat, std::uint64_t avant) {
  const std::uint64_t allocations = allocations_faites() - avant;
  etat.SetItemsProcessed(etat.iterations());
  etat.counters["allocations_par_valeur"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// Transcribes `valeurs` in turn with `t`, once per iteration.
inline void transcrit_en_boucle(benchmark::State& etat,
                                transcription::classe_objet_transcripteur& t,
                                const std::vector<std::u32string>& valeurs) {
  std::size_t i = 0;
  const std::uint64_t avant = allocations_faites();
  for (auto _ : etat) {
    benchmark::DoNotOptimize(t.transcrit(valeurs[i]));
    benchmark::DoNotOptimize(t.retour_chaine_resultat.data());
    if (++i == valeurs.size()) i = 0;
  }
  compte_valeurs(etat, avant);
}

}  // namespace bancs
