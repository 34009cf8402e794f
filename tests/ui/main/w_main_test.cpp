/*
 * Runs the main window against a set of test pages that write what they are told into a shared
 * journal, then checks which page shows, which pages hear of a change and in what order. The
 * fixture builds a new window for each test and receives the self-training updates itself. The
 * symbology and the settings dictionary are global, so the fixture resets them before the window
 * is built. Many expectations compare the whole journal, which is why tests clear it just before
 * the step they look at. Window placement and the filter on dropped files are plain functions,
 * tested without a window.
 */
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <memory>

#include "commun/demarrage_factice.h"
#include "commun/fenetre_factice.h"
#include "commun/hors_table.h"
#include "output/windows/w_sortie.h"
#include "settings/codage_courant.h"
#include "settings/parametres.h"
#include "ui/main/menu_w_main.h"
#include "ui/main/pages_essai.h"
#include "ui/main/w_main.h"
#include "ui/tabbar/outils_onglets.h"

namespace {

using essais::entier;
using essais::journal;
using essais::page_essai;
using essais::pages_enregistrees;

// Page numbers registered by default; 9 and 10 do not exist. visibles() walks this set, so a page
// missing from it would never be reported as shown.
const std::set<entier> toutes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15};

// The fixture is itself the object behind the self-training port, so the port must let go of it
// before it is destroyed.
class fenetre_principale : public ::testing::Test, public ui::liaison_formation_pages {
 protected:
  // The window is made in the body and not in the initialiser list, so the clock, the pages and
  // the alert are in place before it.
  explicit fenetre_principale(std::set<entier> numeros = toutes) : pages_(numeros) {
    parametres::numero_codage = transcription::symbologie::ean_13;
    parametres::dictionnaire_parametres() = {};
    w_ = std::make_unique<ui::w_main>();
    ui::port_formation_pages().definit(this);
    w_->maj_depuis(parametres::motif_maj::init);
    // The init pass may leave lines in the journal; tests that compare it whole need it empty.
    journal().clear();
  }
  ~fenetre_principale() override {
    // The window goes first, while the port, the pages and the secondary windows it may use still
    // exist. Clearing the port earlier would leave the window's destruction without it.
    w_.reset();
    ui::port_formation_pages().definit(nullptr);
    essais::retire_fenetres_secondaires();
    parametres::numero_codage = transcription::symbologie::ean_13;
  }
  // The self-training window's updates, recorded.
  void maj(int s) override { formation_ << s; }
  // The number must be one that page_du_numero knows, because the optional is read unchecked. The
  // cast is unchecked too, so p() only suits pages registered by the fixture.
  page_essai* p(entier n) { return static_cast<page_essai*>(w_->page(*ui::page_du_numero(n))); }
  // The page numbers whose widget shows (the tab container counting for its selected page).
  std::vector<entier> visibles() const {
    std::vector<entier> v;
    for (entier n : toutes) {
      ui::classe_page* pg = w_->page(*ui::page_du_numero(n));
      // A page that was not registered gives null, as happens with fenetre_incomplete.
      if (!pg) continue;
      const bool onglet = ui::est_page_onglet(*ui::page_du_numero(n));
      // A tab page is judged by its container: the container must not be hidden, and the page's
      // parent must be the panel's current widget. isHidden() is used because isVisible() would be
      // false for each page until the window itself is shown, which many tests never do.
      if (onglet ? (!w_->p_onglets()->isHidden() &&
                    w_->p_onglets()->pp_onglets()->currentWidget() == pg->parentWidget())
                 : !pg->isHidden()) {
        v.push_back(n);
      }
    }
    return v;
  }

  essais::onglets::horloge_factice horloge_;
  // Declared before w_, so the registration outlives the window.
  pages_enregistrees pages_;
  essais::avec_alerte_essai alerte_;
  std::unique_ptr<ui::w_main> w_;
  // One entry per update received, in order; the value shows whether a move was carried out or
  // refused.
  QList<int> formation_;
};

// Only pages 1 and 14 exist here, so page() gives null for the others and p() must not be used on
// them.
class fenetre_incomplete : public fenetre_principale {
 protected:
  fenetre_incomplete() : fenetre_principale({1, 14}) {}
};

