// The two pages in the real main window: a choice of symbology and options there changes what
// the transcriber and the parameter word give, and both come back after a restart.
#include <gtest/gtest.h>

#include <QMenu>
#include <QPointer>
#include <QTest>

#include <memory>

#include "commun/alerte_factice.h"
#include "commun/presentation_factice.h"
#include "pages/create_file/csp_creer_fichier.h"
#include "pages/links/actions_pages.h"
#include "pages/symbology/csp_objectif_codage.h"
#include "pages/symbology/csp_objectif_options_1D.h"
#include "server/mot_parametre.h"
#include "settings/codage_courant.h"
#include "settings/parametres.h"
#include "transcription/classe_objet_transcripteur.h"
#include "ui/controls/w_post_it.h"
#include "ui/main/w_main.h"
#include "ui/tabbar/outils_onglets.h"

namespace {

using pages::objectif::csp_objectif_codage;
using pages::objectif::csp_objectif_options_1D;

// Follows the labels down through the submenus, one level per item, and returns the action
// matching the last one. Gives null when a label is not found, when an intermediate action has no
// submenu, or when the path is empty.
QAction* action_nommee(QMenu& menu, const QStringList& chemin) {
  QMenu* courant = &menu;
  for (int i = 0; i < chemin.size(); ++i) {
    QAction* trouvee = nullptr;
    for (QAction* a : courant->actions()) {
      // The search goes on after a match, so with duplicate labels the last one wins.
      if (a->text() == chemin[i]) trouvee = a;
    }
    if (trouvee == nullptr || i + 1 == chemin.size()) return trouvee;
    courant = trouvee->menu();
    if (courant == nullptr) return nullptr;
  }
  return nullptr;
}

// Gives each test a main window started from default settings. The settings are process-wide, so
// they are reset both before and after a test; otherwise one test's symbology would leak into the
// next.
class PagesDansLaFenetre : public ::testing::Test {
 protected:
  // The globals and the preferences are cleared before the start, because the start itself reads
  // them.
  void SetUp() override {
    parametres::numero_codage = transcription::symbologie::ean_13;
    parametres::dictionnaire_parametres() = {};
    parametres::detruit_preferences();
    demarre();
  }
  // The window goes first, so the settings are not reset underneath live pages.
  void TearDown() override {
    w_.reset();
    parametres::detruit_preferences();
    parametres::numero_codage = transcription::symbologie::ean_13;
    parametres::dictionnaire_parametres() = {};
  }
  // A start: the preferences file is read when there is one.
  void demarre() {
    // Assigning over an existing window would build the new one before destroying the old; a test
    // that restarts must reset w_ first.
    w_ = std::make_unique<ui::w_main>();
    w_->maj_depuis(parametres::charge_preferences() ? parametres::motif_maj::pref
                                                    : parametres::motif_maj::init);
  }
  // Null if the page is missing or of another type. The window keeps ownership, so the pointer
  // must be fetched again after a restart, which is why the tests call this accessor each time.
  csp_objectif_codage* p0() {
    return dynamic_cast<csp_objectif_codage*>(w_->page(ui::numero_page::objectif_codage));
  }
  csp_objectif_options_1D* p1() {
    return dynamic_cast<csp_objectif_options_1D*>(w_->page(ui::numero_page::objectif_options));
  }
  // Builds a fresh transcriber from the current settings at each call, so two results for the same
  // value can differ only through the settings.
  QString transcrit(const std::u32string& valeur) {
    transcription::classe_objet_transcripteur t;
    parametres::initie_selon_saisies_operateur(t);
    t.transcrit(valeur);
    return QString::fromStdU32String(t.retour_chaine_resultat);
  }

