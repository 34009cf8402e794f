/*
 * Checks the alert window at two levels: first the plain arithmetic that sizes and places its
 * buttons and title, then the window itself as a user drives it. In the window tests, repond gives
 * the function that acts on the window while a dialog is up, and the call on alerte() that follows
 * blocks until the dialog is ended. So repond has to come before the call it serves, and it stays
 * in force until the next repond. The same window serves successive dialogs, so several tests also
 * check that geometry, counter and silenced keys are right for the next one.
 */
#include "ui/windows/w_alerte.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMenu>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <stdexcept>

#include "ui/controls/polices.h"
#include "ui/outils_ui.h"

namespace {

using essais::avec_alerte;
using ui::w_alerte;

// ------------------------------------------------------------------ the arithmetic of the row

TEST(RangeeAlerte, LargeurDesBoutons) {
  // With 22 as first argument the width is the text plus 33, with a floor of 80: 47 + 33 = 80 just
  // reaches the floor, 48 + 33 = 81 is the first to pass it, and 200 gives 233.
  struct cas {
    int texte, attendu;
  } table[] = {{0, 80}, {47, 80}, {48, 81}, {200, 233}};
  for (const cas& c : table) EXPECT_EQ(ui::largeur_bouton(22, c.texte), c.attendu) << c.texte;
}

TEST(RangeeAlerte, UnBoutonOkGardeLaTailleDeBase) {
  // The button ends 16 before the right edge: 480 - 16 - 80 = 384. A row that fits leaves the
  // window and its label at the sizes passed in.
  const ui::disposition_rangee d = ui::dispose_rangee({{80, false}}, 480, 282, 232, 1.0);
  EXPECT_EQ(d.largeur_fenetre, 480);
  EXPECT_EQ(d.hauteur_fenetre, 282);
  EXPECT_EQ(d.hauteur_label, 232);
  EXPECT_EQ(d.gauches, std::vector<int>{384});
}

TEST(RangeeAlerte, UneRangeeTropLargeAgranditLaFenetreDansLeMemeRapport) {
  const ui::disposition_rangee d = ui::dispose_rangee(
      {{150, false}, {150, false}, {150, false}, {270, true}}, 480, 282, 232, 1.0);
  // The row needs 16 at the right edge and 16 to the left of each item: 16 + 3 x (150 + 16) + (270
  // + 16) = 800. The two heights grow by the same 800 / 480: 282 gives 470, and 232 gives 386.67,
  // cut to 386.
  EXPECT_EQ(d.largeur_fenetre, 800);
  EXPECT_EQ(d.hauteur_fenetre, 470);
  EXPECT_EQ(d.hauteur_label, 386);
  // Left edges are counted from the right: 800 - 16 - 150 = 634, then 166 less for each next
  // button. The item flagged true counts in the width but gets -1 instead of a place, as the tick
  // box stays at the window's left.
  EXPECT_EQ(d.gauches, (std::vector<int>{634, 468, 302, -1}));
}

TEST(RangeeAlerte, PlaceDuTitre) {
  // The height is 23 for each line, and "\r\n" counts as one line break: two lines give 46, one
  // gives 23. Either block stays centred, within a pixel, on 52, the middle of the 64 that start
  // at 20.
  const ui::place_titre deux = ui::place_label_titre("Ligne 1\r\nLigne 2", 20, 64, 18);
  EXPECT_EQ(deux.haut, 30);
  EXPECT_EQ(deux.hauteur, 46);
  const ui::place_titre une = ui::place_label_titre("Titre", 20, 64, 18);
  EXPECT_EQ(une.haut, 41);
  EXPECT_EQ(une.hauteur, 23);
}

// ------------------------------------------------------------------------- what a user sees

TEST_F(avec_alerte, UnMessageSimpleAuxDimensionsDeBase) {
  // These checks run while message() below is still blocked, hence a counter of 1 and occupee()
  // true. The click at the end is what lets message() return; a function that ended nothing would
  // leave it waiting.
  repond([](w_alerte& w) {
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.size(), QSize(480, 282));
    EXPECT_EQ(w.windowTitle(), "Quorvine");
    // The margin of 16 holds on both sides of the corner: 480 - 16 - 80 = 384 across, 282 - 16 -
    // 22 = 244 down.
    EXPECT_EQ(w.bt_un->geometry(), QRect(384, 244, 80, 22));
    EXPECT_EQ(w.bt_un->text(), "OK");
    EXPECT_EQ(w.label_message_justifie_centre->height(), 232);
    EXPECT_EQ(w.label_message_justifie_centre->Text, "Bonjour");
    EXPECT_TRUE(w.cb_ne_plus->isHidden());
    EXPECT_EQ(w.affichee.load(), 1);
    EXPECT_TRUE(w.occupee());
    w.bt_un->click();
  });
  alerte().message("Bonjour", "", 3);
  EXPECT_EQ(dialogues_, 1);
  // The 3 passed above adds nothing to bips_, because the window was shown; the number counts when
  // a ticked key keeps the window away.
  EXPECT_EQ(bips_, 0);
  EXPECT_EQ(alerte().affichee.load(), 0);
  EXPECT_FALSE(alerte().isVisible());
}

