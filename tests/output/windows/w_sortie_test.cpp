// The output windows: display states 0 to 3 in both windows, the font label, the selection,
// the shared geometry and the size modes, the switch between the two windows, the settings, the
// copy, and the barcode-font box with its install question and installs.
#include "output/windows/w_sortie.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include "commun/compteur_evenements.h"
#include "dimensioning/services_polices.h"
#include "output/sortie_fonctions.h"
#include "output/windows/w_details.h"
#include "settings/dictionnaire.h"
#include "settings/parametres.h"
#include "ui/main/classe_page.h"
#include "ui/outils_ui.h"
#include "ui/windows/menu_copier_windows.h"

namespace {

using namespace sortie;

struct page_essai : page_resultat {
  bool installee = true;
  bool active = true;
  int copies = 0;
  QList<int> pages;
  int maj_police = 0;
  QString tf_police() const override { return QStringLiteral("C39T24N"); }
  double corps_reel() const override { return 24; }
  donnees_mm donnees() const override {
    donnees_mm d;
    d.codage = transcription::symbologie::ean_13;
    // Shown to one decimal with a comma, 32.97 mm becomes the "33,0" that the display state test
    // expects.
    d.facteur_taille = 105.1;  // 95 modules: 32.97 mm
    d.corps_reel = 24;
    return d;
  }
  bool police_courante_installee() const override { return installee; }
  void definit_interface_active(bool a) override { active = a; }
  // The base version still runs after the count, so tests can check both how many copies were made
  // and the text that reached the clipboard.
  void alimente_clipboard_w_sortie() override {
    ++copies;
    page_resultat::alimente_clipboard_w_sortie();
  }
  // Records the page number instead of going there; the install question test expects a single 7.
  void montrer(ui::numero_page p) override { pages << int(ui::numero_de(p)); }
  // The count is what proves that this update was reached: active already starts out true, so
  // finding it true at the end would not be enough.
  void maj_depuis_police() override {
    ++maj_police;
    active = true;
    page_resultat::maj_depuis_police();
  }
};

// Font services that install nothing: calls are written down as text with their arguments, so a
// test compares whole strings such as "installe C39T24N 4 4". The settings are plain fields that a
// test changes before it clicks.
struct polices_essai : dimensionnement::services_polices {
  QStringList appels;
  // With these defaults no test installs anything. The automatic install test sets installer to 4;
  // the question test keeps 8 and sets mode to 3.
  std::int64_t installer = 8, mode = 4;
  bool desinstaller = false;
  // The answer stays false whatever page_essai::installee says, so the two sources can disagree
  // during a test.
  bool police_active(const QString&) const override { return false; }
  void installe_police(const QString& nom, std::int64_t d, std::int64_t o) override {
    appels << QStringLiteral("installe %1 %2 %3").arg(nom).arg(d).arg(o);
    // Stops early (folder not writable): no "police" update.
  }
  void desinstalle_police(const QString& nom, std::int64_t o) override {
    appels << QStringLiteral("desinstalle %1 %2").arg(nom).arg(o);
  }
  void enregistre_polices_en_fichiers(const QStringList& noms) override {
    appels << "enregistre " + noms.join(',');
  }
  std::int64_t mode_installation() const override { return mode; }
  std::int64_t statut_fonctionnement_installer() const override { return installer; }
  bool statut_fonctionnement_desinstaller() const override { return desinstaller; }
};

// Both output windows and etat() outlive a test, so whatever one test leaves in them would be seen
// by the next. SetUp and TearDown therefore both bring them back to a known start, and the two
// ports point at this fixture's own members.
class OutputWindows : public essais::avec_alerte {
 protected:
  void SetUp() override {
    avec_alerte::SetUp();
    port_page_resultat().definit(&page_);
    dimensionnement::port_services_polices().definit(&polices_);
    for (cl_w_sortie* w : {&l(), &g()}) {
      w->hide();
      w->cc_sortie->cb_police_cb->setChecked(false);
      w->cc_sortie->interface_active(true, false);
      w->decalage_bas = 0;
    }
    // Clears the floating flag too, so the local window is the one in use when a test starts.
    etat() = {};
    // The height given to resize includes the menu bar; adding its size hint leaves a client
    // height of 430, the figure that the size mode tests rely on.
    l().resize(350, 430 + l().barre->sizeHint().height());
    // Both windows are hidden here and a hidden window does not hand its geometry to its twin, so
    // it is copied explicitly.
    g().definit_geometrie(l().geometrie());
  }
  // The last refresh runs while the ports are still registered. They are emptied afterwards
  // because page_ and polices_ disappear with the fixture, and a pointer left in a port would
  // dangle.
  void TearDown() override {
    cache_w_sortie();
    for (cl_w_sortie* w : {&l(), &g()}) {
      w->hide();
      w->decalage_bas = 0;
      // Setting decalage_bas does not by itself stand for a new layout here: the controls are
      // placed again so that the next test finds them at their normal positions.
      w->place_controles();
    }
    etat() = {};
    maj_affichage_w_sortie();
    port_page_resultat().definit(nullptr);
    dimensionnement::port_services_polices().definit(nullptr);
    avec_alerte::TearDown();
  }
  cl_w_sortie& l() { return w_sortie_locale(); }
  cl_w_sortie& g() { return w_sortie_globale(); }
  // Sets the boxes and the text first, then refreshes, since the refresh picks the display state
  // from them: empty text gives 0, a ticked box 1 with the font installed or 3 without it, an
  // unticked box 2.
  void resultat(const QString& texte, bool cochee) {
    for (cl_w_sortie* w : {&l(), &g()}) w->cc_sortie->cb_police_cb->setChecked(cochee);
    etat().chaine_resultat_unitaire = texte;
    maj_affichage_w_sortie();
  }
  page_essai page_;
  polices_essai polices_;
};

// Walks through the four states in the order 0, 1, 3, 2, then empties the result again. The
// measures appear in state 1 and are blank in states 0 and 3.
TEST_F(OutputWindows, DisplayStatesInBothWindows) {
  resultat("", true);
  EXPECT_EQ(etat().etat_affichage_sortie, 0);
  EXPECT_EQ(etat().largeur_resultat, 0);
  for (cl_w_sortie* w : {&l(), &g()}) {
    EXPECT_TRUE(w->cc_sortie->tf_hauteur->text().isEmpty());
    EXPECT_FALSE(w->cc_sortie->tf_largeur->isEnabled());
    EXPECT_FALSE(w->canvas_cb->isEnabled());
  }
  resultat("ab", true);
  EXPECT_EQ(etat().etat_affichage_sortie, 1);
  for (cl_w_sortie* w : {&l(), &g()}) {
    EXPECT_EQ(w->cc_sortie->tf_largeur->text(), "33,0");
    // Agrees with the body size of 24 points: 24 × 25.4 / 72 = 8.47 mm, shown as 8,5.
    EXPECT_EQ(w->cc_sortie->tf_hauteur->text(), "8,5");
    EXPECT_TRUE(w->cc_sortie->tf_hauteur->isEnabled());
    EXPECT_TRUE(w->canvas_cb->isEnabled());
  }
  EXPECT_FALSE(etat().image_drag_resultat.isNull());
  // Text and boxes stay as they were; losing the font is enough to move from state 1 to state 3 at
  // the next refresh.
  page_.installee = false;
  maj_affichage_w_sortie();
  EXPECT_EQ(etat().etat_affichage_sortie, 3);
  EXPECT_TRUE(g().cc_sortie->tf_largeur->text().isEmpty());
  // The canvas stays usable without the font, unlike in state 0: there is still a result to show.
  EXPECT_TRUE(g().canvas_cb->isEnabled());
  resultat("ab", false);
  EXPECT_EQ(etat().etat_affichage_sortie, 2);
  // Emptied: the drag picture keeps its last value.
  const QSize image = etat().image_drag_resultat.size();
  resultat("", false);
  EXPECT_EQ(etat().image_drag_resultat.size(), image);
}

// A final CR LF opens a second, empty line: it adds height but no width.
TEST_F(OutputWindows, MeasureCountsLinesAndTheTrailingLineEnd) {
  resultat("abc", false);
  const int une = etat().hauteur_resultat, largeur = etat().largeur_resultat;
  resultat("abc\r\n", false);
  EXPECT_EQ(etat().nb_lignes_resultat, 2);
  EXPECT_EQ(etat().largeur_resultat, largeur);
  // One pixel of tolerance for rounding: a line of 18.4 pixels would round to 18, while two of
  // them make 36.8, hence 37 instead of 36.
  EXPECT_NEAR(etat().hauteur_resultat, 2 * une, 1);
}

TEST_F(OutputWindows, FontLabelAfterThePoliceUpdate) {
  resultat("ab", true);
  w_sortie_maj_depuis(parametres::motif_maj::police);
  for (cl_w_sortie* w : {&l(), &g()}) {
    // page_ reports the font as installed here, yet the ticked box gives the "unavailable"
    // caption: the label does not follow that flag alone.
    EXPECT_EQ(w->cc_sortie->label_police->text(), legende_police_indisponible);
    EXPECT_EQ(w->cc_sortie->label_police->palette().color(QPalette::WindowText),
              QColor(0x8C, 0x07, 0x36));
  }
  resultat("ab", false);
  w_sortie_maj_depuis(parametres::motif_maj::police);
  EXPECT_EQ(g().cc_sortie->label_police->text(), legende_police_disponible);
  // The counter runs on from earlier tests, so it is compared with its own earlier value. An init
  // update must leave it unchanged.
  const std::int64_t avant = nb_maj_police();
  w_sortie_maj_depuis(parametres::motif_maj::init);
  EXPECT_EQ(nb_maj_police(), avant);
}

// Being active takes two things at once: a selected result and the activity of the window in use,
// here the local one. Each is removed in turn.
TEST_F(OutputWindows, SelectionNeedsTheWindowInUseActive) {
  resultat("ab", false);
  etat().resultat_selectionne = true;
  l().activee = false;
  g().activee = true;
  EXPECT_FALSE(w_sortie_est_active()) << "the other window's activity does not count";
  l().activee = true;
  EXPECT_TRUE(w_sortie_est_active());
  w_sortie_deselectionne_resultat();
  EXPECT_FALSE(w_sortie_est_active());
  // activee belongs to the window, and neither SetUp nor TearDown resets it, so the test puts it
  // back itself.
  l().activee = false;
}

// State 0 is reached here without emptying the string, unlike resultat(""): clearing the display
// and losing the result are separate things.
TEST_F(OutputWindows, ClearingTheShownResultKeepsItsString) {
  resultat("ab", false);
  const auto chaine = etat().chaine_resultat_unitaire;
  ASSERT_FALSE(chaine.isEmpty());
  w_sortie_efface_resultat();
  EXPECT_EQ(etat().etat_affichage_sortie, 0);
  EXPECT_EQ(etat().chaine_resultat_unitaire, chaine);
}

TEST_F(OutputWindows, TheVisibleWindowGivesItsGeometryToItsTwin) {
  // Shown before it is moved and resized, because the visible window is the one that passes its
  // geometry on.
  l().show();
  l().move(200, 150);
  l().resize(400, 500);
  EXPECT_EQ(g().geometrie(), l().geometrie());
  // Shrinking keeps the container at the bottom with its height; the canvas follows.
  EXPECT_EQ(l().cc_sortie->y() + l().cc_sortie->height(), l().height());
  // 138 is the container's height of 130 plus 8 pixels of margin; a client height of 430 would
  // leave 292 for the canvas.
  EXPECT_EQ(l().canvas_cb->height(), l().hauteur_client() - 138);
  g().move(10, 10);
  EXPECT_EQ(l().pos(), QPoint(200, 150)) << "the hidden twin does not copy back";
}

// Narrowed into a strip beside the main window (a scaled screen), the window cuts none of its
// texts: the canvas and the strip keep the width that shows them whole and scroll sideways, the
// bar above nothing of the strip's rows; wide again, the bar goes.
TEST_F(OutputWindows, ANarrowWindowScrollsItsContentKeepingEveryTextWhole) {
  resultat("ABC", true);
  l().show();
  l().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&l()));
  cl_cc_sortie* cc = l().cc_sortie;
  l().resize(130, l().height());
  ASSERT_TRUE(l().defilement->isVisible());
  // QRect::bottom() is y + height - 1, so a bar touching the lower edge ends at height() - 1.
  EXPECT_EQ(l().defilement->geometry().bottom(), l().height() - 1);
  EXPECT_EQ(l().defilement->width(), 130);
  EXPECT_EQ(cc->y() + cc->height(), l().defilement->y()) << "the strip rises above the bar";
  // The 8 pixels are a margin of 4 on each side; the left one is checked again after scrolling.
  EXPECT_EQ(l().canvas_cb->width(), cc->width() - 8);
  // sizeHint() gives the width that the full text needs, so this catches a label that would be cut
  // even if its own width had been reduced. Labels nested deeper are not looked at, as their x
  // would be relative to another parent.
  for (const QLabel* t : cc->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    EXPECT_LE(t->x() + t->sizeHint().width(), cc->width()) << t->text().toStdString();
  }
  EXPECT_LE(cc->tf_largeur->x() + cc->tf_largeur->width(), cc->width());
  // Scrolled to its end, the strip's right edge is the window's.
  l().defilement->setValue(l().defilement->maximum());
  // Scrolling moves the strip to a negative x: a strip 280 pixels wide would stand at -150 to end
  // at 130.
  EXPECT_EQ(cc->x() + cc->width(), 130);
  EXPECT_EQ(l().canvas_cb->x(), cc->x() + 4);
  // The keyboard brings a field out of view back into it. The focus events are sent as the
  // keyboard's Tab and Shift+Tab give them: whether the platform still counts the window as the
  // active one after an earlier test hid it does not matter here.
  const auto focus = [](QWidget* controle, Qt::FocusReason raison) {
    QFocusEvent arrivee(QEvent::FocusIn, raison);
    QApplication::sendEvent(controle, &arrivee);
  };
  // Back to the start, so that the field at the right has to be brought into view by the focus and
  // not by the earlier scrolling.
  l().defilement->setValue(0);
  ASSERT_TRUE(cc->tf_largeur->isEnabled());
  focus(cc->tf_largeur, Qt::TabFocusReason);
  // The field's x is relative to the strip, so the strip's own, possibly negative, x is added to
  // get its place in the window.
  const int gauche = cc->x() + cc->tf_largeur->x();
  EXPECT_GE(gauche, 0);
  EXPECT_LE(gauche + cc->tf_largeur->width(), 130);
  focus(cc->cb_police_cb, Qt::BacktabFocusReason);
  EXPECT_GE(cc->x() + cc->cb_police_cb->x(), 0);
  l().resize(350, l().height());
  EXPECT_FALSE(l().defilement->isVisible());
  // Wide again, the strip returns to x = 0 as well: no sideways offset remains from the scrolling.
  EXPECT_EQ(cc->geometry(), QRect(0, l().height() - 130, 350, 130));
}

