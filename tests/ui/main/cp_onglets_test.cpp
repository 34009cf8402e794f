/*
 * Drives ui::cp_onglets, the tab strip of the main window, with test pages and a host that records
 * the calls it receives. demarre() follows the start sequence: the saved list goes into the
 * settings dictionary, is imported, and maj_depuis() then announces the start. The tests open,
 * select and close tabs, and compare the table of contents with the captions, the host's record
 * and the pages' journal. The dictionary and the journal are shared, so they are emptied wherever
 * a check must see only what comes after.
 */
#include <gtest/gtest.h>

#include <QMenu>

#include <memory>

#include "commun/presentation_factice.h"
#include "settings/parametres.h"
#include "ui/main/cp_onglets.h"
#include "ui/main/pages_essai.h"
#include "ui/tabbar/outils_onglets.h"

namespace {

using essais::entier;
using essais::hote_essai;
using essais::journal;
using essais::page_essai;
using essais::pages_enregistrees;

// Ten page numbers, 9 and 10 being left out; the menu of pages is expected to have ten rows as
// well.
const std::set<entier> toutes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11};

// The row of the menu of pages that leads to page `numero`.
QAction* action_de_page(const QMenu& menu, entier numero) {
  for (QAction* a : menu.actions()) {
    // An action without data reads as 0 here, so a search for page 0 relies on its row coming
    // before any row that carries no number.
    if (a->data().toLongLong() == numero) return a;
  }
  return nullptr;
}

class onglets : public ::testing::Test {
 protected:
  explicit onglets(std::set<entier> numeros = toutes) : pages_(numeros) {
    // The strip and the host need each other: the strip takes the host at construction, and the
    // host gets the strip right after, before ouvre().
    c_ = std::make_unique<ui::cp_onglets>(hote_);
    hote_.onglets = c_.get();
    c_->ouvre();
    // Drops what an earlier test left in the shared dictionary, before demarre() imports from it.
    parametres::dictionnaire_parametres() = {};
  }
  // Opens tabs as the start does, from a saved list ("" none).
  void demarre(const QString& liste) {
    // Only a null QString leaves the entry out; an empty but non-null one would be stored as the
    // list.
    if (!liste.isNull()) parametres::dictionnaire_parametres().definit("onglets_contenu", liste);
    c_->import_export_parametres("init", parametres::sens_echange::importe);
    c_->maj_depuis(parametres::motif_maj::init);
  }
  QStringList legendes() const {
    QStringList l;
    for (entier i = 0; i < c_->bt_onglets()->tabCount(); ++i) l << c_->bt_onglets()->caption(i);
    return l;
  }
  // `n` must be a known page number, since the result is dereferenced unchecked, and the cast
  // holds only for pages of type page_essai.
  page_essai* p(entier n) { return static_cast<page_essai*>(c_->page(*ui::page_du_numero(n))); }

  essais::onglets::horloge_factice horloge_;
  essais::presentation_factice presentation_;
  pages_enregistrees pages_;
  hote_essai hote_;
  // Declared last and so destroyed first, while the host and the pages it works with still exist.
  std::unique_ptr<ui::cp_onglets> c_;
};

// A program with pages 1, 3 and 14 only, to see what becomes of the tabs and menu rows of the
// others.
class onglets_incomplets : public onglets {
 protected:
  onglets_incomplets() : onglets({1, 3, 14}) {}
};

TEST_F(onglets, onglets_par_defaut_puis_liste_enregistree) {
  // A null list gives the default tabs, pages 0, 1 and 2, with the third one selected.
  demarre(QString());
  EXPECT_EQ(legendes(), QStringList({"Choisir codage", "Choisir options", "Créer code-barres"}));
  EXPECT_EQ(c_->bt_onglets()->value(), 2);

  auto autre = std::make_unique<ui::cp_onglets>(hote_);
  // The host must point to the new strip before that strip opens, or its calls would go to the
  // fixture's one.
  hote_.onglets = autre.get();
  autre->ouvre();
  parametres::dictionnaire_parametres().definit("onglets_contenu", "0,3,8");
  autre->import_export_parametres("init", parametres::sens_echange::importe);
  // A start announced as `pref` sets up the tabs from the list just as `init` does.
  autre->maj_depuis(parametres::motif_maj::pref);
  EXPECT_EQ(essais::numeros(autre->tableau_contenus_courants()), QList<entier>({0, 3, 8}));
  EXPECT_EQ(autre->bt_onglets()->value(), 2);
  // The start broadcast reaches the pages of the table, in its order.
  EXPECT_TRUE(journal().contains("8:maj pref"));
}

