/*
 * These tests check a platform layer against the real file system: a registration slot for one
 * object, the folder lookups, named locks backed by files, and renames and atomic writes. Apart
 * from the slot test, each runs in a fresh temporary folder that the fixture also installs as the
 * home, so results don't depend on the account running them. They mostly act through the platform
 * functions, then look at the outcome separately with Qt or plain system calls. The environment,
 * the signal handling and the file-size limit belong to the whole process, so a test that changes
 * them affects whatever runs after it.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/dossiers.h"
#include "platform/fichiers.h"
#include "platform/port.h"
#include "platform/verrou_nomme.h"

namespace {

struct voix {
  virtual ~voix() = default;
  // The base answer 0 is what an empty port must give, so the registered voices use other numbers
  // (1 and 2) to be told apart from it.
  virtual int qui() const { return 0; }
};
struct voix_nommee : voix {
  explicit voix_nommee(int n) : n_(n) {}
  int qui() const override { return n_; }
  int n_;
};

// A window that goes withdraws itself from its port, but never the newer window that took the
// port after it (a page reopened before the old one is destroyed).
TEST(Port, AnOwnerWithdrawsOnlyItself) {
  platform::port<voix> p;
  voix_nommee ancienne(1), nouvelle(2);
  p.definit(&ancienne);
  p.definit(&nouvelle);
  p.retire(&ancienne);
  EXPECT_EQ(p.get().qui(), 2);
  p.retire(&nouvelle);
  EXPECT_FALSE(p.enregistre());
  EXPECT_EQ(p.get().qui(), 0);
  // Withdrawing null from a port that is already empty must leave it empty.
  p.retire(nullptr);
  EXPECT_FALSE(p.enregistre());
}

// SetUp runs before each test and clears the XDG variables again, so a value set by one test, such
// as XDG_DATA_HOME, doesn't reach the next. With those unset, the expected folders derive from
// HOME alone.
class EnvironnementTemporaire : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(racine_.isValid());
    setenv("HOME", qPrintable(racine_.path()), 1);
    setenv("XDG_RUNTIME_DIR", qPrintable(racine_.path()), 1);
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_DOCUMENTS_DIR");
    unsetenv("XDG_CONFIG_HOME");
  }
  QTemporaryDir racine_;
};

TEST_F(EnvironnementTemporaire, FoldersFollowXdg) {
  EXPECT_EQ(platform::dossier_donnees_application(), racine_.path() + "/.local/share/Quorvine");
  EXPECT_EQ(platform::dossier_documents(), racine_.path() + "/Documents");
  EXPECT_EQ(platform::dossier_polices_utilisateur(), racine_.path() + "/.local/share/fonts");

  setenv("XDG_DATA_HOME", qPrintable(racine_.path() + "/data"), 1);
  EXPECT_EQ(platform::dossier_donnees_application(), racine_.path() + "/data/Quorvine");
  // A relative value counts as unset: the expected folder is the default under HOME again, not one
  // below the current directory.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(platform::dossier_donnees_application(), racine_.path() + "/.local/share/Quorvine");

  QDir().mkpath(racine_.path() + "/.config");
  QFile dirs(racine_.path() + "/.config/user-dirs.dirs");
  ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
  // The comment line must be skipped, the quotes removed with the space inside them kept, and
  // $HOME expanded, giving "Docs perso" under the temporary folder.
  dirs.write("# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Docs perso\"\n");
  // Closing flushes QFile's buffer; before that the lookup could read an empty file.
  dirs.close();
  EXPECT_EQ(platform::dossier_documents(), racine_.path() + "/Docs perso");
}

TEST_F(EnvironnementTemporaire, NamedLockExcludesOtherHoldersUntilReleased) {
  const QString dossier = racine_.path();
  platform::verrou_nomme premier("Mutex_serveur_depot_erreur", dossier);
  platform::verrou_nomme second("Mutex_serveur_depot_erreur", dossier);
  // The slash and ".." in this name must not lead out of the folder; the absolutePath check below
  // verifies it.
  platform::verrou_nomme autre("Quorvine/../evasion", dossier);
  ASSERT_TRUE(premier.essaie());
  EXPECT_TRUE(premier.essaie());  // already held by this object
  EXPECT_FALSE(second.essaie());
  EXPECT_TRUE(autre.essaie());
  EXPECT_EQ(QFileInfo(autre.chemin()).absolutePath(), dossier);
  struct stat etat {};
  ASSERT_EQ(::stat(premier.chemin().toLocal8Bit().constData(), &etat), 0);
  // The mask drops the file-type bits from st_mode, leaving the permissions: read and write for
  // the owner only.
  EXPECT_EQ(etat.st_mode & 0777, 0600u);
  premier.libere();
  EXPECT_TRUE(second.essaie());

  // Another folder, another lock; a folder that does not exist gives no lock.
  QDir().mkpath(dossier + "/ailleurs");
  // Here `second` still holds the same name in the parent folder, so success shows that the folder
  // is part of the lock's identity.
  platform::verrou_nomme ailleurs("Mutex_serveur_depot_erreur", dossier + "/ailleurs");
  EXPECT_TRUE(ailleurs.essaie());
  platform::verrou_nomme absent("Mutex_serveur_depot_erreur", dossier + "/absent");
  EXPECT_FALSE(absent.essaie());
}

// Names map to lock files one to one, and a name of any length gives a file name the system
// accepts.
TEST_F(EnvironnementTemporaire, NamedLocksOfDifferentNamesNeverMeet) {
  const QString dossier = racine_.path();
  const QString long_ascii(300, QChar('m'));
  const QString long_accents(300, QChar(u'\u00E9'));
  // The names are near neighbours that a lossy mapping would merge: replacing separators joins the
  // first four, ignoring case adds the fifth, cutting long names joins each pair differing by a
  // final "x", and a lossy encoding can turn the lone surrogate into "?".
  const QStringList noms = {"Mutex a/b",
                            "Mutex a_b",
                            "Mutex a\\b",
                            "Mutex a:b",
                            "mutex a_b",
                            "",
                            "_",
                            ".",
                            "..",
                            long_ascii,
                            long_ascii + "x",
                            long_accents,
                            long_accents + "x",
                            QString(QChar(0xD800)),
                            "?"};
  // Every lock stays held until the test ends. If each were released within its turn, two names
  // sharing a file would both succeed and the collision would go unseen.
  std::vector<std::unique_ptr<platform::verrou_nomme>> tenus;
  for (const QString& nom : noms) {
    tenus.push_back(std::make_unique<platform::verrou_nomme>(nom, dossier));
    EXPECT_TRUE(tenus.back()->essaie()) << nom.size() << " " << qPrintable(nom.left(20));
    EXPECT_EQ(QFileInfo(tenus.back()->chemin()).absolutePath(), dossier);
    // The limit is in bytes, not characters: 300 "é" take 600 bytes in UTF-8, so both long kinds
    // need shortening.
    EXPECT_LE(QFileInfo(tenus.back()->chemin()).fileName().toUtf8().size(), 255);
    // The same name is still one lock.
    platform::verrou_nomme meme(nom, dossier);
    EXPECT_FALSE(meme.essaie()) << qPrintable(nom.left(20));
  }
}

// What is planted under a lock's name is never followed nor used: a link (even to a file of the
// user), a FIFO, a folder.
TEST_F(EnvironnementTemporaire, NamedLockRefusesWhatIsNotItsOwnRegularFile) {
  const QString dossier = racine_.path();
  const QString cible = dossier + "/cible";
  for (const char* nom : {"lien", "lien_mort", "fifo", "dossier"}) {
    platform::verrou_nomme verrou(nom, dossier);
    // The path is known before essaie() is called, and nothing exists there yet, so the obstacle
    // can be planted first.
    const QByteArray chemin = verrou.chemin().toLocal8Bit();
    if (QByteArray(nom) == "lien") {
      QFile f(cible);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      ASSERT_EQ(::symlink(cible.toLocal8Bit().constData(), chemin.constData()), 0);
    } else if (QByteArray(nom) == "lien_mort") {
      ASSERT_EQ(::symlink((dossier + "/jamais").toLocal8Bit().constData(), chemin.constData()), 0);
    } else if (QByteArray(nom) == "fifo") {
      ASSERT_EQ(::mkfifo(chemin.constData(), 0600), 0);
    } else {
      ASSERT_TRUE(QDir().mkdir(verrou.chemin()));
    }
    EXPECT_FALSE(verrou.essaie()) << nom;
  }
  // Opening the dangling link with creation allowed would have made this file, so its absence
  // shows the link was not followed.
  EXPECT_FALSE(QFileInfo::exists(dossier + "/jamais"));
}

TEST_F(EnvironnementTemporaire, RenameNeverReplaces) {
  const QString a = racine_.path() + "/a", b = racine_.path() + "/b";
  ASSERT_TRUE(platform::ecrit_atomiquement(a, "nouveau"));
  ASSERT_TRUE(platform::ecrit_atomiquement(b, "ancien"));
  EXPECT_FALSE(platform::renomme_sans_remplacer(a, b));
  QFile fb(b);
  ASSERT_TRUE(fb.open(QIODevice::ReadOnly));
  EXPECT_EQ(fb.readAll(), "ancien");
  EXPECT_TRUE(platform::renomme_sans_remplacer(a, racine_.path() + "/c"));
  EXPECT_FALSE(QFile::exists(a));
}

TEST_F(EnvironnementTemporaire, RenameReplaces) {
  const QString a = racine_.path() + "/a", b = racine_.path() + "/b";
  ASSERT_TRUE(platform::ecrit_atomiquement(a, "nouveau"));
  ASSERT_TRUE(platform::ecrit_atomiquement(b, "ancien"));
  EXPECT_TRUE(platform::renomme(a, b));
  EXPECT_FALSE(QFile::exists(a));
  QFile fb(b);
  ASSERT_TRUE(fb.open(QIODevice::ReadOnly));
  EXPECT_EQ(fb.readAll(), "nouveau");
  fb.close();

  // A link at the target is replaced itself: what it leads to is left as it was.
  const QString lien = racine_.path() + "/lien", cible = racine_.path() + "/cible";
  ASSERT_TRUE(platform::ecrit_atomiquement(cible, "cible"));
  ASSERT_EQ(::symlink(cible.toLocal8Bit().constData(), lien.toLocal8Bit().constData()), 0);
  EXPECT_TRUE(platform::renomme(b, lien));
  EXPECT_EQ(platform::genre_suivi(lien), platform::genre_entree::fichier);
  // genre_suivi follows links and would report a regular file even if the link were still there;
  // examine_entree looks at the entry itself, which settles it.
  platform::nature_entree nature;
  ASSERT_TRUE(platform::examine_entree(lien, nature));
  EXPECT_EQ(nature.genre, platform::genre_entree::fichier);
  QFile fc(cible);
  ASSERT_TRUE(fc.open(QIODevice::ReadOnly));
  EXPECT_EQ(fc.readAll(), "cible");

  // A source that is not there: nothing happens, errno tells why.
  errno = 0;
  EXPECT_FALSE(platform::renomme(racine_.path() + "/jamais", cible));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_TRUE(QFile::exists(cible));
}

TEST_F(EnvironnementTemporaire, AtomicWriteReportsFailureAndKeepsOldFile) {
  QString erreur;
  EXPECT_FALSE(platform::ecrit_atomiquement(racine_.path() + "/absent/x", "y", &erreur));
  EXPECT_FALSE(erreur.isEmpty());

  // A disk that takes no more bytes (here a file-size limit of 0, which fails writes the same
  // way): the write fails and the old file is kept whole.
  const QString chemin = racine_.path() + "/record";
  ASSERT_TRUE(platform::ecrit_atomiquement(chemin, "ancien"));
  // By default SIGXFSZ ends the process when a write passes the limit; ignored, it lets the write
  // fail with an error instead.
  const auto signal_avant = std::signal(SIGXFSZ, SIG_IGN);
  rlimit avant{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &avant), 0);
  rlimit plein = avant;
  // Only the soft limit drops, since an unprivileged process can't raise a lowered hard limit
  // again.
  plein.rlim_cur = 0;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &plein), 0);
  erreur.clear();
  // The result is kept and checked only after the limit and signal are restored, because the limit
  // would also hit test output sent to a file.
  const bool ecrit = platform::ecrit_atomiquement(chemin, "nouveau", &erreur);
  ::setrlimit(RLIMIT_FSIZE, &avant);
  std::signal(SIGXFSZ, signal_avant);
  EXPECT_FALSE(ecrit);
  EXPECT_FALSE(erreur.isEmpty());
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "ancien");
  // Hidden entries are listed too, so a temporary file left by the failed write would show up
  // here.
  EXPECT_EQ(QDir(racine_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"record"});
}

}  // namespace
