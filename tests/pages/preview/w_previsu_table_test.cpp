// The preview window as the file transcription page drives it: its layout and edge locks, the
// main window's menu bar, the states of a reading (reading, read in full, read in part) with the
// estimate and the partial button, the arrows and their bounds, the 64-column message, the
// close box during and after a reading, the note on a pressed cell, and the placement of the
// first and later showings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "commun/alerte_factice.h"
#include "commun/bureau_factice.h"
#include "pages/column/liste_colonnes.h"
#include "pages/preview/w_previsu_table.h"
#include "settings/bibliotheque.h"
#include "ui/controls/w_post_it.h"
#include "ui/outils_ui.h"

namespace {

using pages::previsu::w_previsu_table;

class FenetrePrevisu : public ::testing::Test {
 protected:
  essais::bureau_factice bureau_;
  void SetUp() override {
    f = std::make_unique<w_previsu_table>();
    h = f->haut_client();
    f->liaison.annuler = [this] { appels << "annuler"; };
    f->liaison.ecourter = [this] { appels << "ecourter"; };
    f->liaison.raz = [this] { appels << "raz"; };
    f->liaison.transcrire = [this](bool tout) { appels << (tout ? "tout" : "partie"); };
    bureau_.sur_bip = [this] { ++bips; };
  }
  void TearDown() override {
    if (ui::w_post_it* n = ui::w_post_it::instance_existante()) n->close();
  }
  void lit(int lignes, int champs) {
    QList<QStringList> l;
    for (int i = 0; i < lignes; ++i) {
      QStringList r;
      for (int k = 0; k < champs; ++k) r << QStringLiteral("r%1c%2").arg(i + 1).arg(k + 1);
      l << r;
    }
    f->ajoute(l);
  }
  QRect client(QWidget* w) const { return w->geometry().translated(0, -h); }

  std::unique_ptr<w_previsu_table> f;
  int h = 0;
  QStringList appels;
  int bips = 0;
  essais::alerte_factice alerte;
};

TEST_F(FenetrePrevisu, LayoutLocksAndMenuBar) {
  EXPECT_EQ(f->windowTitle(), "Quorvine");
  EXPECT_EQ(f->size(), QSize(640, 460 + h));
  EXPECT_EQ(f->delta_h(), 103);
  // The stop button lies over the places of "Annuler" and "Transcrire".
  EXPECT_EQ(client(f->bt_arreter_importation()), QRect(442, 420, 183, 20));
  EXPECT_EQ(client(f->table()), QRect(12, 95, 616, 288));
  EXPECT_EQ(f->bt_transcrire_tout()->text(), "Transcrire");
  // The main window's menus, shared.
  QStringList menus;
  for (QAction* a : f->barre()->actions()) menus << a->text();
  EXPECT_EQ(menus,
            QStringList({"&Fichier", "Édition", "Code-barres", "Serveur", "Gestion", "Aide"}));

  f->montrer(0);
  EXPECT_EQ(f->table()->height(), 318);  // over the hidden estimate row
  f->resize(740, 510 + h);
  QApplication::processEvents();
  EXPECT_EQ(client(f->table()), QRect(12, 95, 716, 368));
  EXPECT_EQ(client(f->bt_arreter_importation()), QRect(542, 470, 183, 20));
  EXPECT_EQ(client(f->tf_nb_colonnes_affiche()), QRect(31, 471, 24, 22));
  EXPECT_EQ(client(f->label_titre()), QRect(10, 7, 618, 30));
  EXPECT_EQ(f->table_formation()->size(), f->table()->size());
  EXPECT_EQ(f->barre()->width(), 740);
  f->cacher_vider();
}

TEST_F(FenetrePrevisu, AReadingStoppedHalfWayOffersThePartRead) {
  f->montrer(1);
  EXPECT_EQ(f->etat_courant(), w_previsu_table::etat::lecture);
  EXPECT_TRUE(f->bt_arreter_importation()->isVisible());
  EXPECT_TRUE(f->bt_arreter_importation()->isDefault());
  EXPECT_FALSE(f->bt_annuler()->isVisible());
  EXPECT_FALSE(f->bt_nb_colonnes_affichees()->isEnabled());
  EXPECT_FALSE(f->table()->verticalScrollBar()->isEnabled());
  lit(120, 2);
  EXPECT_EQ(f->tf_nb_colonnes_affiche()->text(), "2");
  EXPECT_EQ(f->tf_nb_colonnes_reel()->text(), "2");
  QTest::mouseClick(f->bt_arreter_importation(), Qt::LeftButton);
  EXPECT_EQ(appels, QStringList{"ecourter"});

  f->terminer_importation(2, 50);
  EXPECT_EQ(f->etat_courant(), w_previsu_table::etat::partie);
  EXPECT_EQ(f->label_titre()->text(), "Prévisualisation d'un fichier de données (partie)");
  EXPECT_EQ(f->tf_nb_lignes_estime()->text(), "240");
  EXPECT_TRUE(f->tf_nb_lignes_estime()->isVisible());
  EXPECT_EQ(f->bt_transcrire_partiel()->text(), "Transcrire 120 lignes");
  EXPECT_TRUE(f->bt_transcrire_partiel()->isVisible());
  EXPECT_TRUE(f->bt_transcrire_tout()->isDefault());
  EXPECT_FALSE(f->bt_arreter_importation()->isVisible());
  EXPECT_EQ(f->table()->height(), 288);  // the estimate row stays in view
  EXPECT_TRUE(f->table()->verticalScrollBar()->isEnabled());
  EXPECT_TRUE(alerte.journal().isEmpty());
  f->grab().save(essais::dossier_captures() + "/previsu_partie.png");

  // Arrows: 2 columns shown; down to 1, then a beep at the bound; up to 2, then a beep.
  auto* fleches = f->bt_nb_colonnes_affichees();
  fleches->bas()->click();
  EXPECT_EQ(f->tf_nb_colonnes_affiche()->text(), "1");
  fleches->bas()->click();
  EXPECT_EQ(bips, 1);
  EXPECT_EQ(f->tf_nb_colonnes_affiche()->text(), "1");
  fleches->haut()->click();
  fleches->haut()->click();
  EXPECT_EQ(f->tf_nb_colonnes_affiche()->text(), "2");
  EXPECT_EQ(bips, 2);

  QTest::mouseClick(f->bt_transcrire_partiel(), Qt::LeftButton);
  EXPECT_EQ(appels, QStringList({"ecourter", "partie"}));
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->modele().rowCount(), 0);
}