TEST_F(avec_alerte, LaRangeeSeLitDeDroiteAGaucheEtLaCaseResteAGauche) {
  repond([](w_alerte& w) {
    EXPECT_GT(w.bt_un->x(), w.bt_deux->x());
    EXPECT_GT(w.bt_deux->x(), w.bt_trois->x());
    // The right edge of each button is tied to the left edge of its neighbour, not to fixed
    // positions, so the check holds whatever widths the font gives to the captions.
    EXPECT_EQ(w.bt_un->x() + w.bt_un->width(), w.width() - 16);
    EXPECT_EQ(w.bt_deux->x() + w.bt_deux->width(), w.bt_un->x() - 16);
    EXPECT_FALSE(w.cb_ne_plus->isHidden());
    EXPECT_EQ(w.cb_ne_plus->text(), "ne plus afficher (sauf mode autoformation)");
    EXPECT_EQ(w.cb_ne_plus->x(), 12);
    EXPECT_EQ(w.cb_ne_plus->y(), w.bt_un->y());
    EXPECT_EQ(w.cb_ne_plus->height(), 22);
    EXPECT_EQ(w.cb_ne_plus->width(),
              ui::largeur_texte_police(w.cb_ne_plus->text(), w.cb_ne_plus->font()) + 20);
    // Ends the dialog without pressing a button, which is enough for a test that looks at the
    // layout only.
    w.validation(nullptr);
  });
  alerte().proposition_multi_boutons("?", "Un", "Deux", "Trois", "clef_rangee");
}

TEST_F(avec_alerte, UneLongueLegendeElargitPuisLaFenetreRevientASaTaille) {
  const QString longue(60, QChar('W'));
  repond([&](w_alerte& w) {
    // The expected width is computed with the button's own font, so the test does not depend on
    // the fonts of the machine that runs it.
    const int b = ui::largeur_bouton(22, ui::largeur_texte_police(longue, w.bt_un->font()));
    EXPECT_EQ(w.bt_un->width(), b);
    // Three buttons of width b, each with 16 on its left, plus the last 16 at the right edge. The
    // assertion that follows makes sure the row really overflows 480; otherwise the width check
    // would say nothing about widening.
    const int besoin = 16 + 3 * (b + 16);
    ASSERT_GT(besoin, 480);
    EXPECT_EQ(w.width(), besoin);
    EXPECT_EQ(w.bt_un->y() + w.bt_un->height(), w.height() - 16);
    w.validation(nullptr);
  });
  alerte().proposition_multi_boutons("?", longue, longue, longue, "");
  // The second dialog must be laid out from the base sizes, not from the enlarged ones the first
  // left behind; a layout that started from the current size would keep the window wide.
  repond([](w_alerte& w) {
    EXPECT_EQ(w.size(), QSize(480, 282));
    EXPECT_EQ(w.bt_un->geometry(), QRect(384, 244, 80, 22));
    EXPECT_EQ(w.label_message_justifie_centre->height(), 232);
    w.validation(nullptr);
  });
  alerte().message("court", "", 0);
}

