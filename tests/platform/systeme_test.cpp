// The system-call layer: the one atomic write and its variants, whole writes and reads through
// descriptors, the leased read of a file a writer may hold, and the polling pause.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <thread>

#include "platform/descripteur.h"
#include "platform/ecriture_sans_lien.h"
#include "platform/fichiers.h"
#include "platform/processus.h"
#include "platform/surveillance.h"

namespace {

QByteArray lit(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int mode_de(const QString& chemin) {
  struct stat st {};
  return ::stat(chemin.toLocal8Bit().constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

class Systeme : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dossier_.isValid()); }
  QString chemin(const QString& nom) const { return dossier_.path() + u'/' + nom; }
  // Only the given names are left in the folder (no temporary file behind).
  void seuls(const QStringList& noms) const {
    EXPECT_EQ(QDir(dossier_.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDir::Name),
              noms);
  }
  QTemporaryDir dossier_;
};

TEST_F(Systeme, AtomicWriteGivesTheExactModeAndReplacesALinkItself) {
  ASSERT_TRUE(QFile::link(chemin("cible"), chemin("lien")));
  QFile cible(chemin("cible"));
  ASSERT_TRUE(cible.open(QIODevice::WriteOnly));
  cible.write("garde");
  cible.close();

  platform::options_ecriture options;
  options.mode = 0640;
  EXPECT_EQ(platform::ecrit_par_renommage(chemin("lien"), "neuf", options),
            platform::etape_ecriture::reussie);
  EXPECT_EQ(lit(chemin("cible")), "garde");
  EXPECT_FALSE(QFileInfo(chemin("lien")).isSymLink());
  EXPECT_EQ(lit(chemin("lien")), "neuf");
  EXPECT_EQ(mode_de(chemin("lien")), 0640);
  seuls({"cible", "lien"});

  QString erreur;
  EXPECT_EQ(platform::ecrit_par_renommage(chemin("absent/x"), "x", options, &erreur),
            platform::etape_ecriture::creation);
  EXPECT_FALSE(erreur.isEmpty());
  EXPECT_EQ(platform::ecrit_par_renommage(dossier_.path() + "/", "x", options),
            platform::etape_ecriture::creation);
  seuls({"cible", "lien"});
}

TEST_F(Systeme, OwnFileWriteFollowsALinkAndKeepsTheMode) {
  QFile cible(chemin("prefs"));
  ASSERT_TRUE(cible.open(QIODevice::WriteOnly));
  cible.close();
  ASSERT_TRUE(cible.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
  ASSERT_TRUE(QFile::link(chemin("prefs"), chemin("lien")));
  EXPECT_TRUE(platform::ecrit_atomiquement(chemin("lien"), "<xml/>"));
  EXPECT_TRUE(QFileInfo(chemin("lien")).isSymLink());
  EXPECT_EQ(lit(chemin("prefs")), "<xml/>");
  EXPECT_EQ(mode_de(chemin("prefs")), 0600);
  EXPECT_FALSE(platform::ecrit_atomiquement(dossier_.path(), "x"));  // a folder is refused
  seuls({"lien", "prefs"});
}

TEST_F(Systeme, NoLinkWriteAndDelete) {
  EXPECT_TRUE(platform::ecrit_sans_suivre_lien(chemin("a"), "1"));
  EXPECT_TRUE(platform::existe_sans_suivre(chemin("a")));
  EXPECT_TRUE(platform::detruit_fichier(chemin("a")));
  EXPECT_TRUE(platform::detruit_fichier(chemin("a")));  // already gone
  EXPECT_TRUE(platform::absent_sans_suivre(chemin("a")));
  ASSERT_TRUE(QFile::link(chemin("nulle-part"), chemin("pendant")));
  EXPECT_TRUE(platform::existe_sans_suivre(chemin("pendant")));
  platform::nature_entree nature;
  ASSERT_TRUE(platform::examine_entree(chemin("pendant"), nature));
  EXPECT_EQ(nature.genre, platform::genre_entree::lien);
  ASSERT_TRUE(platform::examine_entree(dossier_.path(), nature));
  EXPECT_EQ(nature.genre, platform::genre_entree::dossier);
  EXPECT_FALSE(platform::examine_entree(chemin("nulle-part"), nature));
}

TEST_F(Systeme, WholeWritesAndReadsThroughAPipe) {
  platform::tube t;
  ASSERT_TRUE(platform::ouvre_tube(t));
  const QByteArray gros(200000, 'x');  // more than a pipe holds at once
  std::thread ecrivain([&] {
    EXPECT_TRUE(platform::ecrit_tout(t.ecriture.get(), gros));
    t.ecriture.ferme();
  });
  QByteArray lu;
  EXPECT_TRUE(platform::lit_tout(t.lecture.get(), lu));
  ecrivain.join();
  EXPECT_EQ(lu, gros);
  EXPECT_FALSE(platform::ecrit_tout(-1, "x"));
}

TEST_F(Systeme, LeasedReadLeavesAFileAWriterHolds) {
  QFile fichier(chemin("instructions"));
  ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
  fichier.write("contenu");
  fichier.flush();
  platform::lecture_sous_bail l = platform::lit_sous_bail(chemin("instructions"), true);
  EXPECT_FALSE(l.ouvert);
  EXPECT_TRUE(l.octets.isEmpty());
  fichier.close();
  l = platform::lit_sous_bail(chemin("instructions"), true);
  EXPECT_TRUE(l.ouvert && l.regulier && l.complet && l.a_soi);
  EXPECT_EQ(l.octets, "contenu");
  l = platform::lit_sous_bail(dossier_.path(), true);
  EXPECT_TRUE(l.ouvert);
  EXPECT_FALSE(l.regulier);
  l = platform::lit_sous_bail(chemin("absent"), true);
  EXPECT_FALSE(l.ouvert || l.interdit);
}

TEST_F(Systeme, PauseEndsOnWakeAndOnArrival) {
  platform::surveillance_dossier s;
  s.ouvre();
  s.surveille(dossier_.path());
  QElapsedTimer chrono;
  chrono.start();
  s.reveille();
  s.attend(5000, false);
  EXPECT_LT(chrono.elapsed(), 2500);

  platform::surveillance_dossier arrivees;
  arrivees.ouvre();
  arrivees.surveille(dossier_.path());
  std::thread client([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    platform::ecrit_sans_suivre_lien(chemin("arrive"), "x");
  });
  chrono.restart();
  arrivees.attend(5000, true);
  client.join();
  EXPECT_LT(chrono.elapsed(), 2500);
}

}  // namespace
