// The 23 symbologies in turn, one transcriber each, as a batch run (command line, instruction
// file, data-file job) uses them: one typical value each, with the readable texts
// (resultat_seul:0) or the font string alone (resultat_seul:1). allocations_par_valeur is 0 when
// every encoder reuses the result's buffers from call to call.
//
//   build/release/bench/quorvine_bench --benchmark_filter=Transcripteur
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "transcription_bench.h"

namespace {

using transcription::symbologie;

// One row of the table: the symbology, the value to transcribe and the text given to the
// transcriber's chaine_speciale. The pointers refer to string literals, which live as long as the
// program, so the table can be constexpr.
struct cas {
  symbologie s;
  const char32_t* valeur;
  const char32_t* speciale;
};

// The row number also indexes the transcribers and the texts. A row whose value is refused under
// the settings made below stops the benchmark before its loop.
constexpr cas valeurs[] = {
    {symbologie::ean_13, U"400638133393", U""},
    {symbologie::ean_8, U"963850712", U""},
    {symbologie::code_39, U"QUORVINE-42", U"*"},
    {symbologie::upc_a, U"03600029145", U""},
    {symbologie::upc_e, U"12345612", U""},
    {symbologie::code_2de5_non_entrelace, U"1234567890", U""},
    {symbologie::code_2de5_entrelace, U"1234567890123", U""},
    {symbologie::code_128_optimise, U"ABC-12345678-xyz§§1(10)LOT42", U""},
    {symbologie::code_128_jeu_a, U"ABC 123§05", U""},
    {symbologie::code_128_jeu_b, U"Abc-123 xyz§§1", U""},
    {symbologie::code_128_jeu_c, U"0123456789012Ü345678", U""},
    {symbologie::ean_128, U"(01)12345678901231(17)250101(10)LOT-42", U""},
    {symbologie::itf_14, U"1234567890123", U""},
    {symbologie::codabar, U"40156-$", U"AB"},
    {symbologie::msi, U"1234567", U""},
    {symbologie::code_s, U"12345", U""},
    {symbologie::cip_39, U"123456", U""},
    {symbologie::cip_hr, U"123456", U""},
    {symbologie::pzn, U"PZN-1234567", U"8"},
    {symbologie::isbn, U"978-2-345-67895-3", U"978"},
    {symbologie::italian_pharmacode, U"012345678", U""},
    {symbologie::apb, U"123-456", U""},
    {symbologie::cip_128, U"340093000001", U""},
};

void BM_Transcripteur23Symbologies(benchmark::State& etat) {
  constexpr std::size_t n = std::size(valeurs);
  std::array<transcription::classe_objet_transcripteur, n> transcripteurs;
  std::array<std::u32string, n> textes;
  for (std::size_t k = 0; k < n; ++k) {
    auto& t = transcripteurs[k];
    t.init_codage(valeurs[k].s);
    t.init_demande_reserves = true;
    t.init_nb_car_controle = 1;
    t.init_resultat_seul = etat.range(0) != 0;
    t.chaine_speciale = valeurs[k].speciale;
    textes[k] = valeurs[k].valeur;
    // This untimed call checks the row and lets the transcriber's buffers grow before the
    // allocation count is first read, so that growth is not charged to the loop.
    if (!t.transcrit(textes[k])) {
      etat.SkipWithError("a value of the table is refused");
      // SkipWithError does not leave the function, hence the return.
      return;
    }
  }
  std::size_t k = 0;
  const std::uint64_t avant = bancs::allocations_faites();
  // One iteration is one value, so the time shown is an average over the symbologies; k goes from
  // 22 back to 0.
  for (auto _ : etat) {
    benchmark::DoNotOptimize(transcripteurs[k].transcrit(textes[k]));
    benchmark::DoNotOptimize(transcripteurs[k].retour_chaine_resultat.data());
    if (++k == n) k = 0;
  }
  // The division is by iterations, not by rounds of the table: a single encoder allocating once a
  // call would show about 1/23, or 0.043.
  bancs::compte_valeurs(etat, avant);
}
BENCHMARK(BM_Transcripteur23Symbologies)->ArgName("resultat_seul")->Arg(0)->Arg(1);

}  // namespace
