// Data-file creation throughput: the creation job writes N numbered Ean 13 values ("978020" and a
// six-digit counter) with their transcriptions into a UTF-8 file, tab-delimited, as the page
// runs it (on its gauge, with its progress posts and its yield per record). Compared, in the
// same run, with the plain transcription of the same values (each value built and transcribed,
// nothing written).
//
// Counters: lignes_par_s (rows per second), ratio_transcription (job rows per second / plain
// transcription rows per second), pic_memoire_Mo (peak resident memory of the process so far:
// the same after 100,000 and 1,000,000 rows, since the job holds one record at a time).
//
//   build/release/bench/quorvine_bench --benchmark_filter=Creation
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "datafiles/codage_texte.h"
#include "datafiles/jauge_thread.h"
#include "outils_bench.h"
#include "pages/create_file/travail_creation.h"
#include "settings/codage_courant.h"
#include "transcription/classe_objet_transcripteur.h"

namespace {

using namespace pages::creer_fichier;
using namespace pages::pages_fichiers;

using bancs::application;

plan_creation plan_ean13(std::int64_t lignes, const QString& fichier) {
  plan_creation plan;
  plan.valeurs.increment = 1;
  plan.valeurs.nb_lignes_a_creer = lignes;
  maj_saisie({QStringLiteral("978020"), QStringLiteral("000000"), QString()}, plan.valeurs);
  plan.colonnes = calcule_colonnes({}, {});
  plan.types = types_colonnes(plan.colonnes, 9, datafiles::ArrayPartageStream::simple);
  plan.fichier = fichier;
  plan.codage = QStringLiteral("Unicode UTF-8");
  plan.delimiteur = 9;
  plan.fin_ligne = QStringLiteral("\n");
  return plan;
}

// Rows per second of the plain transcription of the first `lignes` values.
double transcription_seule(const plan_creation& plan, std::int64_t lignes) {
  transcription::classe_objet_transcripteur t;
  prepare_transcripteur(t);
  serie s = plan.valeurs;
  std::u32string points;
  QElapsedTimer chrono;
  chrono.start();
  for (std::int64_t n = 1; n <= lignes; ++n) {
    s.valeur_variable_a_coder = s.compteur(n);
    datafiles::points_de_texte(s.calcul_chaine_a_coder(), points);
    benchmark::DoNotOptimize(t.transcrit(points));
    benchmark::DoNotOptimize(t.retour_chaine_resultat.data());
  }
  return static_cast<double>(lignes) / (static_cast<double>(chrono.nsecsElapsed()) / 1e9);
}

void BM_CreationFichierEan13(benchmark::State& state) {
  application();
  garantit_source_options();
  parametres::numero_codage = transcription::symbologie::ean_13;
  QTemporaryDir dossier;
  const std::int64_t lignes = state.range(0);
  const plan_creation plan = plan_ean13(lignes, dossier.filePath(QStringLiteral("creation.txt")));
  double secondes_job = 0;
  double debit_seul = 0;
  for (auto _ : state) {
    datafiles::jauge_thread jauge;
    transcription::classe_objet_transcripteur t;
    prepare_transcripteur(t);
    issue_creation issue;
    QElapsedTimer chrono;
    chrono.start();
    // On the gauge's own thread the end-of-job report is answered at once (no window).
    creer_thread(plan, t, jauge, issue);
    secondes_job += static_cast<double>(chrono.nsecsElapsed()) / 1e9;
    if (issue.erreur_ecriture || issue.nb_correctes != lignes) state.SkipWithError("job failed");
    state.PauseTiming();
    QCoreApplication::processEvents();
    debit_seul += transcription_seule(plan, lignes);
    state.ResumeTiming();
  }
  bancs::compteurs_job(state, lignes, secondes_job, debit_seul);
  state.counters["octets_fichier"] = static_cast<double>(QFileInfo(plan.fichier).size());
}

// The smaller series first: the peak memory after the large one shows that it does not grow.
BENCHMARK(BM_CreationFichierEan13)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