TEST_F(fenetre_principale, ouverture_sur_la_page_a_propos) {
  EXPECT_EQ(w_->contenu_courant(), ui::numero_page::apropos);
  EXPECT_EQ(visibles(), std::vector<entier>({14}));
  EXPECT_EQ(w_->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(w_->centralWidget()->size(), QSize(640, 430));
  EXPECT_EQ(w_->windowTitle(), "Quorvine");
  w_->montrer(ui::numero_page::trans_colonne, 1);
  EXPECT_EQ(visibles(), std::vector<entier>({3}));
  EXPECT_EQ(w_->cursor().shape(), Qt::ArrowCursor);
  // The second argument of montrer arrives here when the move is made.
  EXPECT_EQ(formation_, QList<int>({1}));
  // The page shown again: nothing, not even the self-training window.
  w_->montrer(ui::numero_page::trans_colonne, 2);
  EXPECT_EQ(formation_, QList<int>({1}));
}

// Each row starts on page 0, changes the symbology as that page would, then asks for another page.
// The outcome depends on whether page 0 accepts, whether the symbology differs from the one last
// diffused, and the answer to the question.
TEST_F(fenetre_principale, quitter_la_page_0_selon_le_codage_et_la_reponse) {
  struct cas {
    bool valide;
    entier nouveau_codage;
    // Given to page 1; when true, the symbology has no option to check and no question is asked.
    bool sans_detail;
    entier cible;
    const char* reponse;
    entier attendu;
    // Whether page 1 hears of the new symbology before the move ends.
    bool codage_diffuse;
    bool question;
  };
  const cas table[] = {
      {false, 5, false, 5, "", 0, false, false},       // page 0 refuses: stays
      {true, 1, false, 5, "", 5, false, false},        // unchanged symbology
      {true, 5, false, 1, "", 1, true, false},         // changed, towards page 1
      {true, 5, true, 5, "", 5, true, false},          // changed, no option
      {true, 5, false, 5, "Vérifier", 1, true, true},  // question: redirected
      {true, 5, false, 5, "Poursuivre", 5, true, true},
      {true, 5, false, 5, "", 5, true, true},  // closed or muted question
  };
  for (const cas& c : table) {
    parametres::numero_codage = transcription::symbologie::ean_13;
    // Diffuses symbology 1 again, so that in each row 1 counts as unchanged and 5 as changed,
    // whatever the row before left.
    w_->maj_depuis(parametres::motif_maj::init);
    w_->montrer(ui::numero_page::objectif_codage, 1);
    ASSERT_EQ(w_->contenu_courant(), ui::numero_page::objectif_codage);
    // Cleared only here, since reaching page 0 writes lines of its own.
    journal().clear();
    alerte_.alerte.questions.clear();
    alerte_.alerte.reponse = c.reponse;
    formation_.clear();
    p(0)->valide = c.valide;
    p(1)->sans_detail = c.sans_detail;
    parametres::numero_codage = transcription::symbologie_depuis_numero(c.nouveau_codage).value();
    w_->montrer(*ui::page_du_numero(c.cible), 2);
    EXPECT_EQ(ui::numero_de(w_->contenu_courant()), c.attendu) << c.reponse << c.cible;
    EXPECT_EQ(journal().contains("1:maj codage"), c.codage_diffuse);
    EXPECT_EQ(alerte_.alerte.questions.size(), c.question ? 1 : 0);
    // A refused move still updates the self-training window, but with 1 and not with the 2 passed
    // to montrer. A redirected move counts as made and gives 2.
    EXPECT_EQ(formation_, QList<int>({c.attendu == 0 ? 1 : 2}));
    if (c.codage_diffuse) {
      EXPECT_EQ(transcription::numero(w_->memo_numero_quorvine.value()), c.nouveau_codage);
    }
    p(0)->valide = true;
    w_->montrer(ui::numero_page::objectif_codage, 1);
  }
  // Questions are cleared at the start of a row, so the one asked by the last row is still here.
  // Its parts are joined by bars: the text, two buttons, an empty third and the key.
  EXPECT_EQ(alerte_.alerte.questions.value(0),
            "Vous avez modifié le codage sans vérifier les options de transcription\u00A0"
            "!\r\rVoulez-vous poursuivre ou vérifier ces options\u00A0?|Poursuivre|Vérifier||"
            "clef_codage");
}

TEST_F(fenetre_principale, page_2_et_page_8_partagent_les_fenetres_de_sortie) {
  w_->montrer(ui::numero_page::creer_un, 1);
  journal().clear();
  w_->montrer(ui::numero_page::polices_auto, 1);
  w_->montrer(ui::numero_page::creer_un, 1);
  // Between pages 2 and 8 only the detail window is hidden, and coming back from 8 hides nothing.
  EXPECT_EQ(journal(), QStringList({"2:cacher w_detail", "8:montrer", "2:montrer"}));
  journal().clear();
  w_->montrer(ui::numero_page::creer_fichier, 1);
  EXPECT_EQ(journal(), QStringList({"2:cacher tout", "5:montrer"}));
  w_->montrer(ui::numero_page::polices_auto, 1);
  journal().clear();
  w_->montrer(ui::numero_page::objectif_options, 1);
  // Going from page 8 to a page outside the pair does hide the output windows; page 8 is the one
  // told to do so.
  EXPECT_EQ(journal(), QStringList({"8:cacher ", "1:montrer"}));
  // Page 2 with its input disabled is not left.
  w_->montrer(ui::numero_page::creer_un, 1);
  p(2)->actif = false;
  formation_.clear();
  w_->montrer(ui::numero_page::accueil, 2);
  EXPECT_EQ(w_->contenu_courant(), ui::numero_page::creer_un);
  // As with a refusal by page 0, the update carries 1 although 2 was passed.
  EXPECT_EQ(formation_, QList<int>({1}));
  p(2)->actif = true;
  w_->montrer(ui::numero_page::accueil, 0);
  EXPECT_EQ(visibles(), std::vector<entier>({13}));
  // The welcome page is not a tab page, so the last tab page stays remembered behind it.
  EXPECT_EQ(w_->contenu_onglet_precedent, ui::numero_page::creer_un);
}

// Each origin reaches its own list of pages, and the order of the list is the order of the calls.
// After a state change, for instance, page 13 is told first and pages 7 and 8 are not told.
TEST_F(fenetre_principale, diffusion_des_changements) {
  struct cas {
    parametres::motif_maj origine;
    QStringList attendu;
  };
  const cas table[] = {
      {parametres::motif_maj::etat, {"13", "0", "1", "2", "3", "4", "5", "12"}},
      {parametres::motif_maj::quit, {"8"}},
      {parametres::motif_maj::police, {"2", "7", "12"}},
      {parametres::motif_maj::formation, {"2", "12"}},
  };
  for (const cas& c : table) {
    journal().clear();
    // Differs from the symbology the fixture starts with, so the value checked after the loop can
    // only come from one of these passes.
    parametres::numero_codage = transcription::symbologie::code_2de5_entrelace;
    w_->maj_depuis(c.origine);
    QStringList attendu;
    for (const QString& n : c.attendu) attendu << n + ":maj " + parametres::texte_motif(c.origine);
    EXPECT_EQ(journal(), attendu) << parametres::texte_motif(c.origine).toStdString();
  }
  // Only the words that name the symbology record it.
  EXPECT_EQ(transcription::numero(w_->memo_numero_quorvine.value()), 7);
}

TEST_F(fenetre_principale, reglages_de_la_fenetre) {
  // A reference to the global dictionary: the later assignments of {} empty that same object, and
  // d stays valid.
  auto& d = parametres::dictionnaire_parametres();
  // Export while the welcome page is shown: the last tab page.
  w_->montrer(ui::numero_page::trans_fichier, 1);
  w_->montrer(ui::numero_page::accueil, 1);
  parametres::numero_codage = transcription::symbologie::code_128_jeu_a;
  w_->import_export_parametres("init", parametres::sens_echange::exporte);
  // Page 13 is on screen, yet 4 is exported, because page 4 was the last tab page shown.
  EXPECT_EQ(d.valeur("main_contenu").texte(), "4");
  EXPECT_EQ(d.valeur("main_numero_codage").texte(), "9");
  EXPECT_EQ(d.valeur("onglets_contenu").texte(), "0,1,2,4");

  struct cas {
    const char* contexte;
    // This key is always written. For the next two fields a null string means that the key is left
    // out of the dictionary, which differs from an empty value.
    QString contenu;
    QString codage;
    QString ancien;
    entier contenu_attendu;
    entier codage_attendu;
  };
  // Past either end of the table: the first symbology; the last one is taken.
  const QString hors_table = QString::number(essais::numero_hors_table);
  const entier derniere = transcription::numero(transcription::derniere_symbologie);
  // Page numbers 12 and 9 cannot be restored as a tab page and give page 0; 11 can. A symbology of
  // 0 or one beyond the table gives 1, while the last one of the table is kept.
  const cas table[] = {
      {"init", "12", "0", {}, 0, 1},
      {"init", "9", hors_table, {}, 0, 1},
      {"init", "11", QString::number(derniere), {}, 11, derniere},
      {"init", "3", {}, "7", 3, 7},   // only the old key
      {"init", "3", "5", "7", 3, 7},  // both: the old one wins
      {"etat", "6", "4", {}, 4, 4},   // a state file holds no page
  };
  for (const cas& c : table) {
    d = {};
    // Starting from page 4 and a symbology other than the first shows that the fallbacks to 0 and
    // 1 were really applied. The state row relies on it too: its page 6 is ignored and 4 remains.
    w_->contenu_onglet_precedent = ui::numero_page::trans_fichier;
    parametres::numero_codage = transcription::symbologie::ean_8;
    d.definit("main_contenu", c.contenu);
    if (!c.codage.isNull()) d.definit("main_numero_codage", c.codage);
    if (!c.ancien.isNull()) d.definit("main_numero_dornavel_appli", c.ancien);
    w_->import_export_parametres(c.contexte, parametres::sens_echange::importe);
    EXPECT_EQ(ui::numero_de(w_->contenu_onglet_precedent), c.contenu_attendu)
        << c.contenu.toStdString();
    EXPECT_EQ(transcription::numero(parametres::numero_codage.load()), c.codage_attendu)
        << c.codage.toStdString();
    // The import removes the old key, so its value cannot override the current key a second time.
    EXPECT_FALSE(d.contient("main_numero_dornavel_appli"));
  }
  // A page that fails stops the pass, which still leaves the symbology within its range.
  d = {};
  d.definit("main_numero_codage", "30");
  // The exception must not leave import_export_parametres, and the symbology read from the
  // dictionary must still be checked afterwards.
  p(13)->jette = true;
  w_->import_export_parametres("init", parametres::sens_echange::importe);
  EXPECT_EQ(transcription::numero(parametres::numero_codage.load()), 1);
  p(13)->jette = false;
  // The pass goes on to the welcome page and the tab pages.
  journal().clear();
  w_->import_export_parametres("etat", parametres::sens_echange::exporte);
  // Page 13 heads the pass and page 1 follows it directly, with no line from page 0 between them.
  EXPECT_EQ(journal().value(0), "13:ie etat export");
  EXPECT_EQ(journal().value(1), "1:ie etat export");
}

TEST(placement_w_main, exemples) {
  struct cas {
    QRect disponible;
    int gauche;
    std::optional<int> haut;
  };
  // From a width of 1330, which is 300 + 640 + 350 + 40, the three parts are centred and no top is
  // given: for 1920, (1920 - 1290) / 2 + 300 = 615. Below that the left is the area's right edge
  // less 640, 350 and 20, so 1329 gives 319 and 48 + 1232 gives 270. With 1000 this would be -10,
  // and 10 is used. The top is then the area's top plus 52.
  const cas table[] = {
      {QRect(0, 0, 1920, 1040), 615, std::nullopt},
      {QRect(0, 0, 1330, 1000), 320, std::nullopt},
      {QRect(0, 0, 1331, 1000), 320, std::nullopt},
      {QRect(0, 20, 1329, 1000), 319, 72},
      {QRect(0, 0, 1000, 800), 10, 52},
      {QRect(48, 0, 1232, 1000), 270, 52},
      // The area's left edge counts in the wide rule too, so another screen places the window
      // on itself.
      {QRect(48, 0, 1920, 1000), 663, std::nullopt},
      {QRect(1920, 0, 1920, 1080), 2535, std::nullopt},
  };
  for (const cas& c : table) {
    const ui::placement_fenetre p = ui::place_w_main(c.disponible, 300, 640, 350);
    EXPECT_EQ(p.gauche, c.gauche) << c.disponible.x() << " " << c.disponible.width();
    EXPECT_EQ(p.haut, c.haut) << c.disponible.width();
  }
}

// Minimising marks each visible secondary window with a property and hides it; restoring shows the
// marked ones and clears the mark. A window that was already hidden must therefore stay hidden.
TEST_F(fenetre_principale, minimiser_et_restaurer_avec_les_fenetres_secondaires) {
  QWidget formation, globale, locale, details, doc;
  // Each port is given a plain widget in place of the real window. The widgets are declared first
  // and so outlive the objects that point to them.
  essais::fenetre_factice f_formation(&formation, ui::port_w_formation());
  essais::fenetre_factice f_globale(&globale, ui::port_w_sortie_globale());
  essais::fenetre_factice f_locale(&locale, ui::port_w_sortie_locale());
  essais::fenetre_factice f_details(&details, ui::port_w_details());
  essais::fenetre_factice f_doc(&doc, ui::port_w_serveur_documentation());
  formation.show();
  details.show();
  w_->show();
  w_->setWindowState(Qt::WindowMinimized);
  // The window learns of its new state through an event, which has to be delivered before the
  // checks.
  QCoreApplication::processEvents();
  EXPECT_TRUE(w_->minimisee);
  EXPECT_FALSE(formation.isVisible());
  EXPECT_FALSE(details.isVisible());
  EXPECT_TRUE(formation.property("minimisee").toBool());
  EXPECT_FALSE(locale.property("minimisee").toBool());
  // A page command brings everything back first.
  w_->commande("menu_creer_unit");
  EXPECT_FALSE(w_->minimisee);
  EXPECT_TRUE(formation.isVisible());
  EXPECT_TRUE(details.isVisible());
  EXPECT_FALSE(locale.isVisible());
  EXPECT_FALSE(formation.property("minimisee").toBool());
  EXPECT_EQ(w_->contenu_courant(), ui::numero_page::creer_un);
  // A second restoration shows nothing more: the flags are cleared.
  formation.hide();
  // With the marks gone, a window the user has since hidden is not brought back.
  w_->restore_w_secondaires();
  EXPECT_FALSE(formation.isVisible());
}

// The program's own output windows follow the main window: hidden with its minimisation, shown
// again with its restoration.
TEST_F(fenetre_principale, les_fenetres_de_sortie_suivent_la_minimisation) {
  for (sortie::cl_w_sortie* sortie : {&sortie::w_sortie_locale(), &sortie::w_sortie_globale()}) {
    sortie->show();
    w_->show();
    // What the shows tell of the windows comes first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sortie));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
    w_->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w_->minimisee);
    EXPECT_FALSE(sortie->isVisible());
    EXPECT_TRUE(sortie->property("minimisee").toBool());
    w_->restore_depuis_minimisee();
    EXPECT_TRUE(sortie->isVisible());
    EXPECT_FALSE(sortie->property("minimisee").toBool());
    // These windows belong to the program and not to the test, so each is hidden again before the
    // next turn.
    sortie->hide();
  }
}