// ------------------------------------------------------------------------------- the answers

TEST_F(avec_alerte, ChaqueBoutonRendSaLegendeEtUneFinSansChoixRendRien) {
  struct cas {
    const char* b1;
    const char* b2;
    const char* b3;
    int presse;  // 1 bt_un, 2 bt_deux, 3 bt_trois, 0 Escape, -1 Return
    const char* attendu;
  } table[] = {
      {"Oui", "Non", "", 1, "Oui"},
      {"Oui", "Non", "", 2, "Non"},
      {"Oui", "", "Plus tard", 3, "Plus tard"},  // the empty second is left out
      {"A", "B", "C", 3, "C"},
      {"A", "B", "C", 0, ""},
      {"A", "B", "C", -1, ""},  // Return ends with no choice too
  };
  for (const cas& c : table) {
    // The function reads c by reference, which is sound because the call that runs it returns
    // before the loop moves to the next case.
    repond([&](w_alerte& w) {
      if (c.presse == 0) {
        essais::touche(&w, Qt::Key_Escape);
      } else if (c.presse == -1) {
        essais::touche(&w, Qt::Key_Return);
      } else {
        // A caption stays with its own button: in the third case "Plus tard" is pressed on
        // bt_trois although bt_deux has nothing to show. The -1 turns presse, counted from 1, into
        // an index.
        QPushButton* b[] = {w.bt_un, w.bt_deux, w.bt_trois};
        QTest::mouseClick(b[c.presse - 1], Qt::LeftButton);
      }
    });
    EXPECT_EQ(alerte().proposition_multi_boutons("?", c.b1, c.b2, c.b3, ""), c.attendu)
        << c.b1 << c.b2 << c.b3 << " " << c.presse;
  }
}

// The focused control does not take Escape, Return or Enter as its own: the state question of the
// quit opens with the focus on "Détruire", and its Return must not destroy the preferences. An
// editable multi-line area keeps Return for its line ends.
TEST_F(avec_alerte, EchapRetourEtEntreeNeChoisissentRienOuQueSoitLeFocus) {
  struct cas {
    const char* nom;
    QWidget* (*cible)(w_alerte&);
  } cibles[] = {
      {"window", [](w_alerte& w) -> QWidget* { return &w; }},
      {"focused first button", [](w_alerte& w) -> QWidget* { return w.bt_un; }},
      {"second button", [](w_alerte& w) -> QWidget* { return w.bt_deux; }},
      {"box", [](w_alerte& w) -> QWidget* { return w.cb_ne_plus; }},
  };
  for (const cas& c : cibles) {
    for (const Qt::Key k : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
      repond([&](w_alerte& w) {
        // The key is sent to the control that has just taken the focus, so it meets that control's
        // own key handling first, as a real key press would.
        QWidget* cible = c.cible(w);
        cible->setFocus();
        essais::touche(cible, k);
      });
      // The box target needs a key such as "clef_touches": a question without one hides the box.
      EXPECT_EQ(
          alerte().proposition_multi_boutons("Enregistrement de l'état du logiciel", "Détruire",
                                             "Maintenir", "Enregistrer", "clef_touches"),
          "")
          << c.nom << " " << k;
      // The empty text is not enough here: the stored answer must also say that no button was
      // chosen, which is -1.
      EXPECT_EQ(alerte().retour_operateur, -1) << c.nom << " " << k;
    }
  }
  // A question of OK and Annuler ended so is answered no.
  repond([](w_alerte& w) { essais::touche(w.bt_un, Qt::Key_Return); });
  EXPECT_FALSE(alerte().proposition_ok_annuler("?", true, "", 0));
  // Space presses the focused button, as everywhere.
  repond([](w_alerte& w) { essais::touche(w.bt_un, Qt::Key_Space); });
  EXPECT_EQ(alerte().proposition_multi_boutons("?", "Détruire", "Maintenir", "", ""), "Détruire");
  // Return types a line end in a multi-line input; Escape still ends it with no choice.
  repond([](w_alerte& w) {
    w.ta_texte->setFocus();
    w.ta_texte->definit_texte("a");
    // With the caret at the end, Return gives "a\n"; from the start of the text the line end would
    // land before the "a". The window still being visible shows that the area kept the key for
    // itself.
    w.ta_texte->moveCursor(QTextCursor::End);
    essais::touche(w.ta_texte, Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.ta_texte->toPlainText(), "a\n");
    w.bt_un->click();
  });
  QString texte;
  EXPECT_TRUE(alerte().saisie_texte_multilignes("Invite", texte));
  repond([](w_alerte& w) { essais::touche(w.ta_texte, Qt::Key_Escape); });
  EXPECT_FALSE(alerte().saisie_texte_multilignes("Invite", texte));
}