TEST_F(OutputWindows, SizeModesOfPagesTwoAndEight) {
  montre_w_sortie(8);
  EXPECT_EQ(etat().mode_w_sortie, 8);
  for (cl_w_sortie* w : {&l(), &g()}) {
    EXPECT_EQ(w->hauteur_client(), 405);
    // 300 is 430 - 130. A container that followed the bottom edge would stand at 405 - 130 = 275
    // instead.
    EXPECT_EQ(w->haut_conteneur(), 300) << "the container keeps its place from the top";
  }
  EXPECT_TRUE(l().isVisible());
  montre_w_sortie(2);
  EXPECT_EQ(l().hauteur_client(), 430);
  EXPECT_EQ(l().haut_conteneur(), 300);
  EXPECT_EQ(l().cc_sortie->y() + l().cc_sortie->height(), l().height());
  cache_w_sortie();
  // Hiding twice on purpose: the second call finds the window already hidden and must change
  // nothing.
  cache_w_sortie();
  EXPECT_FALSE(l().isVisible());
  EXPECT_FALSE(etat().w_sortie_montree);
}

// Exports from mode 8, puts everything back to other values, then imports, so that a value found
// afterwards can come from the dictionary alone.
TEST_F(OutputWindows, SettingsSurviveARestart) {
  montre_w_sortie(8);
  etat().sortie_flottante = true;
  l().cc_sortie->cb_police_cb->setChecked(true);
  l().resize(380, l().height());
  parametres::dictionnaire_parametres() = {};
  w_sortie_import_export_parametres("init", parametres::sens_echange::exporte);
  // The window is 405 high in mode 8, yet 430 is saved: the setting holds the normal height, not
  // the one reduced for that mode.
  EXPECT_EQ(parametres::dictionnaire_parametres().valeur("w_sortie_h").texte(), "430");
  EXPECT_EQ(parametres::dictionnaire_parametres().valeur("w_sortie_w").texte(), "380");
  cache_w_sortie();
  etat() = {};
  l().cc_sortie->cb_police_cb->setChecked(false);
  // Only the local window gets the wrong size; the checks below read both windows, since the
  // import has to serve the pair.
  l().resize(350, 300);
  w_sortie_import_export_parametres("init", parametres::sens_echange::importe);
  EXPECT_TRUE(etat().sortie_flottante);
  EXPECT_TRUE(g().cc_sortie->cb_police_cb->isChecked());
  EXPECT_EQ(g().hauteur_client(), 430);
  EXPECT_EQ(l().width(), 380);
  // State files hold none of these.
  parametres::dictionnaire_parametres() = {};
  w_sortie_import_export_parametres("etat", parametres::sens_echange::exporte);
  EXPECT_TRUE(parametres::dictionnaire_parametres().est_vide());
}

