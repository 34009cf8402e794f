// The resolution pop-up and its editor window: the widgets mirror the models, the editor's
// buttons follow the field and the clicks, and "Autre..." edits the list through the window.
#include "dimensioning/w_resolution.h"

#include <gtest/gtest.h>

#include <QTest>

#include "settings/alerte.h"
#include "ui/outils_ui.h"

namespace {

using dimensionnement::acces_w_resolution;
using dimensionnement::popup_resolution;
using dimensionnement::w_resolution;

// Tests the real widgets by emitting the combo box's `activated` signal, as a user's pick would,
// and comparing what is displayed with `modele`. Picking row 14 opens the editor window, whose
// `a_l_ouverture` hook plays the user and must close the window with OK or Annuler. The hook
// therefore has to be set before the signal is emitted, and the results can be read right after
// it.
class ResolutionWindows : public essais::avec_alerte {
 protected:
  void TearDown() override {
    // The window outlives the test, so a hook left on it would run in the next test that opens the
    // editor.
    acces_w_resolution().a_l_ouverture = nullptr;
    avec_alerte::TearDown();
  }
  static QStringList rangees(const QComboBox& c) {
    QStringList l;
    for (int i = 0; i < c.count(); ++i) l << c.itemText(i);
    return l;
  }
};

TEST_F(ResolutionWindows, PopupShowsTheModel) {
  popup_resolution p;
  EXPECT_EQ(p.count(), 15);
  EXPECT_EQ(p.currentText(), "300");
  EXPECT_EQ(p.itemText(14), "Autre...");
  int changes = 0;
  QObject::connect(&p, &popup_resolution::Change, [&] { ++changes; });
  // Emitting the signal does not move the combo box's own index, so the "600" read below comes
  // from the pop-up following its model.
  emit p.activated(4);
  EXPECT_EQ(changes, 1);
  EXPECT_DOUBLE_EQ(p.modele.valeur, 600);
  EXPECT_EQ(p.currentText(), "600");
}

TEST_F(ResolutionWindows, EditingThroughTheWindow) {
  popup_resolution p;
  int changes = 0;
  QObject::connect(&p, &popup_resolution::Change, [&] { ++changes; });
  acces_w_resolution().a_l_ouverture = [](w_resolution& w) {
    EXPECT_TRUE(w.chn_resolution->text().isEmpty());
    EXPECT_FALSE(w.bt_ok->isEnabled());
    EXPECT_FALSE(w.bt_ajouter->isEnabled());
    // The 15 rows of the pop-up less "Autre...", which is not a resolution and is not offered for
    // editing.
    EXPECT_EQ(w.lb_valeurs->count(), 14);
    QTest::keyClicks(w.chn_resolution, "720");
    EXPECT_TRUE(w.bt_ajouter->isEnabled());
    EXPECT_FALSE(w.bt_modifier->isEnabled());
    w.bt_ajouter->click();
    EXPECT_FALSE(w.bt_ajouter->isEnabled());
    EXPECT_FALSE(w.bt_ok->isEnabled());
    const auto trouve = w.lb_valeurs->findItems("720", Qt::MatchExactly);
    // A failed ASSERT leaves only this lambda, not the test, but it does keep `trouve[0]` from
    // being read on an empty result.
    ASSERT_EQ(trouve.size(), 1);
    const QRect r = w.lb_valeurs->visualItemRect(trouve[0]);
    // Item rectangles are in viewport coordinates, so the click goes to the viewport and not to
    // the list widget.
    QTest::mouseClick(w.lb_valeurs->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(w.chn_resolution->text(), "720");
    EXPECT_TRUE(w.bt_ok->isEnabled());
    EXPECT_TRUE(w.bt_supprimer->isEnabled());
    QDir().mkpath(essais::dossier_captures());
    w.grab().save(essais::dossier_captures() + "/w_resolution.png");
    w.bt_ok->click();
  };
  emit p.activated(14);
  EXPECT_FALSE(acces_w_resolution().isVisible());
  EXPECT_EQ(p.currentText(), "720");
  EXPECT_EQ(p.itemText(p.findText("600") + 1), "720");
  EXPECT_EQ(p.count(), 16);
  EXPECT_DOUBLE_EQ(p.modele.valeur, 720);
  EXPECT_EQ(changes, 1);
}

TEST_F(ResolutionWindows, CancelLeavesTheListAsItWas) {
  popup_resolution p;
  const QStringList avant = rangees(p);
  acces_w_resolution().a_l_ouverture = [](w_resolution& w) {
    // 999 is within the range and is really added, but only to the editor's rows, which Annuler
    // discards.
    QTest::keyClicks(w.chn_resolution, "999");
    w.bt_ajouter->click();
    w.bt_annuler->click();
  };
  emit p.activated(14);
  EXPECT_EQ(rangees(p), avant);
  EXPECT_EQ(p.currentText(), "300");
}

TEST_F(ResolutionWindows, OutOfRangeIsRefusedWithItsMessage) {
  popup_resolution p;
  acces_w_resolution().a_l_ouverture = [](w_resolution& w) {
    // Just under the lower bound of 72; the refusal leaves the editor open, so it is then
    // cancelled.
    QTest::keyClicks(w.chn_resolution, "71,99");
    w.bt_ajouter->click();
    w.bt_annuler->click();
  };
  // The program registers its message window as the one the models talk to.
  bibliotheque::definit_alerte(&alerte());
  // The answer is prepared beforehand because the message appears while `activated` is still being
  // handled.
  repond([](ui::w_alerte& w) {
    EXPECT_TRUE(w.isVisible());
    w.validation(nullptr);
  });
  emit p.activated(14);
  // Unregistered before the test ends, so that later tests do not reach this message window.
  bibliotheque::definit_alerte(nullptr);
  EXPECT_EQ(dialogues_, 1);
  EXPECT_EQ(p.count(), 15);
}

}  // namespace