TEST_F(avec_alerte, LesFormesATroisBoutonsGardentLesLegendesVides) {
  repond([](w_alerte& w) {
    // Unlike proposition_multi_boutons, these forms keep a button whose caption is empty, at the
    // minimum width of 80. Pressing it returns its caption, so the caller gets the same empty text
    // as for no choice.
    EXPECT_EQ(w.controles.size(), 3);
    EXPECT_EQ(w.bt_trois->text(), "");
    EXPECT_EQ(w.bt_trois->width(), 80);
    w.bt_trois->click();
  });
  EXPECT_EQ(alerte().proposition_bouton_2liens("?", "A", "B", "", ""), "");
  repond([](w_alerte& w) { w.bt_deux->click(); });
  EXPECT_EQ(alerte().proposition_2boutons_lien("?", "A", "B", "C", ""), "B");
  repond([](w_alerte& w) { w.bt_deux->click(); });
  EXPECT_EQ(alerte().proposition_bouton_lien("?", "A", "", ""), "");
}

TEST_F(avec_alerte, LesQuestionsBooleennes) {
  repond([](w_alerte& w) {
    EXPECT_EQ(w.bt_un->text(), "Non");  // the default answer stands on the right
    EXPECT_EQ(w.bt_deux->text(), "Oui");
    w.bt_un->click();
  });
  EXPECT_FALSE(alerte().proposition_oui_non("?", false, "", 0));
  // The result follows the caption, not the position: with false as default, "Oui" stands on
  // bt_deux, and pressing that one returns true.
  repond([](w_alerte& w) { w.bt_deux->click(); });
  EXPECT_TRUE(alerte().proposition_oui_non("?", false, "", 0));
  repond([](w_alerte& w) {
    EXPECT_EQ(w.bt_un->text(), "OK");
    EXPECT_EQ(w.bt_deux->text(), "Annuler");
    w.bt_deux->click();
  });
  EXPECT_FALSE(alerte().proposition_ok_annuler("?", true, "", 0));
  // Ending the question with no choice answers no even though the default passed is true; the
  // default decides the places of the buttons, not the result of Escape.
  repond([](w_alerte& w) { essais::touche(&w, Qt::Key_Escape); });
  EXPECT_FALSE(alerte().proposition_oui_non("?", true, "", 0));
}

// ------------------------------------------------------------------------- do not show again

TEST_F(avec_alerte, UneCleCocheeFaitTaireLeMessageQuiBipeQuandMeme) {
  repond([](w_alerte& w) {
    EXPECT_FALSE(w.cb_ne_plus->isChecked());
    w.cb_ne_plus->click();
    w.bt_un->click();
  });
  alerte().message("Attention", "-_out", 1);
  EXPECT_EQ(alerte().clefs_consigne, QStringList{"-_out"});
  EXPECT_EQ(dialogues_, 1);
  // The key is now in clefs_consigne, so the call returns without a window and dialogues_ stays at
  // 1. It beeps as many times as its last argument says: 1 here, then 0 below, which leaves bips_
  // at 1.
  alerte().message("Attention", "-_out", 1);
  EXPECT_EQ(dialogues_, 1);
  EXPECT_EQ(bips_, 1);
  EXPECT_EQ(alerte().affichee.load(), 0);
  alerte().message("Attention", "-_out", 0);
  EXPECT_EQ(bips_, 1);
}

