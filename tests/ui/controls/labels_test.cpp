/*
 * Tests the display controls: wrapped labels, arrows, links and the floating note. Geometry is
 * checked through plain functions with known numbers, then the widgets are driven with synthetic
 * mouse and key events and their signals and colours compared. Tests that measure a fitted height
 * first force a paint with grab. The note is one shared instance that a link can open, move and
 * close; its deletion is deferred, so the tests deliver pending deletions by hand before asking
 * whether it still exists.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "commun/presentation_factice.h"
#include "ui/controls/fleches.h"
#include "ui/controls/label_centre.h"
#include "ui/controls/label_lien.h"
#include "ui/controls/polices.h"
#include "ui/controls/w_post_it.h"

namespace {

// ------------------------------------------------------------------------------ label_centre

TEST(LabelCentre, LargeurDHabillage) {
  // The expected widths take off both margins, then 8 more for plain Arial or 16 for bold: 381 - 2
  // * 10 - 8 = 353. The System case keeps its full 381 even in bold.
  struct cas {
    int largeur, marge;
    const char* police;
    bool gras;
    int attendu;
  } table[] = {{381, 0, "Arial", true, 365},
               {381, 0, "Arial", false, 373},
               {381, 0, "System", true, 381},
               {381, 10, "Arial", false, 353}};
  for (const cas& c : table) {
    EXPECT_EQ(ui::largeur_habillage(c.largeur, c.marge, c.police, c.gras), c.attendu) << c.police;
  }
}

TEST(LabelCentre, LigneDeBaseSelonLePlacement) {
  // The baseline of the first line lies this far below the top of the text, and the sum is cut,
  // not rounded. Centred, (232 - 48) / 2 + 11.7 = 103.7 gives 103; at the bottom, 84 - 10 - 30 +
  // 11.7 = 55.7 gives 55; at the top, 10 + 11.7 gives 21. A centred or bottom text that fills the
  // height starts at 0 with no margin, hence 11.
  const double a = 11.7;
  struct cas {
    const char* centrage;
    int hauteur, marge, h;
    int attendu;
  } table[] = {
      {"center", 232, 0, 48, static_cast<int>(std::trunc(a + 92))},
      {"center", 40, 0, 40, 11},  // as tall as the control: from the top
      {"center", 40, 0, 60, 11},  // taller: from the top, cut off below
      {"down", 84, 10, 30, static_cast<int>(std::trunc(a + 44))},
      {"down", 84, 10, 74, 11},  // h + marge equal to the height: from the top
      {"top", 84, 10, 30, 21},
      {"", 84, 10, 30, 21},  // any other value: top placement
  };
  for (const cas& c : table) {
    EXPECT_EQ(ui::ligne_de_base(c.centrage, c.hauteur, c.marge, c.h, a), c.attendu)
        << c.centrage << " " << c.h;
  }
}

TEST(LabelCentre, LesDefautsEtLaHauteurAjusteeEnHaut) {
  ui::label_centre centre;
  EXPECT_EQ(centre.FontName, "Arial");
  EXPECT_EQ(centre.FontSize, 13);
  EXPECT_EQ(centre.centrage_vertical, "center");
  EXPECT_EQ(ui::label_bas().centrage_vertical, "down");

  ui::label_haut haut;
  haut.resize(200, 500);
  haut.marge = 10;
  haut.Text = "un\ndeux\ntrois";
  int peints = 0;
  QObject::connect(&haut, &ui::label_centre::Paint, [&] { ++peints; });
  // Forces a paint, after which the height of 500 must have become the height of the text plus the
  // margin of 10 above and below.
  haut.grab();
  const QFont p = haut.police_courante();
  const int w = ui::largeur_habillage(200, 10, "Arial", false);
  const int h = static_cast<int>(ui::hauteur_texte_habille(haut.Text, p, w));
  EXPECT_EQ(haut.height(), h + 20);
  EXPECT_GE(peints, 1);
  // Three explicit lines are three lines high; a long word is broken to the width.
  EXPECT_NEAR(h, 3 * QFontMetricsF(p).height(), 3);
  EXPECT_GT(ui::hauteur_texte_habille(QString(80, 'm'), p, 100), 2 * QFontMetricsF(p).height());
}

// ----------------------------------------------------------------------------------- arrows

TEST(Fleches, Sommets) {
  using P = std::vector<QPoint>;
  // The shaft lies between y 8 and 22, and the head is 20 long with its tip at mid-height. The
  // order of the points matters, since the vectors are compared element by element.
  EXPECT_EQ(ui::sommets_fleche("right", 50, 30),
            (P{{0, 8}, {30, 8}, {30, 0}, {50, 15}, {30, 30}, {30, 22}, {0, 22}}));
  EXPECT_EQ(ui::sommets_fleche("left", 50, 30),
            (P{{0, 15}, {20, 0}, {20, 8}, {50, 8}, {50, 22}, {20, 22}, {20, 30}}));
  // The values fit a head two thirds as long as the height: 31 gives 20.67, so the left head ends
  // at 20, while the right one starts at 50 - 20.67 = 29.33, cut to 29.
  EXPECT_EQ(ui::sommets_fleche("right", 50, 31)[2], QPoint(29, 0));
  EXPECT_EQ(ui::sommets_fleche("left", 50, 31)[1], QPoint(20, 0));
  EXPECT_EQ(ui::sommets_fleche("up", 50, 30), ui::sommets_fleche("right", 50, 30));
  EXPECT_EQ(ui::sommets_fleche("", 50, 30), ui::sommets_fleche("right", 50, 30));
}

TEST(Fleches, AppuiRelacheEtFlecheInactive) {
  ui::fleche_gauche f;
  f.resize(50, 30);
  EXPECT_EQ(f.direction, "left");
  int actions = 0;
  QColor pendant;
  // Action is emitted while the arrow still has its pressed colour; the resting colour comes
  // afterwards, not the blue set before the press.
  QObject::connect(&f, &ui::fleche_droite::Action, [&] {
    ++actions;
    pendant = f.FrontColor;
  });
  f.FrontColor = Qt::blue;
  QTest::mousePress(&f, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(f.FrontColor, ui::couleur_fleche_pressee);
  QTest::mouseRelease(&f, Qt::LeftButton, {}, QPoint(200, 200));  // outside: Action all the same
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(pendant, ui::couleur_fleche_pressee);
  EXPECT_EQ(f.FrontColor, ui::couleur_fleche_repos);

  f.setEnabled(false);
  QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(actions, 1);
  f.BackColor = QColor(0xF1, 0xF1, 0xF1);
  const QImage image = f.grab().toImage();
  // The middle point lies inside the shaft, so finding the background there shows that a disabled
  // arrow is not drawn at all.
  for (QPoint p : {QPoint(0, 0), QPoint(25, 15), QPoint(49, 29)}) {
    EXPECT_EQ(image.pixelColor(p), f.BackColor);
  }
}

TEST(Fleches, HautEtBasSePartagentLaHauteurSansPrendreLeFocus) {
  ui::fleches_haut_bas f;
  int haut = 0, bas = 0;
  QObject::connect(&f, &ui::fleches_haut_bas::Up, [&] { ++haut; });
  QObject::connect(&f, &ui::fleches_haut_bas::Down, [&] { ++bas; });
  // The odd pixel goes to the lower button: 23 splits into 11 and 12.
  struct cas {
    int largeur, hauteur;
    QRect haut, bas;
  } table[] = {{14, 22, {0, 0, 14, 11}, {0, 11, 14, 11}},
               {13, 23, {0, 0, 13, 11}, {0, 11, 13, 12}}};
  // Qt holds back the resize events of a hidden widget, so this one is shown for its buttons to be
  // laid out at each new size.
  f.show();
  for (const cas& c : table) {
    f.resize(c.largeur, c.hauteur);
    EXPECT_EQ(f.haut()->geometry(), c.haut) << c.hauteur;
    EXPECT_EQ(f.bas()->geometry(), c.bas) << c.hauteur;
  }
  EXPECT_EQ(f.haut()->arrowType(), Qt::UpArrow);
  EXPECT_EQ(f.bas()->arrowType(), Qt::DownArrow);
  for (QWidget* w : {static_cast<QWidget*>(&f), static_cast<QWidget*>(f.haut()),
                     static_cast<QWidget*>(f.bas())}) {
    EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
  }
  QTest::mouseClick(f.bas(), Qt::LeftButton);
  QTest::mouseClick(f.bas(), Qt::LeftButton);
  QTest::mouseClick(f.haut(), Qt::LeftButton);
  EXPECT_EQ(haut, 1);
  EXPECT_EQ(bas, 2);
}

// ------------------------------------------------------------------------------------ links

TEST(Liens, RelachementDansLesLimitesBordsCompris) {
  // Both edges count as inside: a link 54 wide has pixels 0 to 53, yet a release at x 54 is
  // accepted.
  struct cas {
    int x, y;
    bool dedans;
  } table[] = {{0, 0, true},   {54, 22, true}, {54, 0, true},
               {-1, 5, false}, {55, 5, false}, {5, 23, false}};
  for (const cas& c : table) {
    EXPECT_EQ(ui::relachement_dans_le_lien(c.x, c.y, 54, 22), c.dedans) << c.x << "," << c.y;
  }
}

TEST(Liens, OrdreDesEvenementsEtCouleurs) {
  ui::label_lien lien("Aide");
  lien.resize(54, 22);
  EXPECT_TRUE(lien.font().bold());
  EXPECT_TRUE(lien.font().underline());
  EXPECT_EQ(lien.couleur_texte(), ui::couleur_lien);
  QStringList ordre;
  QObject::connect(&lien, &ui::label_lien::MouseDown, [&] {
    ordre << "MouseDown";
    EXPECT_EQ(lien.couleur_texte(), ui::couleur_lien_presse);
  });
  QObject::connect(&lien, &ui::label_lien::Action, [&] { ordre << "Action"; });
  QObject::connect(&lien, &ui::label_lien::MouseUp, [&] { ordre << "MouseUp"; });
  QTest::mousePress(&lien, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(&lien, Qt::LeftButton, {}, QPoint(54, 22));
  EXPECT_EQ(ordre, (QStringList{"MouseDown", "Action", "MouseUp"}));
  EXPECT_EQ(lien.couleur_texte(), ui::couleur_lien);
  ordre.clear();
  QTest::mousePress(&lien, Qt::LeftButton, {}, QPoint(5, 5));
  // One pixel outside cancels the click: neither Action nor MouseUp follows, but the resting
  // colour still comes back.
  QTest::mouseRelease(&lien, Qt::LeftButton, {}, QPoint(-1, 5));
  EXPECT_EQ(ordre, QStringList{"MouseDown"});
  EXPECT_EQ(lien.couleur_texte(), ui::couleur_lien);

  lien.setEnabled(false);
  ordre.clear();
  QTest::mousePress(&lien, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(ordre.isEmpty());
  EXPECT_EQ(lien.couleur_texte(), ui::couleur_lien);
}

// A link made a control of the keyboard: Tab reaches it, it shows that it has the keyboard, and
// Return, Enter or Space does what a click does; a plain link takes no keyboard.
TEST(Liens, UnLienAuClavierSeMontreEtSOuvreCommeAuClic) {
  QWidget fenetre;
  fenetre.resize(200, 100);
  ui::label_lien simple("Simple", &fenetre);
  ui::label_lien lien("Sujet", &fenetre);
  lien.setGeometry(10, 40, 80, 22);
  EXPECT_EQ(simple.focusPolicy(), Qt::NoFocus);
  lien.accepte_clavier();
  EXPECT_TRUE(lien.focusPolicy() & Qt::TabFocus);
  QStringList ordre;
  QObject::connect(&lien, &ui::label_lien::MouseDown, [&] { ordre << "MouseDown"; });
  QObject::connect(&lien, &ui::label_lien::Action, [&] { ordre << "Action"; });
  QObject::connect(&lien, &ui::label_lien::MouseUp, [&] { ordre << "MouseUp"; });
  fenetre.show();
  fenetre.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
  // Activating the window may already have given the link the focus; it is taken away so that the
  // first picture shows the link without it.
  lien.clearFocus();
  const QImage repos = lien.grab().toImage();
  lien.setFocus();
  ASSERT_TRUE(lien.hasFocus());
  EXPECT_NE(lien.grab().toImage(), repos) << "the focus does not show";
  // A key plays the whole click, with the three signals in the same order, so handlers connected
  // for the mouse serve the keyboard too.
  for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    ordre.clear();
    QTest::keyClick(&lien, k);
    EXPECT_EQ(ordre, (QStringList{"MouseDown", "Action", "MouseUp"})) << k;
  }
  ordre.clear();
  QTest::keyClick(&lien, Qt::Key_A);
  EXPECT_TRUE(ordre.isEmpty());
}

TEST(Liens, UnePoliceDonneeEnsuiteGardeLeGrasEtLeSoulignement) {
  ui::label_lien lien("Aide");
  for (const QFont& p : {ui::police_standard(true), ui::police_standard(false),
                         ui::police(QStringLiteral("Arial"), 18)}) {
    // The size comes from the new font, but bold and underline must survive it.
    lien.setFont(p);
    EXPECT_TRUE(lien.font().bold());
    EXPECT_TRUE(lien.font().underline());
    EXPECT_EQ(lien.font().pixelSize(), p.pixelSize());
  }
}

TEST(Liens, CouleursPropresAuProprietaire) {
  ui::label_lien lien("Aide");
  lien.resize(54, 22);
  const QColor repos(1, 2, 3), survol(4, 5, 6), presse(7, 8, 9);
  lien.definit_couleurs(repos, survol, presse);
  EXPECT_EQ(lien.couleur_texte(), repos);
  // Sent by hand, so the real pointer plays no part. After the release the colour is the resting
  // one, not the hover one, although no Leave has been sent yet.
  QEnterEvent entree(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QCoreApplication::sendEvent(&lien, &entree);
  EXPECT_EQ(lien.couleur_texte(), survol);
  QTest::mousePress(&lien, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(lien.couleur_texte(), presse);
  QTest::mouseRelease(&lien, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(lien.couleur_texte(), repos);
  QEvent sortie(QEvent::Leave);
  QCoreApplication::sendEvent(&lien, &sortie);
  EXPECT_EQ(lien.couleur_texte(), repos);
}

// ------------------------------------------------------------------------------------- note

class note : public ::testing::Test {
 protected:
  // The lambda reads curseur_ at each call, so a test moves the pointer by assigning the field.
  void SetUp() override {
    presentation_.curseur = [this] { return curseur_; };
  }
  // The note would outlive the test, and closing it only schedules its deletion. The deletion is
  // delivered here by hand, otherwise the next test could find the old instance.
  void TearDown() override {
    if (ui::w_post_it* n = ui::w_post_it::instance_existante()) n->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  essais::presentation_factice presentation_;
  QPoint curseur_{600, 400};
};

TEST(Note, DeltaX) {
  struct cas {
    // Half the width in whole pixels, less 10: 427 / 2 - 10 = 203. The note goes that far left of
    // the cursor and 2 above it: 600 - 203 = 397 and 400 - 2 = 398.
    int largeur, attendu;
  } table[] = {{426, 203}, {427, 203}, {500, 240}, {700, 340}};
  for (const cas& c : table) EXPECT_EQ(ui::delta_x_note(c.largeur), c.attendu) << c.largeur;
  EXPECT_EQ(ui::position_note({600, 400}, 203), QPoint(397, 398));
}

TEST_F(note, MontreAuCurseurPuisSuitEtRevientALaLargeurParDefaut) {
  ui::w_post_it* n = ui::w_post_it::instance();
  // A width of 0 asks for the default 426, and must do so again after a note of 700, since the
  // same window is reused.
  n->montre("Une note", 0);
  EXPECT_EQ(n->width(), 426);
  EXPECT_EQ(n->delta_x, 203);
  EXPECT_EQ(n->pos(), QPoint(397, 398));
  curseur_ = {700, 500};
  n->suit_le_curseur();
  EXPECT_EQ(n->pos(), QPoint(497, 498));
  n->montre("Une longue note", 700);
  EXPECT_EQ(n->width(), 700);
  n->montre("Une note", 0);
  EXPECT_EQ(n->width(), 426);
}

TEST_F(note, LaHauteurSuitLeTexteEtUneToucheFerme) {
  ui::w_post_it* n = ui::w_post_it::instance();
  n->montre("un\ndeux\ntrois", 0);
  // The paint is forced before the font and the height are read. The 20 added below is the margin
  // of 10 above and below the text, the same margin that narrows the wrapping width.
  n->label_texte()->grab();
  const QFont p = n->label_texte()->police_courante();
  const int w = ui::largeur_habillage(n->width(), 10, "Arial", false);
  EXPECT_EQ(n->height(), static_cast<int>(ui::hauteur_texte_habille("un\ndeux\ntrois", p, w)) + 20);
  QTest::keyClick(n->label_texte(), Qt::Key_Tab);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ui::w_post_it::instance_existante(), nullptr);
}

TEST_F(note, SuivreUneNoteFermeeNeMontreRien) {
  ui::w_post_it::instance()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ui::label_post_it lien("?");
  lien.resize(40, 20);
  // No listener opens a note here. A drag with the button held makes the link move the note, and
  // that must not create one when none exists.
  QTest::mousePress(&lien, Qt::LeftButton, {}, QPoint(5, 5));
  QMouseEvent glisse(QEvent::MouseMove, QPointF(8, 8), QPointF(8, 8), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
  QCoreApplication::sendEvent(&lien, &glisse);
  EXPECT_EQ(ui::w_post_it::instance_existante(), nullptr);
}

TEST_F(note, LeLienFermeLaNoteAuRelachement) {
  ui::label_post_it lien("?");
  lien.resize(40, 20);
  QObject::connect(&lien, &ui::label_lien::MouseDown,
                   [] { ui::w_post_it::instance()->montre("Explication", 0); });
  QTest::mousePress(&lien, Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_NE(ui::w_post_it::instance_existante(), nullptr);
  EXPECT_TRUE(ui::w_post_it::instance_existante()->isVisible());
  QTest::mouseRelease(&lien, Qt::LeftButton, {}, QPoint(5, 5));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ui::w_post_it::instance_existante(), nullptr);
}

// A note left by a release outside its link stays while nothing else happens, and closes at the
// next press in another window of the program or at a key sent anywhere, neither of which it
// takes from where it goes.
TEST_F(note, UneNoteLaisseeHorsDuLienFermeAuClicAilleursOuALaTouche) {
  QWidget page;
  ui::label_post_it lien("?", &page);
  lien.resize(40, 20);
  // Presses and keys share one count, so 2 after both rounds shows that the events that closed the
  // note also reached the control they were sent to.
  struct controle_compte : QWidget {
    using QWidget::QWidget;
    int appuis = 0;
    void mousePressEvent(QMouseEvent*) override { ++appuis; }
    void keyPressEvent(QKeyEvent*) override { ++appuis; }
  } controle(&page);
  controle.setGeometry(100, 100, 40, 20);
  QObject::connect(&lien, &ui::label_lien::MouseDown,
                   [] { ui::w_post_it::instance()->montre("Explication", 0); });
  for (const bool touche : {false, true}) {
    SCOPED_TRACE(touche ? "a key" : "a press");
    QTest::mousePress(&lien, Qt::LeftButton, {}, QPoint(5, 5));
    // This point lies outside the 40 by 20 link, so the note stays, whereas a release inside would
    // close it.
    QTest::mouseRelease(&lien, Qt::LeftButton, {}, QPoint(80, 60));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(ui::w_post_it::instance_existante(), nullptr);
    EXPECT_TRUE(ui::w_post_it::instance_existante()->isVisible());
    if (touche) {
      QTest::keyClick(&controle, Qt::Key_A);
    } else {
      QTest::mouseClick(&controle, Qt::LeftButton, {}, QPoint(5, 5));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::w_post_it::instance_existante(), nullptr);
  }
  EXPECT_EQ(controle.appuis, 2);
  // A press on the link again, the note left before gone, shows a new one that stays shown.
  QTest::mousePress(&lien, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(&lien, Qt::LeftButton, {}, QPoint(80, 60));
  QTest::mousePress(&lien, Qt::LeftButton, {}, QPoint(5, 5));
  // Delivers the deletions still pending, to show that those of earlier notes do not take the new
  // one with them.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_NE(ui::w_post_it::instance_existante(), nullptr);
  EXPECT_TRUE(ui::w_post_it::instance_existante()->isVisible());
}

}  // namespace