TEST_F(OutputWindows, SwitchBetweenTheTwoWindows) {
  // The box tells which window it belongs to, ticked in the global one and unticked in the local
  // one, whatever is currently shown.
  EXPECT_TRUE(g().cc_sortie->cb_change_w->isChecked());
  EXPECT_FALSE(l().cc_sortie->cb_change_w->isChecked());
  l().show();
  QTest::mouseClick(l().cc_sortie->label_change_w, Qt::LeftButton);
  EXPECT_TRUE(etat().sortie_flottante);
  EXPECT_TRUE(g().isVisible());
  EXPECT_FALSE(l().isVisible());
  EXPECT_EQ(g().geometrie(), l().geometrie());
  // A click would normally toggle a check box; the last expectation of the test makes sure that
  // this one ends up ticked again.
  QTest::mouseClick(g().cc_sortie->cb_change_w, Qt::LeftButton);
  EXPECT_FALSE(etat().sortie_flottante);
  EXPECT_TRUE(l().isVisible());
  EXPECT_TRUE(g().cc_sortie->cb_change_w->isChecked()) << "the switch never changes the boxes";
}

TEST_F(OutputWindows, CopyCommandCopiesAndBlinks) {
  resultat("ab\ncd", false);
  l().show();
  l().copier();
  EXPECT_EQ(page_.copies, 1);
  // Line feeds of the result become CR LF on the clipboard.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "ab\r\ncd");
  EXPECT_TRUE(etat().resultat_selectionne) << "the blink ends selected";
  // Ctrl+C is the "Copier" item's shortcut: one stroke, one copy.
  etat().resultat_selectionne = false;
  // keyClick sends a press and a release. The blink leaves the result selected, and a release on a
  // selected result also copies, so a count of 2 shows that the release added nothing.
  QTest::keyClick(&l(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(page_.copies, 2);
  QTest::keyClick(&l(), Qt::Key_C);
  EXPECT_EQ(page_.copies, 2);
  // A Ctrl+C release that reaches the window copies only while the result is selected.
  etat().resultat_selectionne = false;
  QTest::keyRelease(&l(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(page_.copies, 2);
  etat().resultat_selectionne = true;
  QTest::keyRelease(&l(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(page_.copies, 3);
}

TEST_F(OutputWindows, ARefreshAndTheSelectionDrawOnePictureTheBlinkTwoAtOnce) {
  // Attached before the window is shown, so that its first paint cannot be missed.
  essais::compteur_evenements affichage(l().canvas_cb);
  l().show();
  l().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&l()));
  // The count begins once the window has drawn what its showing asked for.
  ASSERT_TRUE(QTest::qWaitFor([&] { return affichage.n >= 1; }, 30000))
      << "the shown window never drew its picture";
  // A second counter starting from zero: the paints caused by showing the window are left out of
  // the figures below.
  essais::compteur_evenements peintures(l().canvas_cb);
  // A transcription's display: the refresh, then the selection.
  etat().chaine_resultat_unitaire = "ab";
  maj_affichage_w_sortie();
  w_sortie_selectionne_resultat();
  EXPECT_EQ(peintures.n, 0) << "drawn by the window's next paint";
  ASSERT_TRUE(QTest::qWaitFor([&] { return peintures.n >= 1; }, 30000))
      << "the refresh and the selection were never drawn";
  // Two requests, one picture: Qt merges pending updates of a widget into a single paint event.
  EXPECT_EQ(peintures.n, 1);
  // The blink waits between its two pictures: each is drawn at once.
  l().copier();
  // One paint from before plus the two of the blink. It is read straight after the call, with no
  // wait, so both must have been drawn before copier() returned.
  EXPECT_EQ(peintures.n, 3);
}

// Chooses "Copier" with the mouse in the menu of a window's own bar, as a user does.
void choisit_copier_au_menu(QMenuBar& barre) {
  const ui::menu_copier& m = ui::menu_copier_windows();
  barre.setActiveAction(m.menu_edition->menuAction());
  // In a helper, a failed ASSERT leaves this function only; the calling test goes on to its own
  // checks.
  ASSERT_TRUE(m.menu_edition->isVisible());
  // actionGeometry() is in the menu's coordinates, which is what mouseClick expects for a click
  // sent to the menu.
  QTest::mouseClick(m.menu_edition, Qt::LeftButton, {},
                    m.menu_edition->actionGeometry(m.EditCopy).center());
  EXPECT_FALSE(m.menu_edition->isVisible());
}

// A copy-only window's own "Copier" copies in that window, whichever window is active (the
// click on an inactive window's bar may open the menu before the window is activated).
TEST_F(OutputWindows, EachWindowsOwnCopyCopiesInThatWindowWhicheverIsActive) {
  resultat("ab", false);
  l().show();
  cl_w_details& details = acces::w_details();
  // Its real information row shown, whatever the window showed last (each showing stacks the
  // rows of the current symbology's details): a hidden field cannot take the focus.
  details.maj_interface_f_options(true, true, true);
  details.tf_reel->setText("4006381333931");
  details.tf_reel->setEnabled(true);
  details.show();
  // A third window takes the activation, so neither of the two windows tested can be chosen just
  // for being active.
  QWidget autre;
  autre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&autre));
  autre.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&autre));
  // A known text, so that what is read later has to come from the copy under test.
  QGuiApplication::clipboard()->setText("garde");

  choisit_copier_au_menu(*l().barre);
  EXPECT_EQ(page_.copies, 1) << "the output window copies its result";
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "ab");
  // In an inactive window setFocus() still records the field as that window's focus widget,
  // without activating the window.
  details.tf_reel->setFocus();
  details.tf_reel->setSelection(0, 4);
  ASSERT_NE(QApplication::activeWindow(), &details);
  choisit_copier_au_menu(*details.barre);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "4006")
      << "the details copy their selection";
  // Still 1: the copy made in the details did not go through the page of the output window.
  EXPECT_EQ(page_.copies, 1);
  // The details window lasts beyond this test, so its field is emptied and disabled before it is
  // hidden.
  details.tf_reel->clear();
  details.tf_reel->setEnabled(false);
  details.hide();
}

