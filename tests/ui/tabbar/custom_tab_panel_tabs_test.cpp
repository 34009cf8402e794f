/*
 * Drives the tab strip as its owner and its user would, through calls, mouse events and real
 * paints, and checks the tabs, the selection, the signals and the pages of the bound panel. The
 * fixture holds the strip in a window of its own, a journal of the signals as text lines, and a
 * clock that counts waits where a real one would make the slide wait. Appending already selects
 * and signals, so tests clear the journal before the step they examine. Most tests end with
 * verifie_invariants, which checks the strip as a whole after the particular expectations.
 */
#include "ui/tabbar/CustomTabPanelTabs.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QWheelEvent>

#include <memory>
#include <random>
#include <stdexcept>

#include "ui/tabbar/onglets_logique.h"
#include "ui/tabbar/images_onglets.h"
#include "ui/tabbar/outils_onglets.h"

namespace {

using namespace ui::onglets;

using namespace essais::onglets;
namespace io = ui::onglets;

// Neighbouring tabs overlap by the width of the right outline, so the next tab starts at x + width
// less this value.
entier recouvrement() { return io::rightTabOutline()->width(); }

// Renders the widget at once from its present state, whatever the screen shows. A single pixel
// format lets two captures be compared for equality.
QImage capture(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The order of the members matters: b refers to the strip made by f, and j is attached to b.
class Bande : public ::testing::Test {
 protected:
  horloge_factice horloge;
  fenetre_bande f;
  bande_espionne& b = *f.bande;
  journal j{b};

  // The caption takes the count at the time of the call, so tabs keep their number in their
  // caption after a removal: with 3 tabs, removing tab 1 leaves Page 0 and Page 2.
  void ajoute(int n, bool fermeture = true) {
    for (int i = 0; i < n; ++i) b.appendTab(QString("Page %1").arg(b.tabCount()), fermeture);
  }
  // Read from the tab's present place, so it has to be asked again after a change of layout. The
  // index must exist; nothing checks it.
  QPoint centre_onglet(entier i) const {
    const CustomTab& t = *b.tabs()[static_cast<std::size_t>(i)];
    return {static_cast<int>(t.x() + 20), static_cast<int>(t.y() + t.height() / 2)};
  }
  // The close box is placed relative to its tab, hence the two sums; 6 pixels further in lies
  // inside the box.
  QPoint centre_case(entier i) const {
    const CustomTab& t = *b.tabs()[static_cast<std::size_t>(i)];
    return {static_cast<int>(t.x() + t.closeBoxButton()->x + 6),
            static_cast<int>(t.y() + t.closeBoxButton()->y + 6)};
  }
};

TEST_F(Bande, OpensOnceWithItsThicknessAndANewStripIsEmpty) {
  EXPECT_TRUE(b.isOpen());
  EXPECT_EQ(b.height(), 27);
  EXPECT_EQ(b.width(), 636);
  EXPECT_EQ(b.tabCount(), 0);
  EXPECT_EQ(b.value(), -1);
  // With no tab at all, even index 0 is out of range, and each getter answers with an empty value
  // instead of failing.
  EXPECT_EQ(b.caption(0), "");
  EXPECT_FALSE(b.icon(0));
  EXPECT_FALSE(b.closeBox(0));
  EXPECT_FALSE(b.enabled(0));
  int ouvertures = 0;
  CustomTabPanelTabs autre(&f.fenetre);
  QObject::connect(&autre, &CustomTabPanelTabs::Open, [&] { ++ouvertures; });
  autre.show();
  autre.hide();
  autre.show();
  // Open belongs to the first show only; hiding and showing again does not raise it.
  EXPECT_EQ(ouvertures, 1);
}

TEST_F(Bande, EachAppendSelectsTheNewTabWithOneEventAndAddsItsPage) {
  b.attachPanel(f.pages);
  ajoute(3);
  // The page is added before the selection is signalled, so a TabChanged handler already finds the
  // page of the new tab.
  EXPECT_EQ(j.lignes, QStringList({"PanelPageAdded 0", "TabChanged 0", "PanelPageAdded 1",
                                   "TabChanged 1", "PanelPageAdded 2", "TabChanged 2"}));
  verifie_invariants(b);
  EXPECT_EQ(f.pages->count(), 3);
  EXPECT_EQ(f.pages->currentIndex(), 2);
  b.value(1);
  j.lignes.clear();
  // The new tab goes to the end and takes the selection, even though tab 1 was selected.
  ajoute(1);
  EXPECT_EQ(j.lignes, QStringList({"PanelPageAdded 3", "TabChanged 3"}));
  EXPECT_EQ(b.value(), 3);
  // Tabs stand where the layout puts them: each O pixels before the end of the previous one.
  const auto& t = b.tabs();
  for (std::size_t i = 1; i < t.size(); ++i) {
    EXPECT_EQ(t[i]->x(), t[i - 1]->x() + t[i - 1]->width() - recouvrement());
  }
  EXPECT_EQ(b.nextLoc(), t.back()->x() + t.back()->width() - recouvrement());
}

TEST_F(Bande, RemovingTheSelectedTabSelectsTheOneSelectedBeforeWithoutTabChanged) {
  b.attachPanel(f.pages);
  ajoute(4);
  // Leaves a history of 1, then 3. Removing tab 3 must therefore go back to 1, not to its
  // neighbour 2.
  b.value(1);
  b.value(3);
  j.lignes.clear();
  // A start value that value() does not give even without a selection, so a signal that never came
  // would show.
  entier pendant = -2;
  QObject::connect(&b, &CustomTabPanelTabs::TabRemoved, [&] { pendant = b.value(); });
  b.removeTab(3);
  EXPECT_EQ(j.lignes, QStringList({"CancelRemoveTab 3", "TabRemoved 3"}));
  // The selection is already settled when TabRemoved is raised, so the owner can rely on value()
  // in its handler.
  EXPECT_EQ(pendant, 1);
  EXPECT_EQ(b.value(), 1);
  EXPECT_EQ(f.pages->count(), 3);
  EXPECT_EQ(f.pages->currentIndex(), 1);
  verifie_invariants(b);
}

TEST_F(Bande, RemovingALowerTabKeepsTheSameTabSelectedUnderItsNewIndex) {
  ajoute(4);
  b.value(2);
  const CustomTab* choisi = b.tabs()[2].get();
  entier pendant = -2;
  QObject::connect(&b, &CustomTabPanelTabs::TabRemoved, [&] { pendant = b.value(); });
  b.removeTab(0);
  EXPECT_EQ(pendant, 1);
  // Compared by address: the tab object itself moved from index 2 to 1, rather than another tab
  // being selected.
  EXPECT_EQ(b.tabs()[1].get(), choisi);
  EXPECT_EQ(b.tabs()[0]->x(), 0);
  verifie_invariants(b);
}

TEST_F(Bande, OwnersVetoKeepsEverythingAndBadIndicesAreAskedThenIgnored) {
  b.attachPanel(f.pages);
  ajoute(3);
  j.lignes.clear();
  // The owner's answer of true to CancelRemoveTab keeps the tab and its page.
  j.veto = true;
  b.removeTab(1);
  EXPECT_EQ(j.lignes, QStringList({"CancelRemoveTab 1"}));
  EXPECT_EQ(b.tabCount(), 3);
  EXPECT_EQ(f.pages->count(), 3);
  EXPECT_EQ(b.value(), 2);
  j.veto = false;
  j.lignes.clear();
  // With three tabs, -1 and 3 lie just outside on either side. The owner is asked before the index
  // is checked.
  b.removeTab(-1);
  b.removeTab(3);
  EXPECT_EQ(j.lignes, QStringList({"CancelRemoveTab -1", "CancelRemoveTab 3"}));
  EXPECT_EQ(b.tabCount(), 3);
  verifie_invariants(b);
}

// Operations and clicks in any order: the lists, the numbering, the selection and the bound
// panel's pages stay in step after each one.
TEST_F(Bande, InvariantsHoldAfterEveryOperation) {
  b.attachPanel(f.pages);
  // A fixed seed gives the same series on each run, so a failing step can be reproduced.
  std::mt19937 hasard(15);
  for (int pas = 0; pas < 400; ++pas) {
    const int n = static_cast<int>(b.tabCount());
    // The index runs from -1 to n, both included, so one bad value on each side is tried as well.
    std::uniform_int_distribution<int> operation(0, 7), index(-1, n);
    std::uniform_int_distribution<int> abscisse(0, 640), ordonnee(0, 27);
    switch (operation(hasard)) {
      // Two of the eight draws append and one removes, so the strip tends to grow and also gets
      // into the state where tabs are hidden.
      case 0:
      case 1: b.appendTab(QString("Onglet %1").arg(pas), pas % 2 == 0); break;
      case 2: b.removeTab(index(hasard)); break;
      case 3: b.value(index(hasard)); break;
      case 4: b.caption(index(hasard), QString(pas % 9 + 1, 'x')); break;
      case 5: b.closeBox(index(hasard), pas % 3 != 0); break;
      case 6: b.enabled(index(hasard), pas % 5 != 0); break;
      default: clique(&b, QPoint(abscisse(hasard), ordonnee(hasard))); break;
    }
    verifie_invariants(b);
    ASSERT_EQ(f.pages->count(), b.tabCount()) << "step " << pas;
    // Without a selected tab the panel's current page is not tied to anything, so it is not
    // compared.
    if (b.value() >= 0) {
      ASSERT_EQ(f.pages->currentIndex(), b.value()) << "step " << pas;
    }
  }
}

TEST_F(Bande, SelectionWrapsAroundAndSkipsDisabledTabs) {
  ajoute(3);
  b.value(0);
  j.lignes.clear();
  b.value(3);   // past the end: the first tab, raised although it is already selected
  b.value(-1);  // negative: the last tab
  EXPECT_EQ(j.lignes, QStringList({"TabChanged 0", "TabChanged 2"}));
  j.lignes.clear();
  const int repeints = b.repeints;
  b.value(2);  // the selected tab: nothing at all
  EXPECT_EQ(b.repeints, repeints);
  b.enabled(0, false);
  b.value(0);
  EXPECT_EQ(b.value(), 2);
  EXPECT_TRUE(j.lignes.isEmpty());
  // More than one repaint since the count was taken: one for disabling tab 0, and at least one for
  // the selection that was refused.
  EXPECT_GT(b.repeints, repeints + 1);
  b.enabled(2, false);  // disabling the selected tab keeps it selected
  EXPECT_EQ(b.value(), 2);
  verifie_invariants(b);
}

TEST_F(Bande, OwnerMaySetTheSelectionFromInsideTabChanged) {
  ajoute(3);
  QObject::connect(&b, &CustomTabPanelTabs::TabChanged, [&](qint64 i) {
    // Selects again from inside the signal. The inner choice must win when the outer call
    // finishes, and the test on i stops the handler from answering its own TabChanged 0.
    if (i == 1) b.value(0);  // the owner refuses to leave its page
  });
  b.value(1);
  EXPECT_EQ(b.value(), 0);
  verifie_invariants(b);
}

TEST_F(Bande, OutOfRangeSettersDoNothingNotEvenRepaint) {
  ajoute(2);
  const int repeints = b.repeints;
  b.caption(5, "x");
  b.closeBox(-1, true);
  // With two tabs, index 2 is the first one out of range.
  b.icon(2, nullptr);
  b.enabled(9, false);
  EXPECT_EQ(b.repeints, repeints);
  b.caption(1, "Options");
  EXPECT_EQ(b.caption(1), "Options");
  EXPECT_EQ(b.repeints, repeints + 1);
  verifie_invariants(b);
}

TEST_F(Bande, ClearLeavesThePagesAndRaisesNothing) {
  b.attachPanel(f.pages);
  ajoute(3);
  j.lignes.clear();
  b.clear();
  EXPECT_EQ(b.tabCount(), 0);
  EXPECT_EQ(b.value(), -1);
  // Clearing the strip does not touch the owner's pages, and no removal is asked for or signalled.
  EXPECT_EQ(f.pages->count(), 3);
  EXPECT_TRUE(j.lignes.isEmpty());
  verifie_invariants(b);
  // A null panel is ignored and does not unbind; only detachPanel does that.
  b.attachPanel(nullptr);
  EXPECT_EQ(b.panel(), f.pages);
  b.detachPanel();
  EXPECT_EQ(b.panel(), nullptr);
}

TEST_F(Bande, FacingChangeOnlyRefitsTheThickness) {
  ajoute(2);
  const entier x1 = b.tabs()[1]->x();
  b.Facing(2);
  EXPECT_EQ(b.width(), 27);
  // Tabs take their facing when they are appended, so those already present keep facing 0 and
  // their place.
  EXPECT_EQ(b.tabs()[1]->facing(), 0);
  EXPECT_EQ(b.tabs()[1]->x(), x1);
  ajoute(1);
  EXPECT_EQ(b.tabs()[2]->facing(), 2);
  // The new tab does not follow the end of the older ones: it starts right after the separator of
  // its own facing.
  EXPECT_EQ(b.tabs()[2]->x(), io::tabSeparatorE()->width());
}

TEST_F(Bande, ManyTabsShrinkButNeverUnderEightyAndTheRestIsHidden) {
  // Too many for 636 pixels even at 80 pixels each, so some have to be hidden.
  ajoute(12);
  b.Repaint();
  entier visibles = 0;
  for (const auto& t : b.tabs()) {
    EXPECT_GE(t->width(), 80);
    if (t->visible) {
      ++visibles;
      EXPECT_LE(t->x() + t->width(), b.width());
    }
  }
  EXPECT_LT(visibles, 12);
  EXPECT_GT(visibles, 5);
  EXPECT_TRUE(b.scrollRightIcn()->visible);
  // The button keeps its place against the right edge, whatever the number of tabs.
  EXPECT_EQ(b.scrollRightIcn()->x, b.width() - 17);
  verifie_invariants(b);
}

TEST_F(Bande, SelectedTabThatDoesNotFitIsBroughtIntoViewUntilAnotherIsSelected) {
  ajoute(12);
  b.value(0);
  const CustomTab& dernier = *b.tabs()[11];
  ASSERT_FALSE(dernier.visible);
  b.value(11);
  EXPECT_TRUE(dernier.visible);
  // The selected tab is moved to end before the button, so that the button does not cover it.
  EXPECT_LE(dernier.x() + dernier.width(), b.scrollRightIcn()->x);
  // It answers the mouse where it is shown: its close box removes it.
  survole(&b, centre_case(11));
  presse(&b, centre_case(11));
  relache(&b, centre_case(11));
  // The tab behind the reference dernier is gone from here on, so the rest reads tabs() again.
  EXPECT_EQ(b.tabCount(), 11);
  b.appendTab("Page 11", true);
  // Selecting another tab ends the special placement: tab 11 returns to its place in the row,
  // where it does not fit and is hidden.
  b.value(0);
  EXPECT_EQ(b.tabs()[11]->x(), b.tabs()[10]->x() + b.tabs()[10]->width() - recouvrement());
  EXPECT_FALSE(b.tabs()[11]->visible);
  verifie_invariants(b);
}

TEST_F(Bande, SlideMovesTheFollowingTabsInSevenEqualSteps) {
  ajoute(3);
  // Removing tab 1 sends tab 2 from this place to the one tab 1 held, right after tab 0.
  const entier depart = b.tabs()[2]->x();
  const entier cible = b.tabs()[0]->x() + b.tabs()[0]->width() - recouvrement();
  const entier d = ui::onglets::pas_glissement(depart, cible);
  // A step of zero would make the checks on the frames pass without any movement.
  ASSERT_NE(d, 0);
  b.enregistre = true;
  const int attentes = horloge.attentes;
  // Paints still pending are delivered first; otherwise they would be counted with those of the
  // slide.
  QApplication::processEvents();
  compteur_evenements peintures(&b);
  b.removeTab(1);
  b.enregistre = false;
  // The slide does not go back to the event loop between its frames: each is drawn at once.
  EXPECT_EQ(peintures.n, 7);
  ASSERT_GE(b.images.size(), 7u);
  for (int k = 0; k < 7; ++k) {
    // The old tab 2 is now at index 1. Frame 1 already stands one step away from the start and
    // frame 7 stands seven steps away, while tab 0 stays at 0.
    EXPECT_EQ(b.images[static_cast<std::size_t>(k)][1], depart - (k + 1) * d) << "frame " << k + 1;
    EXPECT_EQ(b.images[static_cast<std::size_t>(k)][0], 0);
  }
  // Paced by the tick counter: the first frame does not wait, every next one does.
  EXPECT_EQ(horloge.attentes - attentes, 6);
  EXPECT_EQ(b.tabs()[1]->x(), cible);  // the layout sets the exact place afterwards
  verifie_invariants(b);
}

TEST_F(Bande, RemovingTheLastTabOnlyRepaints) {
  ajoute(3);
  b.enregistre = true;
  const int attentes = horloge.attentes;
  b.removeTab(2);
  // No tab follows the removed one, so nothing slides: one image and no wait.
  EXPECT_EQ(b.images.size(), 1u);
  EXPECT_EQ(horloge.attentes, attentes);
}

TEST_F(Bande, StaleHiddenIndexAfterClearOrHiddenRemovalsIsHarmless) {
  ajoute(12);
  b.Repaint();
  // This index outlives clear(). The two tabs added next must not be placed or hidden according to
  // it.
  ASSERT_GT(b.hiddenIndex(), 3);
  b.clear();
  ajoute(2);
  verifie_invariants(b);
  EXPECT_EQ(b.tabs()[1]->x(), b.tabs()[0]->width() - recouvrement());
  ajoute(10);
  b.Repaint();
  f.fenetre.hide();  // removals while the strip cannot paint
  // Brings 12 tabs down to 2 with no paint to refresh the hidden index, so the setter that follows
  // meets a stale one.
  for (int i = 0; i < 10; ++i) b.removeTab(b.tabCount() - 1);
  b.caption(0, "Choix");
  verifie_invariants(b);
  f.fenetre.show();
  b.Repaint();
  verifie_invariants(b);
}

TEST_F(Bande, MouseAndSettersDrawOnceInTheWindowsNextPaint) {
  b.attachPanel(f.pages);
  ajoute(12);
  // Empties the queue, so that the counters start with no paint pending.
  QApplication::processEvents();
  compteur_evenements peintures(&b);
  compteur_evenements passes(&f.fenetre, QEvent::UpdateRequest);
  survole(&b, centre_case(0));  // the close box's hover look
  survole(&b, centre_onglet(0));
  presse(&b, centre_onglet(0));
  relache(&b, centre_onglet(0));
  b.caption(1, "Options");
  b.enabled(2, false);
  // Every change waits for the window's next paint; what a paint decides is known at once.
  EXPECT_EQ(peintures.n, 0);
  EXPECT_EQ(b.value(), 0);
  EXPECT_EQ(f.pages->currentIndex(), 0);
  EXPECT_TRUE(b.tabs()[0]->visible);
  EXPECT_FALSE(b.tabs()[11]->visible);
  EXPECT_LT(b.hiddenIndex(), 11);
  QApplication::processEvents();
  EXPECT_EQ(peintures.n, 1);
  EXPECT_EQ(passes.n, 1);
  // That one paint put on the screen what the strip's state draws.
  const QPoint coin = b.mapTo(&f.fenetre, QPoint(0, 0));
  const QImage ecran = f.fenetre.screen()
                           ->grabWindow(f.fenetre.winId(), coin.x(), coin.y(), b.width(),
                                        b.height())
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
  // The capture renders the strip afresh; a difference would mean that the single paint missed one
  // of the changes.
  EXPECT_EQ(ecran, capture(b));
}

TEST_F(Bande, ClickSelectsOnReleaseOverTheSameTab) {
  ajoute(3, false);
  presse(&b, centre_onglet(0));
  EXPECT_EQ(b.value(), 2);  // not on the press
  relache(&b, centre_onglet(0));
  EXPECT_EQ(b.value(), 0);
  presse(&b, centre_onglet(1));
  // Leaves tab 1 with the button held; the release elsewhere then selects nothing.
  glisse(&b, QPoint(400, 10));
  relache(&b, QPoint(400, 10));
  EXPECT_EQ(b.value(), 0);
  EXPECT_EQ(j.lignes.last(), "TabChanged 0");
}

TEST_F(Bande, CloseBoxRemovesOnlyWhenPressedAndReleasedOnIt) {
  ajoute(3);
  b.value(2);
  // Pressed on the close box, released off it over the tab: nothing.
  survole(&b, centre_case(0));
  presse(&b, centre_case(0));
  glisse(&b, centre_onglet(0));
  relache(&b, centre_onglet(0));
  EXPECT_EQ(b.tabCount(), 3);
  EXPECT_EQ(b.value(), 2);
  // Pressed on the tab, released on the close box: a selection, not a removal.
  survole(&b, centre_onglet(0));
  presse(&b, centre_onglet(0));
  glisse(&b, centre_case(0));
  // The release is still over the tab that was pressed, so it selects; a removal needs the press
  // on the close box as well.
  relache(&b, centre_case(0));
  EXPECT_EQ(b.tabCount(), 3);
  EXPECT_EQ(b.value(), 0);
  j.lignes.clear();
  clique(&b, centre_case(1));
  EXPECT_EQ(j.lignes, QStringList({"CancelRemoveTab 1", "TabRemoved 1"}));
  EXPECT_EQ(b.tabCount(), 2);
  verifie_invariants(b);
}

TEST_F(Bande, FailingOwnerHandlerEndsOnlyThatClick) {
  ajoute(3, false);
  bool echoue = true;
  QObject::connect(&b, &CustomTabPanelTabs::TabChanged, [&] {
    // The exception must stop inside the strip and not pass through the event loop. The selection
    // was made before the signal, so it stands.
    if (echoue) throw std::runtime_error("owner");
  });
  clique(&b, centre_onglet(0));
  EXPECT_EQ(b.value(), 0);
  echoue = false;
  clique(&b, centre_onglet(1));
  EXPECT_EQ(b.value(), 1);
  verifie_invariants(b);
}

TEST_F(Bande, TabRemovedDuringAPressIsNotActedOnAtTheRelease) {
  ajoute(3);
  survole(&b, centre_case(1));
  presse(&b, centre_case(1));
  // Taken before the removal, because afterwards index 1 is another tab with its own place.
  const QPoint la = centre_case(1);
  b.removeTab(1);  // the owner removes it while the button is held
  relache(&b, la);
  EXPECT_EQ(b.tabCount(), 2);
  // Page 2 now lies where the button was pressed, yet the release must not close it in place of
  // the removed tab.
  EXPECT_EQ(b.caption(1), "Page 2");
  verifie_invariants(b);
}

TEST_F(Bande, MoreTabsButtonAsksForTheMenuOnThePress) {
  ajoute(2);
  j.lignes.clear();
  const LittleMiscButton& bouton = *b.scrollRightIcn();
  const QPoint sur(static_cast<int>(bouton.x + 7), static_cast<int>(bouton.y + 7));
  survole(&b, sur);
  presse(&b, sur);
  // The menu is asked for at the strip's right edge and the button's top, in screen coordinates.
  const QPoint ecran = b.mapToGlobal(QPoint(b.width(), static_cast<int>(bouton.y)));
  EXPECT_EQ(j.lignes, QStringList({QString("Menu %1 %2").arg(ecran.x()).arg(ecran.y())}));
  relache(&b, sur);
  // The menu belongs to the press: the release adds no second request and changes no selection.
  EXPECT_EQ(j.lignes.size(), 1);
  EXPECT_EQ(b.value(), 1);
}

TEST_F(Bande, DisabledStripTakesNoPressAndTheWheelIsPassedOn) {
  ajoute(2);
  b.setEnabled(false);
  clique(&b, centre_onglet(0));
  EXPECT_EQ(b.value(), 1);
  b.setEnabled(true);
  QWheelEvent roue(QPointF(10, 10), b.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&b, &roue);
  // An event left unaccepted is offered to the parent, so the wheel still works for whatever
  // surrounds the strip.
  EXPECT_FALSE(roue.isAccepted());
}

TEST_F(Bande, EmptyStripShowsNoButtonAndNoVeil) {
  b.setEnabled(false);
  const QImage vide = capture(b);
  const LittleMiscButton& bouton = *b.scrollRightIcn();
  const QColor fond = b.palette().color(QPalette::Window);
  // A point inside the button shows the plain window colour, so neither the button nor a veil was
  // drawn, although the strip is disabled.
  EXPECT_EQ(vide.pixelColor(static_cast<int>(bouton.x + 7), static_cast<int>(bouton.y + 7)), fond);
  // The separator's two edge lines.
  EXPECT_EQ(vide.pixelColor(0, 26), QColor(0xAA, 0xAA, 0xAA));
  EXPECT_EQ(vide.pixelColor(635, 21), QColor(0xAA, 0xAA, 0xAA));
}

TEST_F(Bande, VeilCoversTabsAndButtonWhileDisabledOrInactive) {
  ajoute(2);
  const QImage net = capture(b);
  b.setEnabled(false);
  const QImage voilee = capture(b);
  b.setEnabled(true);
  // The veil is only drawn over the tabs and leaves no trace in their state.
  EXPECT_EQ(capture(b), net);
  const LittleMiscButton& bouton = *b.scrollRightIcn();
  for (const QPoint p : {centre_onglet(0), centre_onglet(1),
                         QPoint(static_cast<int>(bouton.x + 7), static_cast<int>(bouton.y + 7))}) {
    const int avant = net.pixelColor(p).red();
    // The veil is white with a weight of 119 out of 255, and 127 rounds the division: a red of 100
    // becomes (13600 + 30345 + 127) / 255 = 172. A difference of 1 is allowed for the rounding of
    // the painter.
    EXPECT_NEAR(voilee.pixelColor(p).red(), (avant * 136 + 255 * 119 + 127) / 255, 1);
  }
  // The window losing its activation makes the strip paint itself again, veiled.
  auto peintures = std::make_unique<compteur_evenements>(&b);
  QWidget autre;
  autre.show();
  autre.activateWindow();
  QApplication::processEvents();
  const int n = peintures->n;
  peintures.reset();
  // Some platforms leave the window active, and then there is no loss of activation to check.
  if (!b.isActiveWindow()) {
    EXPECT_GT(n, 0);
    EXPECT_EQ(capture(b), voilee);
  }
}

}  // namespace