TEST_F(FenetrePrevisu, EndsOfAReading) {
  // Read to the end: no estimate, no partial button.
  f->montrer(0);
  lit(3, 1);
  f->terminer_importation(1, 100);
  EXPECT_EQ(f->etat_courant(), w_previsu_table::etat::complet);
  EXPECT_EQ(f->label_titre()->text(), "Prévisualisation d'un fichier de données");
  EXPECT_FALSE(f->bt_transcrire_partiel()->isVisible());
  EXPECT_FALSE(f->tf_nb_lignes_estime()->isVisible());
  EXPECT_EQ(f->table()->height(), 318);
  // The close box after the reading: like "Annuler", rows kept.
  f->close();
  EXPECT_EQ(appels, QStringList{"raz"});
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->modele().rowCount(), 3);

  // Stopped before the first record: read in full, empty.
  f->montrer(0);
  f->terminer_importation(0, 3);
  EXPECT_EQ(f->etat_courant(), w_previsu_table::etat::complet);
  EXPECT_EQ(f->modele().rowCount(), 0);

  // The close box while reading drops the preview (the page then hides the window).
  appels.clear();
  f->montrer(0);
  f->close();
  EXPECT_EQ(appels, QStringList{"annuler"});

  // 64 columns: "> 64" while reading, 64 at the end, no message; 70: the real count and the
  // message.
  lit(1, 70);
  EXPECT_EQ(f->tf_nb_colonnes_reel()->text(), "> 64");
  f->terminer_importation(70, 100);
  EXPECT_EQ(f->tf_nb_colonnes_reel()->text(), "70");
  ASSERT_EQ(alerte.messages().size(), 1);
  EXPECT_EQ(alerte.messages()[0],
            "La transcription du fichier concernera ses 70 colonnes, mais l'affichage sera "
            "limité dans cette fenêtre aux 64 premières\u00A0!");
  f->montrer(0);
  lit(1, 64);
  f->terminer_importation(64, 100);
  EXPECT_EQ(f->tf_nb_colonnes_reel()->text(), "64");
  EXPECT_EQ(alerte.messages().size(), 1);
  QTest::mouseClick(f->bt_transcrire_tout(), Qt::LeftButton);
  EXPECT_EQ(appels.last(), "tout");
  EXPECT_FALSE(f->isVisible());
}