TEST_F(OutputWindows, CanvasPressesBesideTheResultAreLeftAlone) {
  resultat("ab", false);
  // One pixel past the width is already outside; the press further down, exactly at the width and
  // height, still counts as inside.
  EXPECT_FALSE(l().canvas_cb->presse(etat().largeur_resultat + 1, 0, true));
  EXPECT_FALSE(etat().resultat_selectionne);
  bool menu = false;
  // The press opens a menu that keeps control until it closes. The timer fires from within the
  // menu's own event loop and closes it; without it the test would wait there.
  QTimer::singleShot(0, [&] {
    if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      menu = true;
      m->close();
    }
  });
  EXPECT_TRUE(l().canvas_cb->presse(etat().largeur_resultat, etat().hauteur_resultat, true));
  EXPECT_TRUE(etat().resultat_selectionne);
  EXPECT_TRUE(menu);
  EXPECT_EQ(page_.copies, 0) << "a menu closed without a choice copies nothing";
}

// The first argument enables the box and the link, the second swaps the box for the wheel. The
// label stays enabled even when the box is not.
TEST_F(OutputWindows, ContainerEnablingAndTheWheel) {
  cl_cc_sortie& cc = *l().cc_sortie;
  EXPECT_EQ(cc.pw_police_w_sortie->geometry(), QRect(6, 33, 16, 16));
  cc.interface_active(false, false);
  EXPECT_FALSE(cc.cb_police_cb->isEnabled());
  EXPECT_FALSE(cc.lien_polices_auto->isEnabled());
  EXPECT_TRUE(cc.label_police->isEnabled());
  cc.interface_active(false, true);
  EXPECT_TRUE(cc.cb_police_cb->isHidden());
  EXPECT_FALSE(cc.pw_police_w_sortie->isHidden());
  cc.interface_active(true, false);
  EXPECT_TRUE(cc.cb_police_cb->isEnabled() && !cc.cb_police_cb->isHidden());
  EXPECT_TRUE(cc.pw_police_w_sortie->isHidden());
}

