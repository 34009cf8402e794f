// The server's own cost of one polled request (read, transcribe, write "Pre_", put the
// instruction file aside, publish "Result_", remove), without the polling pause; the result
// lines of a large request; and a request of the longest Code 128 values, from its bytes to its
// result's. The folders live in a temporary home.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "outils_bench.h"
#include "server/dossiers_serveur.h"
#include "server/natif/fichier_instructions.h"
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

// Values of the longest accepted length (natif::longueur_maximale_ligne code points), that many
// of them, as optimised Code 128 values (letters, digit runs, escapes, function and control
// characters: the sets change all along), read from an instruction file's UTF-8 bytes and
// written as UTF-8 result bytes. Time and memory follow the request's length.
QByteArray valeurs_longues(std::int64_t nombre) {
  const std::u32string motif =
      U"Ab12345c\u00A701D6789012e\u00A7\u00A71Fg\x02"
      U"34h5\u00DCz~ ";
  std::u32string valeur;
  while (valeur.size() + motif.size() <= serveur::natif::longueur_maximale_ligne) valeur += motif;
  valeur.resize(serveur::natif::longueur_maximale_ligne, U'x');
  const QByteArray ligne = QString::fromStdU32String(valeur).toUtf8();
  QByteArray octets;
  for (std::int64_t i = 0; i < nombre; ++i) octets += (i == 0 ? QByteArray() : "\n") + ligne;
  return octets;
}

void BM_ValeursLongues(benchmark::State& state) {
  const QByteArray octets = valeurs_longues(state.range(0));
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
BENCHMARK(BM_ValeursLongues)->Arg(160)->Unit(benchmark::kMillisecond);

// The lines of such a request alone, from the whole buffer (the server) or from its file a few
// pages at a time (the command line without Qt): the two cost the same a byte.
void BM_LignesLongues(benchmark::State& state) {
  const QByteArray octets = valeurs_longues(160);
  QTemporaryDir dossier;
  const QString chemin = dossier.path() + "/i.txt";
  {
    QFile f(chemin);
    f.open(QIODevice::WriteOnly);
    f.write(octets);
  }
  const bool par_pages = state.range(0) != 0;
  std::u32string ligne;
  for (auto _ : state) {
    const int fd = par_pages ? ::open(QFile::encodeName(chemin).constData(), O_RDONLY) : -1;
    serveur::natif::lecteur_lignes l =
        par_pages ? serveur::natif::lecteur_lignes({}, 0, encodages::codage::utf8, u"\n", fd)
                  : serveur::natif::lecteur_lignes(
                        std::string_view(octets.constData(), std::size_t(octets.size())), 0,
                        encodages::codage::utf8, u"\n");
    std::size_t points = 0;
    while (l.suivante(ligne)) points += ligne.size();
    benchmark::DoNotOptimize(points);
    if (fd >= 0) ::close(fd);
  }
  state.SetBytesProcessed(state.iterations() * octets.size());
}
BENCHMARK(BM_LignesLongues)->ArgName("par_pages")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