TEST_F(fenetre_principale, un_clic_sur_un_onglet_peint_la_fenetre_une_fois) {
  w_->montrer(ui::numero_page::objectif_codage, 1);
  w_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
  w_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w_.get()));
  // What the activation asked to repaint goes first.
  QCoreApplication::processEvents();
  ui::onglets::CustomTabPanelTabs& bande = *w_->p_onglets()->bt_onglets();
  const ui::onglets::CustomTab& onglet = *bande.tabs()[2];
  // A point on the title, well to the left in the tab, so the click selects.
  const QPoint titre(static_cast<int>(onglet.x() + 20), static_cast<int>(onglet.height() / 2));
  using essais::compteur_evenements;
  // One UpdateRequest is one paint pass of the whole window; the three other counters tell which
  // widgets that pass really painted.
  compteur_evenements passes(w_.get(), QEvent::UpdateRequest);
  compteur_evenements peintures_bande(&bande);
  compteur_evenements peintures_quittee(p(0));
  compteur_evenements peintures_montree(p(2));
  // Pressed and released in one go, as a click that reaches the program at once.
  essais::onglets::clique(&bande, titre);
  EXPECT_EQ(w_->contenu_courant(), ui::numero_page::creer_un);
  // The click itself paints nothing: the strip and the page change are left to the same later
  // pass.
  EXPECT_EQ(passes.n, 0);
  // The result is dropped because the count checked next fails as well if no pass came within ten
  // seconds.
  static_cast<void>(QTest::qWaitFor([&passes] { return passes.n > 0; }, 10000));
  EXPECT_EQ(passes.n, 1);
  EXPECT_EQ(peintures_bande.n, 1);
  EXPECT_EQ(peintures_montree.n, 1);
  // The page left is hidden before the pass, so painting it would be wasted work.
  EXPECT_EQ(peintures_quittee.n, 0);
}

