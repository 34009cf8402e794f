// The output windows' logic without widgets: display states, placement and recentring, the
// focus test, the drag picture's offset, the font installation question and its answers, and
// the self-training texts.
#include "output/sortie_fonctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "settings/bibliotheque.h"

namespace {

using namespace sortie;

TEST(OutputLogic, DisplayStates) {
  EXPECT_EQ(etat_affichage(true, true, true), 0);
  EXPECT_EQ(etat_affichage(false, true, true), 1);
  EXPECT_EQ(etat_affichage(false, false, true), 2);
  EXPECT_EQ(etat_affichage(false, false, false), 2);
  EXPECT_EQ(etat_affichage(false, true, false), 3);
}

TEST(OutputLogic, FirstPlacementBesideTheMainWindowOnItsScreen) {
  // The frames: the main window's rectangle is its frame, the output window's frame adds `cadre`
  // to its size. Results: the frame's corner, the window's width.
  struct cas {
    QRect principale, ecran;
    QMargins cadre;
    QPoint coin;
    int largeur;
  };
  const QRect ecran(0, 0, 1280, 1024), second(1280, 0, 1920, 1080);
  const QMargins sans, avec(1, 20, 1, 1);
  const cas table[] = {
      // Room on the right: 10 to the right of the main window, at its top.
      {{100, 100, 640, 430}, ecran, sans, {750, 100}, 350},
      {{100, 100, 640, 452}, ecran, avec, {750, 100}, 350},
      // 370 pixels of room or less on the right: on the left, never over the main window.
      {{540, 100, 370, 430}, ecran, sans, {180, 100}, 350},
      {{560, 100, 350, 430}, ecran, sans, {200, 100}, 350},
      {{560, 100, 350, 430}, ecran, avec, {198, 100}, 350},
      // The main window on a second screen: that screen's area counts.
      {{1400, 50, 640, 430}, second, sans, {2050, 50}, 350},
      {{2800, 50, 640, 430}, second, sans, {2440, 50}, 350},
      // Neither side: below the main window, else above it.
      {{300, 10, 700, 430}, ecran, avec, {300, 450}, 350},
      {{300, 560, 700, 452}, ecran, avec, {300, 99}, 350},
      // A scaled 1600 × 1000 screen (800 × 500 in the program's pixels), the main window 10 from
      // its left edge: the output window is narrowed into the strip on its right.
      {{10, 21, 642, 469}, QRect(0, 0, 800, 500), avec, {662, 21}, 126},
      // Not even the smallest window fits beside it: at its narrowest, where it covers least of
      // the main window, on screen.
      {{0, 0, 780, 500}, QRect(0, 0, 800, 500), sans, {736, 0}, 64},
      // Never off screen: a main window partly above or left of the area, or low on it.
      {{-900, -40, 640, 430}, ecran, sans, {0, 0}, 350},
      {{100, 900, 640, 430}, ecran, sans, {750, 1024 - 430}, 350},
  };
  for (const cas& c : table) {
    const placement_sortie p =
        placement_initial(c.principale, c.ecran, {350, 430}, c.cadre, 64, 64);
    EXPECT_EQ(p.coin, c.coin) << c.principale.x() << "," << c.principale.y();
    EXPECT_EQ(p.largeur, c.largeur) << c.principale.x() << "," << c.principale.y();
    // Wherever there is room, the output window's frame stays off the main window and on screen.
    const QRect sortie(p.coin, QSize(p.largeur, 430).grownBy(c.cadre));
    if (c.coin != QPoint(736, 0)) {
      EXPECT_FALSE(sortie.intersects(c.principale)) << c.principale.x() << "," << c.principale.y();
    }
  }
}

// The secondary windows together on the screens that users have, in the program's pixels (1024 ×
// 600 to 1600 × 1000 at the scales 1, 1.5 and 2): the main window where the start puts it on a
// narrow area (room for the output window on its right, 52 below the top), the self-training
// window opened first, then the output window. The output window lies on the area, and hides
// nothing when narrower than its texts need; where the area has room for the three windows side
// by side, none covers another.
TEST(OutputLogic, TheOutputWindowLeavesTheSelfTrainingWindowClear) {
  const QMargins avec(1, 20, 1, 1);
  const QSize formation(300, 470), sortie(350, 430);
  const int lisible = 270;
  for (const QSize ecran :
       {QSize(1024, 600), QSize(1280, 800), QSize(1366, 768), QSize(1600, 1000)}) {
    for (const double facteur : {1.0, 1.5, 2.0}) {
      const QRect dispo(0, 0, int(ecran.width() / facteur), int(ecran.height() / facteur));
      SCOPED_TRACE(std::to_string(ecran.width()) + "x" + std::to_string(ecran.height()) + " x" +
                   std::to_string(facteur));
      const QSize cadre_principale(642, 473);
      const QRect principale(
          QPoint(std::max(10, dispo.width() - 10 - 352 - 10 - cadre_principale.width()),
                 std::clamp(dispo.height() - cadre_principale.height(), 0, 52)),
          cadre_principale);
      // The self-training window on the main window's left where it has room, else on its right,
      // top-aligned with it and kept on the area.
      const int gauche = principale.x() - 10 - formation.width() > 0
                             ? principale.x() - 10 - formation.width()
                             : principale.right() + 11;
      const QRect f(QPoint(std::min(gauche, dispo.right() + 1 - formation.width()),
                           std::min(principale.y(), dispo.bottom() + 1 - formation.height())),
                    formation);
      const placement_sortie p =
          placement_initial(principale, dispo, sortie, avec, lisible, 64, {f});
      const QRect o(p.coin, QSize(p.largeur, sortie.height()).grownBy(avec));
      // On the area; on one lower than the window, its top edge is.
      EXPECT_TRUE(dispo.contains(
          o.height() <= dispo.height() ? o : QRect(o.topLeft(), QSize(o.width(), 1))))
          << o.x() << "," << o.y() << " " << o.width();
      // Narrower than its texts, it hides nothing.
      if (p.largeur < lisible) {
        EXPECT_FALSE(o.intersects(f) || o.intersects(principale)) << o.x() << "," << o.y();
      }
      // Room for the three side by side, the output window at its narrowest: it leaves the
      // self-training window clear; at its full width: it covers neither window.
      if (dispo.width() >= cadre_principale.width() + formation.width() + lisible + 2 + 40) {
        EXPECT_FALSE(o.intersects(f)) << o.x() << "," << o.y() << " over " << f.x() << "," << f.y();
      }
      if (dispo.width() >= cadre_principale.width() + formation.width() + 352 + 40 + 20) {
        EXPECT_FALSE(o.intersects(principale)) << o.x() << "," << o.y();
      }
    }
  }
}

// The other windows on screen are left clear: below another window in the strip beside the main
// window, else on the main window's other side, else narrowed (to its texts' width, then
// further); with no free place, the window covers least of all the others together.
TEST(OutputLogic, FirstPlacementLeavesTheOtherWindowsClear) {
  const QRect ecran(0, 0, 1280, 800);
  const QMargins sans;
  struct cas {
    const char* nom;
    QRect principale, autre;
    QPoint coin;
    int largeur;
  } table[] = {
      // The self-training window on the right, room on the left.
      {"a gauche", {400, 50, 480, 430}, {890, 50, 300, 470}, {40, 50}, 350},
      // The self-training window at the strip's top, room below it.
      {"sous l'autre", {10, 0, 640, 300}, {660, 0, 300, 300}, {660, 310}, 350},
      // The right strip taken, the left one narrower than the window: narrowed there.
      {"retrecie", {290, 50, 640, 430}, {940, 50, 300, 470}, {10, 50}, 270},
      // Both strips too narrow for its texts: narrowed further where it hides nothing, its
      // content scrolling.
      {"defilante", {260, 50, 640, 700}, {910, 50, 300, 700}, {10, 50}, 240},
      // Nowhere free: at its narrowest width that shows its texts, where it covers least of the
      // other windows together (a sliver of the self-training window, not the main window's
      // left).
      {"recouvre", {70, 50, 640, 700}, {720, 50, 300, 700}, {1010, 50}, 270},
  };
  for (const cas& c : table) {
    const placement_sortie p =
        placement_initial(c.principale, ecran, {350, 430}, sans, 270, 64, {c.autre});
    EXPECT_EQ(p.coin, c.coin) << c.nom;
    EXPECT_EQ(p.largeur, c.largeur) << c.nom;
  }
}

TEST(OutputLogic, RecentringOnTheMainWindow) {
  EXPECT_EQ(geometrie_par_defaut({20, 30, 640, 430}, 2, {}), QRect(165, 30, 350, 430));
  EXPECT_EQ(geometrie_par_defaut({20, 30, 640, 430}, 8, {}), QRect(165, 30, 350, 405));
  EXPECT_EQ(geometrie_par_defaut({20, 30, 641, 431}, 0, {0, 0, 10, 222}), QRect(165, 30, 350, 222));
}

TEST(OutputLogic, FocusGoesBackWhenTheWindowIsMostlyVisible) {
  const QRect principale(100, 100, 640, 430);
  EXPECT_TRUE(focus_rendu_a_la_principale({750, 100, 350, 430}, principale));
  EXPECT_FALSE(focus_rendu_a_la_principale({200, 120, 350, 300}, principale));
}

TEST(OutputLogic, DragPictureOffset) {
  EXPECT_EQ(decalage_image_drag(150, 0, 300, 40, 100, 20, 1), QPoint(100, 0));
  EXPECT_EQ(decalage_image_drag(150, 10, 300, 40, 100, 20, 2), QPoint(0, 0));
  EXPECT_EQ(decalage_image_drag(0, 0, 0, 0, 100, 20, 1), QPoint(0, 0));
  EXPECT_EQ(decalage_image_drag(0, 10, 0, 40, 100, 20, 3), QPoint(0, 5));
}

TEST(OutputLogic, InstallQuestionByInstallMode) {
  const QString deux = bibliotheque::fins_de_ligne(2);
  const QString debut = QStringLiteral(
                            "Pour afficher un code-barres, vous devez d'abord installer "
                            "la police\u00A0:") +
                        deux + "    C128T24A" + deux + "sur cet ordinateur\u00A0!";
  EXPECT_EQ(message_installation("C128T24A", 4), debut);
  EXPECT_EQ(message_installation("C128T24A", 0), debut);
  EXPECT_EQ(message_installation("C128T24A", 2),
            debut + deux +
                "Quorvine ne peut réaliser cette installation que dans le répertoire «\u00A0"
                "utilisateur\u00A0» car vous ne disposez pas du droit d'administration du "
                "répertoire «\u00A0ordinateur\u00A0».");
  EXPECT_TRUE(refus_installation(3).endsWith(deux + "Renouvellez votre choix\u00A0!"));
  EXPECT_TRUE(refus_installation(3).contains("«\u00A0utilisateur\u00A0»"));
  EXPECT_EQ(menu_installation().size(), 5);
}

TEST(OutputLogic, AnswersOfTheInstallQuestion) {
  const QStringList m = menu_installation();
  struct cas {
    QString reponse;
    std::int64_t mode;
    suite_question::genre action;
    std::int64_t destination;
    int phrase;
    int page;
  };
  const auto numero = [](const std::optional<ui::numero_page>& p) {
    return p ? int(ui::numero_de(*p)) : 0;
  };
  const cas tous[] = {{"", 4, suite_question::rafraichir, 0, 0, 0},
                      {"Annuler", 4, suite_question::rafraichir, 0, 0, 0},
                      {m[0], 3, suite_question::installer, 3, 0, 0},
                      {m[0], 4, suite_question::installer, 3, 0, 0},
                      {m[0], 2, suite_question::refus, 0, 2, 0},
                      {m[0], 1, suite_question::refus, 0, 1, 0},
                      {m[0], 0, suite_question::refus, 0, 1, 0},
                      {m[1], 2, suite_question::installer, 4, 0, 0},
                      {m[1], 4, suite_question::installer, 4, 0, 0},
                      {m[1], 3, suite_question::refus, 0, 3, 0},
                      {m[1], 1, suite_question::refus, 0, 1, 0},
                      {m[2], 1, suite_question::retrait, 0, 0, 8},
                      {m[3], 1, suite_question::retrait, 0, 0, 7},
                      {m[4], 1, suite_question::enregistrer, 0, 0, 0},
                      {"autre", 4, suite_question::redemander, 0, 0, 0}};
  for (const cas& c : tous) {
    const suite_question s = lit_reponse(c.reponse, c.mode);
    EXPECT_EQ(s.action, c.action) << c.reponse.toStdString() << " " << c.mode;
    EXPECT_EQ(s.destination, c.destination);
    EXPECT_EQ(s.phrase, c.phrase);
    EXPECT_EQ(numero(s.page), c.page);
  }
}

TEST(OutputLogic, SelfTrainingTexts) {
  const QStringList t = textes_formation();
  ASSERT_EQ(t.size(), 7);
  for (int i : {0, 1, 2}) EXPECT_TRUE(t[i].contains("\r\r")) << i;
  for (int i : {3, 4, 5}) EXPECT_FALSE(t[i].contains('\r') || t[i].contains('\n')) << i;
  EXPECT_TRUE(t[0].endsWith(u'\u2026'));
  EXPECT_EQ(t[6].count(u'\u00A0'), 3);
  EXPECT_EQ(t[6].count(u'\n'), 3);
}

}  // namespace