  // Members are destroyed in reverse order: the fakes are declared before the window so that they
  // exist before it and outlive it.
  essais::onglets::horloge_factice horloge_;
  essais::presentation_factice presentation_;
  essais::alerte_factice alerte_;
  std::unique_ptr<ui::w_main> w_;
};

TEST_F(PagesDansLaFenetre, CodageEtOptionsSuiventEtSurviventAuRedemarrage) {
  ASSERT_NE(p0(), nullptr);
  ASSERT_NE(p1(), nullptr);
  // The current options are the page object itself, not a copy, so they exist only as long as the
  // window does.
  EXPECT_EQ(&parametres::options_courantes(), p1());
  EXPECT_EQ(p0()->tf_codage()->text(), "Ean 13");
  const QString ean13 = transcrit(U"400638133393");

  w_->montrer(ui::numero_page::objectif_codage, 1);
  presentation_.menu = [](QMenu& menu, const QPoint&) {
    return action_nommee(menu, {"choisir par famille", "Code 39", "Code 39"});
  };
  p0()->menu_codage(0, 0);
  // Choosing in the menu moves the row but does not commit it: the number is still that of Ean 13
  // until the page is left.
  EXPECT_EQ(transcription::numero(parametres::numero_codage.load()), 1);
  p0()->lien_objectif_options()->Action();  // the link validates the row as the page is left
  EXPECT_EQ(w_->contenu_courant(), ui::numero_page::objectif_options);
  EXPECT_EQ(transcription::numero(parametres::numero_codage.load()), 3);
  // isHidden() reads the control's own state, so the check does not need the window to be on
  // screen.
  EXPECT_FALSE(p1()->popup_start_stop()->isHidden());
  EXPECT_TRUE(p1()->mention_objectif_eol_saisi.startsWith("Codage Code 39\n"));
  const QString legende = transcrit(U"ABC");
  // The file creation page shows this objective and this description.
  ASSERT_TRUE(pages::liaisons::port_mention_objectif().enregistre() &&
              pages::liaisons::port_description_caracteres_acceptables().enregistre());
  // The file creation page gets the syntax variant of the mention, not the typed one.
  EXPECT_EQ(pages::liaisons::port_mention_objectif().get().texte_mention_objectif(),
            p1()->mention_objectif_eol_syntaxe);
  EXPECT_TRUE(
      pages::liaisons::port_description_caracteres_acceptables()
          .get()
          .texte_caracteres_acceptables()
          .startsWith("Information de taille quelconque composée de chiffres, de majuscules"));

  // Changing the row takes effect at once, without leaving the page: the next transcription
  // already differs.
  p1()->popup_start_stop()->setCurrentIndex(1);
  const QString sans_legende = transcrit(U"ABC");
  EXPECT_NE(sans_legende, legende);
  EXPECT_NE(sans_legende, ean13);
  EXPECT_EQ(serveur::serveur_compose_parametres(), "P0310#");
  w_->montrer(ui::numero_page::objectif_codage, 1);
  EXPECT_FALSE(p1()->saisie_operateur);
  // Same triple as the details expected for code 3 with the check box not ticked.
  EXPECT_EQ(pages::objectif::details_courants(),
            (pages::objectif::details_possibles{false, false, true}));

  // Quit and start again: the symbology and the options come back from the preferences file.
  parametres::enregistre_preferences();
  // The preferences must be saved before this, since the options live in the page. Clearing the
  // dictionary and putting Ean 13 back then leaves the file as the one source from which Code 39
  // and row 1 can return.
  w_.reset();
  parametres::dictionnaire_parametres() = {};
  parametres::numero_codage = transcription::symbologie::ean_13;
  // With the window gone, no page supplies the options any more, and asking for them throws
  // instead of giving defaults.
  EXPECT_THROW(parametres::options_courantes(), std::logic_error);
  demarre();
  EXPECT_EQ(transcription::numero(parametres::numero_codage.load()), 3);
  EXPECT_EQ(p0()->tf_codage()->text(), "Code 39");
  EXPECT_EQ(p1()->popup_start_stop()->currentIndex(), 1);
  EXPECT_EQ(serveur::serveur_compose_parametres(), "P0310#");
  EXPECT_EQ(transcrit(U"ABC"), sans_legende);
}

// Leaving the page on a row that is not a real symbology is refused: the codage page stays
// current, one alert is given and the committed number remains 1.
TEST_F(PagesDansLaFenetre, Ean14RetientLaPageDuCodage) {
  w_->montrer(ui::numero_page::objectif_codage, 1);
  // Three steps down from Ean 13 reach the Ean 14 row.
  for (int i = 0; i < 3; ++i) p0()->bt_surf_Down();
  w_->montrer(ui::numero_page::objectif_options, 1);
  EXPECT_EQ(w_->contenu_courant(), ui::numero_page::objectif_codage);
  // filter() keeps the messages containing this text, so an unrelated alert would not upset the
  // count.
  EXPECT_EQ(alerte_.messages().filter("Ean 14 n'est pas un codage").size(), 1)
      << alerte_.messages().join("|").toStdString();
  EXPECT_EQ(transcription::numero(parametres::numero_codage.load()), 1);
}

TEST_F(PagesDansLaFenetre, LeBoutonAideBasculeLAideContextuelle) {
  const bool avant = w_->aide_contextuelle();
  QPoint ou;
  presentation_.menu = [&](QMenu& menu, const QPoint& ecran) {
    ou = ecran;
    return action_nommee(menu, {"Aide contextuelle"});
  };
  // Emitting the signal directly runs the handler without needing a visible button or a real
  // mouse.
  emit p1()->bt_aide()->pressed();
  EXPECT_EQ(w_->aide_contextuelle(), !avant);
  // The menu must be asked for in screen coordinates, four pixels inside the button's top left
  // corner.
  EXPECT_EQ(ou, p1()->bt_aide()->mapToGlobal(QPoint(4, 4)));
  // The help state outlives the window: later tests find it as it was.
  w_->definit_aide_contextuelle(avant);
}

TEST_F(PagesDansLaFenetre, CaracteresAcceptablesMontreLeContenuEtLesExpressions) {
  presentation_.curseur = [] { return QPoint(300, 300); };
  w_->montrer(ui::numero_page::objectif_codage, 1);
  presentation_.menu = [](QMenu& menu, const QPoint&) {
    return action_nommee(menu, {"choisir par nom", "Code 128 jeu C seulement"});
  };
  p0()->menu_codage(0, 0);
  // Going to the options page through montrer() commits the chosen row just as the link does,
  // hence 11 on the next line.
  w_->montrer(ui::numero_page::objectif_options, 1);
  ASSERT_EQ(transcription::numero(parametres::numero_codage.load()), 11);
  // The note lasts as long as the button is held, so its text has to be read before the release.
  QTest::mousePress(p1()->lien_caracteres_acceptables(), Qt::LeftButton, {}, QPoint(5, 5));
  // A QPointer turns null when its object is deleted, so the last check holds whether the release
  // hides the note or destroys it.
  QPointer<ui::w_post_it> note = ui::w_post_it::instance_existante();
  ASSERT_NE(note, nullptr);
  const QString texte = note->label_texte()->Text;
  EXPECT_TRUE(texte.startsWith("Information composée d'un nombre quelconque de chiffres"));
  EXPECT_TRUE(texte.endsWith("FNC1.")) << texte.toStdString();
  QTest::mouseRelease(p1()->lien_caracteres_acceptables(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(note.isNull() || note->isHidden());
}

}  // namespace