TEST_F(onglets, un_onglet_rouvert_reprend_sa_place_dans_l_ordre_des_pages) {
  demarre("0,2,5");
  // Page 3 has no tab yet. It goes in between 2 and 5, at index 2, instead of at the end, because
  // the table keeps the order of the pages.
  c_->montrer(ui::numero_page::trans_colonne);
  EXPECT_EQ(essais::numeros(c_->tableau_contenus_courants()), QList<entier>({0, 2, 3, 5}));
  EXPECT_EQ(legendes(), QStringList({"Choisir codage", "Créer code-barres", "Transcrire colonne",
                                     "Créer fichier"}));
  EXPECT_EQ(c_->bt_onglets()->value(), 2);
  EXPECT_EQ(c_->pp_onglets()->currentWidget(), p(3)->parentWidget());
  // The strip's own TabChanged was absorbed: the host was not asked.
  EXPECT_TRUE(hote_.appels.isEmpty());
  // If this flag stayed up, the next real change of tab would be taken for the strip's own.
  EXPECT_FALSE(c_->tab_changed_interne);
  // Page 0 already has its tab, so it is only selected and the table keeps its four entries.
  c_->montrer(ui::numero_page::objectif_codage);
  EXPECT_EQ(c_->bt_onglets()->value(), 0);
  EXPECT_EQ(c_->tableau_contenus_courants().size(), 4);
}

TEST_F(onglets, cases_de_fermeture_et_export_des_onglets) {
  demarre("7");
  // A lone tab has no close box, which keeps the strip from being emptied; once there are others,
  // the first tab gets one too.
  EXPECT_FALSE(c_->bt_onglets()->closeBox(0));
  c_->montrer(ui::numero_page::objectif_codage);
  c_->montrer(ui::numero_page::objectif_options);
  for (entier i = 0; i < 3; ++i) EXPECT_TRUE(c_->bt_onglets()->closeBox(i));
  c_->import_export_parametres("init", parametres::sens_echange::exporte);
  // The tabs were opened in the order 7, 0, 1 but are saved in the order of the table.
  EXPECT_EQ(parametres::dictionnaire_parametres().valeur("onglets_contenu").texte(), "0,1,7");
  // A state file carries no tabs, but the pages are asked in both contexts.
  parametres::dictionnaire_parametres() = {};
  journal().clear();
  c_->import_export_parametres("etat", parametres::sens_echange::exporte);
  EXPECT_FALSE(parametres::dictionnaire_parametres().contient("onglets_contenu"));
  // Pages without an open tab are asked too: only 0, 1 and 7 have one here. Pages 0 and 6 are
  // registered but not asked.
  EXPECT_EQ(journal(), QStringList({"1:ie etat export", "2:ie etat export", "3:ie etat export",
                                    "4:ie etat export", "5:ie etat export", "7:ie etat export",
                                    "8:ie etat export", "11:ie etat export"}));
}

TEST_F(onglets, un_changement_refuse_ramene_le_bandeau_sur_la_page_montree) {
  demarre(QString());
  hote_.courant = 2;
  hote_.refuses = {0};
  // Setting the value acts like a click. The host is asked for page 0 and refuses, then is asked
  // for page 2 again, which puts the strip back on index 2.
  c_->bt_onglets()->value(0);
  EXPECT_EQ(c_->bt_onglets()->value(), 2);
  EXPECT_EQ(hote_.appels, QStringList({"montrer 0 1", "montrer 2 1", "formation 1"}));
  hote_.appels.clear();
  hote_.refuses.clear();
  c_->bt_onglets()->value(1);
  EXPECT_EQ(hote_.courant, 1);
  EXPECT_EQ(hote_.appels, QStringList({"montrer 1 1", "formation 1"}));
}

TEST_F(onglets, fermer_un_onglet_montre_celui_que_le_bandeau_choisit) {
  demarre(QString());
  hote_.courant = 2;
  c_->bt_onglets()->removeTab(2);
  EXPECT_EQ(essais::numeros(c_->tableau_contenus_courants()), QList<entier>({0, 1}));
  EXPECT_EQ(c_->tableau_titres_courants(), QStringList({"Choisir codage", "Choisir options"}));
  // The strip chooses the neighbour to show, so the check follows its index instead of naming a
  // page.
  EXPECT_EQ(hote_.courant,
            ui::numero_de(c_->tableau_contenus_courants()[c_->bt_onglets()->value()]));
}

