// The polling scan: what a pass takes, skips, refuses and blocks on, and the thread's life.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <QFileInfo>
#include <chrono>

#include "commun/attente.h"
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
  essais::ServicesFactices services;
};

TEST_F(Scrutation, APassAnswersRefusesAndSkips) {
  ecrit(serveur("Instructions/un.txt"), demande(1));
  ecrit(serveur("Instructions/deux.txt"), demande(2));
  ecrit(serveur("Instructions/_en_ecriture.txt"), demande(3));
  ecrit(serveur("Instructions/.cache"), demande(4));
  ecrit(serveur("Instructions/dossier/dedans.txt"), demande(5));
  ecrit(serveur("Instructions/illisible.bin"), "\x01\x02\x03\x04\x05\x06\x07\x08\x09");
  ASSERT_TRUE(QFile::link(serveur("Instructions/un.txt"), serveur("Instructions/lien.txt")));
  // A link to a folder is a link, not a folder.
  ASSERT_TRUE(QFile::link(serveur("Instructions/dossier"), serveur("Instructions/lien_dossier")));
  serveur_scrute_dossier();
  EXPECT_EQ(noms("Instructions"), (QStringList{".cache", "_en_ecriture.txt", "dossier"}));
  EXPECT_EQ(noms("Instructions/dossier"), QStringList{"dedans.txt"});
  EXPECT_EQ(noms("Results"), (QStringList{"Result_1.txt", "Result_2.txt"}));
  EXPECT_EQ(noms("Errors"), (QStringList{"illisible.bin", "lien.txt", "lien_dossier"}));
  const QStringList listes = services.lu(services.listes);
  ASSERT_EQ(listes.size(), 3);
  EXPECT_EQ(listes.filter("est un alias.").size(), 2);
  // Every report is in the log, an entry per report.
  EXPECT_EQ(lit(chemin("data/Quorvine/Quorvine_Server_New_Errors.txt")).count("\n@"), 2);

  // Once a client gives its file its final name, the next pass takes it.
  QFile::rename(serveur("Instructions/_en_ecriture.txt"), serveur("Instructions/trois.txt"));
  serveur_scrute_dossier();
  EXPECT_TRUE(QFileInfo::exists(serveur("Results/Result_3.txt")));
}

TEST_F(Scrutation, ALockedFileBlocksTheServer) {
  for (int i = 1; i <= 6; ++i) ecrit(serveur(QString("Instructions/f%1.txt").arg(i)), demande(i));
  ecrit(serveur("Instructions/verrou.txt"), demande(9));
  if (!immuable(serveur("Instructions/verrou.txt"), true)) GTEST_SKIP() << "no immutable flag here";
  // The order in which the folder lists its items, which the pass follows.
  QStringList ordre;
  if (DIR* d = ::opendir(serveur("Instructions").toLocal8Bit().constData())) {
    while (const dirent* e = ::readdir(d)) {
      if (e->d_name[0] != '.') ordre << QString::fromLocal8Bit(e->d_name);
    }
    ::closedir(d);
  }
  const qsizetype rang = ordre.indexOf("verrou.txt");
  ASSERT_GE(rang, 0);
  const auto seuls_les_premiers_repondus = [&] {
    for (qsizetype i = 0; i < ordre.size(); ++i) {
      if (i == rang) continue;
      const QString resultat = serveur("Results/Result_" + ordre[i].mid(1, 1) + ".txt");
      EXPECT_EQ(QFileInfo::exists(resultat), i < rang) << ordre[i].toStdString();
    }
  };
  serveur_scrute_dossier();
  EXPECT_TRUE(etat().serveur_bloque);
  seuls_les_premiers_repondus();
  const QString nbsp(QChar(0x00A0));
  const QString message =
      "Le fichier «" + nbsp + "verrou.txt" + nbsp +
      "», trouvé dans le dossier des instructions, est verrouillé et ne pourra être ni détruit "
      "ni déplacé par Quorvine.\nCette erreur entraîne le blocage du serveur en scrutation" +
      nbsp +
      "!\nAffichez le dossier des instructions et déplacez ou supprimez ce fichier manuellement" +
      nbsp + "!";
  QStringList listes = services.lu(services.listes);
  ASSERT_EQ(listes.size(), 1);
  EXPECT_TRUE(listes[0].endsWith(message)) << listes[0].toStdString();
  EXPECT_TRUE(QFileInfo::exists(serveur("Instructions/verrou.txt")));

  // Unblocked while the file is still locked: the next pass starts again from the first item and
  // blocks on it again, before the items listed after it.
  etat().serveur_bloque = false;
  serveur_scrute_dossier();
  EXPECT_TRUE(etat().serveur_bloque);
  seuls_les_premiers_repondus();
  listes = services.lu(services.listes);
  EXPECT_EQ(listes.size(), 2);
}

