// The server's own cost of one polled request (read, transcribe, write "Pre_", put the
// instruction file aside, publish "Result_", remove), without the polling pause; the result
// lines of a large request; and one huge Code 128 value, from its bytes to its result's. The
// folders live in a temporary home.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "outils_bench.h"
#include "server/dossiers_serveur.h"
#include "server/resultats.h"
#include "server/traitement.h"

namespace {

class maison_temporaire {
 public:
  maison_temporaire() {
    for (const char* nom :
         {"HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
      setenv(nom, qPrintable(dossier_.path()), 1);
    }
    setenv("XDG_DOCUMENTS_DIR", qPrintable(dossier_.path() + "/Documents"), 1);
    serveur::serveur_verifie_dossiers();
  }
  QString instructions() const {
    return dossier_.path() + "/Documents/Quorvine_Server/Instructions";
  }
  QString resultats() const { return dossier_.path() + "/Documents/Quorvine_Server/Results"; }

 private:
  QTemporaryDir dossier_;
};

void BM_RequeteScrutee(benchmark::State& state) {
  maison_temporaire maison;
  const QString fichier = maison.instructions() + "/demande.txt";
  QByteArray contenu = "\xA7Quorvine\n12\nP0110";
  for (int i = 0; i < state.range(0); ++i) contenu += "\n978020137962";
  for (auto _ : state) {
    state.PauseTiming();
    QFile f(fichier);
    f.open(QIODevice::WriteOnly);
    f.write(contenu);
    f.close();
    state.ResumeTiming();
    const serveur::issue_traitement issue =
        serveur::serveur_traite_fi(fichier, serveur::origine_scrutation);
    benchmark::DoNotOptimize(issue.message.size());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["valeurs"] = double(state.range(0));
}
BENCHMARK(BM_RequeteScrutee)->Arg(1)->Arg(100000);

void BM_LignesResultat(benchmark::State& state) {
  const QStringList valeurs(state.range(0), QStringLiteral("978020137962"));
  const auto parametres =
      serveur::lit_mot_parametre("P0110", serveur::controle_mot::fichier_instructions);
  for (auto _ : state) {
    QByteArray octets;
    benchmark::DoNotOptimize(serveur::serveur_transcrit_valeurs(
        parametres, valeurs, encodages::codage::windows_latin_1, u"\r\n", octets));
    benchmark::DoNotOptimize(octets.size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LignesResultat)->Arg(10000);

// One optimised Code 128 value of that many bytes (letters, digit runs, escapes, function and
// control characters: the sets change all along), read from an instruction file's UTF-8 bytes
// and written as UTF-8 result bytes. Time and memory follow its length.
void BM_ValeurEnorme(benchmark::State& state) {
  const QByteArray motif =
      QStringLiteral("Ab12345c\u00A701D6789012e\u00A7\u00A71Fg\00234h5\u00DCz~ ").toUtf8();
  QByteArray octets;
  octets.reserve(state.range(0) + motif.size());
  while (octets.size() < state.range(0)) octets += motif;
  const auto parametres =
      serveur::lit_mot_parametre("P0800", serveur::controle_mot::fichier_instructions);
  for (auto _ : state) {
    QByteArray resultat;
    benchmark::DoNotOptimize(serveur::serveur_transcrit_valeurs(
        parametres, serveur::lignes_recues(octets, 0, encodages::codage::utf8, u"\n"),
        encodages::codage::utf8, u"\n", resultat));
    benchmark::DoNotOptimize(resultat.size());
  }
  state.SetBytesProcessed(state.iterations() * octets.size());
  state.counters["pic_memoire_Mo"] = bancs::pic_memoire_mo();
}
BENCHMARK(BM_ValeurEnorme)->Arg(50'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
