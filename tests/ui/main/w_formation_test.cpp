// The self-training window with the real main window: entering and leaving the mode, the arrows
// that walk the steps of the page shown with the frame on the control, the page menu, the close
// box, and the welcome page's part in it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <memory>

#include "commun/fenetre_factice.h"
#include "commun/presentation_factice.h"
#include "pages/welcome/cp_accueil.h"
#include "pages/welcome/cp_formation_memo.h"
#include "settings/codage_courant.h"
#include "settings/parametres.h"
#include "ui/controls/label_centre.h"
#include "ui/main/formation_logique.h"
#include "ui/main/lancement.h"
#include "ui/main/menu_w_main.h"
#include "ui/main/pages_programme.h"
#include "ui/main/w_formation.h"
#include "ui/main/w_main.h"
#include "ui/windows/dialogues_fichiers.h"
#include "ui/windows/etat_application.h"
#include "ui/windows/w_alerte.h"

namespace {

using ui::formation::w_formation;

// A tab page with three control steps, the second with a help page.
class page_a_etapes : public ui::classe_page {
 public:
  explicit page_a_etapes(QWidget* parent) : classe_page(parent) {
    setFixedSize(640, 400);
    for (int i = 0; i < 3; ++i) {
      boutons[i] = new QPushButton(QString::number(i + 1), this);
      boutons[i]->setGeometry(100, 100 + 50 * i, 120, 22);
    }
  }
  QPushButton* boutons[3];

 protected:
  void init_formation_page(QString& message, QString&) override { message = "page zero"; }
  void init_formation_controles() override {
    for (int i = 0; i < 3; ++i) {
      ajout_controle_formation(boutons[i], "etape " + QString::number(i + 1),
                               i == 1 ? "aide.html" : "");
    }
  }
};

// A tab page with its page step alone.
class page_simple : public ui::classe_page {
 public:
  explicit page_simple(QWidget* parent) : classe_page(parent) { setFixedSize(640, 400); }

 protected:
  void init_formation_page(QString& message, QString&) override { message = "seule"; }
};

class Formation : public ::testing::Test {
 protected:
  void SetUp() override {
    sauvegarde_ = ui::pages_programme();
    ui::pages_programme() = {
        {ui::numero_page::objectif_codage,
         [](QWidget* p) -> ui::classe_page* { return new page_a_etapes(p); }},
        {ui::numero_page::objectif_options,
         [](QWidget* p) -> ui::classe_page* { return new page_simple(p); }},
        {ui::numero_page::accueil,
         [](QWidget* p) -> ui::classe_page* { return new pages::accueil::cp_accueil(p); }},
        {ui::numero_page::formation_memo,
         [](QWidget* p) -> ui::classe_page* { return new pages::accueil::cp_formation_memo(p); }},
    };
    parametres::numero_codage = transcription::symbologie::ean_13;
    parametres::dictionnaire_parametres() = {};
    ui::acces::etat_application().fenetre_Win_active = nullptr;
    ui::acces::etat_application().w_affichee = nullptr;
    ui::formation::lie_formation();
    main_ = std::make_unique<ui::w_main>();
    main_->move(500, 100);
    main_->show();
    main_->montrer(ui::numero_page::objectif_codage, 1);
  }
  void TearDown() override {
    f().cacher();
    f().cb_ne_pas_afficher_au_demarrage()->setChecked(false);
    main_.reset();
    ui::port_formation_pages().definit(nullptr);
    essais::retire_fenetres_secondaires();
    ui::port_liaison_formation().definit(nullptr);
    ui::pages_programme() = sauvegarde_;
    // The activations the hiding causes arrive first, then the record is cleared.
    QCoreApplication::processEvents();
    ui::acces::etat_application().fenetre_Win_active = nullptr;
    ui::acces::etat_application().w_affichee = nullptr;
  }
  static w_formation& f() { return ui::acces::w_formation(); }
  page_a_etapes* page0() const {
    return static_cast<page_a_etapes*>(main_->page(ui::numero_page::objectif_codage));
  }
  pages::accueil::cp_accueil* accueil() const {
    return static_cast<pages::accueil::cp_accueil*>(main_->p_accueil());
  }
  static bool coche_menu() {
    return ui::menu_w_main::instance().article("menu_formation")->isChecked();
  }
  static QString texte_ligne() {
    return f().popup_formation()->currentIndex() < 0 ? QString()
                                                     : f().popup_formation()->currentText();
  }

