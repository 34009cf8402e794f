// The server's own cost of one polled request (read, transcribe, write "Pre_", put the
// instruction file aside, publish "Result_", remove), without the polling pause; and the result
// lines of a large request. The folders live in a temporary home.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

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
    const auto lignes = serveur::serveur_transcrit_valeurs(parametres, valeurs,
                                                           serveur::encodage_texte::windows_latin_1);
    benchmark::DoNotOptimize(lignes->lignes.size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LignesResultat)->Arg(10000);

}  // namespace