// Closing the window is only a request: it is refused and handed to the quit service, and no page
// is told. Once application_quitte is set the close goes through, and page 8 hears of it.
TEST_F(fenetre_principale, la_case_de_fermeture_demande_a_quitter) {
  int demandes = 0;
  essais::services_w_main_factice services;
  services.sur_quitter = [&] { ++demandes; };
  w_->show();
  EXPECT_FALSE(w_->close());
  EXPECT_EQ(demandes, 1);
  EXPECT_TRUE(w_->isVisible());
  EXPECT_TRUE(journal().isEmpty());
  w_->application_quitte = true;
  EXPECT_TRUE(w_->close());
  EXPECT_EQ(journal(), QStringList({"8:maj quit"}));
}

// The window only reads a dropped state file: it answers "copy", never the move the source
// proposes (Shift held), which a file manager may take as leave to delete the original.
TEST_F(fenetre_principale, un_fichier_d_etat_depose_repond_copie) {
  // The events keep a pointer to this data, so it must outlive them.
  QMimeData d;
  d.setUrls({QUrl::fromLocalFile("/tmp/absent.quorvine")});
  QDragEnterEvent entree(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &d, Qt::LeftButton,
                         Qt::ShiftModifier);
  QDropEvent depot(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &d, Qt::LeftButton,
                   Qt::ShiftModifier);
  // Which action Shift proposes depends on the platform. Where it is not a move, an answer of copy
  // would prove nothing.
  if (depot.proposedAction() != Qt::MoveAction) GTEST_SKIP() << "no move proposed here";
  for (QDropEvent* e : {static_cast<QDropEvent*>(&entree), &depot}) {
    // Starts from a refused event, so that an accepted one can only be the window's doing.
    e->ignore();
    QApplication::sendEvent(w_.get(), e);
    EXPECT_TRUE(e->isAccepted()) << e->type();
    EXPECT_EQ(e->dropAction(), Qt::CopyAction) << e->type();
  }
}