// The table keeps the first 10000 rows: more rows read are said, as more than 64 columns are,
// and every notice of a reading comes in one message. (The rows go to the table's model
// straight: the window's own path only adds the scrolling, row by row.)
TEST_F(FenetrePrevisu, SaysWhenTheTableShowsOnlyItsFirstRows) {
  const auto remplit = [this](int lignes, int champs) {
    for (int i = 0; i < lignes; ++i) f->modele().ajouter_array(QStringList(champs, "v"));
  };
  ASSERT_EQ(f->modele().capacite(), 10000);
  f->montrer(0);
  remplit(10000, 1);
  f->terminer_importation(1, 100);
  EXPECT_TRUE(alerte.messages().isEmpty());

  f->montrer(0);
  remplit(10001, 1);
  f->terminer_importation(1, 100);
  EXPECT_EQ(f->modele().rowCount(), 10000);
  EXPECT_EQ(alerte.messages(),
            QStringList{"10001 lignes ont été lues dans le fichier, mais l'affichage est limité "
                        "dans cette fenêtre aux 10000 premières\u00A0!"});

  // Read in part, with 70 columns and the reading's own notice.
  f->montrer(0);
  remplit(1, 70);
  remplit(10000, 1);
  f->terminer_importation(70, 40, "Avis de la lecture");
  EXPECT_EQ(f->etat_courant(), w_previsu_table::etat::partie);
  EXPECT_EQ(f->bt_transcrire_partiel()->text(), "Transcrire 10001 lignes");
  ASSERT_EQ(alerte.messages().size(), 2);
  EXPECT_EQ(alerte.messages()[1], pages::previsu::message_limite_colonnes("70") + "\n\n" +
                                      pages::previsu::message_limite_lignes(10001, 10000) + "\n\n" +
                                      "Avis de la lecture");
  f->cacher_vider();
}

TEST_F(FenetrePrevisu, APressedCellShowsItsTextInTheNote) {
  f->montrer(0);
  f->ajoute({{"premier champ assez long", "b"}, {"c", "d"}});
  f->terminer_importation(2, 100);
  QApplication::processEvents();
  QWidget* vue = f->table()->viewport();
  const QRect cellule = f->table()->visualRect(f->modele().index(0, 0));
  QTest::mousePress(vue, Qt::LeftButton, {}, cellule.center());
  ui::w_post_it* note = ui::w_post_it::instance_existante();
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->label_texte()->Text, "premier champ assez long");
  // The press does not select the row.
  EXPECT_TRUE(f->table()->selectionModel()->selectedRows().isEmpty());
  QTest::mouseRelease(vue, Qt::LeftButton, {}, cellule.center());
  QApplication::processEvents();
  EXPECT_TRUE(ui::w_post_it::instance_existante() == nullptr ||
              !ui::w_post_it::instance_existante()->isVisible());
  // Below the last row: no note.
  QTest::mousePress(vue, Qt::LeftButton, {}, QPoint(cellule.center().x(), vue->height() - 4));
  EXPECT_TRUE(ui::w_post_it::instance_existante() == nullptr ||
              !ui::w_post_it::instance_existante()->isVisible());
  QTest::mouseRelease(vue, Qt::LeftButton, {}, QPoint(cellule.center().x(), vue->height() - 4));
}

TEST_F(FenetrePrevisu, OnlyTheFirstShowingFollowsTheCurrentWindow) {
  EXPECT_FALSE(f->positionnee());
  f->montrer(0);
  EXPECT_TRUE(f->positionnee());
  f->cacher_vider();
  f->move(3, 3);
  f->montrer(0);
  const QRect ecran = f->screen()->availableGeometry();
  EXPECT_NEAR(f->geometry().x(), int((ecran.width() - f->width()) / 2.0 + ecran.x()), 2);
  f->cacher_vider();
}

}  // namespace
