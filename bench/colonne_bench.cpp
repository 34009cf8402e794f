// The clipboard column page's job on a pasted column of 100,000 Ean 13 values ("978020" and a
// six-digit counter, one per line): the import step (the examination and reading of the text),
// the transcription step (each value through the transcriber, each row appended under the
// page's lock) and the export step in each form (the text joined, the RTF and HTML documents
// composed), as the worker runs them with its gauge. Compared, in the same run, with the plain
// transcription of the same values (nothing read, kept or written). The display steps, which run
// on the interface thread from the gauge's ticks, are not part of it: the counts they publish
// are set between the steps.
//
// Counters (milliseconds per column): import_ms, transcription_ms, export_texte_ms,
// export_rtf_ms, export_html_ms, transcription_seule_ms; ratio_transcription is the page's
// transcription time over the plain transcription time.
//
//   build/release/bench/quorvine_bench --benchmark_filter=Colonne
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "datafiles/jauge_thread.h"
#include "outils_bench.h"
#include "pages/column/travail_colonne.h"
#include "pages/file_pages/pages_fichiers_logique.h"
#include "settings/codage_courant.h"
#include "transcription/classe_objet_transcripteur.h"

namespace {

using namespace pages::colonne;

using bancs::application;

QString valeur(std::int64_t n) {
  return QStringLiteral("978020") + QString::number(n % 1000000).rightJustified(6, u'0');
}

double ms(const QElapsedTimer& c) { return static_cast<double>(c.nsecsElapsed()) / 1e6; }

void BM_ColonneImportTranscriptionExport(benchmark::State& state) {
  application();
  pages::pages_fichiers::garantit_source_options();
  parametres::numero_codage = transcription::symbologie::ean_13;
  const std::int64_t lignes = state.range(0);
  QString presse_papier;
  for (std::int64_t n = 0; n < lignes; ++n) presse_papier += valeur(n) + QStringLiteral("\r\n");

  double import = 0, transcription = 0, seule = 0;
  double exports[3] = {0, 0, 0};
  for (auto _ : state) {
    // On the gauge's own thread its ticks and messages are answered at once (no window).
    datafiles::jauge_thread jauge;
    transcription::classe_objet_transcripteur t;
    pages::pages_fichiers::prepare_transcripteur(t);
    t.init_erreur_si_vierge = false;
    preparation p;
    p.texte_importe = presse_papier;
    p.transcripteur = &t;
    p.police = QStringLiteral("Quorvine EAN 13");
    p.corps = 36;
    etat_colonne e;
    e.definit_action(action_importer_transcrire_exporter);

    QElapsedTimer chrono;
    chrono.start();
    e.stade = import_en_cours;
    importer_thread(e, jauge, p);
    import += ms(chrono);
    if (e.nb_a_coder() != lignes) state.SkipWithError("import failed");
    e.nb_importees_affichees = e.nb_a_coder();

    chrono.restart();
    e.stade = transcription_en_cours;
    transcrire_thread(e, jauge, p);
    transcription += ms(chrono);
    if (e.nb_transcrites() != lignes || e.nb_erreurs() != 0) {
      state.SkipWithError("transcription failed");
    }
    e.nb_transcrites_affichees = e.nb_transcrites();

    const entier formes[3] = {format_texte, rtf_paragraphes, html_tableau};
    for (int i = 0; i < 3; ++i) {
      p.format = formes[i];
      p.protection = true;
      chrono.restart();
      e.stade = export_en_cours;
      exporter_thread(e, jauge, p);
      exports[i] += ms(chrono);
      benchmark::DoNotOptimize(e.document_export().size());
    }

    state.PauseTiming();
    transcription::classe_objet_transcripteur seul;
    pages::pages_fichiers::prepare_transcripteur(seul);
    chrono.restart();
    for (std::int64_t n = 0; n < lignes; ++n) {
      benchmark::DoNotOptimize(seul.transcrit(valeur(n).toStdU32String()));
    }
    seule += ms(chrono);
    state.ResumeTiming();
  }
  const double it = static_cast<double>(state.iterations());
  state.counters["import_ms"] = import / it;
  state.counters["transcription_ms"] = transcription / it;
  state.counters["export_texte_ms"] = exports[0] / it;
  state.counters["export_rtf_ms"] = exports[1] / it;
  state.counters["export_html_ms"] = exports[2] / it;
  state.counters["transcription_seule_ms"] = seule / it;
  state.counters["ratio_transcription"] = transcription / seule;
}

BENCHMARK(BM_ColonneImportTranscriptionExport)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
