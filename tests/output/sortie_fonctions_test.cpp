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

// The first flag gives 0 here. Without it, a false second flag gives 2 whatever the third is, and
// a true one lets the third choose between 1 and 3.
TEST(OutputLogic, DisplayStates) {
  EXPECT_EQ(etat_affichage(true, true, true), 0);
  EXPECT_EQ(etat_affichage(false, true, true), 1);
  EXPECT_EQ(etat_affichage(false, false, true), 2);
  EXPECT_EQ(etat_affichage(false, false, false), 2);
  EXPECT_EQ(etat_affichage(false, true, false), 3);
}

TEST(OutputLogic, RecentringOnTheMainWindow) {
  // The window is centred across the main one and keeps its top: 20 + (640 - 350) / 2 = 165. The
  // odd width 641 rounds down to the same place. In the last case the height comes from the
  // rectangle passed in (222), while that rectangle's width of 10 is ignored.
  EXPECT_EQ(geometrie_par_defaut({20, 30, 640, 430}, 2, {}), QRect(165, 30, 350, 430));
  EXPECT_EQ(geometrie_par_defaut({20, 30, 640, 430}, 8, {}), QRect(165, 30, 350, 405));
  EXPECT_EQ(geometrie_par_defaut({20, 30, 641, 431}, 0, {0, 0, 10, 222}), QRect(165, 30, 350, 222));
}

TEST(OutputLogic, FocusGoesBackWhenTheWindowIsMostlyVisible) {
  const QRect principale(100, 100, 640, 430);
  // The first window starts at x = 750, past the main window's right edge at 740, so nothing is
  // covered. The second lies wholly inside the main window.
  EXPECT_TRUE(focus_rendu_a_la_principale({750, 100, 350, 430}, principale));
  EXPECT_FALSE(focus_rendu_a_la_principale({200, 120, 350, 300}, principale));
}

TEST(OutputLogic, DragPictureOffset) {
  EXPECT_EQ(decalage_image_drag(150, 0, 300, 40, 100, 20, 1), QPoint(100, 0));
  EXPECT_EQ(decalage_image_drag(150, 10, 300, 40, 100, 20, 2), QPoint(0, 0));
  // A source with no width or height must give a zero offset on that axis instead of a division by
  // zero. The other axis still scales, as the next case shows: 10 out of 40 becomes 5 out of 20.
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
  // Mode 0 asks the same short question as mode 4, although the next test shows the first menu
  // choice refused in that mode. Mode 2 adds the explanation about directories.
  EXPECT_EQ(message_installation("C128T24A", 0), debut);
  EXPECT_EQ(message_installation("C128T24A", 2),
            debut + deux +
                "Quorvine ne peut réaliser cette installation que dans le répertoire «\u00A0"
                "utilisateur\u00A0» car vous ne disposez pas du droit d'administration du "
                "répertoire «\u00A0ordinateur\u00A0».");
  EXPECT_TRUE(refus_installation(3).endsWith(deux + "Renouvellez votre choix\u00A0!"));
  EXPECT_TRUE(refus_installation(3).contains("«\u00A0utilisateur\u00A0»"));
  // The next test indexes this menu from 0 to 4, so its size and order are part of the contract.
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
  // An absent page is shown as 0, which lets the table below use plain integers.
  const auto numero = [](const std::optional<ui::numero_page>& p) {
    return p ? int(ui::numero_de(*p)) : 0;
  };
  // Mode 3 allows only the first choice (destination 3), mode 2 only the second (destination 4),
  // mode 4 both, and mode 1 neither. An empty answer counts as a cancel, whereas an unknown one
  // makes the question be asked again. The withdrawal and save choices are tried in mode 1, so
  // they do not depend on an install right.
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
  // A wrong count must stop the test here, because the lines below index up to 6.
  ASSERT_EQ(t.size(), 7);
  // The first three texts separate paragraphs with doubled carriage returns, the next three hold
  // no line break, and the last uses line feeds.
  for (int i : {0, 1, 2}) EXPECT_TRUE(t[i].contains("\r\r")) << i;
  for (int i : {3, 4, 5}) EXPECT_FALSE(t[i].contains('\r') || t[i].contains('\n')) << i;
  EXPECT_TRUE(t[0].endsWith(u'\u2026'));
  EXPECT_EQ(t[6].count(u'\u00A0'), 3);
  EXPECT_EQ(t[6].count(u'\n'), 3);
}

}  // namespace
