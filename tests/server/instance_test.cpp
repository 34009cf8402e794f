// The single-instance lock, between this process and a second one.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <string>
#include <vector>

#include "environnement.h"
#include "server/instance_unique.h"

extern char** environ;

using serveur::instance_unique_mutex;
using serveur::mode_mutex;

namespace {

// Started again with QV_SONDE_INSTANCE=<mode>, this program only calls instance_unique_mutex
// with that mode and ends with 10 for true, 11 for false, before any test runs.
const bool sonde = [] {
  if (const char* mode = std::getenv("QV_SONDE_INSTANCE"))
    _exit(instance_unique_mutex(static_cast<serveur::mode_mutex>(std::atoi(mode))) ? 10 : 11);
  return false;
}();

// Mode `mode` in a second process, whose environment is this one's with `autres` ("NAME=value")
// put first: its result.
bool dans_un_autre_processus(int mode, const std::vector<std::string>& autres = {}) {
  const std::string programme = QFile::symLinkTarget("/proc/self/exe").toStdString();
  std::vector<std::string> variables{"QV_SONDE_INSTANCE=" + std::to_string(mode)};
  variables.insert(variables.end(), autres.begin(), autres.end());
  for (char** v = environ; *v; ++v) {
    const std::string variable = *v;
    bool remplacee = false;
    for (const std::string& autre : autres)
      remplacee =
          remplacee || variable.substr(0, variable.find('=')) == autre.substr(0, autre.find('='));
    if (!remplacee) variables.push_back(variable);
  }
  std::vector<char*> env;
  for (std::string& v : variables) env.push_back(v.data());
  env.push_back(nullptr);
  char* argv[] = {const_cast<char*>(programme.c_str()), nullptr};
  pid_t pid;
  EXPECT_EQ(posix_spawn(&pid, programme.c_str(), nullptr, nullptr, argv, env.data()), 0);
  int statut = 0;
  EXPECT_EQ(waitpid(pid, &statut, 0), pid);
  EXPECT_TRUE(WIFEXITED(statut));
  EXPECT_TRUE(WEXITSTATUS(statut) == 10 || WEXITSTATUS(statut) == 11) << WEXITSTATUS(statut);
  return WEXITSTATUS(statut) == 10;
}

class InstanceUnique : public EnvironnementServeur {
 protected:
  void TearDown() override { instance_unique_mutex(mode_mutex::libere); }
};

TEST_F(InstanceUnique, ModesWithinOneProcess) {
  EXPECT_TRUE(instance_unique_mutex(mode_mutex::libere));  // nothing held: still true
  EXPECT_FALSE(instance_unique_mutex(mode_mutex::teste));  // no instance runs
  EXPECT_TRUE(instance_unique_mutex(mode_mutex::prend));
  EXPECT_TRUE(instance_unique_mutex(mode_mutex::prend));
  EXPECT_FALSE(instance_unique_mutex(mode_mutex::teste));  // this process holds it
  EXPECT_FALSE(instance_unique_mutex(static_cast<mode_mutex>(3)));
  EXPECT_TRUE(instance_unique_mutex(mode_mutex::libere));
  EXPECT_FALSE(instance_unique_mutex(mode_mutex::teste));
  EXPECT_FALSE(instance_unique_mutex(static_cast<mode_mutex>(-1)));
}

TEST_F(InstanceUnique, TwoProcessesContend) {
  EXPECT_FALSE(dans_un_autre_processus(1));
  ASSERT_TRUE(instance_unique_mutex(mode_mutex::prend));
  EXPECT_TRUE(dans_un_autre_processus(1));   // the running instance is seen
  EXPECT_FALSE(dans_un_autre_processus(0));  // and cannot be displaced
  EXPECT_TRUE(dans_un_autre_processus(1));   // a test leaves it held
  EXPECT_TRUE(instance_unique_mutex(mode_mutex::libere));
  EXPECT_FALSE(dans_un_autre_processus(1));
  EXPECT_TRUE(dans_un_autre_processus(0));  // freed again when that process ends
  EXPECT_TRUE(instance_unique_mutex(mode_mutex::prend));
}

// The lock belongs to the server folder it guards: a process started from another environment
// (cron, ssh, a terminal) that serves the same folder sees the running instance, and a process
// that serves another folder is not held back by it.
TEST_F(InstanceUnique, TheLockFollowsTheServerFolderNotTheEnvironment) {
  const std::string ailleurs = chemin("ailleurs").toStdString();
  QDir().mkpath(chemin("ailleurs"));
  const std::vector<std::string> autre_session{"XDG_RUNTIME_DIR=" + ailleurs, "TMPDIR=" + ailleurs};
  const std::vector<std::string> autre_dossier{"XDG_DOCUMENTS_DIR=" + ailleurs};
  ASSERT_TRUE(instance_unique_mutex(mode_mutex::prend));
  EXPECT_TRUE(dans_un_autre_processus(1, {"XDG_RUNTIME_DIR="}));
  EXPECT_TRUE(dans_un_autre_processus(1, autre_session));
  EXPECT_FALSE(dans_un_autre_processus(0, autre_session));
  EXPECT_FALSE(dans_un_autre_processus(1, autre_dossier));
  EXPECT_TRUE(dans_un_autre_processus(0, autre_dossier));
}

}  // namespace
