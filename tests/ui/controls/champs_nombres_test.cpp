/*
 * Tests whole and decimal number entry at two levels: pure functions that give a verdict on a
 * text, through tables, then the fields that apply such verdicts to text typed, pasted or set by
 * the program. A refused text gives way to the last accepted one, and the refusal is silent, beeps
 * or raises an alert according to its cause. The fixture answers the alerts and gathers messages
 * and emitted texts for the tests to compare.
 */
#include "ui/controls/champs_nombres.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QTest>

#include "ui/outils_ui.h"

namespace {

using essais::avec_alerte;
using ui::verdict_entier;
using ui::verdict_reel;

// maxi limits the number of digits while mini is a value, so 5 is refused under a minimum of 10
// although nine digits are allowed. Leading zeros do not change the value: 000 is still below 1,
// and 0009223372036854775807 equals its minimum and passes.
TEST(ReglesEntier, Table) {
  struct cas {
    const char* texte;
    std::int64_t maxi, mini;
    verdict_entier attendu;
  } table[] = {
      {"", 9, 0, verdict_entier::vide},
      {"12a", 9, 0, verdict_entier::non_chiffre},
      {"1 2", 9, 0, verdict_entier::non_chiffre},
      {"-5", 9, 0, verdict_entier::non_chiffre},
      {"\uFF11\uFF12", 9, 0, verdict_entier::non_chiffre},  // full-width digits
      {"\u0661", 9, 0, verdict_entier::non_chiffre},        // Arabic-Indic one
      {"999999999", 9, 0, verdict_entier::accepte},
      {"1234567890", 9, 0, verdict_entier::trop_de_chiffres},
      {"007", 9, 0, verdict_entier::accepte},
      {"0", 9, 1, verdict_entier::sous_le_minimum},
      {"000", 9, 1, verdict_entier::sous_le_minimum},
      {"5", 9, 10, verdict_entier::sous_le_minimum},
      {"10", 9, 10, verdict_entier::accepte},
      // Twenty digits or more never overflow: they are above every minimum.
      {"99999999999999999999", 30, 9223372036854775807, verdict_entier::accepte},
      {"9223372036854775806", 30, 9223372036854775807, verdict_entier::sous_le_minimum},
      {"0009223372036854775807", 30, 9223372036854775807, verdict_entier::accepte},
  };
  for (const cas& c : table) {
    EXPECT_EQ(ui::verifie_entier(QString::fromUtf8(c.texte), c.maxi, c.mini), c.attendu) << c.texte;
  }
}

// The two limits count the digits before and after the separator apart: with 4 and 2, 1234,56
// passes, 12345 has five whole digits and 1,234 has three decimals. Comma and point both separate,
// but only one may appear. A lone comma passes, so a number can be typed step by step.
TEST(ReglesReel, Table) {
  struct cas {
    const char* texte;
    std::int64_t entiers, decimaux;
    verdict_reel attendu;
  } table[] = {
      {"12,5", 12, 12, verdict_reel::accepte},
      {"12.5", 12, 12, verdict_reel::accepte},
      {"1,2,5", 12, 12, verdict_reel::non_nombre},
      {"1.2,5", 12, 12, verdict_reel::non_nombre},
      {"-5", 12, 12, verdict_reel::non_nombre},
      {"1e3", 12, 12, verdict_reel::non_nombre},
      {"1234,56", 4, 2, verdict_reel::accepte},
      {"12345", 4, 2, verdict_reel::trop_de_chiffres},
      {"1,234", 4, 2, verdict_reel::trop_de_chiffres},
      {"", 4, 2, verdict_reel::accepte},
      {",", 4, 2, verdict_reel::accepte},
      {",5", 4, 2, verdict_reel::accepte},
      {"12,", 4, 2, verdict_reel::accepte},
      {"\u0661", 4, 2, verdict_reel::non_nombre},
  };
  for (const cas& c : table) {
    EXPECT_EQ(ui::verifie_reel(QString::fromUtf8(c.texte), c.entiers, c.decimaux), c.attendu)
        << c.texte;
  }
}

// Records the text at each TextChange in vus_ and the text of each alert in messages_, so a test
// can check what listeners saw as well as the end state.
class champ_entier : public avec_alerte {
 protected:
  void SetUp() override {
    avec_alerte::SetUp();
    repond([this](ui::w_alerte& w) {
      messages_ << w.label_message_justifie_centre->Text;
      w.bt_un->click();
    });
    QObject::connect(&champ_, &ui::textfield_entier_positif::TextChange,
                     [this] { vus_ << champ_.text(); });
  }
  ui::textfield_entier_positif champ_;
  QStringList vus_;
  QStringList messages_;
};

TEST_F(champ_entier, UneLettreEstRefuseeAvecLeMessage) {
  champ_.setText("12");
  vus_.clear();
  champ_.setCursorPosition(2);
  QTest::keyClick(&champ_, Qt::Key_A);
  EXPECT_EQ(champ_.text(), "12");
  EXPECT_EQ(messages_, QStringList{"Ce champ n'accepte que des chiffres\u00A0!"});
  // A listener must not see the refused 12a, even for a moment.
  for (const QString& v : vus_) EXPECT_EQ(v, "12");
}

TEST_F(champ_entier, LeChampNePeutPasEtreVide) {
  champ_.setText("5");
  champ_.selectAll();
  QTest::keyClick(&champ_, Qt::Key_Backspace);
  // Emptying by key is undone without beep or message, and the selection comes back, so the next
  // digit replaces the 5 and gives 7, not 57.
  EXPECT_EQ(champ_.text(), "5");
  EXPECT_EQ(champ_.selectedText(), "5");
  EXPECT_TRUE(messages_.isEmpty());
  EXPECT_EQ(bips_, 0);
  QTest::keyClick(&champ_, Qt::Key_7);
  EXPECT_EQ(champ_.text(), "7");
}

TEST_F(champ_entier, LeProgrammeLeVideSansQueLAncienNombreRevienne) {
  champ_.setText("5");
  vus_.clear();
  champ_.vide();
  EXPECT_EQ(champ_.text(), "");
  EXPECT_EQ(vus_, QStringList{""});
  // The empty text is the accepted one now: a refused key leaves the field empty.
  QTest::keyClick(&champ_, Qt::Key_A);
  EXPECT_EQ(champ_.text(), "");
  QTest::keyClick(&champ_, Qt::Key_3);
  EXPECT_EQ(champ_.text(), "3");
}

TEST_F(champ_entier, UnChiffreDeTropBipeEtLaSelectionRevient) {
  champ_.setText("999999999");
  champ_.setCursorPosition(4);
  QTest::keyClick(&champ_, Qt::Key_1);
  EXPECT_EQ(champ_.text(), "999999999");
  EXPECT_EQ(bips_, 1);
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(champ_entier, LeMinimumAvecOuSansMessage) {
  champ_.valeur_mini = 1;
  champ_.setText("12");
  // Text set by the program is checked like typed text: 0 is below 1, so 12 comes back, and the
  // alert is raised only once alerte_mini is set.
  champ_.setText("0");
  EXPECT_EQ(champ_.text(), "12");
  EXPECT_TRUE(messages_.isEmpty());
  champ_.alerte_mini = true;
  champ_.setText("000");
  EXPECT_EQ(champ_.text(), "12");
  EXPECT_EQ(messages_, QStringList{"La valeur minimale de ce champ est de 1\u00A0!"});
}

TEST_F(champ_entier, CollerUnTexteMixteEstRefuse) {
  champ_.setText("4");
  champ_.setCursorPosition(1);
  QApplication::clipboard()->setText("12 3");
  champ_.coller();
  EXPECT_EQ(champ_.text(), "4");
  EXPECT_EQ(messages_.size(), 1);
}

TEST_F(champ_entier, DesLimitesResserreesNeBouclentPas) {
  champ_.setText("12345");
  champ_.nb_maxi_chiffres = 3;
  // No text can meet both limits, three digits at most and 100000 at least, and the text in place
  // already breaks them. The refused key must put 12345 back as it stands, with a single beep,
  // rather than refuse its own restored text again and again.
  champ_.valeur_mini = 100000;
  champ_.setCursorPosition(5);
  QTest::keyClick(&champ_, Qt::Key_Backspace);  // "1234" is still too long: refused
  EXPECT_EQ(champ_.text(), "12345");
  EXPECT_EQ(bips_, 1);
}

TEST(ChampReel, LaValeurNeDependPasDeLaLangue) {
  // The default locale belongs to the whole process, so it is put back at the end. Both spellings
  // must give 12.5 although French numbers use the comma.
  const QLocale avant;
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  ui::textfield_reel_positif champ;
  for (const char* t : {"12.5", "12,5"}) {
    champ.setText(t);
    EXPECT_DOUBLE_EQ(champ.valeur(), 12.5) << t;
  }
  champ.setText("");
  EXPECT_DOUBLE_EQ(champ.valeur(), 0);
  champ.setText(",5");
  EXPECT_DOUBLE_EQ(champ.valeur(), 0.5);
  QLocale::setDefault(avant);
}

TEST_F(avec_alerte, ChampReelRefuseUnSigne) {
  QStringList messages;
  repond([&](ui::w_alerte& w) {
    messages << w.label_message_justifie_centre->Text;
    w.bt_un->click();
  });
  ui::textfield_reel_positif champ;
  champ.nb_maxi_chiffres_entiers = 4;
  champ.nb_maxi_chiffes_decimaux = 2;
  champ.setText("12,5");
  champ.setText("-5");
  EXPECT_EQ(champ.text(), "12,5");
  EXPECT_EQ(messages, QStringList{"Ce champ n'accepte qu'un nombre\u00A0!"});
  champ.setText("12345");
  EXPECT_EQ(champ.text(), "12,5");
  EXPECT_EQ(bips_, 1);
}

}  // namespace
