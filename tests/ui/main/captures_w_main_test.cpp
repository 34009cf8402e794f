// Screenshots of the main window as the program builds it (with the pages it has): the splash,
// the about page once started, and the menus. Saved under the build folder for a person to look
// at; run on a real X server by the CTest entry ui_captures_xvfb.
#include <gtest/gtest.h>

#include <QMenu>
#include <QPixmap>
#include <QTest>

#include "commun/demarrage_factice.h"
#include "interface/demarrage.h"
#include "ui/main/classe_page.h"
#include "ui/main/menu_w_main.h"
#include "ui/main/w_main.h"
#include "ui/outils_ui.h"

namespace {

TEST(Captures_w_main, fenetre_principale_et_menus) {
  essais::stade_factice stade(bibliotheque::stade_de_lancement::ouverture);
  delete ui::acces::w_main_existante();
  ui::w_main& w = ui::acces::w_main();
  w.maj_depuis(parametres::motif_maj::init);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const QString dossier = essais::dossier_captures();
  EXPECT_TRUE(w.grab().save(dossier + "/w_main_lancement.png"));
  stade.definit_stade_lancement(bibliotheque::stade_de_lancement::interface_complete);
  w.p_apropos()->update();
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.grab().save(dossier + "/w_main_apropos.png"));
  // The start page the program would show now (the about page when it has no other page).
  w.montrer(interface::demarrage::page_de_depart(ui::numero_page::accueil), 0);
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.grab().save(dossier + "/w_main_page_depart.png"));
  int i = 0;
  for (QMenu* m : ui::menu_w_main::instance().menus()) {
    w.maj_menus();
    m->popup(w.mapToGlobal(QPoint(0, 0)));
    QCoreApplication::processEvents();
    EXPECT_TRUE(m->grab().save(dossier + QString("/w_main_menu_%1.png").arg(i++)));
    m->hide();
  }
  delete &w;
}

}  // namespace
