/*
 * Checks that what the operator sets on the options page reaches the next transcriber and the
 * parameter word. The page registers itself as parametres::options_courantes() while it lives, and
 * both initie_selon_saisies_operateur and serveur_compose_parametres are called without being
 * handed the page. The fixture resets the global symbology and the parameter dictionary around
 * each test, and codage() switches the symbology and then refreshes the page. Other tests cover
 * saving and restoring the options, and the detail flags that change when the page is left.
 */
#include "pages/symbology/csp_objectif_options_1D.h"

#include <gtest/gtest.h>

#include <QTest>

#include "server/mot_parametre.h"
#include "settings/bibliotheque.h"
#include "settings/codage_courant.h"
#include "settings/parametres.h"
#include "transcription/classe_objet_transcripteur.h"

namespace {

using pages::objectif::csp_objectif_options_1D;

class PageOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    parametres::numero_codage.store(transcription::symbologie::ean_13);
    // The dictionary is shared by the whole program, so entries left by another test could
    // otherwise be imported here.
    parametres::dictionnaire_parametres() = {};
    page.ouvre();
    page.maj_depuis(parametres::motif_maj::init);
  }
  void TearDown() override {
    parametres::numero_codage.store(transcription::symbologie::ean_13);
    parametres::dictionnaire_parametres() = {};
  }
  void codage(std::int64_t c) {
    // The number is stored first because the refresh reads it to decide which controls to show.
    parametres::numero_codage.store(transcription::symbologie_depuis_numero(c).value());
    page.maj_depuis(parametres::motif_maj::codage);
  }
  // Builds a new transcriber at each call, so a check sees the options as they stand at that
  // moment and nothing from an earlier call.
  transcription::classe_objet_transcripteur transcripteur() {
    transcription::classe_objet_transcripteur t;
    parametres::initie_selon_saisies_operateur(t);
    return t;
  }
  csp_objectif_options_1D page;
};

TEST_F(PageOptions, UnePageNeuve) {
  // Addresses are compared: the registered options must be this very page, not an equal copy.
  EXPECT_EQ(&parametres::options_courantes(), &page);
  EXPECT_TRUE(page.cb_reserves()->isChecked());
  EXPECT_FALSE(page.cb_controle()->isChecked());
  EXPECT_EQ(page.tag_pzn(), U"7");
  EXPECT_EQ(page.label_isbn()->text(), "Entête ISBN ");
  EXPECT_FALSE(page.saisie_operateur) << "building the page is no operator change";
  // The Ean 13 summary announces a check character although cb_controle is unchecked, so this line
  // does not follow the box alone.
  EXPECT_EQ(page.mention_objectif_eol_saisi,
            "Codage Ean 13\navec réserves d'initialisation\navec ajout ou vérification d'un "
            "caractère de contrôle extériorisé");
  EXPECT_EQ(page.label_objectif()->text(), page.mention_objectif_eol_saisi);
}

TEST_F(PageOptions, LesControlesSuiventLeCodage) {
  // Symbology 13 has no option to show, so the label saying so replaces the controls. The checks
  // use isHidden(), which tells what the page itself hid and does not depend on the window being
  // on screen.
  codage(13);
  EXPECT_TRUE(page.label_sans_detail_visible());
  EXPECT_TRUE(page.cb_reserves()->isHidden());
  codage(14);
  EXPECT_FALSE(page.label_sans_detail_visible());
  EXPECT_FALSE(page.cb_controle()->isHidden() || page.popup_start_stop()->isHidden() ||
               page.popup_start_stop_codabar()->isHidden());
  EXPECT_TRUE(page.popup_pzn()->isHidden());
  codage(8);
  EXPECT_FALSE(page.popup_fins_ligne()->isHidden() ||
               page.lien_comprendre_fins_ligne()->isHidden());
  EXPECT_TRUE(page.popup_start_stop()->isHidden() || page.cb_controle()->isHidden());
}