// Names that are not valid UTF-8: the files are handled like any other, under a readable form
// of their names.
TEST_F(Scrutation, NamesThatAreNotUtf8AreHandledLikeOthers) {
  const QByteArray instructions = serveur("Instructions").toLocal8Bit();
  const auto ecrit_brut = [&](const QByteArray& nom, const QByteArray& octets) {
    QFile f;
    const int fd =
        ::open((instructions + '/' + nom).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    f.write(octets);
  };
  ecrit_brut("r\xE9ponse.txt", demande(4));
  ecrit_brut("\xFF\xFEillisible", "\x01\x02\x03\x04\x05\x06\x07\x08\x09");
  ecrit_brut("_\xE9" "crit.txt", demande(5));  // still kept out of sight by its writer
  serveur_scrute_dossier();
  EXPECT_TRUE(QFileInfo::exists(serveur("Results/Result_4.txt")));
  const QString remplacement(QChar(0xFFFD));
  EXPECT_EQ(noms("Errors"), QStringList{remplacement + remplacement + "illisible"});
  const QStringList listes = services.lu(services.listes);
  ASSERT_EQ(listes.size(), 1);
  EXPECT_TRUE(listes[0].contains(remplacement + remplacement + "illisible"))
      << listes[0].toStdString();
  EXPECT_TRUE(lit(chemin("data/Quorvine/Quorvine_Server_New_Errors.txt"))
                  .contains((remplacement + remplacement + "illisible").toUtf8()));
  // Only the file whose name begins with "_" is left, under its own name.
  QStringList restes;
  if (DIR* d = ::opendir(instructions.constData())) {
    while (const dirent* e = ::readdir(d)) {
      if (e->d_name[0] != '.') restes << QString::fromLatin1(QByteArray(e->d_name).toHex());
    }
    ::closedir(d);
  }
  EXPECT_EQ(restes, QStringList{QString::fromLatin1(QByteArray("_\xE9" "crit.txt").toHex())});
  ::unlink(
      (instructions + "/_\xE9" "crit.txt").constData());  // which the folder's removal cannot name
}

// A request that blocks the server on a folder that is not one: its log entry names the folder
// as the potential reason, for the results folder as for the errors folder.
TEST_F(Scrutation, ABlockingFolderIsNamedInTheLogEntry) {
  const QString nbsp(QChar(0x00A0));
  const struct {
    const char* dossier;
    QByteArray fichier;
    QString raison;
  } cas[] = {
      {"Results", demande(3),
       "Le dossier des résultats est en réalité un fichier et non un répertoire"},
      {"Errors", "not an instruction file",
       "Le dossier des erreurs est en réalité un fichier et non un répertoire"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.dossier);
    QDir(serveur()).removeRecursively();
    QFile::remove(chemin("data/Quorvine/Quorvine_Server_New_Errors.txt"));
    etat().serveur_bloque = false;
    ASSERT_EQ(serveur_verifie_dossiers(), QString());
    QDir(serveur(c.dossier)).removeRecursively();
    ecrit(serveur(c.dossier), "a file where the folder should be");
    ecrit(serveur("Instructions/a.txt"), c.fichier);
    serveur_scrute_dossier();
    EXPECT_TRUE(etat().serveur_bloque);
    const QString journal =
        QString::fromUtf8(lit(chemin("data/Quorvine/Quorvine_Server_New_Errors.txt")));
    EXPECT_TRUE(
        journal.endsWith("\nRaison(s) potentielle(s)" + nbsp + ":\n" + c.raison + nbsp + "!\n"))
        << journal.toStdString();
  }
}

// A results or errors folder replaced by a link to a folder elsewhere: no result and no rejected
// file goes there; the server blocks and names the folder as it does for a file in its place.
TEST_F(Scrutation, ALinkedResultsOrErrorsFolderIsNotWrittenThrough) {
  const QString nbsp(QChar(0x00A0));
  const struct {
    const char* dossier;
    QByteArray fichier;
    QString raison;
    QStringList instructions, erreurs;
  } cas[] = {
      {"Results",
       demande(3),
       "Le dossier des résultats est en réalité un fichier et non un répertoire",
       {},
       QStringList{"a.txt"}},
      {"Errors",
       "not an instruction file",
       "Le dossier des erreurs est en réalité un fichier et non un répertoire",
       QStringList{"a.txt"},
       {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.dossier);
    QDir(serveur()).removeRecursively();
    QFile::remove(chemin("data/Quorvine/Quorvine_Server_New_Errors.txt"));
    etat().serveur_bloque = false;
    ASSERT_EQ(serveur_verifie_dossiers(), QString());
    const QString ailleurs = chemin(QStringLiteral("ailleurs_") + c.dossier);
    ASSERT_TRUE(QDir().mkpath(ailleurs));
    QDir(serveur(c.dossier)).removeRecursively();
    ASSERT_TRUE(QFile::link(ailleurs, serveur(c.dossier)));
    ecrit(serveur("Instructions/a.txt"), c.fichier);
    serveur_scrute_dossier();
    EXPECT_TRUE(etat().serveur_bloque);
    EXPECT_EQ(QDir(ailleurs).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_TRUE(QFileInfo(serveur(c.dossier)).isSymLink());
    EXPECT_EQ(noms("Instructions"), c.instructions);
    if (QStringLiteral("Results") == c.dossier) {
      EXPECT_EQ(noms("Errors"), c.erreurs);
    }
    const QString journal =
        QString::fromUtf8(lit(chemin("data/Quorvine/Quorvine_Server_New_Errors.txt")));
    EXPECT_TRUE(
        journal.endsWith("\nRaison(s) potentielle(s)" + nbsp + ":\n" + c.raison + nbsp + "!\n"))
        << journal.toStdString();
  }
}

TEST_F(Scrutation, AMissingFolderIsWaitedForSilently) {
  QDir(serveur()).removeRecursively();
  serveur_scrute_dossier();
  EXPECT_FALSE(QFileInfo::exists(serveur()));
  EXPECT_TRUE(services.lu(services.listes).isEmpty());
}

TEST_F(Scrutation, TheThreadServesUntilItIsStopped) {
  etat().serveur_arret_demande = true;  // left from before: it does not stop the new thread
  serveur_lance_thread_scrutation();
  serveur_lance_thread_scrutation();
  EXPECT_TRUE(etat().serveur_thread_actif);
  ecrit(serveur("Instructions/_a.txt"), demande(9));
  QFile::rename(serveur("Instructions/_a.txt"), serveur("Instructions/a.txt"));
  EXPECT_TRUE(essais::attend([&] { return QFileInfo::exists(serveur("Results/Result_9.txt")); },
                             30000))
      << "the polling thread never wrote Results/Result_9.txt";
  EXPECT_TRUE(QFileInfo::exists(serveur("Results/Result_9.txt")));
  EXPECT_TRUE(serveur_arrete_thread_scrutation(std::chrono::seconds(20)));
  EXPECT_FALSE(etat().serveur_thread_actif);
}

}  // namespace