  std::map<ui::numero_page, ui::fabrique_page> sauvegarde_;
  std::unique_ptr<ui::w_main> main_;
};

TEST_F(Formation, le_menu_de_la_fenetre_principale_entre_dans_le_mode_et_en_sort) {
  EXPECT_FALSE(f().isVisible());
  EXPECT_EQ(f().windowTitle(), "  Autoformation - Quorvine");
  EXPECT_EQ(f().size(), QSize(300, 430));
  main_->gere_menu_formation();
  ASSERT_TRUE(f().isVisible());
  EXPECT_TRUE(ui::formation_visible());
  EXPECT_TRUE(coche_menu());
  EXPECT_EQ(texte_ligne(), "Choisir le codage des codes à barres");
  EXPECT_EQ(f().label_message()->Text,
            QStringLiteral("page zero\n\nNaviguez avec les flèches ci-dessous\u00A0!"));
  EXPECT_FALSE(f().bt_moins()->isEnabled());
  EXPECT_TRUE(f().bt_plus()->isEnabled());
  EXPECT_TRUE(f().label_lien_savoir_plus()->isHidden());
  // Placed inside the available area of the main window's screen.
  const QRect zone = main_->screen()->availableGeometry();
  EXPECT_TRUE(zone.contains(f().geometry().topLeft())) << f().x() << "," << f().y();

  main_->gere_menu_formation();
  EXPECT_FALSE(f().isVisible());
  EXPECT_FALSE(coche_menu());
}

TEST_F(Formation, les_fleches_parcourent_les_etapes_et_le_cadre_suit_le_controle) {
  f().montrer();
  QTest::mouseClick(f().bt_plus(), Qt::LeftButton);
  EXPECT_EQ(page0()->stade_formation(), 1);
  EXPECT_EQ(f().label_message()->Text, "etape 1");
  EXPECT_TRUE(f().bt_moins()->isEnabled());
  EXPECT_TRUE(f().label_lien_savoir_plus()->isHidden());
  // The frame is drawn round the step's control, in the accent colour.
  const auto couleur_cadre = [this](int i) {
    const QImage image = page0()->grab().toImage();
    const QPushButton* b = page0()->boutons[i];
    return image.pixelColor(b->x() - 1, b->y() + b->height() / 2);
  };
  EXPECT_EQ(couleur_cadre(0), QColor(0x8C, 0x07, 0x36));
  EXPECT_NE(couleur_cadre(1), QColor(0x8C, 0x07, 0x36));

  QTest::mouseClick(f().bt_plus(), Qt::LeftButton);
  EXPECT_EQ(f().label_message()->Text, "etape 2");
  EXPECT_FALSE(f().label_lien_savoir_plus()->isHidden());
  EXPECT_EQ(couleur_cadre(1), QColor(0x8C, 0x07, 0x36));
  EXPECT_NE(couleur_cadre(0), QColor(0x8C, 0x07, 0x36));

  // A hidden control is passed over: from step 2, "+" goes to step 0 when step 3 is hidden.
  page0()->boutons[2]->hide();
  QTest::mouseClick(f().bt_plus(), Qt::LeftButton);
  EXPECT_EQ(page0()->stade_formation(), 0);
  page0()->boutons[2]->show();
  QTest::mouseClick(f().bt_plus(), Qt::LeftButton);
  QTest::mouseClick(f().bt_plus(), Qt::LeftButton);
  QTest::mouseClick(f().bt_plus(), Qt::LeftButton);
  EXPECT_EQ(page0()->stade_formation(), 3);
  EXPECT_FALSE(f().bt_plus()->isEnabled());
  // A disabled arrow takes no press.
  QTest::mouseClick(f().bt_plus(), Qt::LeftButton);
  EXPECT_EQ(page0()->stade_formation(), 3);
  QTest::mouseClick(f().bt_moins(), Qt::LeftButton);
  EXPECT_EQ(page0()->stade_formation(), 2);

  // Leaving the mode puts every page back on its first step, the frame gone.
  f().cacher();
  EXPECT_EQ(page0()->stade_formation(), 0);
  EXPECT_NE(couleur_cadre(1), QColor(0x8C, 0x07, 0x36));
}

// From the keyboard the window walks the steps as its arrows do (Right, Left, nothing past an
// end), F6 goes between it and the main window, and it runs the main window's shortcuts ("Mode
// d'autoformation" leaves the mode).
TEST_F(Formation, le_clavier_parcourt_les_etapes_et_sert_les_raccourcis) {
  f().montrer();
  f().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f()));
  QTest::keyClick(&f(), Qt::Key_Right);
  EXPECT_EQ(page0()->stade_formation(), 1);
  EXPECT_EQ(f().label_message()->Text, "etape 1");
  QTest::keyClick(&f(), Qt::Key_Right);
  QTest::keyClick(&f(), Qt::Key_Left);
  EXPECT_EQ(page0()->stade_formation(), 1);
  QTest::keyClick(&f(), Qt::Key_Left);
  QTest::keyClick(&f(), Qt::Key_Left);
  EXPECT_EQ(page0()->stade_formation(), 0);
  // F6 goes from the window to the main window and back.
  QTest::keyClick(&f(), Qt::Key_F6);
  ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
  QTest::keyClick(main_.get(), Qt::Key_F6);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f()));
  const QKeySequence raccourci = ui::menu_w_main::instance().article("menu_formation")->shortcut();
  ASSERT_FALSE(raccourci.isEmpty());
  QTest::keySequence(&f(), raccourci);
  EXPECT_FALSE(f().isVisible()) << "the main window's shortcut did not work here";
}