TEST_F(avec_alerte, EnAutoformationLaQuestionRevientCaseCochee) {
  alerte().clefs_consigne = {"0E25"};
  // While the self-training window is visible, a silenced key no longer keeps the dialog away.
  // That is how the user gets the box back and can untick it.
  formation_visible(true);
  repond([](w_alerte& w) {
    EXPECT_TRUE(w.cb_ne_plus->isChecked());
    w.cb_ne_plus->click();  // unticked: the key leaves the list at once
    EXPECT_TRUE(w.clefs_consigne.isEmpty());
    w.bt_un->click();
  });
  alerte().message("?", "0E25", 0);
  formation_visible(false);
  // With self-training off again, the message shows only because unticking has removed the key;
  // were the key still listed, dialogues_ would stay at 1.
  repond([](w_alerte& w) { w.bt_un->click(); });
  alerte().message("?", "0E25", 0);
  EXPECT_EQ(dialogues_, 2);
}

TEST_F(avec_alerte, CocherDecocherPlusieursFoisNeLaisseLaCleQuUneFois) {
  repond([](w_alerte& w) {
    // Five clicks are an odd number, so the box ends ticked, and the key must be in the list once,
    // not three times. Escape ends the dialog without undoing the tick.
    for (int i = 0; i < 5; ++i) w.cb_ne_plus->click();
    essais::touche(&w, Qt::Key_Escape);
  });
  alerte().message("?", "cle", 0);
  EXPECT_EQ(alerte().clefs_consigne, QStringList{"cle"});
  repond([](w_alerte& w) {
    w.cb_ne_plus->click();
    w.validation(nullptr);
  });
  // Needed for the window to appear at all, since the key is silenced by now. The box opens
  // ticked, so a single click removes the key, and the list is empty only if no duplicate was left
  // in it.
  formation_visible(true);
  alerte().message("?", "cle", 0);
  EXPECT_TRUE(alerte().clefs_consigne.isEmpty());
}

TEST_F(avec_alerte, UneQuestionTueRendLaReponseDeLUtilisateur) {
  // Ticked while answering "Annuler": later calls answer "Annuler" too, not the default.
  repond([](w_alerte& w) {
    w.cb_ne_plus->click();
    w.bt_deux->click();
  });
  EXPECT_FALSE(alerte().proposition_ok_annuler("?", true, "install_font", 2));
  EXPECT_FALSE(alerte().proposition_ok_annuler("?", true, "install_font", 2));
  EXPECT_EQ(dialogues_, 1);
  EXPECT_EQ(bips_, 2);
  // A key ticked elsewhere and never answered here gives the caller's default.
  alerte().clefs_consigne.append("jamais");
  EXPECT_TRUE(alerte().proposition_oui_non("?", true, "jamais", 0));

  repond([](w_alerte& w) {
    w.cb_ne_plus->click();
    w.bt_deux->click();
  });
  // The same memory holds for texts: the second call shows nothing and returns "Deux", the caption
  // pressed the first time. Of the calls in this test, the first of each answered pair opens a
  // window, hence 2 dialogs.
  EXPECT_EQ(alerte().proposition_multi_boutons("?", "Un", "Deux", "", "x_out"), "Deux");
  EXPECT_EQ(alerte().proposition_multi_boutons("?", "Un", "Deux", "", "x_out"), "Deux");
  EXPECT_EQ(dialogues_, 2);
}

TEST_F(avec_alerte, UneQuestionSansCleSeMontreToujoursSansCase) {
  alerte().clefs_consigne = {""};
  repond([](w_alerte& w) {
    EXPECT_TRUE(w.cb_ne_plus->isHidden());
    w.bt_un->click();
  });
  alerte().proposition_multi_boutons("?", "A", "", "", "");
  // The function given above answers this call too, so dialogues_ reaches 2 only if the second
  // question opens its window like the first.
  alerte().proposition_multi_boutons("?", "A", "", "", "");
  EXPECT_EQ(dialogues_, 2);
}

// -------------------------------------------------------------------- texts and text input

