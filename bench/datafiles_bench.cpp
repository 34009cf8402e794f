// Data-file throughput: a UTF-8 file of N rows "number;12 digits;label" is read record by record,
// its second column transcribed as Ean 13 and the result file written with the transcription
// inserted as third column, as the file transcription job does. Compared, in the same run, with
// a plain read of the same file in 64 KiB blocks (what `cat FILE > /dev/null` costs) and with the
// transcriber alone on the same values. The record reader alone is timed too, on plain and on
// quoted fields.
//
// Counters: lignes_par_s (rows per second), ratio_lecture_brute (job time / plain read time),
// pic_memoire_Mo (peak resident memory of the process so far: it must not grow with N).
//
//   build/release/bench/quorvine_bench --benchmark_filter=Fichier
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "datafiles/ArrayInputStream.h"
#include "datafiles/ArrayOutputStream.h"
#include "datafiles/codage_texte.h"
#include "datafiles/enregistrement.h"
#include "pages/file_pages/pages_fichiers_logique.h"
#include "settings/codage_courant.h"
#include "transcription/classe_objet_transcripteur.h"

namespace {

using namespace datafiles::ArrayPartageStream;

QTemporaryDir& dossier() {
  static QTemporaryDir d;
  return d;
}

// The data file `nom`_N.csv of `lignes` rows, row i being ligne(i), written once per name and
// size.
QString fichier_ecrit(const QString& nom, std::int64_t lignes,
                      const std::function<QByteArray(std::int64_t)>& ligne) {
  static std::map<std::pair<QString, std::int64_t>, QString> fichiers;
  auto it = fichiers.find({nom, lignes});
  if (it != fichiers.end()) return it->second;
  const QString chemin = dossier().filePath(QStringLiteral("%1_%2.csv").arg(nom).arg(lignes));
  QFile f(chemin);
  if (!f.open(QIODevice::WriteOnly)) return QString();
  QByteArray bloc;
  for (std::int64_t i = 0; i < lignes; ++i) {
    bloc += ligne(i);
    if (bloc.size() > (1 << 16)) {
      f.write(bloc);
      bloc.clear();
    }
  }
  f.write(bloc);
  fichiers.emplace(std::make_pair(nom, lignes), chemin);
  return chemin;
}

// Rows "number;12 digits;label".
QString fichier_donnees(std::int64_t lignes) {
  return fichier_ecrit(QStringLiteral("donnees"), lignes, [](std::int64_t i) {
    return QByteArray::number(i + 1) + ";978020137" + QByteArray::number(100 + i % 900) +
           ";Libellé " + QByteArray::number(i % 97) + "\n";
  });
}

// The same rows with every field quoted, the label holding the delimiter and a doubled quote.
QString fichier_donnees_guillemets(std::int64_t lignes) {
  return fichier_ecrit(QStringLiteral("guillemets"), lignes, [](std::int64_t i) {
    return "\"" + QByteArray::number(i + 1) + "\";\"978020137" + QByteArray::number(100 + i % 900) +
           "\";\"Libellé ; \"\"" + QByteArray::number(i % 97) + "\"\"\"\n";
  });
}

double pic_memoire_mo() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Seconds of a plain block read of the file.
double lecture_brute(const QString& chemin) {
  QElapsedTimer chrono;
  chrono.start();
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) return 0;
  QByteArray tampon(1 << 16, '\0');
  qint64 total = 0;
  for (qint64 n; (n = f.read(tampon.data(), tampon.size())) > 0;) total += n;
  benchmark::DoNotOptimize(total);
  return static_cast<double>(chrono.nsecsElapsed()) / 1e9;
}

