// The resolution pop-up and its editor window: the widgets mirror the models, the editor's
// buttons follow the field and the clicks, and "Autre..." edits the list through the window.
#include "dimensioning/windows/w_resolution.h"
#include "commun/fenetre_factice.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>

#include "server/etat_serveur.h"
#include "settings/alerte.h"
#include "ui/outils_ui.h"

namespace w_resolution_test {

// Notes, in order, the program's windows that are brought to the front.
class releve_premier_plan : public QObject {
 public:
  releve_premier_plan() { qApp->installEventFilter(this); }
  ~releve_premier_plan() override { qApp->removeEventFilter(this); }
  QList<QPointer<QWidget>> remontees;

 protected:
  bool eventFilter(QObject* objet, QEvent* event) override {
    auto* w = qobject_cast<QWidget*>(objet);
    if (event->type() == QEvent::ZOrderChange && w && w->isWindow()) remontees << w;
    return false;
  }
};

}  // namespace w_resolution_test

namespace {

using dimensionnement::popup_resolution;
using dimensionnement::w_resolution;

// The editor is answered through the fixture's presentation (`presentation_.resolution`).
class ResolutionWindows : public essais::avec_alerte {
 protected:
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
  emit p.activated(4);
  EXPECT_EQ(changes, 1);
  EXPECT_DOUBLE_EQ(p.modele.valeur, 600);
  EXPECT_EQ(p.currentText(), "600");
}

TEST_F(ResolutionWindows, EditingThroughTheWindow) {
  popup_resolution p;
  int changes = 0;
  QObject::connect(&p, &popup_resolution::Change, [&] { ++changes; });
  presentation_.resolution = [](w_resolution& w) {
    EXPECT_TRUE(w.chn_resolution->text().isEmpty());
    EXPECT_FALSE(w.bt_ok->isEnabled());
    EXPECT_FALSE(w.bt_ajouter->isEnabled());
    EXPECT_EQ(w.lb_valeurs->count(), 14);
    QTest::keyClicks(w.chn_resolution, "720");
    EXPECT_TRUE(w.bt_ajouter->isEnabled());
    EXPECT_FALSE(w.bt_modifier->isEnabled());
    w.bt_ajouter->click();
    EXPECT_FALSE(w.bt_ajouter->isEnabled());
    EXPECT_FALSE(w.bt_ok->isEnabled());
    const auto trouve = w.lb_valeurs->findItems("720", Qt::MatchExactly);
    ASSERT_EQ(trouve.size(), 1);
    const QRect r = w.lb_valeurs->visualItemRect(trouve[0]);
    QTest::mouseClick(w.lb_valeurs->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(w.chn_resolution->text(), "720");
    EXPECT_TRUE(w.bt_ok->isEnabled());
    EXPECT_TRUE(w.bt_supprimer->isEnabled());
    QDir().mkpath(essais::dossier_captures());
    w.grab().save(essais::dossier_captures() + "/w_resolution.png");
    w.bt_ok->click();
  };
  emit p.activated(14);
  EXPECT_FALSE(dimensionnement::acces::w_resolution().isVisible());
  EXPECT_EQ(p.currentText(), "720");
  EXPECT_EQ(p.itemText(p.findText("600") + 1), "720");
  EXPECT_EQ(p.count(), 16);
  EXPECT_DOUBLE_EQ(p.modele.valeur, 720);
  EXPECT_EQ(changes, 1);
}

TEST_F(ResolutionWindows, CancelLeavesTheListAsItWas) {
  popup_resolution p;
  const QStringList avant = rangees(p);
  presentation_.resolution = [](w_resolution& w) {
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
  presentation_.resolution = [](w_resolution& w) {
    QTest::keyClicks(w.chn_resolution, "71,99");
    w.bt_ajouter->click();
    w.bt_annuler->click();
  };
  // The program registers its message window as the one the models talk to.
  bibliotheque::port_alerte().definit(&alerte());
  repond([](ui::w_alerte& w) {
    EXPECT_TRUE(w.isVisible());
    w.validation(nullptr);
  });
  emit p.activated(14);
  bibliotheque::port_alerte().definit(nullptr);
  EXPECT_EQ(dialogues_, 1);
  EXPECT_EQ(p.count(), 15);
}

TEST_F(ResolutionWindows, TheEditorStaysInFrontWithTheKeyboardAfterAMessage) {
  // The main window on display: every window placed over it brings the program's windows
  // forward first, the main window last, as the message does when it opens over the editor.
  QWidget principale;
  principale.setWindowTitle("Quorvine");
  principale.resize(640, 449);
  principale.show();
  ui::acces::etat_application() = {};
  ui::acces::etat_application().lancement_reel = serveur::mode_lancement::toutes_fonctions;
  essais::fenetre_factice w_main(&principale);
  ui::acces::etat_application().w_affichee = &principale;
  bibliotheque::port_alerte().definit(&alerte());
  repond([](ui::w_alerte& w) { w.bt_un->click(); });
  popup_resolution p;
  QPointer<QWidget> derniere, active;
  presentation_.resolution = [&](w_resolution& w) {
    QTest::keyClicks(w.chn_resolution, "0");
    w_resolution_test::releve_premier_plan releve;
    w.bt_ajouter->click();
    QCoreApplication::processEvents();
    // The window in front once the message has gone: the last one brought forward of those
    // still shown.
    for (const QPointer<QWidget>& r : releve.remontees) {
      if (r && r->isVisible()) derniere = r;
    }
    active = QApplication::activeWindow();
    w.bt_annuler->click();
  };
  emit p.activated(14);
  bibliotheque::port_alerte().definit(nullptr);
  EXPECT_EQ(dialogues_, 1);
  EXPECT_EQ(derniere, &dimensionnement::acces::w_resolution());
  EXPECT_EQ(active, &dimensionnement::acces::w_resolution());  // with the keyboard
  ui::acces::etat_application() = {};
}

}  // namespace
