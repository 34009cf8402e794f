// Transcriptions per second of EAN 13, UPC-E and ISBN values through the transcriber, one
// thread, the transcriber reused as the job pages and the server do; the ...ResultatSeul
// variants ask for the font string alone, as the command line and the server do.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "transcription_bench.h"

namespace {

using transcription::symbologie;

void transcrit(benchmark::State& etat, symbologie s, bool resultat_seul,
               const std::vector<std::u32string>& valeurs) {
  transcription::classe_objet_transcripteur t;
  t.init_codage(s);
  t.init_erreurs_simplifiees = true;
  t.init_resultat_seul = resultat_seul;
  t.chaine_speciale = U"978";
  bancs::transcrit_en_boucle(etat, t, valeurs);
}

const std::vector<std::u32string> valeurs_ean13 = {U"123456789012", U"4006381333931",
                                                   U"12345678901234", U"987654321098252495"};
const std::vector<std::u32string> valeurs_upce = {U"123456", U"1234565", U"12345612",
                                                  U"123456512345"};
const std::vector<std::u32string> valeurs_isbn = {U"234567895X", U"ISBN 2-345-67895-X",
                                                  U"978-2-345-67895-3", U"9782345678953"};

void BM_transcrit_ean13(benchmark::State& etat) {
  transcrit(etat, symbologie::ean_13, false, valeurs_ean13);
}
BENCHMARK(BM_transcrit_ean13);

void BM_transcrit_ean13ResultatSeul(benchmark::State& etat) {
  transcrit(etat, symbologie::ean_13, true, valeurs_ean13);
}
BENCHMARK(BM_transcrit_ean13ResultatSeul);

void BM_transcrit_upce(benchmark::State& etat) {
  transcrit(etat, symbologie::upc_e, false, valeurs_upce);
}
BENCHMARK(BM_transcrit_upce);

void BM_transcrit_upceResultatSeul(benchmark::State& etat) {
  transcrit(etat, symbologie::upc_e, true, valeurs_upce);
}
BENCHMARK(BM_transcrit_upceResultatSeul);

void BM_transcrit_isbn(benchmark::State& etat) {
  transcrit(etat, symbologie::isbn, false, valeurs_isbn);
}
BENCHMARK(BM_transcrit_isbn);

void BM_transcrit_isbnResultatSeul(benchmark::State& etat) {
  transcrit(etat, symbologie::isbn, true, valeurs_isbn);
}
BENCHMARK(BM_transcrit_isbnResultatSeul);

}  // namespace