TEST_F(OutputWindows, TickingTheBoxWithTheFontInstalledOnlyRefreshes) {
  resultat("ab", false);
  l().show();
  // Clicks the label, not the box: it must toggle the box as well, and in both windows.
  QTest::mouseClick(l().cc_sortie->label_police, Qt::LeftButton);
  EXPECT_TRUE(l().cc_sortie->cb_police_cb->isChecked());
  EXPECT_TRUE(g().cc_sortie->cb_police_cb->isChecked());
  EXPECT_EQ(etat().etat_affichage_sortie, 1);
  QTest::mouseClick(l().cc_sortie->cb_police_cb, Qt::LeftButton);
  EXPECT_FALSE(g().cc_sortie->cb_police_cb->isChecked());
  EXPECT_EQ(etat().etat_affichage_sortie, 2);
  // Unticking asked for no removal either, since desinstaller is false by default.
  EXPECT_TRUE(polices_.appels.isEmpty());
}

// The fake install returns without doing anything, so the window code itself has to send the font
// update that gives the controls back. No answer to a question is prepared, because none should be
// asked.
TEST_F(OutputWindows, AutomaticInstallThatStopsEarlyStillReenablesTheWindows) {
  page_.installee = false;
  polices_.installer = 4;
  resultat("ab", false);
  l().show();
  QTest::mouseClick(l().cc_sortie->cb_police_cb, Qt::LeftButton);
  EXPECT_EQ(polices_.appels, QStringList{"installe C39T24N 4 4"});
  EXPECT_EQ(page_.maj_police, 1);
  EXPECT_TRUE(page_.active);
  EXPECT_TRUE(l().cc_sortie->cb_police_cb->isEnabled());
  EXPECT_TRUE(l().cc_sortie->pw_police_w_sortie->isHidden());
  // The box stays ticked but the font is still missing, hence state 3 and not 1.
  EXPECT_EQ(etat().etat_affichage_sortie, 3);
  // Unticking with the automatic removal uninstalls the current font.
  page_.installee = true;
  polices_.desinstaller = true;
  // The box is still ticked from the first click, so this second click unticks it.
  QTest::mouseClick(l().cc_sortie->cb_police_cb, Qt::LeftButton);
  EXPECT_EQ(polices_.appels.last(), "desinstalle C39T24N 5");
  EXPECT_EQ(page_.maj_police, 2);
}

