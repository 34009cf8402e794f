// Transcriptions per second of Code 39 and interleaved 2 of 5 through the transcriber.
#include <benchmark/benchmark.h>

#include <string>

#include "transcription/classe_objet_transcripteur.h"

namespace {

void transcrit_en_boucle(benchmark::State& state, std::int64_t codage, std::u32string speciale,
                         const std::u32string& valeur) {
  transcription::classe_objet_transcripteur transcripteur;
  transcripteur.init_numero_codage = codage;
  transcripteur.init_nb_car_controle = 1;
  transcripteur.init_demande_reserves = true;
  transcripteur.chaine_speciale = std::move(speciale);
  for (auto _ : state) {
    const bool reussi = transcripteur.transcrit(valeur);
    benchmark::DoNotOptimize(reussi);
    benchmark::DoNotOptimize(transcripteur.retour_chaine_resultat.data());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_Code39(benchmark::State& state) {
  transcrit_en_boucle(state, 3, U"*", U"QUORVINE-2024 LOT/42+7.5%");
}
BENCHMARK(BM_Code39);

void BM_Code39_Long(benchmark::State& state) {
  transcrit_en_boucle(state, 3, U"*", std::u32string(1000, U'K'));
}
BENCHMARK(BM_Code39_Long);

void BM_2de5_Entrelace(benchmark::State& state) {
  transcrit_en_boucle(state, 7, U"", U"0123456789012345678");
}
BENCHMARK(BM_2de5_Entrelace);

}  // namespace