TEST_F(avec_alerte, SaisieMultilignesRendLeTexteSeulementSurOk) {
  struct cas {
    bool ok;
    const char* tape;
    bool attendu;
    const char* texte;
  } table[] = {{true, "nouveau\ntexte", true, "nouveau\ntexte"},
               {true, "", true, ""},
               {false, "perdu", false, "avant"}};
  for (const cas& c : table) {
    repond([&](w_alerte& w) {
      EXPECT_FALSE(w.ta_texte->isReadOnly());
      EXPECT_EQ(w.ta_texte->texte(), "avant");
      EXPECT_EQ(w.bt_deux->text(), "Annuler");
      EXPECT_EQ(w.label_message_justifie_bas->Text, "Invite");
      w.ta_texte->definit_texte(c.tape);
      (c.ok ? w.bt_un : w.bt_deux)->click();
    });
    // The variable is both input and output: its value fills the area when the dialog opens, and
    // is replaced on OK only. In the third case "perdu" is typed and then dropped, so the caller
    // still holds "avant".
    QString texte = "avant";
    EXPECT_EQ(alerte().saisie_texte_multilignes("Invite", texte), c.attendu);
    EXPECT_EQ(texte, c.texte);
  }
  repond([](w_alerte& w) {
    w.ta_texte->definit_texte("tapé");
    essais::touche(&w, Qt::Key_Escape);
  });
  QString texte = "avant";
  EXPECT_FALSE(alerte().saisie_texte_multilignes("Invite", texte));
  EXPECT_EQ(texte, "avant");
}

TEST_F(avec_alerte, SaisieMonoligneEtSesGeometriesProvisoires) {
  // Taken before any dialog, to compare at the end: the single-line form gives this label a height
  // of 170 while it is shown, and must put the former height back.
  const int hauteur_bas = alerte().label_message_justifie_bas->height();
  repond([](w_alerte& w) {
    EXPECT_EQ(w.label_message_justifie_bas->height(), 170);
    EXPECT_FALSE(w.tf_texte->isHidden());
    w.tf_texte->setText("valeur");
    w.bt_un->click();
  });
  QString texte = "x";
  EXPECT_TRUE(alerte().saisie_texte_monoligne("Nom", texte));
  EXPECT_EQ(texte, "valeur");
  // Return in the field ends the dialog with no choice, the text unchanged.
  repond([](w_alerte& w) {
    w.tf_texte->setText("autre");
    essais::touche(w.tf_texte, Qt::Key_Return);
  });
  EXPECT_FALSE(alerte().saisie_texte_monoligne("Nom", texte));
  EXPECT_EQ(texte, "valeur");
  EXPECT_EQ(alerte().label_message_justifie_bas->height(), hauteur_bas);
}

TEST_F(avec_alerte, MessageLongPuisMontreTexteRetrouventLaZoneASaPlace) {
  // The area's normal place, read before message_long moves it over the message label, from 10
  // below the label's top down to its bottom.
  const QRect zone = alerte().ta_texte->geometry();
  repond([](w_alerte& w) {
    EXPECT_EQ(w.ta_texte->y(), w.label_message_justifie_centre->y() + 10);
    EXPECT_EQ(w.ta_texte->height(), w.label_message_justifie_centre->height() - 10);
    EXPECT_TRUE(w.ta_texte->isReadOnly());
    EXPECT_TRUE(w.label_message_justifie_centre->isHidden());
    w.bt_un->click();
  });
  alerte().message_long("Un long texte", "", 0);
  repond([&](w_alerte& w) {
    EXPECT_EQ(w.ta_texte->geometry(), zone);
    EXPECT_EQ(w.label_message_justifie_bas->Text, "Légende");
    EXPECT_EQ(w.ta_texte->texte(), "Le texte");
    w.bt_un->click();
  });
  // Shown straight after message_long, this form uses the area at its normal place; it would
  // overlap its own label if the move had not been undone.
  alerte().montre_texte("Légende", "Le texte");
  repond([&](w_alerte& w) {
    EXPECT_FALSE(w.ta_texte->isHidden());
    w.bt_un->click();
  });
  EXPECT_EQ(alerte().proposition_multi_boutons_long("long", "A", "", "", ""), "A");
  EXPECT_EQ(alerte().ta_texte->geometry(), zone);
}