TEST_F(OutputWindows, InstallQuestionRefusalsAndAnswers) {
  page_.installee = false;
  polices_.mode = 3;
  resultat("ab", false);
  l().show();
  const QStringList menu = menu_installation();
  QStringList vus;
  int etape = 0;
  // Answers the alerts in the order they come. The refusal is followed by the question again,
  // which is why step 2 can use its menu; the default case closes an unexpected alert so that the
  // test fails on the count of 3 instead of hanging.
  repond([&](ui::w_alerte& w) {
    vus << w.windowTitle();
    switch (etape++) {
      case 0: w.menu_bt_menu->actions().at(1)->trigger(); break;  // user folder: refused
      case 1: w.validation(nullptr); break;                       // the refusal's OK
      case 2: w.menu_bt_menu->actions().at(4)->trigger(); break;  // save the file
      default: w.validation(nullptr);
    }
  });
  QTest::mouseClick(l().cc_sortie->cb_police_cb, Qt::LeftButton);
  EXPECT_EQ(etape, 3);
  // Nothing but the saving was asked for: the refused choice never reached installe_police.
  EXPECT_EQ(polices_.appels, QStringList{"enregistre C39T24N"});
  EXPECT_FALSE(l().cc_sortie->cb_police_cb->isChecked()) << "the box is unticked again";
  EXPECT_EQ(etat().etat_affichage_sortie, 2);
  // "Annuler" keeps the box ticked and the font shown as missing.
  repond([](ui::w_alerte& w) { w.bt_deux->click(); });
  QTest::mouseClick(l().cc_sortie->cb_police_cb, Qt::LeftButton);
  EXPECT_TRUE(l().cc_sortie->cb_police_cb->isChecked());
  EXPECT_EQ(etat().etat_affichage_sortie, 3);
  EXPECT_EQ(l().cc_sortie->label_police->text(), legende_police_indisponible);
  // The manual font page answer goes there.
  l().cc_sortie->cb_police_cb->setChecked(false);
  // Cancelling left both boxes ticked; they are unticked by hand so that the next click ticks
  // again and brings the question back.
  g().cc_sortie->cb_police_cb->setChecked(false);
  repond([](ui::w_alerte& w) { w.menu_bt_menu->actions().at(3)->trigger(); });
  QTest::mouseClick(l().cc_sortie->cb_police_cb, Qt::LeftButton);
  EXPECT_EQ(page_.pages, QList<int>{7});
}

}  // namespace