TEST_F(onglets, fermetures_refusees_par_les_regles_du_changement_de_page) {
  demarre(QString());
  // Page 0 whose symbology is refused keeps its tab, after its own check (not silent).
  p(0)->valide = false;
  c_->bt_onglets()->removeTab(0);
  EXPECT_EQ(c_->tableau_contenus_courants().size(), 3);
  EXPECT_TRUE(journal().contains("0:teste 0"));
  // The single barcode page shown with its input disabled keeps its tab.
  hote_.courant = 2;
  p(2)->actif = false;
  c_->bt_onglets()->removeTab(2);
  EXPECT_EQ(c_->tableau_contenus_courants().size(), 3);
  // Shown elsewhere, it may close.
  hote_.courant = 1;
  // `actif` is still false here: the refusal above needs the page to be the one shown as well, so
  // moving the host to page 1 is enough.
  c_->bt_onglets()->removeTab(2);
  EXPECT_EQ(essais::numeros(c_->tableau_contenus_courants()), QList<entier>({0, 1}));
}

TEST_F(onglets, menu_des_pages) {
  demarre("0");
  hote_.courant = 0;
  QStringList titres;
  QList<bool> coches;
  // Takes the place of the popup: it notes the rows, then returns one as the user's choice.
  presentation_.menu = [&](QMenu& menu, const QPoint&) {
    for (QAction* a : menu.actions()) {
      titres << a->text();
      coches << a->isChecked();
    }
    return action_de_page(menu, 5);
  };
  c_->bt_onglets_MenuCustomTabQuorvine(10, 10);
  EXPECT_EQ(titres.size(), 10);
  EXPECT_EQ(titres.last(), "Version");
  EXPECT_TRUE(coches[0]);
  EXPECT_EQ(hote_.courant, 5);
  EXPECT_EQ(essais::numeros(c_->tableau_contenus_courants()), QList<entier>({0, 5}));
  // Choosing the page shown does nothing.
  hote_.appels.clear();
  presentation_.menu = [](QMenu& menu, const QPoint&) { return action_de_page(menu, 5); };
  c_->bt_onglets_MenuCustomTabQuorvine(10, 10);
  EXPECT_TRUE(hote_.appels.isEmpty());
}

TEST_F(onglets, relais_des_changements_selon_leur_origine) {
  demarre(QString());
  struct cas {
    parametres::motif_maj origine;
    QStringList pages;
  };
  // An origin reaches only the pages of its row, in that order. `saisie` reaches none, so the
  // journal must stay empty.
  const cas table[] = {
      {parametres::motif_maj::police, {"2", "7"}},
      {parametres::motif_maj::etat, {"0", "1", "2", "3", "4", "5"}},
      {parametres::motif_maj::codage, {"1", "2", "3", "4", "5"}},
      {parametres::motif_maj::options, {"2", "3", "4", "5"}},
      {parametres::motif_maj::formation, {"2"}},
      {parametres::motif_maj::quit, {"8"}},
      {parametres::motif_maj::saisie, {}},
  };
  for (const cas& c : table) {
    // demarre() and the previous row have written to the journal too.
    journal().clear();
    c_->maj_depuis(c.origine);
    QStringList attendu;
    for (const QString& n : c.pages) attendu << n + ":maj " + parametres::texte_motif(c.origine);
    EXPECT_EQ(journal(), attendu) << parametres::texte_motif(c.origine).toStdString();
  }
}

TEST_F(onglets_incomplets, les_pages_absentes_n_ont_ni_onglet_ni_entree_active) {
  // A saved list of pages the program lacks gives the default set, of which only page 1 exists.
  demarre("0,2,9,10");
  EXPECT_EQ(essais::numeros(c_->tableau_contenus_courants()), QList<entier>({1}));
  // Asking for a page the program lacks must open no tab and leave the table as it was.
  c_->montrer(ui::numero_page::creer_un);
  c_->montrer(ui::numero_page::serveur_programmer);
  EXPECT_EQ(essais::numeros(c_->tableau_contenus_courants()), QList<entier>({1}));
  QList<bool> actives;
  presentation_.menu = [&](QMenu& menu, const QPoint&) {
    for (QAction* a : menu.actions()) actives << a->isEnabled();
    return action_de_page(menu, 0);
  };
  hote_.appels.clear();
  c_->bt_onglets_MenuCustomTabQuorvine(0, 0);
  // Rows 1 and 3 are those of the registered pages; page 14 enables none of the ten.
  EXPECT_EQ(actives,
            QList<bool>({false, true, false, true, false, false, false, false, false, false}));
  // The chosen row was the disabled one of page 0, and the host must not hear of it.
  EXPECT_TRUE(hote_.appels.isEmpty());
}

}  // namespace