TEST_F(Formation, un_texte_plus_haut_que_sa_zone_prend_la_place_du_lien_ou_defile) {
  f().montrer();
  ui::label_centre* l = f().label_message();
  QScrollArea* zone = f().zone_message();
  const QFont p = l->police_courante();
  const auto lignes = [](int n) { return QStringList(n, QStringLiteral("ligne")).join('\n'); };
  const int largeur = ui::largeur_habillage(272, 0, l->FontName, l->Bold);
  // The fewest lines that no longer fit in the design's 280 pixels.
  int moyen = 1;
  while (ui::hauteur_texte_habille(lignes(moyen), p, largeur) <= 280) ++moyen;
  struct cas {
    int lignes;
    bool lien, defile;
  } table[] = {{5, false, false},
               {moyen, false, false},
               {moyen, true, true},
               {60, false, true},
               {5, true, false}};
  for (const cas& c : table) {
    f().message = lignes(c.lignes);
    f().url_savoir_plus = c.lien ? QStringLiteral("aide.html") : QString();
    f().fleches = ui::fleches_deux;
    f().maj_autres();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(!f().label_lien_savoir_plus()->isHidden(), c.lien);
    const int l_habillage = ui::largeur_habillage(l->width(), 0, l->FontName, l->Bold);
    EXPECT_LE(ui::hauteur_texte_habille(l->Text, p, l_habillage), l->height()) << c.lignes;
    EXPECT_LE(l->height(), zone->viewport()->height() + zone->verticalScrollBar()->maximum())
        << c.lignes;
    EXPECT_EQ(zone->verticalScrollBar()->maximum() > 0, c.defile) << c.lignes << " " << c.lien;
    EXPECT_EQ(zone->verticalScrollBar()->value(), 0);
    // The area stays above the arrows, and above the link while the link is shown.
    EXPECT_LE(zone->geometry().bottom(), f().bt_moins()->y());
    if (c.lien) {
      EXPECT_LE(zone->geometry().bottom(), f().label_lien_savoir_plus()->y());
    }
    if (c.lignes == 5) {
      EXPECT_EQ(zone->geometry(), QRect(14, 58, 272, 280));
    }
  }
}

