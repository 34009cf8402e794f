// The self-training mode in the main window with the pages the program has: the training window
// beside the welcome page, then, page after page, the arrows walk every step and the frame is
// drawn round the step's control. Screenshots are saved under the build folder for a person to
// look at; run on a real X server by the CTest entry ui_captures_xvfb.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>

#include "commun/fenetre_factice.h"
#include "pages/welcome/cp_accueil.h"
#include "ui/main/classe_page.h"
#include "ui/main/lancement.h"
#include "ui/main/pages_programme.h"
#include "ui/main/w_formation.h"
#include "ui/main/w_main.h"
#include "ui/outils_ui.h"
#include "ui/windows/etat_application.h"

namespace {

const QColor couleur_cadre(0x8C, 0x07, 0x36);

// The main window and the training window side by side, as the screen shows them.
QImage ensemble(ui::w_main& w, QWidget& f) {
  const QPixmap a = w.grab();
  const QPixmap b = f.grab();
  QImage image(a.width() + b.width() + 10, std::max(a.height(), b.height()), QImage::Format_RGB32);
  image.fill(Qt::darkGray);
  QPainter g(&image);
  g.drawPixmap(0, 0, b);
  g.drawPixmap(b.width() + 10, 0, a);
  return image;
}

// True when the page shows the frame's colour just left of the control, in the page's picture.
bool cadre_autour(ui::classe_page& page, const QWidget& controle) {
  const QImage image = page.grab().toImage();
  const QRect r(controle.mapTo(&page, QPoint(0, 0)), controle.size());
  for (int dx = 1; dx <= 3; ++dx) {
    const QPoint p(r.left() - dx, r.top() + r.height() / 2);
    if (!image.rect().contains(p)) continue;
    // A group box's panel lies over the page's drawing and tints it a little.
    const QColor c = image.pixelColor(p);
    if (std::abs(c.red() - couleur_cadre.red()) < 40 && c.green() < 50 &&
        std::abs(c.blue() - couleur_cadre.blue()) < 40) {
      return true;
    }
  }
  return false;
}

TEST(Captures_formation, fenetre_d_autoformation_et_etapes_des_pages) {
  ui::formation::lie_formation();
  delete ui::acces::w_main_existante();
  ui::w_main& w = ui::acces::w_main();
  w.maj_depuis(parametres::motif_maj::init);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const QString dossier = essais::dossier_captures();
  ui::formation::w_formation& f = ui::acces::w_formation();

  // The welcome page, then its self-training button.
  w.montrer(ui::numero_page::accueil, 0);
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.grab().save(dossier + "/formation_accueil_stade_0.png"));
  auto* accueil = dynamic_cast<pages::accueil::cp_accueil*>(w.p_accueil());
  ASSERT_NE(accueil, nullptr);
  // The news of version 5 and its two font links.
  QTest::mouseClick(accueil->lien_version_5(), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.grab().save(dossier + "/formation_accueil_stade_1.png"));
  // The keyboard focus on a button: its mark.
  w.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
  accueil->bt_expert()->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(accueil->bt_expert(), Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.grab().save(dossier + "/formation_accueil_focus.png"));
  QTest::mouseClick(accueil->bt_formation(), Qt::LeftButton);
  ASSERT_TRUE(f.isVisible());
  QCoreApplication::processEvents();
  EXPECT_TRUE(ensemble(w, f).save(dossier + "/formation_accueil_stade_2.png"));

  // Every page the program has: the arrows walk its steps; each step on the page is framed.
  for (std::int64_t numero : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 15}) {
    const std::optional<ui::numero_page> de_numero = ui::page_du_numero(numero);
    if (!de_numero || !ui::page_existe(*de_numero)) continue;
    w.montrer(*de_numero, 1);
    ui::classe_page* page = w.page(*de_numero);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->stade_formation(), 0);
    const std::size_t n = page->controles_formation().size();
    EXPECT_EQ(f.bt_plus()->isEnabled(), n > 1) << numero;
    int captures = 0;
    for (std::size_t pas = 1; pas < n && f.bt_plus()->isEnabled(); ++pas) {
      QTest::mouseClick(f.bt_plus(), Qt::LeftButton);
      const std::size_t i = std::size_t(page->stade_formation());
      if (i == 0) break;
      EXPECT_EQ(f.message, page->messages_formation()[i]) << numero << " step " << i;
      // A text taller than the design's message area: the whole text is shown all the same.
      QCoreApplication::processEvents();
      if (f.label_message()->height() > 280) {
        EXPECT_TRUE(ensemble(w, f).save(
            dossier + QString("/formation_page_%1_etape_%2_long.png").arg(numero).arg(i)));
      }
      QWidget* c = page->controles_formation()[i];
      if (c && !page->w_secondaire_formation()[i] && c->isVisible()) {
        const bool cadre = cadre_autour(*page, *c);
        EXPECT_TRUE(cadre) << "page " << numero << " step " << i << " "
                           << c->objectName().toStdString();
        if (captures++ < 2) {
          EXPECT_TRUE(ensemble(w, f).save(
              dossier + QString("/formation_page_%1_etape_%2.png").arg(numero).arg(i)));
        }
      }
    }
  }
  f.cacher();
  delete &w;
  ui::port_formation_pages().definit(nullptr);
  essais::retire_fenetres_secondaires();
  ui::port_liaison_formation().definit(nullptr);
  ui::acces::etat_application().fenetre_Win_active = nullptr;
  ui::acces::etat_application().w_affichee = nullptr;
}

}  // namespace
