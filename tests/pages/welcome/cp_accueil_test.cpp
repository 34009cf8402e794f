// The welcome page alone: its stages, its buttons and links, and its settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <vector>

#include "commun/alerte_factice.h"
#include "pages/welcome/cp_accueil.h"
#include "settings/parametres.h"
#include "ui/controls/polices.h"
#include "ui/main/w_formation.h"

namespace {

using pages::accueil::cp_accueil;

class Accueil : public ::testing::Test {
 protected:
  void SetUp() override {
    parametres::dictionnaire_parametres() = {};
    page_ = std::make_unique<cp_accueil>();
    page_->ouvre();
    page_->pause_expert_ms = 0;
    formation().cb_ne_pas_afficher_au_demarrage()->setChecked(false);
  }
  void TearDown() override {
    page_.reset();
    formation().cb_ne_pas_afficher_au_demarrage()->setChecked(false);
    parametres::dictionnaire_parametres() = {};
  }
  static ui::formation::w_formation& formation() { return ui::acces::w_formation(); }
  std::unique_ptr<cp_accueil> page_;
};

TEST_F(Accueil, chaque_stade_montre_son_titre_son_message_et_ses_controles) {
  struct cas {
    int stade;
    QString titre;
    int hauteur;
    bool choix, ok, version_5;
  } table[] = {
      {0, "Bienvenue dans Quorvine", 280, true, false, true},
      {1, "Bienvenue dans\nla nouvelle version de Quorvine", 230, true, false, false},
      {2, "Bienvenue dans\nle mode d'autoformation de Quorvine", 280, false, true, false},
      {3, "Bienvenue dans\nle mode expert de Quorvine", 280, false, true, false},
      // Whatever came before: the label's height comes from its base height each time.
      {0, "Bienvenue dans Quorvine", 280, true, false, true},
  };
  for (const cas& c : table) {
    page_->affiche_stade_accueil(c.stade);
    EXPECT_EQ(page_->stade_reel(), c.stade);
    EXPECT_EQ(page_->label_titre()->text(), c.titre) << c.stade;
    EXPECT_EQ(page_->label_titre()->wordWrap(), c.stade != 0);
    EXPECT_EQ(page_->label_message()->height(), c.hauteur) << c.stade;
    EXPECT_EQ(page_->label_message()->Text, pages::accueil::contenu_stade_accueil(c.stade).message);
    EXPECT_EQ(!page_->bt_formation()->isHidden(), c.choix) << c.stade;
    EXPECT_EQ(!page_->bt_expert()->isHidden(), c.choix) << c.stade;
    EXPECT_EQ(!page_->bt_ok()->isHidden(), c.ok) << c.stade;
    EXPECT_EQ(page_->bt_ok()->isDefault(), c.ok) << c.stade;
    EXPECT_EQ(!page_->lien_version_5()->isHidden(), c.version_5) << c.stade;
  }
  // "OK" stands where "Mode expert" stands.
  EXPECT_EQ(page_->bt_ok()->geometry(), page_->bt_expert()->geometry());
}

// No stage's text doubles a word ("Il peut être être délaissé…" once did).
TEST(AccueilTextes, aucun_mot_redouble) {
  const QRegularExpression redouble(
      QStringLiteral("\\b(\\w+)\\s+\\1\\b"),
      QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::CaseInsensitiveOption);
  for (int stade = 0; stade <= 3; ++stade) {
    const auto contenu = pages::accueil::contenu_stade_accueil(stade);
    for (const QString& texte : {contenu.titre, contenu.message}) {
      const QRegularExpressionMatch m = redouble.match(texte);
      EXPECT_FALSE(m.hasMatch()) << stade << ": " << m.captured(0).toStdString();
    }
  }
  EXPECT_TRUE(pages::accueil::contenu_stade_accueil(2).message.contains(
      QStringLiteral("Il peut être délaissé en fermant sa fenêtre")));
}

TEST_F(Accueil, le_stade_0_conseille_toujours_la_version_5) {
  const QString m = pages::accueil::contenu_stade_accueil(0).message;
  EXPECT_TRUE(m.contains(
      QStringLiteral("antérieure à la version Quorvine 6, nous vous conseillons de cliquer le lien "
                     "«\u00A0Version 5\u00A0»")));
  EXPECT_TRUE(m.startsWith("Ce logiciel propose deux modes de fonctionnement.\r\r"));
  // The one ordinary blank before a colon of the stage 1 news.
  EXPECT_TRUE(
      pages::accueil::contenu_stade_accueil(1).message.contains("système Windows :\n- le mode"));
  EXPECT_TRUE(pages::accueil::contenu_stade_accueil(1).message.contains("possibilités\u00A0;\n"));
}

TEST_F(Accueil, les_liens_des_polices_vont_et_viennent_avec_le_stade_1) {
  const auto montres = [this] {
    return !page_->lien_polices_auto()->isHidden() && page_->lien_polices_auto()->isEnabled() &&
           !page_->lien_polices_manu()->isHidden() && page_->lien_polices_manu()->isEnabled();
  };
  EXPECT_FALSE(montres());
  page_->lien_version_5_Action();
  EXPECT_EQ(page_->stade_reel(), 1);
  EXPECT_TRUE(montres());
  // Stage 0 leaves them as they are; stages 2 and 3 hide and disable them.
  page_->affiche_stade_accueil(0);
  EXPECT_TRUE(montres());
  page_->bt_expert_Action();
  EXPECT_EQ(page_->stade_reel(), 3);
  EXPECT_TRUE(page_->lien_polices_auto()->isHidden());
  EXPECT_FALSE(page_->lien_polices_manu()->isEnabled());
}

TEST_F(Accueil, chaque_lien_est_gras_souligne_et_bleu_marine) {
  const QList<ui::label_lien*> liens = page_->findChildren<ui::label_lien*>();
  ASSERT_EQ(liens.size(), 3);
  for (const ui::label_lien* l : liens) {
    EXPECT_TRUE(l->font().bold()) << l->objectName().toStdString();
    EXPECT_TRUE(l->font().underline()) << l->objectName().toStdString();
    EXPECT_EQ(l->font().pixelSize(), ui::police_standard().pixelSize());
    EXPECT_EQ(l->couleur_texte(), ui::couleur_lien) << l->objectName().toStdString();
  }
}

// The focused control is marked however the focus came, and Tab moves the mark along.
TEST_F(Accueil, le_controle_qui_a_le_focus_est_toujours_marque) {
  page_->show();
  page_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(page_.get()));
  if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
  // The control and its surroundings, as the page shows them.
  const auto image = [this](QWidget* c) {
    const QRect r(c->mapTo(page_.get(), QPoint(0, 0)), c->size());
    return page_->grab(r.adjusted(-4, -4, 4, 4)).toImage();
  };
  QWidget* const controles[] = {page_->bt_expert(), page_->bt_formation(),
                                page_->cb_ne_pas_afficher_au_demarrage()};
  std::vector<QImage> sans_focus;
  for (QWidget* c : controles) sans_focus.push_back(image(c));
  for (std::size_t i = 0; i < std::size(controles); ++i) {
    // Given by the program: no key was pressed.
    controles[i]->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), controles[i]);
    EXPECT_TRUE(image(controles[i]) != sans_focus[i]) << controles[i]->objectName().toStdString();
    for (std::size_t j = 0; j < std::size(controles); ++j) {
      if (j != i) {
        EXPECT_TRUE(image(controles[j]) == sans_focus[j])
            << controles[j]->objectName().toStdString();
      }
    }
  }
  controles[0]->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(controles[0], Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), controles[1]);
  EXPECT_TRUE(image(controles[1]) != sans_focus[1]);
  EXPECT_TRUE(image(controles[0]) == sans_focus[0]);
  // "OK", which the program focuses in stages 2 and 3 and moves where "Mode expert" was.
  page_->affiche_stade_accueil(3);
  EXPECT_EQ(QApplication::focusWidget(), page_->bt_ok());
  EXPECT_EQ(page_->marque_focus()->controle(), page_->bt_ok());
  EXPECT_TRUE(page_->marque_focus()->geometry().contains(page_->bt_ok()->geometry()));
  EXPECT_TRUE(page_->marque_focus()->isVisible());
}

