// Transcriptions per second of Code 39 and interleaved 2 of 5 through the transcriber; the
// ...ResultatSeul variants ask for the font string alone, as the command line and the server do.
#include <benchmark/benchmark.h>

#include <string>

#include "transcription_bench.h"

namespace {

using transcription::symbologie;

// The transcriber is set up once and handed to the shared loop with a one-value list, so its
// construction stays outside that loop. Both symbologies get the same settings except `speciale`,
// which is "*" for Code 39 and empty for interleaved 2 of 5.
void transcrit(benchmark::State& state, symbologie s, std::u32string speciale,
               const std::u32string& valeur, bool resultat_seul = false) {
  transcription::classe_objet_transcripteur transcripteur;
  transcripteur.init_codage(s);
  transcripteur.init_nb_car_controle = 1;
  transcripteur.init_demande_reserves = true;
  transcripteur.init_resultat_seul = resultat_seul;
  transcripteur.chaine_speciale = std::move(speciale);
  bancs::transcrit_en_boucle(state, transcripteur, {valeur});
}

// These 25 characters all belong to Code 39's basic set, punctuation and space included.
const std::u32string code39 = U"QUORVINE-2024 LOT/42+7.5%";
// Nineteen digits make an odd count, whereas interleaved 2 of 5 encodes digits in pairs.
const std::u32string deux_de_cinq = U"0123456789012345678";

void BM_Code39(benchmark::State& state) { transcrit(state, symbologie::code_39, U"*", code39); }
BENCHMARK(BM_Code39);

void BM_Code39ResultatSeul(benchmark::State& state) {
  transcrit(state, symbologie::code_39, U"*", code39, true);
}
BENCHMARK(BM_Code39ResultatSeul);

// At 1000 characters the value is 40 times as long as `code39`, which lets the cost per character
// be compared.
void BM_Code39_Long(benchmark::State& state) {
  transcrit(state, symbologie::code_39, U"*", std::u32string(1000, U'K'));
}
BENCHMARK(BM_Code39_Long);

void BM_2de5_Entrelace(benchmark::State& state) {
  transcrit(state, symbologie::code_2de5_entrelace, U"", deux_de_cinq);
}
BENCHMARK(BM_2de5_Entrelace);

void BM_2de5_EntrelaceResultatSeul(benchmark::State& state) {
  transcrit(state, symbologie::code_2de5_entrelace, U"", deux_de_cinq, true);
}
BENCHMARK(BM_2de5_EntrelaceResultatSeul);

}  // namespace
