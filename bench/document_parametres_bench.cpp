// The settings document at the sizes its reader accepts: reading (whole, and as damaged
// preferences) and writing back grow in proportion to the document, whatever makes it large (one
// long value, many entries, values in base64, a damaged document read entry by entry).
//
//   build/release/bench/quorvine_bench --benchmark_filter=Document
#include <benchmark/benchmark.h>

#include <QByteArray>

#include "settings/document_parametres.h"

namespace document_parametres_bench {

const QByteArray tete = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine>";
const QByteArray fin = "</quorvine>";

// One value of n characters.
QByteArray valeur_longue(qsizetype n) {
  return tete + "<a_x>" + QByteArray(n, 'x') + "</a_x>" + fin;
}
// n entries.
QByteArray entrees(qsizetype n) {
  QByteArray corps;
  for (qsizetype i = 0; i < n; ++i)
    corps += "<k_" + QByteArray::number(i) + ">v</k_" + QByteArray::number(i) + ">";
  return tete + corps + fin;
}
// One value of n control characters, in base64.
QByteArray base64(qsizetype n) {
  return tete + "<a_x codage=\"base64\">" + QByteArray(n, '\x01').toBase64() + "</a_x>" + fin;
}
// n entries, every other one damaged, after which the document is cut short.
QByteArray endommage(qsizetype n) {
  QByteArray corps;
  for (qsizetype i = 0; i < n; ++i) {
    corps += "<k_" + QByteArray::number(i) + ">" + (i % 2 ? "&#1;" : "v") + "</k_" +
             QByteArray::number(i) + ">";
  }
  return tete + corps + "<k_fin>coup";
}

void lecture(benchmark::State& etat, QByteArray (*fabrique)(qsizetype), bool tolerant) {
  const QByteArray document = fabrique(etat.range(0));
  for (auto _ : etat) {
    parametres::dictionnaire d;
    bool abime = false;
    benchmark::DoNotOptimize(
        tolerant ? parametres::dictionnaire_depuis_document_tolerant(document, d, abime)
                 : parametres::dictionnaire_depuis_document(document, d));
  }
  etat.SetBytesProcessed(int64_t(etat.iterations()) * document.size());
  etat.SetComplexityN(etat.range(0));
}

void ecriture(benchmark::State& etat, QByteArray (*fabrique)(qsizetype)) {
  parametres::dictionnaire d;
  parametres::dictionnaire_depuis_document(fabrique(etat.range(0)), d);
  for (auto _ : etat) benchmark::DoNotOptimize(parametres::document_depuis_dictionnaire(d));
  etat.SetComplexityN(etat.range(0));
}

void DocumentLectureValeurLongue(benchmark::State& e) { lecture(e, valeur_longue, false); }
void DocumentLectureEntrees(benchmark::State& e) { lecture(e, entrees, false); }
void DocumentLectureBase64(benchmark::State& e) { lecture(e, base64, false); }
void DocumentLectureEndommage(benchmark::State& e) { lecture(e, endommage, true); }
void DocumentEcritureValeurLongue(benchmark::State& e) { ecriture(e, valeur_longue); }
void DocumentEcritureEntrees(benchmark::State& e) { ecriture(e, entrees); }

constexpr int64_t valeur_max = parametres::longueur_maximale_valeur;
constexpr int64_t entrees_max = parametres::nb_maximal_entrees;

BENCHMARK(DocumentLectureValeurLongue)
    ->RangeMultiplier(4)
    ->Range(valeur_max / 64, valeur_max)
    ->Complexity(benchmark::oN);
BENCHMARK(DocumentLectureEntrees)
    ->RangeMultiplier(4)
    ->Range(entrees_max / 64, entrees_max)
    ->Complexity(benchmark::oN);
BENCHMARK(DocumentLectureBase64)
    ->RangeMultiplier(4)
    ->Range(valeur_max / 64, valeur_max)
    ->Complexity(benchmark::oN);
BENCHMARK(DocumentLectureEndommage)
    ->RangeMultiplier(4)
    ->Range(entrees_max / 64, entrees_max)
    ->Complexity(benchmark::oN);
BENCHMARK(DocumentEcritureValeurLongue)
    ->RangeMultiplier(4)
    ->Range(valeur_max / 64, valeur_max)
    ->Complexity(benchmark::oN);
BENCHMARK(DocumentEcritureEntrees)
    ->RangeMultiplier(4)
    ->Range(entrees_max / 64, entrees_max)
    ->Complexity(benchmark::oN);

}  // namespace document_parametres_bench
