// Transcriptions per second of EAN 13, UPC-E and ISBN values through the transcriber, one
// thread, the transcriber reused as the job pages and the server do.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "transcription/classe_objet_transcripteur.h"

namespace {

void transcrit_en_boucle(benchmark::State& etat, std::int64_t codage,
                         const std::vector<std::u32string>& valeurs) {
  transcription::classe_objet_transcripteur t;
  t.init_numero_codage = codage;
  t.init_erreurs_simplifiees = true;
  t.chaine_speciale = U"978";
  std::size_t i = 0;
  for (auto _ : etat) {
    benchmark::DoNotOptimize(t.transcrit(valeurs[i]));
    benchmark::DoNotOptimize(t.retour_chaine_resultat.data());
    i = (i + 1) % valeurs.size();
  }
  etat.SetItemsProcessed(etat.iterations());
}

void BM_transcrit_ean13(benchmark::State& etat) {
  transcrit_en_boucle(
      etat, 1, {U"123456789012", U"4006381333931", U"12345678901234", U"987654321098252495"});
}
BENCHMARK(BM_transcrit_ean13);

void BM_transcrit_upce(benchmark::State& etat) {
  transcrit_en_boucle(etat, 5, {U"123456", U"1234565", U"12345612", U"123456512345"});
}
BENCHMARK(BM_transcrit_upce);

void BM_transcrit_isbn(benchmark::State& etat) {
  transcrit_en_boucle(
      etat, 20, {U"234567895X", U"ISBN 2-345-67895-X", U"978-2-345-67895-3", U"9782345678953"});
}
BENCHMARK(BM_transcrit_isbn);

}  // namespace
