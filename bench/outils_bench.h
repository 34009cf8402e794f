// What the job benchmarks share: the application object their gauges need, the peak memory,
// and the counters of a job compared with the plain transcription of its values.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <cstdint>

namespace bancs {

// The gauge posts its progress to the thread that made it: an application object must exist.
inline void application() {
  static int argc = 1;
  static char nom[] = "quorvine_bench";
  static char* argv[] = {nom, nullptr};
  if (QCoreApplication::instance() == nullptr) new QCoreApplication(argc, argv);
}

// The peak resident memory of the process so far, in megabytes.
inline double pic_memoire_mo() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// lignes_par_s, ratio_transcription (job rows per second / plain transcription rows per second)
// and pic_memoire_Mo, from the job's seconds and the plain rows per second summed over the
// iterations.
inline void compteurs_job(benchmark::State& state, std::int64_t lignes, double secondes_job,
                          double debit_seul) {
  const double iterations = static_cast<double>(state.iterations());
  const double debit_job = static_cast<double>(lignes) * iterations / secondes_job;
  state.counters["lignes_par_s"] = benchmark::Counter(
      static_cast<double>(lignes), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["ratio_transcription"] = debit_job / (debit_seul / iterations);
  state.counters["pic_memoire_Mo"] = pic_memoire_mo();
}

}  // namespace bancs
