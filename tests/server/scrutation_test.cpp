// The polling scan: what a pass takes, skips, refuses and blocks on, and the thread's life.
#include <QFileInfo>
#include <chrono>
#include <thread>

#include "environnement.h"
#include "server/dossiers_serveur.h"
#include "server/etat_serveur.h"
#include "server/scrutation.h"
#include "services_factices.h"

using namespace serveur;

namespace {

class Scrutation : public EnvironnementServeur {
 protected:
  void SetUp() override {
    EnvironnementServeur::SetUp();
    ASSERT_EQ(serveur_verifie_dossiers(), QString());
  }
  void TearDown() override {
    for (const QString& nom : noms("Instructions")) immuable(serveur("Instructions/" + nom), false);
  }
  static QByteArray demande(int numero) {
    return "\xA7Quorvine\n" + QByteArray::number(numero) + "\nP0110\n978020137962";
  }
  ServicesFactices services;
};

TEST_F(Scrutation, APassAnswersRefusesAndSkips) {
  ecrit(serveur("Instructions/un.txt"), demande(1));
  ecrit(serveur("Instructions/deux.txt"), demande(2));
  ecrit(serveur("Instructions/_en_ecriture.txt"), demande(3));
  ecrit(serveur("Instructions/.cache"), demande(4));
  ecrit(serveur("Instructions/dossier/dedans.txt"), demande(5));
  ecrit(serveur("Instructions/illisible.bin"), "\x01\x02\x03\x04\x05\x06\x07\x08\x09");
  ASSERT_TRUE(QFile::link(serveur("Instructions/un.txt"), serveur("Instructions/lien.txt")));
  serveur_scrute_dossier();
  EXPECT_EQ(noms("Instructions"), (QStringList{".cache", "_en_ecriture.txt", "dossier"}));
  EXPECT_EQ(noms("Results"), (QStringList{"Result_1.txt", "Result_2.txt"}));
  EXPECT_EQ(noms("Errors"), (QStringList{"illisible.bin", "lien.txt"}));
  const QStringList listes = services.lu(services.listes);
  ASSERT_EQ(listes.size(), 2);
  EXPECT_EQ(listes.filter("est un alias.").size(), 1);
  // Every report is in the log, an entry per report.
  EXPECT_EQ(lit(chemin("data/Quorvine/Quorvine_Server_New_Errors.txt")).count("\n@"), 1);

  // Once a client gives its file its final name, the next pass takes it.
  QFile::rename(serveur("Instructions/_en_ecriture.txt"), serveur("Instructions/trois.txt"));
  serveur_scrute_dossier();
  EXPECT_TRUE(QFileInfo::exists(serveur("Results/Result_3.txt")));
}

TEST_F(Scrutation, ALockedFileBlocksTheServer) {
  ecrit(serveur("Instructions/verrou.txt"), demande(1));
  if (!immuable(serveur("Instructions/verrou.txt"), true)) GTEST_SKIP() << "no immutable flag here";
  serveur_scrute_dossier();
  EXPECT_TRUE(serveur_bloque);
  const QStringList listes = services.lu(services.listes);
  ASSERT_EQ(listes.size(), 1);
  EXPECT_TRUE(listes[0].contains("est verrouillé et ne pourra être ni détruit ni déplacé par Quorvine."));
  EXPECT_TRUE(QFileInfo::exists(serveur("Instructions/verrou.txt")));
  EXPECT_EQ(noms("Results"), QStringList());
}

TEST_F(Scrutation, AMissingFolderIsWaitedForSilently) {
  QDir(serveur()).removeRecursively();
  serveur_scrute_dossier();
  EXPECT_FALSE(QFileInfo::exists(serveur()));
  EXPECT_TRUE(services.lu(services.listes).isEmpty());
}

TEST_F(Scrutation, TheThreadServesUntilItIsStopped) {
  serveur_arret_demande = true;  // left from before: it does not stop the new thread
  serveur_lance_thread_scrutation();
  serveur_lance_thread_scrutation();
  EXPECT_TRUE(serveur_thread_actif);
  ecrit(serveur("Instructions/_a.txt"), demande(9));
  QFile::rename(serveur("Instructions/_a.txt"), serveur("Instructions/a.txt"));
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!QFileInfo::exists(serveur("Results/Result_9.txt")) && std::chrono::steady_clock::now() < limite) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(QFileInfo::exists(serveur("Results/Result_9.txt")));
  EXPECT_TRUE(serveur_arrete_thread_scrutation(std::chrono::seconds(20)));
  EXPECT_FALSE(serveur_thread_actif);
}

}  // namespace
