#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include <atomic>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <thread>

#include "outils.h"
#include "settings/mutex_multi_try.h"

namespace {

using bibliotheque::mutex_multi_try;

const QString nom_verrou = QStringLiteral("Mutex_serveur_depot_erreur");

class Verrou : public essais::environnement {};

TEST_F(Verrou, TriesAreBoundedAndTheLockIsShared) {
  mutex_multi_try jamais(nom_verrou);
  jamais.Leave();  // no try yet: nothing happens
  mutex_multi_try premier(nom_verrou);
  EXPECT_FALSE(premier.TryEnterProgressif(0));
  EXPECT_FALSE(premier.TryEnterProgressif(-3));
  ASSERT_TRUE(premier.TryEnterProgressif(1));
  mutex_multi_try second(nom_verrou);
  EXPECT_FALSE(second.TryEnterProgressif(5));
  EXPECT_FALSE(second.TryEnterConstant(3, 1));
  mutex_multi_try autre(QStringLiteral("Autre_verrou"));
  EXPECT_TRUE(autre.TryEnterProgressif(1));
  premier.Leave();
  EXPECT_TRUE(second.TryEnterProgressif(1));
  second.Leave();
  second.Leave();  // leaving twice is harmless
  EXPECT_TRUE(premier.TryEnterConstant(1, 100));
}

TEST_F(Verrou, TwoThreadsExcludeEachOther) {
  mutex_multi_try ici(nom_verrou);
  ASSERT_TRUE(ici.TryEnterProgressif(1));
  std::atomic<bool> pris_ailleurs{true};
  std::thread([&] {
    mutex_multi_try la_bas(nom_verrou);
    pris_ailleurs = la_bas.TryEnterProgressif(3);
  }).join();
  EXPECT_FALSE(pris_ailleurs);

  // Released while the other thread is still trying: its next try takes it.
  std::atomic<bool> commence{false};
  std::thread attente([&] {
    mutex_multi_try la_bas(nom_verrou);
    commence = true;
    pris_ailleurs = la_bas.TryEnterProgressif(200);
    if (pris_ailleurs) la_bas.Leave();
  });
  while (!commence) std::this_thread::yield();
  // Leaves it a few failed tries, which nothing shows from outside; its 200 tries last about
  // 20 s, so a release that comes late on a loaded machine still comes during them.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ici.Leave();
  attente.join();
  EXPECT_TRUE(pris_ailleurs);
}

// Run by the test below in a second process: holds the lock until told to let it go.
TEST(VerrouAide, HoldsTheLockForAnotherProcess) {
  if (std::getenv("QUORVINE_AIDE_VERROU") == nullptr)
    GTEST_SKIP() << "helper of TwoProcessesExcludeEachOther";
  mutex_multi_try verrou(nom_verrou);
  ASSERT_TRUE(verrou.TryEnterProgressif(50));
  std::cout << "verrou tenu" << std::endl;
  std::string ligne;
  std::getline(std::cin, ligne);
  verrou.Leave();
  std::cout << "verrou rendu" << std::endl;
}

class Aide {
 public:
  // `autres`: variables that the helper's environment changes from this one's.
  explicit Aide(const std::map<QString, QString>& autres = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUORVINE_AIDE_VERROU", "1");
    for (const auto& [nom, valeur] : autres) env.insert(nom, valeur);
    processus_.setProcessEnvironment(env);
    processus_.start(QFile::symLinkTarget("/proc/self/exe"),
                     {"--gtest_filter=VerrouAide.HoldsTheLockForAnotherProcess"});
  }
  ~Aide() {
    if (processus_.state() != QProcess::NotRunning) {
      processus_.kill();
      processus_.waitForFinished(10000);
    }
  }
  bool attend(const QByteArray& marque) {
    for (int i = 0; i < 300 && !sortie_.contains(marque); ++i) {
      processus_.waitForReadyRead(100);
      sortie_ += processus_.readAllStandardOutput();
      if (processus_.state() == QProcess::NotRunning) sortie_ += processus_.readAllStandardOutput();
    }
    return sortie_.contains(marque);
  }
  QProcess processus_;
  QByteArray sortie_;
};

TEST_F(Verrou, TwoProcessesExcludeEachOther) {
  {
    Aide aide;
    ASSERT_TRUE(aide.attend("verrou tenu")) << aide.sortie_.constData();
    mutex_multi_try ici(nom_verrou);
    EXPECT_FALSE(ici.TryEnterProgressif(5));
    aide.processus_.write("\n");
    ASSERT_TRUE(aide.attend("verrou rendu")) << aide.sortie_.constData();
    EXPECT_TRUE(ici.TryEnterProgressif(50));
    ici.Leave();
    EXPECT_TRUE(aide.processus_.waitForFinished(10000));
    EXPECT_EQ(aide.processus_.exitCode(), 0);
  }
  // A holder that dies frees the lock.
  Aide aide;
  ASSERT_TRUE(aide.attend("verrou tenu")) << aide.sortie_.constData();
  mutex_multi_try ici(nom_verrou);
  EXPECT_FALSE(ici.TryEnterProgressif(1));
  aide.processus_.kill();
  aide.processus_.waitForFinished(10000);
  EXPECT_TRUE(ici.TryEnterProgressif(50));
}

// The lock lives beside the files it guards: another session of the same user (another runtime
// and temporary folder) is held back, while another set of data folders is not.
TEST_F(Verrou, TheLockFollowsTheGuardedFilesNotTheSession) {
  const QString ailleurs = chemin("ailleurs");
  QDir().mkpath(ailleurs);
  {
    Aide aide({{"XDG_RUNTIME_DIR", ailleurs}, {"TMPDIR", ailleurs}});
    ASSERT_TRUE(aide.attend("verrou tenu")) << aide.sortie_.constData();
    mutex_multi_try ici(nom_verrou);
    EXPECT_FALSE(ici.TryEnterProgressif(5));
  }
  Aide aide({{"XDG_DATA_HOME", ailleurs}});
  ASSERT_TRUE(aide.attend("verrou tenu")) << aide.sortie_.constData();
  mutex_multi_try ici(nom_verrou);
  EXPECT_TRUE(ici.TryEnterProgressif(5));
  ici.Leave();
}

}  // namespace
