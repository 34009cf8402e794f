// The command line's "-s" run without Qt, in process: a batch of EAN 13 values, from the
// arguments laid out as the system lays them out (one block, each ended by its zero byte) to the
// result lines written to standard output (/dev/null meanwhile), the server settings record read
// from a temporary home on each run, as a process reads it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/rapide/voie_rapide.h"

namespace {

// A home whose valid server settings record lets the run go without Qt; the environment is
// given back as it was afterwards.
class maison_reglages {
 public:
  maison_reglages() {
    for (const char* nom : variables) {
      const char* v = std::getenv(nom);
      avant_.emplace_back(v != nullptr, v != nullptr ? v : "");
    }
    for (const char* nom :
         {"HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
      setenv(nom, qPrintable(dossier_.path()), 1);
    setenv("XDG_DOCUMENTS_DIR", qPrintable(dossier_.path() + "/Documents"), 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    QDir().mkpath(dossier_.path() + "/Quorvine");
    // Launch mode 5, error display 0, 5 errors kept, received command lines not shown.
    QByteArray record(288, '\0');
    record[7] = 5;
    record[23] = 5;
    QFile f(dossier_.path() + "/Quorvine/Quorvine_6_0_server.prefs");
    f.open(QIODevice::WriteOnly);
    f.write(record);
  }
  ~maison_reglages() {
    for (std::size_t i = 0; i < std::size(variables); ++i) {
      if (avant_[i].first) {
        setenv(variables[i], avant_[i].second.c_str(), 1);
      } else {
        unsetenv(variables[i]);
      }
    }
  }

 private:
  static constexpr const char* variables[] = {"HOME",
                                              "XDG_RUNTIME_DIR",
                                              "XDG_DATA_HOME",
                                              "XDG_CONFIG_HOME",
                                              "XDG_CONFIG_DIRS",
                                              "XDG_DOCUMENTS_DIR",
                                              "DISPLAY",
                                              "WAYLAND_DISPLAY"};
  std::vector<std::pair<bool, std::string>> avant_;
  QTemporaryDir dossier_;
};

// Standard output sent to /dev/null while it lives.
class sortie_vide {
 public:
  sortie_vide() : gardee_(::dup(1)) {
    const int vide = ::open("/dev/null", O_WRONLY);
    ::dup2(vide, 1);
    ::close(vide);
  }
  ~sortie_vide() {
    ::dup2(gardee_, 1);
    ::close(gardee_);
  }

 private:
  int gardee_;
};

void BM_LigneDeCommandeLotS(benchmark::State& state) {
  maison_reglages maison;
  std::string bloc;
  std::vector<std::size_t> debuts;
  const auto ajoute = [&](const std::string& argument) {
    debuts.push_back(bloc.size());
    bloc += argument;
    bloc += '\0';
  };
  for (const char* a : {"quorvine", "-s", "U8", "10", "P0110"}) ajoute(a);
  for (std::int64_t i = 0; i < state.range(0); ++i)
    ajoute(std::to_string(978000000000 + i * 7919 % 1000000000));
  std::vector<char*> argv;
  for (const std::size_t d : debuts) argv.push_back(bloc.data() + d);
  argv.push_back(nullptr);
  const int argc = static_cast<int>(argv.size() - 1);
  sortie_vide vide;
  for (auto _ : state) {
    int fermes = 0;
    const auto statut = app::rapide::execute(argc, argv.data(), fermes);
    if (!statut || *statut != 0) {
      state.SkipWithError("the run was handed over or failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LigneDeCommandeLotS)->Arg(1)->Arg(40000);

}  // namespace