// An option changed on the page reaches the next transcriber and the parameter word.
TEST_F(PageOptions, UneOptionChangeeAtteintLeTranscripteur) {
  codage(3);
  page.popup_start_stop()->setCurrentIndex(1);
  page.cb_controle()->setChecked(true);
  page.cb_reserves()->setChecked(false);
  // Changing the controls marks an operator change, unlike building or restoring the page.
  EXPECT_TRUE(page.saisie_operateur);
  EXPECT_TRUE(page.mention_objectif_eol_saisi.endsWith("avec start et stop non légendés"));
  transcription::classe_objet_transcripteur t = transcripteur();
  EXPECT_EQ(t.init_numero_codage, 3);
  EXPECT_FALSE(t.init_demande_reserves);
  EXPECT_EQ(t.init_nb_car_controle, 1);
  EXPECT_EQ(t.chaine_speciale, U"#");
  ASSERT_TRUE(t.transcrit(U"ABC"));
  // The word is P, the symbology on two digits, one digit for the reserves, one for the check
  // character, then the special string: 03, 0, 1 and # give P0301#.
  EXPECT_EQ(serveur::serveur_compose_parametres(), "P0301#");

  codage(14);
  page.popup_start_stop_codabar()->setCurrentIndex(7);  // "BD"
  page.cb_controle()->setChecked(true);
  EXPECT_EQ(transcripteur().chaine_speciale, U"bd");
  EXPECT_EQ(serveur::serveur_compose_parametres(), "P1401bd");
  // For Codabar the two menus combine: the Codabar menu picks the letters and popup_start_stop
  // their case, index 1 giving bd and index 0 giving BD.
  page.popup_start_stop()->setCurrentIndex(0);
  EXPECT_EQ(transcripteur().chaine_speciale, U"BD");

  // The start and stop menus keep their rows from the Codabar step, but symbology 1 does not use
  // them, so the special string is empty.
  codage(1);
  page.cb_reserves()->setChecked(true);
  page.cb_controle()->setChecked(false);
  EXPECT_EQ(transcripteur().chaine_speciale, U"");
  EXPECT_EQ(serveur::serveur_compose_parametres(), "P0110");

  codage(20);
  // This row asks for the prefix to be typed, so it shows in the summary and adds nothing to the
  // special string.
  page.popup_isbn()->setCurrentIndex(2);
  EXPECT_EQ(transcripteur().chaine_speciale, U"");
  EXPECT_TRUE(
      page.mention_objectif_eol_saisi.endsWith("avec contrôle de l'entête en saisie obligatoire"));
}

// The parameter word the program composes from the page's options, and the special-options
// string the page gives the transcriber, for each kind of menu.
TEST_F(PageOptions, LeMotParametreSelonLesMenus) {
  // Each row sets every control, including menus its symbology does not use. The rows for 1 and 8
  // give those menus rows other than the first and still expect an empty special string, so a menu
  // of another symbology must not leak into the word.
  const struct {
    std::int64_t codage;
    bool reserves, controle;
    int start_stop, start_stop_codabar, isbn, fins_ligne, pzn;
    const char* speciale;
    const char* mot;
  } cas[] = {
      {3, true, false, 1, 0, 0, 0, 0, "#", "P0310#"},
      {3, true, true, 0, 0, 0, 0, 0, "*", "P0311*"},
      {14, false, true, 1, 7, 0, 0, 0, "bd", "P1401bd"},
      {14, false, true, 0, 1, 0, 0, 0, "AB", "P1401AB"},
      {1, true, false, 1, 7, 1, 3, 1, "", "P0110"},
      {20, true, false, 0, 0, 1, 0, 0, "979", "P2010979"},
      {20, true, false, 0, 0, 2, 0, 0, "", "P2010"},
      {19, false, false, 0, 0, 0, 0, 1, "8", "P19008"},
      {8, true, true, 1, 5, 2, 4, 1, "", "P0811"},
  };
  // The same page goes through all the rows; since each one sets all seven controls, no value is
  // left from the row before.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.mot);
    codage(c.codage);
    page.cb_reserves()->setChecked(c.reserves);
    page.cb_controle()->setChecked(c.controle);
    page.popup_start_stop()->setCurrentIndex(c.start_stop);
    page.popup_start_stop_codabar()->setCurrentIndex(c.start_stop_codabar);
    page.popup_isbn()->setCurrentIndex(c.isbn);
    page.popup_fins_ligne()->setCurrentIndex(c.fins_ligne);
    page.popup_pzn()->setCurrentIndex(c.pzn);
    EXPECT_EQ(serveur::serveur_compose_parametres(), c.mot);
    EXPECT_EQ(transcripteur().chaine_speciale, QString(c.speciale).toStdU32String());
  }
}