TEST_F(Formation, page_a_une_seule_etape_et_changements_de_page) {
  f().montrer();
  main_->montrer(ui::numero_page::objectif_options, 1);
  EXPECT_EQ(f().label_message()->Text, "seule");
  EXPECT_FALSE(f().bt_moins()->isEnabled());
  EXPECT_FALSE(f().bt_plus()->isEnabled());
  EXPECT_EQ(texte_ligne(), "Choisir les options de transcription");
  // The welcome page has no row: none is selected.
  main_->montrer(ui::numero_page::accueil, 1);
  EXPECT_EQ(f().popup_formation()->currentIndex(), -1);
  // Stage 0 and a hidden window change nothing.
  main_->montrer(ui::numero_page::objectif_options, 0);
  EXPECT_EQ(f().popup_formation()->currentIndex(), -1);
  f().cacher();
  main_->montrer(ui::numero_page::objectif_codage, 1);
  EXPECT_EQ(f().popup_formation()->currentIndex(), -1);
  // The next showing selects the row of the page shown then.
  f().montrer();
  EXPECT_EQ(texte_ligne(), "Choisir le codage des codes à barres");
}

TEST_F(Formation, le_menu_de_pages_ouvre_les_pages_et_ses_actions) {
  f().montrer();
  QComboBox* menu = f().popup_formation();
  ASSERT_EQ(menu->count(), 22);
  menu->setCurrentIndex(1);  // as a user's choice
  EXPECT_EQ(main_->contenu_courant(), ui::numero_page::objectif_options);
  // A separator opens nothing and the selection goes back to the page's row.
  menu->setCurrentIndex(2);
  EXPECT_EQ(main_->contenu_courant(), ui::numero_page::objectif_options);
  EXPECT_EQ(menu->currentIndex(), 1);
  // A page this build does not have: nothing opens and the row of the page shown comes back.
  menu->setCurrentIndex(3);
  EXPECT_EQ(main_->contenu_courant(), ui::numero_page::objectif_options);
  EXPECT_EQ(menu->currentIndex(), 1);
  // The state page's row.
  menu->setCurrentIndex(15);
  EXPECT_EQ(main_->contenu_courant(), ui::numero_page::formation_memo);
  EXPECT_EQ(f().label_message()->Text, pages::accueil::message_formation_memo());
  // "Quitter le mode d'autoformation" leaves the mode.
  menu->setCurrentIndex(21);
  EXPECT_FALSE(f().isVisible());
  EXPECT_FALSE(coche_menu());
}

TEST_F(Formation, la_case_de_fermeture_cache_la_fenetre_qui_survit) {
  f().montrer();
  f().cb_ne_pas_afficher_au_demarrage()->setChecked(true);
  w_formation* avant = &f();
  EXPECT_FALSE(f().close());
  EXPECT_FALSE(f().isVisible());
  EXPECT_FALSE(coche_menu());
  EXPECT_EQ(&f(), avant);
  f().montrer();
  EXPECT_TRUE(f().cb_ne_pas_afficher_au_demarrage()->isChecked());
  // The second showing does not move the window.
  f().move(f().x() + 7, f().y() + 5);
  const QPoint place = f().pos();
  f().cacher();
  main_->move(main_->x() + 40, main_->y());
  f().montrer();
  EXPECT_EQ(f().pos(), place);
}

TEST_F(Formation, la_fenetre_suit_la_minimisation_de_la_fenetre_principale) {
  f().montrer();
  // (Checked at once: the offscreen platform may show the window again afterwards, as a
  // transient of an earlier test's main window.)
  main_->setWindowState(Qt::WindowMinimized);
  EXPECT_FALSE(f().isVisible());
  QCoreApplication::processEvents();
  EXPECT_TRUE(f().minimisee());
  EXPECT_TRUE(coche_menu());
  // "Mode d'autoformation" while minimised leaves the mode.
  main_->gere_menu_formation();
  EXPECT_FALSE(coche_menu());
  EXPECT_FALSE(f().minimisee());
  // Minimised again in the mode, then a page command restores both windows.
  f().montrer();
  main_->setWindowState(Qt::WindowMinimized);
  QCoreApplication::processEvents();
  main_->commande("menu_objectif_options");
  EXPECT_TRUE(f().isVisible());
  EXPECT_FALSE(f().minimisee());
}

