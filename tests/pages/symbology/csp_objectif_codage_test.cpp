/*
 * Drives the symbology page through its arrows, its chooser menu, its validation and its web link.
 * The fixture stores Ean 13 in the global parametres::numero_codage, opens the page and refreshes
 * it, so the tests built on it start from the first row. Moving through the rows or choosing in
 * the menu changes only the name shown; teste_valide_saisie is the step that writes the symbology
 * back. Menus and web addresses go to the test doubles, whose handlers return the chosen action or
 * record the address.
 */
#include "pages/symbology/csp_objectif_codage.h"
#include "commun/bureau_factice.h"
#include "commun/presentation_factice.h"

#include <gtest/gtest.h>

#include <QTest>

#include "commun/alerte_factice.h"
#include "settings/bibliotheque.h"
#include "settings/codage_courant.h"
#include "transcription/symbologies.h"

namespace {

using pages::objectif::csp_objectif_codage;

// The action reached in `menu` by following captions.
QAction* action(QMenu& menu, const QStringList& chemin) {
  // Goes down one menu level per caption: for "choisir par famille", "MSI", "APB" it enters two
  // sub-menus and returns the action "APB". An empty path, a caption not found or a middle item
  // without a sub-menu gives null.
  QMenu* courant = &menu;
  for (int i = 0; i < chemin.size(); ++i) {
    QAction* trouvee = nullptr;
    for (QAction* a : courant->actions()) {
      if (a->text() == chemin[i]) trouvee = a;
    }
    if (trouvee == nullptr) return nullptr;
    if (i + 1 == chemin.size()) return trouvee;
    courant = trouvee->menu();
    if (courant == nullptr) return nullptr;
  }
  return nullptr;
}

class PageCodage : public ::testing::Test {
 protected:
  // The symbology is stored before the refresh, because the refresh reads it to pick the row to
  // show.
  void SetUp() override {
    parametres::numero_codage.store(transcription::symbologie::ean_13);
    page.ouvre();
    page.maj_depuis(parametres::motif_maj::init);
  }
  // The current symbology is global and outlives the page, so a test that validated another one
  // must not pass it on to the next test.
  void TearDown() override { parametres::numero_codage.store(transcription::symbologie::ean_13); }
  // The next opening of the chooser picks the item at `chemin` (nothing when empty).
  void choisira(QStringList chemin) {
    // The path is captured by value because the handler runs later, once choisira has returned. It
    // stays in place until the next call replaces it, and a null result stands for a menu closed
    // without a choice.
    presentation_.menu = [this, chemin](QMenu& menu, const QPoint& ecran) {
      ++ouvertures;
      position = ecran;
      return chemin.isEmpty() ? nullptr : action(menu, chemin);
    };
  }
  essais::alerte_factice alerte;
  essais::presentation_factice presentation_;
  csp_objectif_codage page;
  int ouvertures = 0;
  QPoint position;
};

TEST_F(PageCodage, LeRafraichissementMontreLaLigneDuCodageCourant) {
  EXPECT_EQ(page.nb_lignes_dictionnaires, std::int64_t(transcription::nombre_symbologies) + 1);
  // Storing the number alone does not move the page; the refresh that follows does.
  parametres::numero_codage.store(transcription::symbologie::itf_14);
  page.maj_depuis(parametres::motif_maj::pref);
  EXPECT_EQ(page.tf_codage()->text(), "ITF 14");
  EXPECT_TRUE(page.ta_usage()->document()->toRawText().startsWith(
      "Marquage d'un numéro «\u00A0Ean 14\u00A0»"));
  EXPECT_TRUE(page.label_legende()->text().startsWith("Ne prêtez pas attention aux dimensions"));
  EXPECT_EQ(page.image_exemple()->fichier(), "c25e_itf.png");
  page.maj_depuis(parametres::motif_maj::codage);  // another origin changes nothing
  // One step down from ITF 14 is Code S, which confirms that the refresh just before left the row
  // alone.
  page.bt_surf_Down();
  EXPECT_EQ(page.tf_codage()->text(), "Code S");
  page.maj_depuis(parametres::motif_maj::options);
  EXPECT_EQ(page.tf_codage()->text(), "Code S");
  // This origin reads the current symbology again, so the row reached with the arrow is dropped
  // for ITF 14, which was never replaced.
  page.maj_depuis(parametres::motif_maj::etat);
  EXPECT_EQ(page.tf_codage()->text(), "ITF 14");
}

TEST_F(PageCodage, LesFlechesFontLeTourSansChangerLeCodage) {
  // Ean 13 is the first row, so going up wraps to the last one, APB, and going down wraps back.
  QTest::mouseClick(page.bt_surf()->haut(), Qt::LeftButton);
  EXPECT_EQ(page.tf_codage()->text(), "APB");
  QTest::mouseClick(page.bt_surf()->bas(), Qt::LeftButton);
  EXPECT_EQ(page.tf_codage()->text(), "Ean 13");
  // The three steps are ISBN, Ean 8 and Ean 14, while the current symbology keeps number 1, Ean
  // 13.
  for (int i = 0; i < 3; ++i) page.bt_surf_Down();
  EXPECT_EQ(page.tf_codage()->text(), "Ean 14");
  EXPECT_EQ(transcription::numero(parametres::numero_codage.load()), 1);
  EXPECT_TRUE(alerte.journal().isEmpty());
}

// A choice through each sub-menu shows that row; leaving the page makes it current.
TEST_F(PageCodage, ChaqueSousMenuMeneAuBonCodage) {
  struct cas {
    QStringList chemin;
    const char* nom;
    std::int64_t code;
  };
  // One page serves all the cases, so each starts from the symbology the previous one validated:
  // the second begins at 7 and ends at 14. That is why the number is read again before each
  // choice.
  for (const cas& c :
       {cas{{"choisir par nom", "Code 2/5 entrelacé"}, "Code 2/5 entrelacé", 7},
        cas{{"choisir par famille", "Codabar"}, "Codabar", 14},
        cas{{"choisir par famille", "Code 128", "Ean 128 - GS1 128"}, "Ean 128 - GS1 128", 12},
        cas{{"choisir par famille", "MSI", "APB"}, "APB", 22},
        cas{{"choisir par usage", "médicaments", "allemands", "PZN"}, "PZN", 19},
        cas{{"choisir par usage", "édition", "livres", "ISBN"}, "ISBN", 20},
        cas{{"choisir par mot-clef", "S Code"}, "Code S", 16},
        cas{{"choisir par mot-clef", "14", "ITF 14"}, "ITF 14", 13},
        cas{{"choisir par mot-clef", "UCC", "Upc-E"}, "Upc-E", 5}}) {
    choisira(c.chemin);
    const std::int64_t avant = transcription::numero(parametres::numero_codage.load());
    page.menu_codage(0, 0);
    EXPECT_EQ(page.tf_codage()->text(), c.nom) << c.chemin.join(" > ").toStdString();
    EXPECT_EQ(transcription::numero(parametres::numero_codage.load()), avant)
        << "a choice sets no symbology";
    EXPECT_TRUE(page.teste_valide_saisie(false));
    EXPECT_EQ(transcription::numero(parametres::numero_codage.load()), c.code);
  }
  EXPECT_TRUE(alerte.journal().isEmpty());
}

TEST_F(PageCodage, Ean14SeMontreMaisNeSAdoptePas) {
  choisira({"choisir par mot-clef", "EAN 14"});
  page.menu_codage(0, 0);
  EXPECT_EQ(page.tf_codage()->text(), "Ean 14");
  // The silent call refuses without a message. The single message counted after the second call
  // therefore comes from that second call.
  EXPECT_FALSE(page.teste_valide_saisie(true));
  EXPECT_TRUE(alerte.journal().isEmpty());
  EXPECT_FALSE(page.teste_valide_saisie(false));
  ASSERT_EQ(alerte.messages().size(), 1);
  EXPECT_TRUE(alerte.messages()[0].startsWith("Ean 14 n'est pas un codage\u00A0!"));
  EXPECT_EQ(transcription::numero(parametres::numero_codage.load()), 1);
}

TEST_F(PageCodage, UnMenuFermeSansChoixNeChangeRien) {
  // Moving to row 1 first makes a wrong return to row 0 visible.
  page.bt_surf_Down();
  choisira({});
  page.menu_codage(0, 0);
  EXPECT_EQ(page.tf_codage()->text(), "ISBN");
  EXPECT_EQ(page.indice_codage, 1);
}

TEST_F(PageCodage, UnAppuiOuvreLeMenuAuCoinDuControle) {
  choisira({});
  // The press lands at (100, 10), yet the menu must open at the corner of the field, so the
  // position cannot come from the mouse.
  QTest::mousePress(page.tf_codage(), Qt::LeftButton, {}, QPoint(100, 10));
  EXPECT_EQ(ouvertures, 1);
  EXPECT_EQ(position, page.tf_codage()->mapToGlobal(QPoint(0, 0)));
  EXPECT_FALSE(page.tf_codage()->hasSelectedText());
  QTest::mousePress(page.bt_codage(), Qt::LeftButton, {}, QPoint(30, 10));
  EXPECT_EQ(ouvertures, 2);
  EXPECT_EQ(position, page.bt_codage()->mapToGlobal(QPoint(4, 4)));
  page.activer_interface(false);
  EXPECT_FALSE(page.bt_codage()->isEnabled() || page.tf_codage()->isEnabled() ||
               page.bt_surf()->isEnabled());
  EXPECT_TRUE(page.lien_web()->isEnabled() && page.bt_aide()->isEnabled());
  // Validation works on the name shown and still accepts Ean 13 while the controls are disabled.
  EXPECT_TRUE(page.teste_valide_saisie(false));
}

TEST_F(PageCodage, LeLienWebOuvreLaPageDuCodage) {
  QList<QUrl> ouvertes;
  essais::bureau_factice bureau;
  bureau.sur_adresse = [&](const QUrl& u) { ouvertes << u; };
  // Three steps down reach Ean 14, and the step up that follows reaches Ean 8, so two different
  // addresses are recorded.
  for (int i = 0; i < 3; ++i) page.bt_surf_Down();
  page.lien_web_Action();
  page.bt_surf_Up();
  page.lien_web_Action();
  bureau.sur_adresse = nullptr;
  ASSERT_EQ(ouvertes.size(), 2);
  EXPECT_TRUE(ouvertes[0].toString().endsWith("choisir/choisir_ean14.html?lg=fr"));
  // The language goes before the fragment: codage_ean.html#8 in the catalogue becomes
  // codage_ean.html?lg=fr#8.
  EXPECT_TRUE(ouvertes[1].toString().endsWith("utiliser/codages/codage_ean.html?lg=fr#8"));
}

// An empty name is refused with no exception: quietly at a quit, and saying why when the user
// tries to leave the page.
TEST(PageCodageNeuve, UnChampVideEstRefuseEtLeDitSaufEnSilence) {
  essais::alerte_factice alerte;
  essais::presentation_factice presentation_;
  // This page is neither opened nor refreshed, which leaves its name field empty.
  csp_objectif_codage page;
  EXPECT_FALSE(page.teste_valide_saisie(true));
  EXPECT_TRUE(alerte.journal().isEmpty());
  EXPECT_FALSE(page.teste_valide_saisie(false));
  ASSERT_EQ(alerte.messages().size(), 1);
  EXPECT_EQ(alerte.messages()[0], pages::objectif::message_sans_codage);
}

TEST(PageCodageNeuve, LesEtapesDAutoformation) {
  csp_objectif_codage page;
  page.ouvre();
  ASSERT_EQ(page.messages_formation().size(), 11u);
  EXPECT_TRUE(
      page.messages_formation()[0].startsWith("Cet écran permet de choisir le «\u00A0codage"));
  // Of the eleven steps, the one at index 9 alone has a page to learn more.
  EXPECT_EQ(page.tableau_urls_savoir_plus()[9], "utiliser/codages.html#codages_quorvine");
  for (std::size_t i = 0; i < 11; ++i) {
    if (i != 9) {
      EXPECT_TRUE(page.tableau_urls_savoir_plus()[i].isEmpty()) << i;
    }
  }
}

}  // namespace