namespace {

// Smallest page that asks for the output windows' training steps. creer_un has to be set before
// ouvre(), after which the tests read the lists of steps.
class page_formation : public ui::classe_page {
 public:
  bool creer_un = true;

 protected:
  void init_formation_controles() override {
    sortie::w_sortie_init_formation_controles(*this, creer_un);
  }
};

TEST(OutputWindowsSelfTraining, StepsOfBothPages) {
  for (bool creer_un : {true, false}) {
    page_formation p;
    p.creer_un = creer_un;
    p.ouvre();
    const auto& fenetres = p.w_secondaire_formation();
    // The steps come in pairs, one for each window: 7 controls give 14 steps and 6 give 12.
    const std::size_t n = creer_un ? 14 : 12;
    ASSERT_EQ(fenetres.size(), n + 1) << "step 0 is the page itself";
    for (std::size_t i = 1; i <= n; ++i) {
      // Odd steps belong to the local window and even ones to the global window.
      EXPECT_EQ(fenetres[i].data(), i % 2
                                        ? static_cast<ui::w_secondaire*>(&sortie::w_sortie_locale())
                                        : &sortie::w_sortie_globale());
      EXPECT_TRUE(p.tableau_urls_savoir_plus()[i].isEmpty());
    }
    // n is even in both cases, so the last step lies in the global window; the link it points at
    // depends on creer_un.
    EXPECT_EQ(p.controles_formation()[n].data(),
              creer_un
                  ? static_cast<QWidget*>(sortie::w_sortie_globale().cc_sortie->lien_polices_auto)
                  : sortie::w_sortie_globale().cc_sortie->lien_polices_manu);
  }
}

}  // namespace
