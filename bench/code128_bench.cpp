// Code 128 transcription speed: typical values, and long values (time must grow linearly); the
// ...ResultatSeul variants ask for the font string alone, as the command line and the server do.
#include <benchmark/benchmark.h>

#include <string>

#include "transcription_bench.h"

namespace {

using transcription::symbologie;

void transcrit(benchmark::State& etat, symbologie s, const std::u32string& valeur,
               bool resultat_seul = false) {
  transcription::classe_objet_transcripteur t;
  t.init_codage(s);
  t.init_demande_reserves = true;
  t.init_resultat_seul = resultat_seul;
  bancs::transcrit_en_boucle(etat, t, {valeur});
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

const std::u32string optimise = U"ABC-12345678-xyz§§1(10)LOT42";
const std::u32string jeu_c = U"0123456789012Ü345678";
const std::u32string gs1 = U"(01)12345678901231(17)250101(10)LOT-42(21)SERIE0001";

void BM_Code128Optimise(benchmark::State& etat) {
  transcrit(etat, symbologie::code_128_optimise, optimise);
}
BENCHMARK(BM_Code128Optimise);

void BM_Code128OptimiseResultatSeul(benchmark::State& etat) {
  transcrit(etat, symbologie::code_128_optimise, optimise, true);
}
BENCHMARK(BM_Code128OptimiseResultatSeul);

void BM_Code128JeuC(benchmark::State& etat) { transcrit(etat, symbologie::code_128_jeu_c, jeu_c); }
BENCHMARK(BM_Code128JeuC);

void BM_Code128JeuCResultatSeul(benchmark::State& etat) {
  transcrit(etat, symbologie::code_128_jeu_c, jeu_c, true);
}
BENCHMARK(BM_Code128JeuCResultatSeul);

void BM_Gs1128(benchmark::State& etat) { transcrit(etat, symbologie::ean_128, gs1); }
BENCHMARK(BM_Gs1128);

void BM_Gs1128ResultatSeul(benchmark::State& etat) {
  transcrit(etat, symbologie::ean_128, gs1, true);
}
BENCHMARK(BM_Gs1128ResultatSeul);

void BM_Code128OptimiseLongueur(benchmark::State& etat) {
  transcrit(etat, symbologie::code_128_optimise,
            valeur_melangee(static_cast<std::size_t>(etat.range(0))));
  etat.SetComplexityN(etat.range(0));
}
BENCHMARK(BM_Code128OptimiseLongueur)->RangeMultiplier(10)->Range(10, 10000)->Complexity();

void BM_Code128JeuCLongueur(benchmark::State& etat) {
  transcrit(etat, symbologie::code_128_jeu_c, chiffres(static_cast<std::size_t>(etat.range(0))));
  etat.SetComplexityN(etat.range(0));
}
BENCHMARK(BM_Code128JeuCLongueur)->RangeMultiplier(10)->Range(10, 10000)->Complexity();

}  // namespace
