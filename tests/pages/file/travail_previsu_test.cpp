// The preview reading: its end states, and the worker on a real gauge: the records in file
// order, a complete reading, a shortened one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "commun/alerte_factice.h"
#include "datafiles/ArrayInputStream.h"
#include "datafiles/jauge_thread.h"
#include "pages/file/travail_previsu.h"

namespace {

using namespace pages::trans_fichier;

TEST(FinPrevisu, EndStatesOfAReading) {
  const struct {
    bool erreur, arret;
    enum_fin_previsu demandee, fin;
    bool restreinte;
    enum_stade_fichier stade;
  } cas[] = {
      {false, false, fin_previsu_annulee, fin_previsu_complete, false, stade_previsu_affichee},
      {false, true, fin_previsu_ecourtee, fin_previsu_ecourtee, true, stade_previsu_affichee},
      {false, true, fin_previsu_annulee, fin_previsu_annulee, true, stade_repos},
      {true, false, fin_previsu_annulee, fin_previsu_erreur, false, stade_repos},
      // An error wins over a stop.
      {true, true, fin_previsu_ecourtee, fin_previsu_erreur, false, stade_repos},
  };
  for (const auto& c : cas) {
    const fin_lecture f = fin_de_lecture(c.erreur, c.arret, c.demandee);
    EXPECT_EQ(f.fin, c.fin);
    EXPECT_EQ(f.quantite_restreinte, c.restreinte);
    EXPECT_EQ(f.stade_suivant, c.stade);
  }
}

class TravailPrevisu : public ::testing::Test {
 protected:
  void ecrit(const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
  }
  // Runs the reading; `pendant` runs at each pass of the interface loop, after the queue is
  // emptied.
  void lance(std::function<void()> pendant = {}) {
    datafiles::ArrayInputStream lecture(chemin, "Unicode UTF-8", 59, 0, &jauge);
    ASSERT_FALSE(lecture.erreur);
    jauge.maximum = datafiles::jauge_thread::sans_decompte;
    jauge.Run = [&] {
      previsu_thread(lecture, jauge, file, fin, issue, 50);
      jauge.lance_timer_final();
    };
    jauge.commencer();
    QElapsedTimer chrono;
    chrono.start();
    while (jauge.run_en_cours() && chrono.elapsed() < 20000) {
      recus += file.prend_tout();
      if (pendant) pendant();
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      QThread::msleep(1);
    }
    ASSERT_FALSE(jauge.run_en_cours());
    recus += file.prend_tout();
    jauge.terminer();
  }

  essais::alerte_factice alerte;
  QTemporaryDir dossier;
  QString chemin = dossier.filePath("d.csv");
  datafiles::jauge_thread jauge;
  file_previsu file;
  std::atomic<int> fin{fin_previsu_annulee};
  issue_previsu issue;
  QList<QStringList> recus;
};

TEST_F(TravailPrevisu, ACompleteReadingGivesEveryRecordInOrder) {
  ecrit("a;b\n\nc;d;e");
  lance();
  // An empty line is a row of one empty cell.
  EXPECT_EQ(recus, (QList<QStringList>{{"a", "b"}, QStringList{""}, {"c", "d", "e"}}));
  EXPECT_EQ(issue.fin.fin, fin_previsu_complete);
  EXPECT_FALSE(issue.fin.quantite_restreinte);
  EXPECT_EQ(issue.nb_colonnes_previsu, 3);
  EXPECT_EQ(jauge.pourcentage.load(), 100);
  EXPECT_TRUE(alerte.journal().isEmpty());
}

// The rows are the lines of the file: none for the read after a final line end, none for an
// empty file.
TEST_F(TravailPrevisu, GivesNoRowForTheReadAfterTheLastLineEnd) {
  const struct {
    QByteArray octets;
    QList<QStringList> lignes;
  } cas[] = {
      {"a;b\n\nc;d;e\n", {{"a", "b"}, QStringList{""}, {"c", "d", "e"}}},
      {"a\r\n", {{"a"}}},
      {"\n", {QStringList{""}}},
      {"", {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.octets.toStdString());
    recus.clear();
    ecrit(c.octets);
    lance();
    EXPECT_EQ(recus, c.lignes);
    EXPECT_EQ(issue.fin.fin, fin_previsu_complete);
  }
}

// Rows read with bytes the encoding does not know give the window its notice.
TEST_F(TravailPrevisu, SaysInHowManyRowsBytesWereNotValid) {
  ecrit(
      "ok1\n\xFF\xFE"
      "abc\xC3\n\xE9t\xE9\nok2\n");
  lance();
  EXPECT_EQ(recus.size(), 4);
  EXPECT_EQ(recus[1], QStringList{"\uFFFD\uFFFDabc\uFFFD"});
  EXPECT_EQ(issue.avertissement_codage, message_octets_invalides("Unicode UTF-8", 2));
  recus.clear();
  ecrit("\xEF\xBF\xBD;\xC3\xA9\n");
  lance();
  EXPECT_EQ(recus, (QList<QStringList>{{"\uFFFD", "é"}}));
  EXPECT_TRUE(issue.avertissement_codage.isEmpty());
}

TEST_F(TravailPrevisu, AShortenedReadingKeepsWhatWasRead) {
  QByteArray gros;
  for (int i = 0; i < 100000; ++i) gros += "x;y\n";
  ecrit(gros);
  lance([&] {
    if (recus.size() >= 10 && !jauge.arret_premature_demande.load()) {
      jauge.arret_premature_demande = true;
      fin = fin_previsu_ecourtee;
    }
  });
  EXPECT_EQ(issue.fin.fin, fin_previsu_ecourtee);
  EXPECT_TRUE(issue.fin.quantite_restreinte);
  EXPECT_GE(recus.size(), 10);
  EXPECT_LT(recus.size(), 100000);
  EXPECT_LT(jauge.pourcentage.load(), 100);
}

}  // namespace
