// File transcription throughput: the page's job reads an N-row semicolon file of Ean 13 values
// ("978020" and a six-digit counter, after a name column), transcribes the second column and
// writes each record with its transcription added into a UTF-8 tab-delimited file, as the page
// runs it (its progress posts by file position, its yield). Compared, in the same run, with the
// plain transcription of the same values (nothing read or written). Each run writes a new result
// file, as a first job does: the file of the run before is removed outside the timing, as
// replacing it would add the freeing of its pages (45 MB at a million rows) to the job's time.
//
// Counters: lignes_par_s (rows per second), ratio_transcription (job rows per second / plain
// transcription rows per second), pic_memoire_Mo (peak resident memory of the process so far:
// the same after 100,000 and 1,000,000 rows, since the job holds one record at a time).
//
//   build/release/bench/quorvine_bench --benchmark_filter=TranscriptionFichier
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "datafiles/ArrayInputStream.h"
#include "datafiles/codage_texte.h"
#include "datafiles/jauge_thread.h"
#include "outils_bench.h"
#include "pages/file/travail_transcription.h"
#include "pages/file_pages/pages_fichiers_logique.h"
#include "settings/codage_courant.h"
#include "transcription/classe_objet_transcripteur.h"

namespace {

using namespace pages::trans_fichier;

using bancs::application;

QString valeur(std::int64_t n) {
  return QStringLiteral("978020") + QString::number(n).rightJustified(6, QLatin1Char('0'));
}

bool ecrit_donnees(const QString& chemin, std::int64_t lignes) {
  QFile f(chemin);
  if (!f.open(QIODevice::WriteOnly)) return false;
  QByteArray bloc;
  for (std::int64_t n = 0; n < lignes; ++n) {
    bloc += "article " + QByteArray::number(n) + ';' + valeur(n % 1000000).toLatin1() + '\n';
    if (bloc.size() > (1 << 20)) {
      f.write(bloc);
      bloc.clear();
    }
  }
  f.write(bloc);
  return true;
}

double transcription_seule(std::int64_t lignes) {
  transcription::classe_objet_transcripteur t;
  pages::pages_fichiers::prepare_transcripteur(t);
  std::u32string points;
  QElapsedTimer chrono;
  chrono.start();
  for (std::int64_t n = 0; n < lignes; ++n) {
    datafiles::points_de_texte(valeur(n % 1000000), points);
    benchmark::DoNotOptimize(t.transcrit(points));
    benchmark::DoNotOptimize(t.retour_chaine_resultat.data());
  }
  return static_cast<double>(lignes) / (static_cast<double>(chrono.nsecsElapsed()) / 1e9);
}

void BM_TranscriptionFichierEan13(benchmark::State& state) {
  application();
  pages::pages_fichiers::garantit_source_options();
  parametres::numero_codage = transcription::symbologie::ean_13;
  QTemporaryDir dossier;
  const std::int64_t lignes = state.range(0);
  plan_transcription plan;
  plan.fichier_donnees = dossier.filePath(QStringLiteral("donnees.csv"));
  plan.fichier = dossier.filePath(QStringLiteral("donnees_result.txt"));
  plan.codage = QStringLiteral("Unicode UTF-8");
  plan.delimiteur = 9;
  plan.fin_ligne = QStringLiteral("\n");
  plan.colonnes = verifie_prepare_saisies({59, QStringLiteral("2"), true, {}, {}, 1}).plan;
  if (!ecrit_donnees(plan.fichier_donnees, lignes)) state.SkipWithError("no data file");
  double secondes_job = 0;
  double debit_seul = 0;
  for (auto _ : state) {
    datafiles::jauge_thread jauge;
    jauge.maximum = datafiles::jauge_thread::sans_decompte;
    transcription::classe_objet_transcripteur t;
    pages::pages_fichiers::prepare_transcripteur(t);
    issue_transcription issue;
    QElapsedTimer chrono;
    chrono.start();
    datafiles::ArrayInputStream lecture(plan.fichier_donnees, QStringLiteral("Unicode UTF-8"), 59,
                                        9, &jauge);
    // On the gauge's own thread the end-of-job report is answered at once (no window).
    transcription_thread(plan, lecture, t, jauge, false, issue);
    secondes_job += static_cast<double>(chrono.nsecsElapsed()) / 1e9;
    if (!issue.erreur.isEmpty() || issue.nombres.nb_correctes != lignes) {
      state.SkipWithError("job failed");
    }
    state.PauseTiming();
    QFile::remove(plan.fichier);  // see the head of this file
    QCoreApplication::processEvents();
    debit_seul += transcription_seule(lignes);
    state.ResumeTiming();
  }
  bancs::compteurs_job(state, lignes, secondes_job, debit_seul);
}

// The smaller file first: the peak memory after the large one shows that it does not grow.
BENCHMARK(BM_TranscriptionFichierEan13)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