TEST_F(avec_alerte, LeTitreEtLeMessageSousLeLogo) {
  const QRect label = alerte().label_message_justifie_centre->geometry();
  repond([](w_alerte& w) {
    EXPECT_EQ(w.label_titre->y(), 30);
    EXPECT_EQ(w.label_titre->height(), 46);
    // The message starts below the title's zone, at 20 + 64 = 84, but its bottom edge stays at 2 +
    // 232 = 234, so its height shrinks to 150. The label must be back at its full geometry once
    // the dialog has ended.
    EXPECT_EQ(w.label_message_justifie_centre->y(), 84);
    EXPECT_EQ(w.label_message_justifie_centre->y() + w.label_message_justifie_centre->height(),
              2 + 232);
    w.bt_un->click();
  });
  EXPECT_EQ(alerte().proposition_multi_boutons_titre("Un\nDeux", "Message", "OK", "", "", ""),
            "OK");
  EXPECT_EQ(alerte().label_message_justifie_centre->geometry(), label);
}

TEST_F(avec_alerte, SaisieNombreNeFaitRien) {
  // No window is expected; should one open, this function ends it, so the test fails on dialogues_
  // instead of hanging.
  repond([](w_alerte& w) { w.validation(nullptr); });
  double n = 3.5;
  QString t = "3,5";
  EXPECT_FALSE(alerte().saisie_nombre("?", n, t));
  EXPECT_EQ(n, 3.5);
  EXPECT_EQ(t, "3,5");
  EXPECT_EQ(dialogues_, 0);
}

// ------------------------------------------------------------------------------------ menus

TEST_F(avec_alerte, LesMenusRendentLaLigneOuLeBouton) {
  const QStringList entrees{"Pour l'utilisateur", "Pour l'ordinateur"};
  repond([](w_alerte& w) {
    EXPECT_EQ(w.bt_deux->x() + w.bt_deux->width(), w.width() - 16);  // the button on the right
    EXPECT_EQ(w.bt_menu->text(), "Installer");
    // Choosing a menu line ends the dialog as a button does, and the call returns the text of that
    // line.
    w.menu_bt_menu->actions().at(1)->trigger();
  });
  EXPECT_EQ(alerte().proposition_menu_bouton("?", "Installer", entrees, "Annuler", ""),
            "Pour l'ordinateur");
  repond([](w_alerte& w) { w.bt_deux->click(); });
  EXPECT_EQ(alerte().proposition_menu_bouton("?", "Installer", entrees, "Annuler", ""), "Annuler");
  repond([](w_alerte& w) { essais::touche(&w, Qt::Key_Escape); });
  EXPECT_EQ(alerte().proposition_menu_bouton("?", "Installer", entrees, "Annuler", ""), "");
  repond([](w_alerte& w) {
    EXPECT_EQ(w.bt_menu->x() + w.bt_menu->width(), w.width() - 16);
    w.menu_bt_menu->actions().at(0)->trigger();
  });
  EXPECT_EQ(alerte().proposition_menu_lien("?", "Chemins", entrees, "Fermer", ""),
            "Pour l'utilisateur");
  const QStringList trois{"a", "b", "c"};
  // proposition_menu returns the index of the line as text, counted from 0, not its caption: "a"
  // gives "0" and "c" gives "2". The first and last lines are tried, to catch a shift by one.
  for (int ligne : {0, 2}) {
    repond([ligne](w_alerte& w) {
      EXPECT_EQ(w.menu_bt_menu->actions().size(), 3);
      w.menu_bt_menu->actions().at(ligne)->trigger();
    });
    EXPECT_EQ(alerte().proposition_menu("?", "Choisir", trois, ""), QString::number(ligne));
  }
  repond([](w_alerte& w) { essais::touche(&w, Qt::Key_Return); });  // no default button
  EXPECT_EQ(alerte().proposition_menu("?", "Choisir", trois, ""), "");
  // A key ticked without any answer recorded for it leaves a menu question nothing to repeat, so
  // the result is empty.
  alerte().clefs_consigne = {"pref_pao"};
  EXPECT_EQ(alerte().proposition_menu_lien("?", "Chemins", entrees, "Fermer", "pref_pao"), "");
  EXPECT_EQ(bips_, 0);
}

