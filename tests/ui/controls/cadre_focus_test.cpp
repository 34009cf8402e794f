// The focus mark: it rings the host's focused control, follows it, and goes when the focus
// leaves the host.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/controls/cadre_focus.h"

namespace cadre_focus_test {

TEST(CadreFocus, EntoureLeControleSuitSesDeplacementsEtPartAvecLeFocus) {
  QWidget fenetre;
  fenetre.resize(300, 200);
  auto* hote = new QWidget(&fenetre);
  hote->setGeometry(0, 0, 300, 150);
  auto* a = new QPushButton(QStringLiteral("a"), hote);
  a->setGeometry(20, 20, 80, 22);
  auto* b = new QPushButton(QStringLiteral("b"), hote);
  b->setGeometry(120, 20, 80, 22);
  auto* dehors = new QLineEdit(&fenetre);
  dehors->setGeometry(20, 160, 100, 22);
  auto* cadre = new ui::cadre_focus(hote);
  fenetre.show();
  fenetre.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));

  a->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(cadre->controle(), a);
  EXPECT_TRUE(cadre->isVisible());
  EXPECT_EQ(cadre->geometry(), a->geometry().adjusted(-3, -3, 3, 3));
  b->move(120, 60);
  b->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(cadre->geometry(), b->geometry().adjusted(-3, -3, 3, 3));
  b->move(150, 80);
  EXPECT_EQ(cadre->geometry(), b->geometry().adjusted(-3, -3, 3, 3));
  // The ring is drawn above the host's other children and lets the clicks through.
  EXPECT_TRUE(cadre->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_EQ(hote->children().last(), cadre);

  dehors->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(cadre->controle(), nullptr);
  EXPECT_FALSE(cadre->isVisible());
  // A focused control hidden: the focus, and the ring, go on to the next control.
  a->setFocus(Qt::OtherFocusReason);
  a->hide();
  EXPECT_EQ(QApplication::focusWidget(), b);
  EXPECT_EQ(cadre->controle(), b);
  EXPECT_EQ(cadre->geometry(), b->geometry().adjusted(-3, -3, 3, 3));
}

}  // namespace cadre_focus_test