void BM_FichierLectureBrute(benchmark::State& state) {
  const QString chemin = fichier_donnees(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(lecture_brute(chemin));
  state.counters["lignes_par_s"] = benchmark::Counter(
      static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

// The record reader alone: every record of the file read into one reused record. Second
// argument: 0 plain fields with the transcription reader, 1 the same with the display rows'
// reader, 2 quoted fields with the transcription reader.
void BM_FichierLectureEnregistrements(benchmark::State& state) {
  const std::int64_t forme = state.range(1);
  const QString chemin =
      forme == 2 ? fichier_donnees_guillemets(state.range(0)) : fichier_donnees(state.range(0));
  for (auto _ : state) {
    datafiles::ArrayInputStream lecteur(chemin, QStringLiteral("Unicode UTF-8"), 59, 59);
    datafiles::enregistrement champs;
    std::int64_t lignes = 0;
    while (!lecteur.eof && !lecteur.erreur) {
      if (forme == 1) {
        lecteur.ReadArray_ListBox(champs);
      } else {
        lecteur.ReadArray_Transcription(champs);
      }
      if (!champs.empty()) ++lignes;
    }
    if (lecteur.erreur || lignes != state.range(0)) state.SkipWithError("reading failed");
  }
  state.counters["lignes_par_s"] = benchmark::Counter(
      static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_FichierTranscriptionEan13(benchmark::State& state) {
  pages::pages_fichiers::garantit_source_options();
  parametres::numero_codage = transcription::symbologie::ean_13;
  const QString chemin = fichier_donnees(state.range(0));
  const QString resultat = dossier().filePath(QStringLiteral("resultat.csv"));
  const auto type_transcription = static_cast<type_mot>(parametres::type_mot_selon_codage(59));
  double secondes_job = 0;
  double secondes_brutes = 0;
  for (auto _ : state) {
    QElapsedTimer chrono;
    chrono.start();
    datafiles::ArrayInputStream lecteur(chemin, QStringLiteral("Unicode UTF-8"), 59, 59);
    datafiles::ArrayOutputStream sortie(resultat, QStringLiteral("Unicode UTF-8"), 59,
                                        QStringLiteral("\n"), si_necessaire);
    transcription::classe_objet_transcripteur transcripteur;
    parametres::initie_selon_saisies_operateur(transcripteur);
    transcripteur.init_erreurs_simplifiees = true;
    std::int64_t lignes = 0;
    // One record and one value buffer for the whole file: no string per row or per field.
    datafiles::enregistrement champs;
    std::u32string valeur;
    while (!lecteur.eof && !lecteur.erreur) {
      lecteur.ReadArray_Transcription(champs);
      if (champs.empty()) {
        if (!lecteur.eof) sortie.WriteFinLigne();
        continue;
      }
      valeur.assign(champs.size() > 1 ? champs[1] : std::u32string_view());
      transcripteur.transcrit(valeur);
      const std::size_t colonne = std::min<std::size_t>(2, champs.size());
      champs.insere(colonne, transcripteur.retour_chaine_resultat);
      lecteur.Types_mots.insert(static_cast<qsizetype>(colonne), type_transcription);
      sortie.WriteArray(champs, lecteur.Types_mots);
      ++lignes;
    }
    sortie.Close();
    secondes_job += static_cast<double>(chrono.nsecsElapsed()) / 1e9;
    if (lecteur.erreur || sortie.erreur || lignes != state.range(0))
      state.SkipWithError("job failed");
    state.PauseTiming();
    secondes_brutes += lecture_brute(chemin);
    state.ResumeTiming();
  }
  state.counters["lignes_par_s"] = benchmark::Counter(
      static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["ratio_lecture_brute"] = secondes_brutes > 0 ? secondes_job / secondes_brutes : 0;
  state.counters["pic_memoire_Mo"] = pic_memoire_mo();
}

// The transcriber alone on the values of the same rows (column 2), already in memory: the
// throughput that the job is compared with.
void BM_FichierTranscripteurSeul(benchmark::State& state) {
  // The rows' values repeat every 900 rows: those 900 are kept, not a million copies, so that
  // the peak memory counted by the job's benchmark stays its own.
  std::vector<std::u32string> valeurs;
  for (int i = 0; i < 900; ++i) {
    const std::string v = "978020137" + std::to_string(100 + i);
    valeurs.emplace_back(v.begin(), v.end());
  }
  transcription::classe_objet_transcripteur transcripteur;
  transcripteur.init_numero_codage = 1;
  transcripteur.init_erreurs_simplifiees = true;
  for (auto _ : state) {
    for (std::int64_t i = 0; i < state.range(0); ++i) {
      benchmark::DoNotOptimize(transcripteur.transcrit(valeurs[static_cast<std::size_t>(i % 900)]));
      benchmark::DoNotOptimize(transcripteur.retour_chaine_resultat.data());
    }
  }
  state.counters["lignes_par_s"] = benchmark::Counter(
      static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_FichierTranscripteurSeul)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FichierLectureBrute)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FichierLectureEnregistrements)
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Args({1000000, 2})
    ->Unit(benchmark::kMillisecond);
// The smaller file first: the peak memory after the large one shows that it does not grow.
BENCHMARK(BM_FichierTranscriptionEan13)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