TEST_F(PageOptions, LesDetailsSuiventAuDepartDeLaPage) {
  codage(6);
  EXPECT_EQ(pages::objectif::details_courants(),
            (pages::objectif::details_possibles{false, false, false}));
  page.cb_controle()->setChecked(true);
  EXPECT_EQ(pages::objectif::details_courants(),
            (pages::objectif::details_possibles{false, false, false}))
      << "the flags follow only when the page is left";
  // Leaving the page is what publishes the flags, and it also clears the mark of an operator
  // change.
  page.cacher({});
  EXPECT_EQ(pages::objectif::details_courants(),
            (pages::objectif::details_possibles{true, true, true}));
  EXPECT_FALSE(page.saisie_operateur);
}

TEST_F(PageOptions, UneRestaurationNeCompteNiNeResumeRien) {
  auto& d = parametres::dictionnaire_parametres();
  d.definit("objectif_options_cb_controle", "True");
  d.definit("objectif_options_popup_pzn", "1");
  d.definit("objectif_options_popup_isbn", "7");  // no such row: ignored
  d.definit("unique_popup_fin_ligne", "3");
  // The summary is kept before the import, because the restored check box would change it if a
  // restoration were treated as an operator change.
  const QString avant = page.mention_objectif_eol_saisi;
  page.import_export_parametres("init", parametres::sens_echange::importe);
  EXPECT_TRUE(page.cb_controle()->isChecked());
  EXPECT_EQ(page.popup_pzn()->currentIndex(), 1);
  EXPECT_EQ(page.popup_isbn()->currentIndex(), 0);
  EXPECT_EQ(page.popup_fins_ligne()->currentIndex(), 3);
  EXPECT_EQ(page.tag_fins_ligne(), "\n");
  EXPECT_FALSE(page.saisie_operateur);
  EXPECT_EQ(page.mention_objectif_eol_saisi, avant);
  // The older key is removed once its value has been taken, so it cannot override the page's own
  // key at a later import.
  EXPECT_FALSE(d.contient("unique_popup_fin_ligne"));

  // The export starts from an empty dictionary so that the list below is exact: a key too many
  // fails as well as a missing one. The keys are sorted so that the order of the entries does not
  // matter.
  d = {};
  page.import_export_parametres("etat", parametres::sens_echange::exporte);
  QStringList cles;
  for (const auto& e : d.entrees()) cles << e.first;
  cles.sort();
  EXPECT_EQ(cles, QStringList({"objectif_options_cb_controle", "objectif_options_cb_reserves",
                               "objectif_options_popup_fins_ligne", "objectif_options_popup_isbn",
                               "objectif_options_popup_pzn", "objectif_options_popup_start_stop",
                               "objectif_options_popup_start_stop_codabar"}));
  EXPECT_EQ(d.valeur("objectif_options_popup_fins_ligne").texte(), "3");
}

TEST_F(PageOptions, LAncienneCleDeLaPageLEmporte) {
  auto& d = parametres::dictionnaire_parametres();
  // Three keys give the line ending three different rows, 3, 4 and 1, so the row obtained tells
  // which key was used.
  d.definit("unique_popup_fin_ligne", "3");
  d.definit("objectif_options_popup_fin_ligne", "4");
  d.definit("objectif_options_popup_fins_ligne", "1");
  page.import_export_parametres("init", parametres::sens_echange::importe);
  EXPECT_EQ(page.popup_fins_ligne()->currentIndex(), 4);
}

TEST_F(PageOptions, ActiverInterfaceLaisseDeuxMenus) {
  // Disabling the page leaves the PZN and line ending menus usable; the other menus and both check
  // boxes are greyed.
  page.activer_interface(false);
  for (QWidget* w :
       std::initializer_list<QWidget*>{page.cb_controle(), page.cb_reserves(), page.popup_isbn(),
                                       page.popup_start_stop(), page.popup_start_stop_codabar()}) {
    EXPECT_FALSE(w->isEnabled());
  }
  EXPECT_TRUE(page.popup_pzn()->isEnabled() && page.popup_fins_ligne()->isEnabled());
}

// Uses no fixture, since the fixture's own page would stay registered after the inner block. The
// page is destroyed at the closing brace, and asking for the options after that throws.
TEST(PageOptionsNeuve, SEnregistreEtSeRetire) {
  {
    csp_objectif_options_1D page;
    EXPECT_EQ(&parametres::options_courantes(), &page);
  }
  EXPECT_THROW(parametres::options_courantes(), std::logic_error);
}

}  // namespace
