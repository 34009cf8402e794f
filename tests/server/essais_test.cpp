// Retrying file operations.
#include <QFileInfo>
#include <functional>
#include <thread>

#include "environnement.h"
#include "platform/poubelle.h"
#include "server/fichiers_essais.h"

using namespace encodages;
using namespace serveur;

namespace {

using FichiersEssais = EnvironnementServeur;

// The mark follows from the genre and the bytes from the encoding, two separate arguments: 2 gives
// FF FE, -2 gives FE FF, 3 gives EF BB BF, while 0 and 7 give none. The UTF-16 rows state their
// length because a literal would otherwise end at its first zero byte.
TEST_F(FichiersEssais, WriteGivesTheMarkThenTheConvertedText) {
  struct Cas {
    int genre;
    codage encodage;
    QString texte;
    QByteArray attendu;
  } cas[] = {
      {2, codage::utf16le, "AB", QByteArray("\xFF\xFE\x41\x00\x42\x00", 6)},
      {-2, codage::utf16be, "AB", QByteArray("\xFE\xFF\x00\x41\x00\x42", 6)},
      {3, codage::utf8, "AB", QByteArray("\xEF\xBB\xBF\x41\x42")},
      {0, codage::utf8, "AB", QByteArray("AB")},
      {7, codage::windows_latin_1, QString::fromUtf8("é€"), QByteArray("\xE9\x80")},
      {0, codage::mac_roman, QString::fromUtf8("é§"), QByteArray("\x8E\xA4")},
  };
  const QString fichier = chemin("Pre_1.txt");
  ecrit(fichier, QByteArray(100, 'x'));  // a longer file is replaced whole
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.genre);
    ASSERT_TRUE(fi_ecrit_essais(fichier, c.genre, c.texte, c.encodage, 100));
    EXPECT_EQ(lit(fichier), c.attendu);
  }
  // Hidden files are listed too, so a working file left behind by a write would show up here.
  EXPECT_EQ(QDir(racine_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Pre_1.txt"});
}

TEST_F(FichiersEssais, MissingFilesAndZeroBudgets) {
  const QString absent = chemin("absent.txt");
  const QString dossier = chemin("dossier");
  QDir().mkpath(dossier);
  // A missing source counts as done for deletion and move, since nothing is left in the way, but
  // as a failure for renaming, where the new name would not exist.
  EXPECT_TRUE(fi_detruit_essais(absent, 0));
  EXPECT_TRUE(fi_deplace_essais(absent, dossier, 0));
  EXPECT_FALSE(fi_renomme_essais(absent, "autre.txt", 0));

  // Failures that last: each operation gives up once its budget has run out.
  const QString a = chemin("a.txt"), b = chemin("b.txt");
  ecrit(a, "a");
  ecrit(b, "b");
  EXPECT_FALSE(fi_renomme_essais(a, "b.txt", 0));  // never replaces
  EXPECT_EQ(lit(a), "a");
  EXPECT_EQ(lit(b), "b");
  EXPECT_FALSE(fi_deplace_essais(a, chemin("pas_de_dossier"), 0));
  EXPECT_TRUE(QFile::exists(a));
  ecrit(dossier + "/a.txt", "déjà là");
  // A budget above zero leaves time for more tries, yet the file already in the folder keeps its
  // content.
  EXPECT_FALSE(fi_deplace_essais(a, dossier, 20));
  EXPECT_EQ(lit(dossier + "/a.txt"), "déjà là");
  ecrit(chemin("plein/x"), "x");
  EXPECT_FALSE(fi_detruit_essais(chemin("plein"), 0));  // a folder is not a file
  EXPECT_FALSE(fi_ecrit_essais(chemin("plein"), 0, "t", codage::utf8, 0));
  EXPECT_EQ(lit(chemin("plein/x")), "x");
  // The new name must be a plain name in the same folder; one that climbs out of it is refused
  // even with time to spare.
  EXPECT_FALSE(fi_renomme_essais(a, "../evasion.txt", 100));

  // A budget of zero still allows one attempt, so operations that meet no obstacle succeed.
  EXPECT_TRUE(fi_renomme_essais(a, "c.txt", 0));
  EXPECT_EQ(lit(chemin("c.txt")), "a");
  EXPECT_TRUE(fi_deplace_essais(chemin("c.txt"), dossier, 0));
  EXPECT_EQ(lit(dossier + "/c.txt"), "a");
  EXPECT_TRUE(fi_detruit_essais(dossier + "/c.txt", 0));
  EXPECT_FALSE(QFile::exists(dossier + "/c.txt"));
}

// Another program holds the way for a moment, then lets go within the budget.
TEST_F(FichiersEssais, RetriesUntilATransientFailureClears) {
  const QString a = chemin("a.txt"), bloqueur = chemin("b.txt");
  ecrit(a, "a");
  ecrit(bloqueur, "b");
  // The action is copied into the thread, but the actions themselves hold the test's locals by
  // reference: each thread must be joined before these go out of scope.
  auto libere_plus_tard = [](std::function<void()> action) {
    return std::thread([action] {
      // The way stays held over the first tries, whose failure nothing shows from outside; a
      // later release on a loaded machine only means more tries within the 10 s budget.
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      action();
    });
  };

  std::thread t = libere_plus_tard([&] { QFile::remove(bloqueur); });
  // A failure here must not leave the test: destroying a thread that was not joined, or assigning
  // over it, ends the program. Hence EXPECT before each join, not ASSERT.
  EXPECT_TRUE(fi_renomme_essais(a, "b.txt", 10000));
  t.join();
  EXPECT_EQ(lit(bloqueur), "a");

  const QString pre = chemin("Pre_5.txt");
  // The target is a folder with a file in it, which a write cannot replace until the thread has
  // removed the whole folder.
  ecrit(pre + "/occupe", "x");
  t = libere_plus_tard([&] { QDir(pre).removeRecursively(); });
  EXPECT_TRUE(fi_ecrit_essais(pre, 0, "résultat", codage::utf8, 10000));
  t.join();
  EXPECT_EQ(lit(pre), QString("résultat").toUtf8());

  const QString erreurs = chemin("Errors");
  // A missing destination folder is also retried, and the move goes through once the thread has
  // made it.
  t = libere_plus_tard([&] { QDir().mkpath(erreurs); });
  EXPECT_TRUE(fi_deplace_essais(pre, erreurs, 10000));
  t.join();
  EXPECT_TRUE(QFile::exists(erreurs + "/Pre_5.txt"));
}

TEST_F(FichiersEssais, WriteReplacesAPlantedLinkWithoutFollowingIt) {
  const QString victime = chemin("victime.txt");
  ecrit(victime, "précieux");
  const QString symbolique = chemin("Pre_7.txt"), dur = chemin("Pre_8.txt");
  ASSERT_TRUE(QFile::link(victime, symbolique));
  // A hard link shares its content with the victim and does not show as a link, so only writing a
  // new file under the name, not into the old one, keeps the victim intact.
  ASSERT_EQ(::link(qPrintable(victime), qPrintable(dur)), 0);

  ASSERT_TRUE(fi_ecrit_essais(symbolique, 0, "7", codage::utf8, 100));
  ASSERT_TRUE(fi_ecrit_essais(dur, 0, "8", codage::utf8, 100));
  EXPECT_EQ(lit(victime), QString("précieux").toUtf8());
  EXPECT_FALSE(QFileInfo(symbolique).isSymLink());
  EXPECT_EQ(lit(symbolique), "7");
  EXPECT_EQ(lit(dur), "8");
}

TEST_F(FichiersEssais, MoveToTheTrashUnderAFreshName) {
  const QString poubelle = platform::dossier_poubelle();
  EXPECT_EQ(poubelle, chemin("data/Trash"));
  const QString instructions = chemin("Instructions");
  for (int i = 0; i < 2; ++i) {  // the second arrives while the first is already there
    ecrit(instructions + "/demande.txt", QByteArray::number(i));
    // Given the trash path, the move does not keep the name as it does for an ordinary folder: the
    // file lands in "files" under a generated name, so two files named demande.txt do not collide,
    // and each gets an entry in "info".
    ASSERT_TRUE(fi_deplace_essais(instructions + "/demande.txt", poubelle, 100));
    EXPECT_FALSE(QFile::exists(instructions + "/demande.txt"));
  }
  const QStringList jetes = QDir(poubelle + "/files").entryList(QDir::Files);
  ASSERT_EQ(jetes.size(), 2);
  for (const QString& nom : jetes) {
    EXPECT_TRUE(nom.startsWith("Quorvine_") && nom.endsWith(".temporary")) << qPrintable(nom);
  }
  EXPECT_EQ(QDir(poubelle + "/info").entryList(QDir::Files).size(), 2);
  // A source that has already gone counts as moved, as it does for an ordinary folder.
  EXPECT_TRUE(fi_deplace_essais(instructions + "/parti.txt", poubelle, 0));
}

}  // namespace