TEST_F(Formation, une_mise_a_jour_demandee_pendant_une_autre_la_suit) {
  f().montrer();
  main_->montrer(ui::numero_page::objectif_options, 2);
  // The step's message hook asks for another update while the first one runs (as an event pump
  // or a timer could): it does not run inside it, but right after.
  struct relance : ui::liaison_formation_pages {
    ui::liaison_formation_pages& fenetre = ui::port_formation_pages().get();
    int appels = 0;
    void fleches(int n) override { fenetre.fleches(n); }
    void message(const QString& m, const QString& u) override {
      ++appels;
      fenetre.message(m, u);
      if (appels == 1) ui::acces::w_formation().maj(1);
    }
    void maj(int stade) override { fenetre.maj(stade); }
  } message;
  int& appels = message.appels;
  ui::port_formation_pages().definit(&message);
  EXPECT_NE(texte_ligne(), "Choisir les options de transcription");
  f().maj(2);
  EXPECT_EQ(appels, 2);
  EXPECT_EQ(texte_ligne(), "Choisir les options de transcription");
  ui::port_formation_pages().definit(&message.fenetre);
}

TEST_F(Formation, la_page_d_accueil_et_la_fenetre_se_suivent) {
  main_->montrer(ui::numero_page::accueil, 1);
  ASSERT_EQ(accueil()->stade_reel(), 0);
  // "Mode d'autoformation" on the page: the window, then stage 2.
  QTest::mouseClick(accueil()->bt_formation(), Qt::LeftButton);
  EXPECT_TRUE(f().isVisible());
  EXPECT_EQ(accueil()->stade_reel(), 2);
  EXPECT_EQ(f().label_message()->Text, pages::accueil::message_formation_accueil());
  // Hiding the window while the page is shown: the expert stage.
  f().cacher();
  EXPECT_EQ(accueil()->stade_reel(), 3);
  // The main window's menu shows it again: stage 2.
  main_->gere_menu_formation();
  EXPECT_EQ(accueil()->stade_reel(), 2);
  // Hidden while another page is shown: the page keeps its stage.
  main_->montrer(ui::numero_page::objectif_codage, 1);
  f().cacher();
  EXPECT_EQ(accueil()->stade_reel(), 2);

  // The two start-up boxes mirror each other, whichever changes first.
  f().cb_ne_pas_afficher_au_demarrage()->setChecked(true);
  EXPECT_TRUE(accueil()->cb_ne_pas_afficher_au_demarrage()->isChecked());
  accueil()->cb_ne_pas_afficher_au_demarrage()->setChecked(false);
  EXPECT_FALSE(f().cb_ne_pas_afficher_au_demarrage()->isChecked());
  // The start-up reads the window's copy.
  f().cb_ne_pas_afficher_au_demarrage()->setChecked(true);
  EXPECT_TRUE(ui::port_liaison_formation().get().ne_pas_afficher_accueil());
}

TEST_F(Formation, enregistrer_l_etat_montre_la_page_en_mode_d_autoformation) {
  // Mode off: the save dialog at once (cancelled here), the page stays.
  essais::presentation_factice presentation;
  presentation.dialogue = [](const ui::demande_dialogue&) { return QString(); };
  main_->commande("menu_enregistrer_memo");
  EXPECT_EQ(main_->contenu_courant(), ui::numero_page::objectif_codage);
  f().montrer();
  main_->commande("menu_enregistrer_memo");
  EXPECT_EQ(main_->contenu_courant(), ui::numero_page::formation_memo);
  EXPECT_FALSE(f().bt_plus()->isEnabled());
  EXPECT_TRUE(f().label_lien_savoir_plus()->isHidden());
  // Its link goes back to the tab page left.
  static_cast<pages::accueil::cp_formation_memo*>(main_->p_formation_memo())->lien_revenir_Action();
  EXPECT_EQ(main_->contenu_courant(), ui::numero_page::objectif_codage);
}

}  // namespace