// From the keyboard alone: the page shows with "Mode d'autoformation" focused and ringed, Tab
// walks the bottom row in the design's order, and Return presses the focused button.
TEST_F(Accueil, le_clavier_des_le_premier_affichage) {
  page_->affiche_stade_accueil(0);
  page_->show();
  page_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(page_.get()));
  EXPECT_EQ(QApplication::focusWidget(), page_->bt_formation());
  EXPECT_EQ(page_->marque_focus()->controle(), page_->bt_formation());
  EXPECT_TRUE(page_->marque_focus()->isVisible());
  // The design's order: "Mode expert", "Mode d'autoformation", the box.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), page_->cb_ne_pas_afficher_au_demarrage());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  ASSERT_EQ(QApplication::focusWidget(), page_->bt_expert());
  // Return on "Mode expert": the expert stage, its "OK" focused in its place.
  QTest::keyClick(page_->bt_expert(), Qt::Key_Return);
  EXPECT_EQ(page_->stade_reel(), 3);
  EXPECT_EQ(QApplication::focusWidget(), page_->bt_ok());
  // Back at stage 0, Return on the focused "Mode d'autoformation" chooses the self-training.
  page_->affiche_stade_accueil(0);
  EXPECT_EQ(QApplication::focusWidget(), page_->bt_formation());
  QTest::keyClick(page_->bt_formation(), Qt::Key_Return);
  EXPECT_EQ(page_->stade_reel(), 2);
  formation().hide();
  // Shown again in its active window (the main window coming back to it from another page),
  // the page takes the focus back for its stage's button.
  QWidget hote;
  QLineEdit ailleurs(&hote);
  page_->setParent(&hote);
  hote.show();
  hote.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&hote));
  page_->hide();
  ailleurs.setFocus();
  ASSERT_EQ(QApplication::focusWidget(), &ailleurs);
  page_->affiche_stade_accueil(0);
  page_->show();
  EXPECT_EQ(QApplication::focusWidget(), page_->bt_formation());
  page_->setParent(nullptr);
}