// ------------------------------------------------------------- one dialog at a time, counter

TEST_F(avec_alerte, UnDialogueDemandePendantUnAutreAttendSonTourEtChacunLitSaReponse) {
  QString second;
  QStringList ordre;
  repond([&](w_alerte& w) {
    const QString message = w.label_message_justifie_centre->Text;
    ordre << message;
    if (message == "premier") {
      // A timer asks its own question while the first is shown, then the user answers the first.
      QTimer::singleShot(
          0, [&] { second = alerte().proposition_multi_boutons("second", "S1", "S2", "", ""); });
      // By now the second question has been asked and is waiting, yet the first must still be on
      // screen and the counter at 1. This timer can fire only if the waiting call keeps events
      // running; a plain block would freeze both dialogs.
      QTimer::singleShot(20, [&w] {
        EXPECT_EQ(w.label_message_justifie_centre->Text, "premier");
        EXPECT_EQ(w.affichee.load(), 1);
        w.bt_deux->click();
      });
    } else {
      w.bt_un->click();
    }
  });
  // The second call is made inside the event loop of the first, so it finishes before the first
  // returns. "P2" therefore has to survive the answer "S1" given in between: each call must keep
  // its own answer.
  EXPECT_EQ(alerte().proposition_multi_boutons("premier", "P1", "P2", "", ""), "P2");
  EXPECT_EQ(second, "S1");
  EXPECT_EQ(ordre, (QStringList{"premier", "second"}));
  EXPECT_EQ(alerte().affichee.load(), 0);
}

TEST_F(avec_alerte, LeCompteurRetombeQuandUnDialogueEchoue) {
  // The exception leaves through the call that shows the dialog. The counter, the visibility and
  // the busy state must all be put back on that path too, or later dialogs would wait for one that
  // is gone.
  repond([](w_alerte&) { throw std::runtime_error("échec pendant le dialogue"); });
  EXPECT_THROW(alerte().message("?", "", 0), std::runtime_error);
  EXPECT_EQ(alerte().affichee.load(), 0);
  EXPECT_FALSE(alerte().isVisible());
  EXPECT_FALSE(alerte().occupee());
  // The window serves the next dialog normally.
  repond([](w_alerte& w) { w.bt_un->click(); });
  EXPECT_EQ(alerte().proposition_multi_boutons("?", "A", "", "", ""), "A");
}

TEST_F(avec_alerte, UneCleSansAucuneFenetreNeChangeRien) {
  alerte().clefs_consigne = {"cb_vierge"};
  // An arbitrary value that no button gives: finding it unchanged shows that the silent path does
  // not touch the stored answer.
  alerte().retour_operateur = 7;
  EXPECT_EQ(alerte().proposition_bouton_lien("?", "A", "B", "cb_vierge"), "");
  EXPECT_EQ(alerte().retour_operateur, 7);
  EXPECT_EQ(dialogues_, 0);
}

}  // namespace

namespace {

using essais::avec_alerte;

TEST_F(avec_alerte, LaFenetreDevientLePortDesMessages) {
  // The port holds a pointer to the window, and callers that know only the port reach the same
  // dialogs through get().
  bibliotheque::port_alerte().definit(&ui::acces::w_alerte());
  ASSERT_TRUE(bibliotheque::port_alerte().enregistre());
  QString vu;
  repond([&](ui::w_alerte& w) {
    vu = w.label_message_justifie_centre->Text;
    w.bt_deux->click();
  });
  EXPECT_EQ(
      bibliotheque::port_alerte().get().proposition_multi_boutons("Par le port", "A", "B", "", ""),
      "B");
  EXPECT_EQ(vu, "Par le port");
  // The port outlives this test, so the pointer is taken out for the tests that run after it.
  bibliotheque::port_alerte().definit(nullptr);
}

}  // namespace
