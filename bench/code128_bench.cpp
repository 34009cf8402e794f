// Code 128 transcription speed: typical values, and long values (time must grow linearly).
#include <benchmark/benchmark.h>

#include <string>

#include "transcription/classe_objet_transcripteur.h"

namespace {

void transcrit_en_boucle(benchmark::State& etat, std::int64_t codage,
                         const std::u32string& valeur) {
  transcription::classe_objet_transcripteur t;
  t.init_numero_codage = codage;
  t.init_demande_reserves = true;
  for (auto _ : etat) {
    const bool ok = t.transcrit(valeur);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(t.retour_chaine_resultat.data());
  }
}

// A mix that makes the builder change sets often: letters of both cases, digit runs of every
// length, control characters and FNC1.
std::u32string valeur_melangee(std::size_t longueur) {
  static const std::u32string motif =
      U"Ab12345c§01D6789012e§§1Fg\x02"
      U"34h5Üz";
  std::u32string v;
  v.reserve(longueur + motif.size());
  while (v.size() < longueur) v += motif;
  v.resize(longueur);
  // Never end inside an escape.
  while (!v.empty() && (v.back() == U'§' || (v.size() >= 2 && v[v.size() - 2] == U'§')))
    v.pop_back();
  return v;
}

std::u32string chiffres(std::size_t longueur) {
  std::u32string v(longueur, U'0');
  for (std::size_t i = 0; i < longueur; ++i) v[i] = static_cast<char32_t>(U'0' + i * 7 % 10);
  return v;
}

void BM_Code128Optimise(benchmark::State& etat) {
  transcrit_en_boucle(etat, 8, U"ABC-12345678-xyz§§1(10)LOT42");
}
BENCHMARK(BM_Code128Optimise);

void BM_Code128JeuC(benchmark::State& etat) {
  transcrit_en_boucle(etat, 11, U"0123456789012Ü345678");
}
BENCHMARK(BM_Code128JeuC);

void BM_Gs1128(benchmark::State& etat) {
  transcrit_en_boucle(etat, 12, U"(01)12345678901231(17)250101(10)LOT-42(21)SERIE0001");
}
BENCHMARK(BM_Gs1128);

void BM_Code128OptimiseLongueur(benchmark::State& etat) {
  transcrit_en_boucle(etat, 8, valeur_melangee(static_cast<std::size_t>(etat.range(0))));
  etat.SetComplexityN(etat.range(0));
}
BENCHMARK(BM_Code128OptimiseLongueur)->RangeMultiplier(10)->Range(10, 10000)->Complexity();

void BM_Code128JeuCLongueur(benchmark::State& etat) {
  transcrit_en_boucle(etat, 11, chiffres(static_cast<std::size_t>(etat.range(0))));
  etat.SetComplexityN(etat.range(0));
}
BENCHMARK(BM_Code128JeuCLongueur)->RangeMultiplier(10)->Range(10, 10000)->Complexity();

}  // namespace