TEST_F(Accueil, ok_au_stade_2_montre_le_message_de_la_page) {
  essais::alerte_factice alerte;
  page_->affiche_stade_accueil(0);
  QTest::keyClick(page_.get(), Qt::Key_Return);
  EXPECT_TRUE(alerte.messages().isEmpty());
  page_->affiche_stade_accueil(2);
  page_->bt_ok_Action();
  page_->bt_ok_Action();
  // Return acts as "OK".
  QTest::keyClick(page_.get(), Qt::Key_Return);
  ASSERT_EQ(alerte.messages().size(), 3);
  EXPECT_EQ(alerte.messages()[0], pages::accueil::message_formation_accueil());
  EXPECT_EQ(page_->messages_formation()[0], pages::accueil::message_formation_accueil());
  EXPECT_EQ(page_->controles_formation().size(), 1u);
}

TEST_F(Accueil, la_case_est_gardee_dans_les_preferences_seulement) {
  page_->cb_ne_pas_afficher_au_demarrage()->setChecked(true);
  // Ticking here ticks the self-training window's box.
  EXPECT_TRUE(formation().cb_ne_pas_afficher_au_demarrage()->isChecked());
  page_->import_export_parametres("etat", parametres::sens_echange::exporte);
  EXPECT_EQ(parametres::dictionnaire_parametres().taille(), 0);
  page_->import_export_parametres("init", parametres::sens_echange::exporte);
  EXPECT_EQ(parametres::dictionnaire_parametres()
                .valeur("acceuil_cb_ne_pas_afficher_au_demarrage")
                .texte(),
            "True");

  // The import sets the box and copies it into the window's box, key or no key.
  page_->cb_ne_pas_afficher_au_demarrage()->setChecked(false);
  parametres::dictionnaire_parametres() = {};
  parametres::dictionnaire_parametres().definit("acceuil_cb_ne_pas_afficher_au_demarrage", "True");
  {
    // The window's copy differs before the import.
    const QSignalBlocker b(formation().cb_ne_pas_afficher_au_demarrage());
    formation().cb_ne_pas_afficher_au_demarrage()->setChecked(false);
  }
  page_->import_export_parametres("init", parametres::sens_echange::importe);
  EXPECT_TRUE(page_->cb_ne_pas_afficher_au_demarrage()->isChecked());
  EXPECT_TRUE(formation().cb_ne_pas_afficher_au_demarrage()->isChecked());
  // A state restore never changes it.
  parametres::dictionnaire_parametres().definit("acceuil_cb_ne_pas_afficher_au_demarrage", "False");
  page_->import_export_parametres("etat", parametres::sens_echange::importe);
  EXPECT_TRUE(page_->cb_ne_pas_afficher_au_demarrage()->isChecked());
}

TEST_F(Accueil, la_mise_a_jour_init_montre_le_stade_initial) {
  page_->definit_stade_initial(1);
  page_->maj_depuis(parametres::motif_maj::pref);
  EXPECT_EQ(page_->stade_reel(), 0);
  page_->maj_depuis(parametres::motif_maj::init);
  EXPECT_EQ(page_->stade_reel(), 1);
}

TEST_F(Accueil, un_stade_demande_pendant_l_affichage_d_un_autre_le_suit) {
  // The message label is repainted during the display; a stage asked for from there (as a
  // timer run by an event pump would) is shown once the first one is done.
  bool une_fois = false;
  QObject::connect(page_->label_message(), &ui::label_centre::Paint, page_.get(), [&] {
    if (une_fois) return;
    une_fois = true;
    page_->affiche_stade_accueil(3);
  });
  page_->show();
  page_->affiche_stade_accueil(1);
  page_->label_message()->repaint();
  QCoreApplication::processEvents();
  EXPECT_TRUE(une_fois);
  EXPECT_EQ(page_->stade_reel(), 3);
}

}  // namespace
