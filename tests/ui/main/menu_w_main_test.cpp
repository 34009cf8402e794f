/*
 * Checks the menu bar of the main window, first its menus and items alone, then the commands they
 * run in a real window. menu_w_main::instance() is a single object whose actions outlive the
 * windows that the menus_fenetre fixture builds and destroys. A command can start from trigger(),
 * from a mouse click or from commande() with the item's name, and the tests look at its effect on
 * the page shown, the pages' journal or the focused control. The edit commands act on the control
 * that has the focus, so those tests activate the window first and are skipped where the platform
 * gives no focus.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QTextEdit>

#include <memory>

#include "commun/demarrage_factice.h"
#include "ui/main/menu_w_main.h"
#include "ui/main/pages_essai.h"
#include "ui/main/w_main.h"
#include "ui/tabbar/outils_onglets.h"

namespace {

using essais::pages_enregistrees;

// The items of a menu as shown: captions, "-" for separators.
QStringList articles(QMenu* m) {
  QStringList l;
  // The text keeps its "&" mnemonic, so the expected lists must carry it too.
  for (QAction* a : m->actions()) l << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return l;
}

TEST(menu_w_main, six_menus_et_leurs_articles_dans_l_ordre) {
  const ui::menu_w_main& barre = ui::menu_w_main::instance();
  QStringList titres;
  for (QMenu* m : barre.menus()) titres << m->title();
  EXPECT_EQ(titres,
            QStringList({"&Fichier", "Édition", "Code-barres", "Serveur", "Gestion", "Aide"}));
  EXPECT_EQ(articles(barre.menus()[0]),
            QStringList({"Transcrire ou enrichir un fichier existant",
                         "Créer un nouveau fichier de données variables", "-",
                         "Enregistrer l'état du logiciel sous…",
                         "Restaurer un état enregistré du logiciel…", "-", "&Quitter"}));
  EXPECT_EQ(articles(barre.menus()[1]),
            QStringList({"Couper", "&Copier", "Coller", "Effacer", "-", "Tout sélectionner"}));
  EXPECT_EQ(articles(barre.menus()[2]),
            QStringList({"Choisir le codage des codes à barres",
                         "Choisir les options de transcription", "-", "Créer un code à barres", "-",
                         "Transcrire une colonne", "Transcrire ou enrichir un fichier existant",
                         "Créer un nouveau fichier de données variables"}));
  EXPECT_EQ(articles(barre.menus()[3]),
            QStringList({"Paramétrer la fonction serveur", "Programmer un client du serveur", "-",
                         "Ouvrir les répertoires du serveur", "Ouvrir l'historique des erreurs",
                         "Ouvrir la documentation en ligne du serveur", "-",
                         "Exécuter un fichier d'instructions"}));
  EXPECT_EQ(articles(barre.menus()[4]),
            QStringList({"Gérer les polices manuellement", "Gérer les polices automatiquement", "-",
                         "Vérifier la version de ce logiciel"}));
  EXPECT_EQ(articles(barre.menus()[5]),
            QStringList({"Mode d'autoformation", "Aide contextuelle",
                         "Consulter la documentation par Internet", "-", "À propos…"}));
  // Windows and tests reach the same actions only if each call returns the same object.
  EXPECT_EQ(&ui::menu_w_main::instance(), &barre);
}

TEST(menu_w_main, noms_raccourcis_et_articles_partages) {
  const ui::menu_w_main& barre = ui::menu_w_main::instance();
  struct cas {
    const char* nom;
    QKeySequence raccourci;
  };
  // An empty QKeySequence means that the item must have no shortcut.
  const cas table[] = {
      {"EditCut", QKeySequence(Qt::CTRL | Qt::Key_X)},
      {"EditCopy", QKeySequence(Qt::CTRL | Qt::Key_C)},
      {"EditPaste", QKeySequence(Qt::CTRL | Qt::Key_V)},
      {"EditSelectAll", QKeySequence(Qt::CTRL | Qt::Key_A)},
      {"menu_quitter", QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {"menu_formation", QKeySequence(Qt::CTRL | Qt::Key_Question)},
      {"menu_apropos", QKeySequence(Qt::CTRL | Qt::Key_I)},
      {"EditClear", QKeySequence()},
      {"menu_version", QKeySequence()},
  };
  for (const cas& c : table) {
    QAction* a = barre.article(c.nom);
    // Stops the test here, since the next line dereferences the action.
    ASSERT_NE(a, nullptr) << c.nom;
    EXPECT_EQ(a->shortcut(), c.raccourci) << c.nom;
  }
  // One action for a name that stands in two menus.
  QAction* fichier = barre.article("menu_transcrire_fichier");
  EXPECT_TRUE(barre.menus()[0]->actions().contains(fichier));
  EXPECT_TRUE(barre.menus()[2]->actions().contains(fichier));
  // Being in two menus must not list the action twice. Two separate actions with one shortcut
  // would also make that shortcut ambiguous for Qt.
  EXPECT_EQ(barre.actions_articles().count(fichier), 1);
  // The two separators by index.
  EXPECT_EQ(barre.article("menu_separation", 0), barre.menus()[0]->actions()[2]);
  EXPECT_EQ(barre.article("menu_separation", 1), barre.menus()[0]->actions()[5]);
  // Separators share one name and are told apart by index: 0 and 1 are positions 2 and 5 of the
  // first menu. Index 2 gives null although other menus have separators as well.
  EXPECT_EQ(barre.article("menu_separation", 2), nullptr);
  // The name of a menu gives the action of its title in the bar, so a whole menu can be looked up
  // like an item.
  EXPECT_EQ(barre.article("menu_gestion"), barre.menus()[4]->menuAction());
  EXPECT_FALSE(barre.article("menu_formation")->isChecked());
  EXPECT_FALSE(barre.article("menu_aide_contextuelle")->isChecked());
  // On macOS Qt uses these two roles to move the items into the application menu.
  EXPECT_EQ(barre.article("menu_quitter")->menuRole(), QAction::QuitRole);
  EXPECT_EQ(barre.article("menu_apropos")->menuRole(), QAction::AboutRole);
}

class menus_fenetre : public ::testing::Test {
 protected:
  menus_fenetre() : pages_({0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15}) {
    // Built in the body, once pages_ has registered the pages, and then told of the start as the
    // program would do.
    w_ = std::make_unique<ui::w_main>();
    w_->maj_depuis(parametres::motif_maj::init);
  }
  // The window goes before any member is destroyed, while the pages, the clock and the alert
  // object still exist.
  ~menus_fenetre() override { w_.reset(); }
  essais::onglets::horloge_factice horloge_;
  pages_enregistrees pages_;
  essais::avec_alerte_essai alerte_;
  std::unique_ptr<ui::w_main> w_;
};

TEST_F(menus_fenetre, les_deux_copies_d_un_article_lancent_la_meme_commande) {
  ui::menu_w_main::instance().menus()[0]->actions()[0]->trigger();
  EXPECT_EQ(w_->contenu_courant(), ui::numero_page::trans_fichier);
  // Moves to another page first; otherwise the second trigger() would find the expected page
  // already shown and prove nothing.
  w_->montrer(ui::numero_page::objectif_codage, 1);
  // Separators count in these positions: in "Code-barres" they are at 2 and 4, which puts the
  // shared item at 6.
  ui::menu_w_main::instance().menus()[2]->actions()[6]->trigger();
  EXPECT_EQ(w_->contenu_courant(), ui::numero_page::trans_fichier);
  // The server command runs the page's own and leaves the page shown.
  essais::journal().clear();
  w_->commande("menu_serveur_executer");
  // The whole journal is compared, so page 12 must run its command and no page may log anything
  // else.
  EXPECT_EQ(essais::journal(), QStringList({"12:executer"}));
  EXPECT_EQ(w_->contenu_courant(), ui::numero_page::trans_fichier);
}

// An item chosen with the mouse in the window's own bar runs its command even while another
// window is the active one (a click on a bar need not activate its window); out of the bar, the
// command follows only the active window.
TEST_F(menus_fenetre, un_article_choisi_dans_la_barre_de_la_fenetre_inactive_s_execute) {
  w_->show();
  QWidget autre;
  autre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&autre));
  autre.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&autre));
  QMenu* fichier = ui::menu_w_main::instance().menus()[0];
  QAction* transcrire = fichier->actions()[0];
  // trigger() does not go through the bar, so with `autre` active the command must not reach this
  // window.
  transcrire->trigger();
  EXPECT_NE(w_->contenu_courant(), ui::numero_page::trans_fichier) << "not the active window";
  // Opens the menu from this window's own bar, which is what ties the coming choice to the window
  // although it is inactive.
  w_->menuBar()->setActiveAction(fichier->menuAction());
  ASSERT_TRUE(fichier->isVisible());
  // A real click at the item's place in the open menu; calling trigger() would not test the path
  // through the mouse.
  QTest::mouseClick(fichier, Qt::LeftButton, {}, fichier->actionGeometry(transcrire).center());
  EXPECT_EQ(w_->contenu_courant(), ui::numero_page::trans_fichier);
}

TEST_F(menus_fenetre, barre_inactive_pendant_une_operation_sur_les_polices) {
  int quits = 0;
  essais::services_w_main_factice services;
  // Quitting is only counted, so the test can tell whether the command ran without ending the
  // program.
  services.sur_quitter = [&] { ++quits; };
  w_->definit_barre_menus_active(false);
  for (QMenu* m : ui::menu_w_main::instance().menus()) EXPECT_FALSE(m->menuAction()->isEnabled());
  // The titles are not enough: the items are also reached by shortcut and by name, so each must be
  // disabled itself.
  for (QAction* a : ui::menu_w_main::instance().actions_articles()) {
    EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
  }
  // Shortcuts and commands obey the same state.
  EXPECT_FALSE(w_->commande("menu_quitter"));
  EXPECT_EQ(quits, 0);
  w_->definit_barre_menus_active(true);
  EXPECT_TRUE(w_->article("menu_quitter")->isEnabled());
  // The edit items come back with the bar, without the test calling maj_menus().
  EXPECT_TRUE(w_->article("EditClear")->isEnabled());
  EXPECT_TRUE(w_->commande("menu_quitter"));
  EXPECT_EQ(quits, 1);
}

TEST_F(menus_fenetre, articles_d_edition_selon_le_controle_actif) {
  auto* champ = new QLineEdit(w_->centralWidget());
  w_->show();
  w_->activateWindow();
  // Qt gives the focus only within the active window, so setFocus() below would have no effect on
  // focusWidget() before this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(w_.get()));
  champ->show();
  champ->setFocus();
  QCoreApplication::processEvents();
  if (QApplication::focusWidget() != champ) GTEST_SKIP() << "no focus on this platform";
  // The states are worked out from the focused control: an empty field has nothing to copy and
  // nothing to select.
  w_->maj_menus();
  EXPECT_FALSE(w_->article("EditCopy")->isEnabled());
  EXPECT_FALSE(w_->article("EditSelectAll")->isEnabled());
  champ->setText("abc");
  champ->selectAll();
  // Refreshed again because both the text and the selection have changed since the last call.
  w_->maj_menus();
  EXPECT_TRUE(w_->article("EditCopy")->isEnabled());
  EXPECT_TRUE(w_->article("EditCut")->isEnabled());
  EXPECT_TRUE(w_->article("EditSelectAll")->isEnabled());
  // The whole text is selected, so cutting it leaves the field empty.
  w_->commande("EditCut");
  EXPECT_EQ(champ->text(), "");
}

// "Effacer" empties only what the user may edit: a read-only field (the symbology's name, the
// font and its size) and a pop-up box keep what they show.
TEST_F(menus_fenetre, effacer_ne_touche_que_ce_qui_se_modifie) {
  auto* lecture = new QLineEdit("Code 128", w_->centralWidget());
  lecture->setReadOnly(true);
  auto* zone = new QTextEdit(w_->centralWidget());
  zone->setPlainText("ligne");
  zone->setReadOnly(true);
  auto* liste = new QComboBox(w_->centralWidget());
  liste->addItems({"Arial", "Courier"});
  auto* saisie = new QLineEdit("abc", w_->centralWidget());
  w_->show();
  w_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w_.get()));
  // Tells whether `c` really took the focus. Pending events are processed first, so that the
  // answer reflects the settled state.
  const auto focus = [](QWidget* c) {
    c->show();
    c->setFocus();
    QCoreApplication::processEvents();
    return QApplication::focusWidget() == c;
  };
  // Only the first attempt may skip the test. Once the platform has shown that it gives the focus,
  // a later failure is an error, hence the ASSERT on the other controls.
  if (!focus(lecture)) GTEST_SKIP() << "no focus on this platform";
  // False means that nothing was cleared; only the editable field at the end gives true.
  EXPECT_FALSE(w_->commande("EditClear"));
  EXPECT_EQ(lecture->text(), "Code 128");
  ASSERT_TRUE(focus(zone));
  EXPECT_FALSE(w_->commande("EditClear"));
  EXPECT_EQ(zone->toPlainText(), "ligne");
  ASSERT_TRUE(focus(liste));
  EXPECT_FALSE(w_->commande("EditClear"));
  // QComboBox::clear() would remove the entries themselves, so the count is what shows that the
  // box was left alone.
  EXPECT_EQ(liste->count(), 2);
  ASSERT_TRUE(focus(saisie));
  EXPECT_TRUE(w_->commande("EditClear"));
  EXPECT_EQ(saisie->text(), "");
}

TEST_F(menus_fenetre, aide_contextuelle_bascule_et_revient) {
  EXPECT_FALSE(w_->aide_contextuelle());
  // Called by name, the command gets no flip of the mark from Qt, so it has to change the state by
  // itself.
  w_->commande("menu_aide_contextuelle");
  EXPECT_TRUE(w_->aide_contextuelle());
  w_->commande("menu_aide_contextuelle");
  EXPECT_FALSE(w_->aide_contextuelle());
}

// A click on the item (Qt flips a checkable item's mark before it runs the command): one click,
// one change, and the menu and the pages' "Aide" buttons share the one state.
TEST_F(menus_fenetre, aide_contextuelle_un_clic_au_menu_un_changement) {
  QAction* article = w_->article("menu_aide_contextuelle");
  article->trigger();
  EXPECT_TRUE(w_->aide_contextuelle());
  // The mark was already flipped when the command ran. Flipping it once more would leave it
  // opposite to the state, so both are checked.
  EXPECT_TRUE(article->isChecked());
  article->trigger();
  EXPECT_FALSE(w_->aide_contextuelle());
  // Turned on by a page's button, off again from the menu, and the other way round.
  w_->gere_menu_aide_contextuelle();
  ASSERT_TRUE(article->isChecked());
  article->trigger();
  EXPECT_FALSE(w_->aide_contextuelle());
  // The help is off at this point: the menu turns it on, the button turns it off, and the mark
  // must end unchecked.
  article->trigger();
  w_->gere_menu_aide_contextuelle();
  EXPECT_FALSE(article->isChecked());
}

}  // namespace
