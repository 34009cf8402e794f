// The reading side of the error log: lines, the purge to the most recent entries, the all-or-
// nothing move of new entries, the purge that a serving instance does at its start and stop,
// report names free of control characters, and the relaunch's report files.
#include <QDir>
#include <QFile>

#include "environnement.h"
#include "server/etat_serveur.h"
#include "server/historique_erreurs.h"
#include "server/journal_erreurs.h"
#include "server/rapport_relance.h"
#include "services_factices.h"

using namespace serveur;

namespace {

// A log of `n` entries of two lines each, numbered from `premier`.
QStringList entrees(int n, int premier = 1) {
  QStringList lignes;
  for (int i = premier; i < premier + n; ++i) lignes << QString("@entree %1").arg(i) << "message";
  return lignes;
}

class Historique : public EnvironnementServeur {
 protected:
  QString nouvelles() const { return chemin("data/Quorvine/Quorvine_Server_New_Errors.txt"); }
  QString vues() const { return chemin("data/Quorvine/Quorvine_Server_Errors.txt"); }
  essais::ServicesFactices services;
};

TEST(LignesJournal, LineEndsAndTheLastLine) {
  EXPECT_EQ(lignes_journal("@a\nb\n"), QStringList({"@a", "b"}));
  EXPECT_EQ(lignes_journal("@a\r\nb"), QStringList({"@a", "b"}));
  EXPECT_EQ(lignes_journal("x\n\n@a\n"), QStringList({"x", "", "@a"}));
  EXPECT_EQ(lignes_journal(""), QStringList());
  EXPECT_EQ(octets_journal({"@a", ""}), QByteArray("@a\n\n"));
}

TEST(LignesGardees, KeepsTheMostRecentEntries) {
  const struct {
    int n, garder;
    std::optional<int> premiere;  // number of the first kept entry; nullopt: no change
  } cas[] = {{7, 5, 3},
             {7, 7, std::nullopt},
             {7, 9, std::nullopt},
             {7, 1, 7},
             {1, 0, 0},
             {0, 0, std::nullopt},
             {3, 0, 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.n << " " << c.garder);
    // A line before the first entry belongs to none: a purge drops it.
    const QStringList lignes = QStringList{"avant"} + entrees(c.n);
    const std::optional<QStringList> gardees = lignes_gardees(lignes, c.garder);
    ASSERT_EQ(gardees.has_value(), c.premiere.has_value());
    if (!c.premiere) continue;
    if (*c.premiere == 0) {
      EXPECT_TRUE(gardees->isEmpty());
    } else {
      EXPECT_EQ(*gardees, entrees(c.n - *c.premiere + 1, *c.premiere));
    }
  }
  // A head line of "@" alone still opens an entry.
  EXPECT_EQ(*lignes_gardees({"@", "a", "@", "b"}, 1), QStringList({"@", "b"}));
}

TEST_F(Historique, MoveAppendsOnceAndRemovesTheNewErrors) {
  ecrit(vues(), octets_journal(entrees(3)));
  ecrit(nouvelles(), octets_journal(entrees(2, 4)));
  const std::optional<QStringList> deplacees = deplace_nouvelles_erreurs();
  ASSERT_TRUE(deplacees);
  EXPECT_EQ(*deplacees, entrees(2, 4));
  EXPECT_EQ(lit(vues()), octets_journal(entrees(5)));
  EXPECT_FALSE(QFile::exists(nouvelles()));
  // Nothing new: nothing moved, nothing changed.
  EXPECT_FALSE(deplace_nouvelles_erreurs());
  EXPECT_EQ(lit_erreurs_vues(), entrees(5));
  // Owner-only, like the engine's appends: neither the group nor others may read it.
  EXPECT_EQ(QFileInfo(vues()).permissions() & 0x00FF, 0);
}

TEST_F(Historique, AFailedMoveLeavesBothFilesAsTheyWere) {
  // The seen-errors file cannot be replaced (a folder stands in its place): the new entries stay
  // where they are, and a later move that succeeds takes them once.
  ecrit(nouvelles(), octets_journal(entrees(2)));
  ASSERT_TRUE(QDir().mkpath(vues()));
  EXPECT_FALSE(deplace_nouvelles_erreurs());
  EXPECT_EQ(lit(nouvelles()), octets_journal(entrees(2)));
  ASSERT_TRUE(QDir().rmdir(vues()));
  ASSERT_TRUE(deplace_nouvelles_erreurs());
  EXPECT_FALSE(deplace_nouvelles_erreurs());
  EXPECT_EQ(lit(vues()), octets_journal(entrees(2)));
}

TEST_F(Historique, AnUnreadableSeenFileIsNotReplaced) {
  if (superutilisateur()) GTEST_SKIP() << "permissions do not hold for the superuser";
  ecrit(vues(), octets_journal(entrees(1)));
  ecrit(nouvelles(), octets_journal(entrees(1, 2)));
  QFile::setPermissions(vues(), QFileDevice::WriteOwner);
  EXPECT_FALSE(deplace_nouvelles_erreurs());
  QFile::setPermissions(vues(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(lit(vues()), octets_journal(entrees(1)));
  EXPECT_TRUE(QFile::exists(nouvelles()));
}

TEST_F(Historique, PurgeOfAFile) {
  ecrit(vues(), octets_journal(entrees(7)));
  purge_fichier_journal(vues(), 9);
  EXPECT_EQ(lit(vues()), octets_journal(entrees(7)));
  purge_fichier_journal(vues(), 5);
  EXPECT_EQ(lit(vues()), octets_journal(entrees(5, 3)));
  purge_fichier_journal(vues(), 0);
  EXPECT_FALSE(QFile::exists(vues()));
  supprime_erreurs_vues();  // a missing file is no failure
}

TEST_F(Historique, TheNewErrorsAreCutToTheNumberKept) {
  // What a serving instance does when it starts (keeping at least the newest entry, which may be
  // the report this run is to show) and when it stops.
  etat().serveur_nb_erreurs_conservees = 0;
  ecrit(nouvelles(), octets_journal(entrees(4)));
  serveur_purge_journal(1);
  EXPECT_EQ(lit(nouvelles()), octets_journal(entrees(1, 4)));
  etat().serveur_nb_erreurs_conservees = 2;
  ecrit(nouvelles(), octets_journal(entrees(6)));
  serveur_purge_journal(0);
  EXPECT_EQ(lit(nouvelles()), octets_journal(entrees(2, 5)));
  // Held elsewhere, the log is left alone.
  const auto verrou = verrou_journal();
  ASSERT_TRUE(verrou->TryEnterProgressif(1));
  etat().serveur_nb_erreurs_conservees = 0;
  serveur_purge_journal(0);
  EXPECT_TRUE(QFile::exists(nouvelles()));
  verrou->Leave();
}

TEST(NomAffichable, ControlCharactersCannotForgeLogEntries) {
  EXPECT_EQ(serveur_nom_affichable("/d/a\n@faux.txt"), "a?@faux.txt");
  EXPECT_EQ(serveur_nom_affichable("/d/a\r\tb\u2028c\u0085.txt"), "a??b?c?.txt");
  EXPECT_EQ(serveur_nom_affichable("/d/été «1».txt"), "été «1».txt");
  const QString prefixe = serveur_prefixe_fichier("/d/x\n@2 janvier.txt", 2);
  EXPECT_FALSE(prefixe.contains('\n'));
}

TEST_F(Historique, RelaunchReportsHaveOneFilePerRun) {
  const QString rapport = "Rapport\nsur deux lignes, accentué";
  const QString premier = serveur_ecrit_rapport_relance(rapport);
  const QString second = serveur_ecrit_rapport_relance("autre");
  ASSERT_TRUE(nom_rapport_relance_valide(premier)) << premier.toStdString();
  EXPECT_NE(premier, second);
  QString lu;
  ASSERT_TRUE(serveur_lit_rapport_relance(premier, lu));
  EXPECT_EQ(lu, rapport);
  EXPECT_FALSE(QFile::exists(chemin("data/Quorvine/" + premier)));
  EXPECT_FALSE(serveur_lit_rapport_relance(premier, lu));  // read once
  ASSERT_TRUE(serveur_lit_rapport_relance(second, lu));
  EXPECT_EQ(lu, "autre");
  // A relaunch by hand reads the fixed name; an empty file gives nothing to show.
  ecrit(chemin("data/Quorvine/erreur.txt"), "\xEF\xBB\xBFvu");
  ASSERT_TRUE(serveur_lit_rapport_relance("", lu));
  EXPECT_EQ(lu, "vu");
  ecrit(chemin("data/Quorvine/erreur.txt"), "");
  EXPECT_FALSE(serveur_lit_rapport_relance("erreur.txt", lu));
  EXPECT_FALSE(QFile::exists(chemin("data/Quorvine/erreur.txt")));
}

TEST_F(Historique, ARelaunchOpensNoOtherFile) {
  ecrit(chemin("secret.txt"), "secret");
  ecrit(chemin("data/Quorvine/erreur_1_2.txt.bak"), "x");
  for (const QString nom :
       {"../../secret.txt", "/etc/passwd", "erreur_1_2.txt.bak", "Quorvine_6_0_server.prefs"}) {
    QString lu = "inchangé";
    EXPECT_FALSE(serveur_lit_rapport_relance(nom, lu)) << nom.toStdString();
    EXPECT_EQ(lu, "inchangé");
  }
  EXPECT_TRUE(QFile::exists(chemin("secret.txt")));
}

}  // namespace