TEST(fichiers_deposes, seuls_les_fichiers_d_etat_sont_pris) {
  QMimeData d;
  // One local file with another extension, one local state file, and a state file that is not
  // local: only the second is kept, as a path.
  d.setUrls({QUrl::fromLocalFile("/tmp/a.txt"), QUrl::fromLocalFile("/tmp/b.quorvine"),
             QUrl("https://exemple.org/c.quorvine")});
  EXPECT_EQ(ui::fichiers_etat_deposes(&d), QStringList({"/tmp/b.quorvine"}));
  QMimeData texte;
  texte.setText("x");
  EXPECT_TRUE(ui::fichiers_etat_deposes(&texte).isEmpty());
}

TEST_F(fenetre_incomplete, les_pages_absentes_ne_sont_jamais_montrees) {
  w_->montrer(ui::numero_page::creer_un, 1);
  w_->montrer(ui::numero_page::accueil, 1);
  // Neither page 2 nor page 13 exists, so both requests leave the window on page 14.
  EXPECT_EQ(w_->contenu_courant(), ui::numero_page::apropos);
  w_->maj_menus();
  // An entry is enabled only if its page exists: page 1 does, page 2 does not.
  EXPECT_FALSE(w_->article("menu_creer_unit")->isEnabled());
  EXPECT_TRUE(w_->article("menu_objectif_options")->isEnabled());
  EXPECT_FALSE(w_->article("menu_serveur_executer")->isEnabled());
  w_->commande("menu_objectif_options");
  EXPECT_EQ(w_->contenu_courant(), ui::numero_page::objectif_options);
  EXPECT_EQ(essais::numeros(w_->p_onglets()->tableau_contenus_courants()), QList<entier>({1}));
}

}  // namespace
