// The printer resolution list and its editor, without widgets: change counts, the going back to
// the resolution of the last press, the reselection after the editor, the editor's sorted rows
// and its buttons, and the list surviving a save and a restore.
#include "dimensioning/liste_resolutions.h"

#include <gtest/gtest.h>

#include "commun/alerte_factice.h"
#include "settings/dictionnaire.h"
#include "settings/ie_parametres.h"
#include "settings/parametres.h"

namespace {

using dimensionnement::editeur_resolutions;
using dimensionnement::liste_resolutions;

// Drives the list model and the editor model together with no window: choosing the last row calls
// `montre_editeur`, which opens the fixture's editor on the list and then runs the script a test
// left in `dans_editeur`. Whatever the script leaves in the editor decides which rows and which
// value the list ends up with. `changes` counts the notifications, so tests can tell a silent
// return from an announced one. A script has to be set before the last row is chosen, and `presse`
// comes before a choice that is to be undone.
class Resolutions : public ::testing::Test {
 protected:
  void SetUp() override {
    liste.change = [this] { ++changes; };
    // The editor is filled from the list before the script runs, so a script sees the current
    // rows. With no script nothing is validated, which amounts to a cancel.
    liste.montre_editeur = [this](liste_resolutions& l) {
      editeur.ouvre(l);
      if (dans_editeur) dans_editeur(editeur);
    };
    liste.ouvre();
  }
  // Gives -1 for a text that is not in the list, so `ligne_de(x) + 1` would then silently mean row
  // 0.
  int ligne_de(const QString& texte) const { return int(liste.lignes().indexOf(texte)); }
  void choisit_autre() { liste.choisit_ligne(liste.nb_lignes() - 1); }

  liste_resolutions liste;
  editeur_resolutions editeur;
  std::function<void(editeur_resolutions&)> dans_editeur;
  essais::alerte_factice alerte;
  int changes = 0;
};

TEST_F(Resolutions, OpenedWithTheDefaultRows) {
  EXPECT_EQ(liste.nb_lignes(), 15);
  EXPECT_EQ(liste.lignes().last(), "Autre...");
  EXPECT_EQ(liste.ligne_choisie(), 2);
  EXPECT_DOUBLE_EQ(liste.valeur, 300);
  // The counter was connected before `ouvre`, so this proves that opening selects 300 without a
  // notification.
  EXPECT_EQ(changes, 0);
}

TEST_F(Resolutions, ChoosingARowTellsOnlyAChange) {
  // Row texts use a decimal comma, while `valeur` holds the number: "812,8" gives 812.8.
  liste.choisit_ligne(ligne_de("812,8"));
  EXPECT_DOUBLE_EQ(liste.valeur, 812.8);
  EXPECT_EQ(changes, 1);
  liste.choisit_ligne(ligne_de("812,8"));
  EXPECT_EQ(changes, 1);
}

TEST_F(Resolutions, RefusedChangeGoesBackToTheRowOfTheLastPress) {
  liste.annule_changement();  // before any press: nothing
  EXPECT_EQ(liste.ligne_choisie(), 2);
  liste.choisit_ligne(ligne_de("812,8"));
  liste.presse();
  liste.choisit_ligne(ligne_de("1200"));
  EXPECT_EQ(changes, 2);
  liste.annule_changement();
  EXPECT_EQ(liste.texte_ligne(liste.ligne_choisie()), "812,8");
  EXPECT_DOUBLE_EQ(liste.valeur, 812.8);
  // Still 2, one for each choice: going back restores row and value without telling anyone, so a
  // refusal cannot set off another change.
  EXPECT_EQ(changes, 2);
}

TEST_F(Resolutions, EditorCancelledKeepsEverything) {
  liste.presse();
  choisit_autre();
  EXPECT_EQ(liste.nb_lignes(), 15);
  EXPECT_EQ(liste.ligne_choisie(), 2);
  EXPECT_DOUBLE_EQ(liste.valeur, 300);
  // Passing through "Autre..." notifies once even though the value is still 300.
  EXPECT_EQ(changes, 1);
}

TEST_F(Resolutions, EditorAddsAndValidates) {
  dans_editeur = [](editeur_resolutions& e) {
    e.texte_change("720");
    EXPECT_TRUE(e.ajouter);
    EXPECT_FALSE(e.ok);
    e.bt_ajouter();
    EXPECT_FALSE(e.ok) << "OK waits for a click on a row";
    e.clic_ligne(int(e.lignes.indexOf("720")));
    EXPECT_TRUE(e.ok && e.supprimer);
    e.valider();
  };
  liste.presse();
  choisit_autre();
  // 720 lands between 600 and 800, so the added row is placed by value and not at the end.
  EXPECT_EQ(liste.texte_ligne(ligne_de("600") + 1), "720");
  EXPECT_EQ(liste.texte_ligne(ligne_de("720") + 1), "800");
  EXPECT_EQ(liste.lignes().count("Autre..."), 1);
  EXPECT_EQ(liste.texte_ligne(liste.ligne_choisie()), "720");
  EXPECT_DOUBLE_EQ(liste.valeur, 720);
  EXPECT_EQ(changes, 1);
}

// Each list starts at 300 and loses that row in the editor. With 204 and 360 the gaps are 96 and
// 60, so 360 wins; 250 and 350 are both 50 away and the larger is taken; 600 and 204 are the
// nearest ends when all rows lie on one side. The count is 2 here, against 1 when a clicked row is
// validated.
TEST_F(Resolutions, AfterTheEditorTheNearestRowIsChosen) {
  struct cas {
    QStringList restantes;
    const char* attendue;
    int changes;
  };
  const cas tous[] = {{{"204", "360"}, "360", 2},
                      {{"250", "350"}, "350", 2},
                      {{"600", "1200"}, "600", 2},
                      {{"200", "204"}, "204", 2}};
  for (const cas& c : tous) {
    liste_resolutions l;
    int n = 0;
    l.change = [&] { ++n; };
    l.montre_editeur = [&](liste_resolutions& origine) {
      editeur.ouvre(origine);
      // Written straight into the model, bypassing the checks of `bt_ajouter`, so the rows must
      // already be in ascending order.
      editeur.lignes = c.restantes;
      // No selected row, so the list has to look for its remembered value itself.
      editeur.choisie = -1;
      editeur.valider();
    };
    l.ouvre();
    l.presse();
    l.choisit_ligne(l.nb_lignes() - 1);
    EXPECT_EQ(l.texte_ligne(l.ligne_choisie()), c.attendue);
    EXPECT_DOUBLE_EQ(l.valeur, dimensionnement::valeur_ligne(c.attendue));
    EXPECT_EQ(n, c.changes) << c.attendue;
  }
}

TEST_F(Resolutions, EditorRowsKeepTheirTextAndOrder) {
  editeur.ouvre(liste);
  editeur.lignes = {"800", "1200"};
  auto ajoute = [&](const QString& texte) {
    editeur.texte_change(texte);
    editeur.bt_ajouter();
  };
  ajoute("1000");
  ajoute("72");
  ajoute("3600");
  ajoute("812,80");
  ajoute("800,0");  // same value as 800: nothing added, nothing said
  // The order is numeric, as text order would put "72" after "3600". "812,80" keeps its typed
  // zero, and the accepted 72 and 3600 show that both bounds are included.
  EXPECT_EQ(editeur.lignes, (QStringList{"72", "800", "812,80", "1000", "1200", "3600"}));
  EXPECT_TRUE(alerte.journal().isEmpty());
  ajoute("71,99");
  ajoute("3600,01");
  EXPECT_EQ(alerte.messages(), (QStringList{editeur_resolutions::message_plage(),
                                            editeur_resolutions::message_plage()}));
  EXPECT_EQ(editeur.lignes.size(), 6);
  // Insertion must also work with no row to compare against.
  editeur.lignes.clear();
  ajoute("300");
  EXPECT_EQ(editeur.lignes, QStringList{"300"});
}

TEST_F(Resolutions, ModifyingIntoADuplicateKeepsTheRowAndSaysSo) {
  editeur.ouvre(liste);
  editeur.clic_ligne(int(editeur.lignes.indexOf("600")));
  editeur.texte_change("1200");
  EXPECT_TRUE(editeur.modifier);
  editeur.bt_modifier();
  EXPECT_TRUE(editeur.lignes.contains("600"));
  EXPECT_EQ(editeur.lignes.count("1200"), 1);
  EXPECT_EQ(alerte.messages(), QStringList{editeur_resolutions::message_doublon()});
  // The refusal drops the selection, which is why the row is clicked again before the next change.
  EXPECT_EQ(editeur.choisie, -1);
  // A real change moves the row to its place.
  editeur.clic_ligne(int(editeur.lignes.indexOf("600")));
  editeur.texte_change("2000");
  editeur.bt_modifier();
  EXPECT_FALSE(editeur.lignes.contains("600"));
  EXPECT_EQ(editeur.lignes.indexOf("2000"), editeur.lignes.indexOf("1800") + 1);
}

TEST_F(Resolutions, ButtonStates) {
  editeur.ouvre(liste);
  // One digit per button, in the order Ajouter, Modifier, Supprimer, OK; 1 means enabled.
  auto etat = [&] {
    return QString("%1%2%3%4")
        .arg(editeur.ajouter)
        .arg(editeur.modifier)
        .arg(editeur.supprimer)
        .arg(editeur.ok);
  };
  EXPECT_EQ(etat(), "0000");
  editeur.texte_change("5");
  // 5 is below the accepted range, yet Ajouter is on: the range is checked on pressing, not while
  // typing.
  EXPECT_EQ(etat(), "1000");
  editeur.clic_ligne(0);
  EXPECT_EQ(etat(), "1011") << "a click keeps Ajouter and Modifier";
  editeur.texte_change("50");
  // Typing with a row selected swaps the roles: Modifier comes on, Supprimer and OK go off until
  // the next click.
  EXPECT_EQ(etat(), "1100");
  editeur.texte_change("");
  EXPECT_EQ(etat(), "0000");
  // Modifier and Supprimer without a selected row do nothing.
  editeur.choisie = -1;
  const QStringList avant = editeur.lignes;
  editeur.bt_modifier();
  editeur.bt_supprimer();
  EXPECT_EQ(editeur.lignes, avant);
  // Deleting every row leaves OK off, and a double-click on the empty list does nothing.
  while (!editeur.lignes.isEmpty()) {
    // The rows move up after each deletion, so index 0 is the next one until the list is empty.
    editeur.clic_ligne(0);
    editeur.bt_supprimer();
  }
  EXPECT_EQ(etat(), "0000");
  EXPECT_FALSE(editeur.double_clic(0));
}

TEST_F(Resolutions, DoubleClickBelowTheRowsGoesBackToTheRememberedValue) {
  // -1 stands for a double-click under the last row; unlike on an empty list, it is accepted here.
  dans_editeur = [](editeur_resolutions& e) { EXPECT_TRUE(e.double_clic(-1)); };
  liste.choisit_ligne(ligne_de("600"));
  liste.presse();
  choisit_autre();
  EXPECT_EQ(liste.texte_ligne(liste.ligne_choisie()), "600");
  EXPECT_DOUBLE_EQ(liste.valeur, 600);
}

TEST_F(Resolutions, ListAndChoiceSurviveASaveAndARestore) {
  dans_editeur = [](editeur_resolutions& e) {
    e.texte_change("720");
    e.bt_ajouter();
    e.clic_ligne(int(e.lignes.indexOf("720")));
    e.valider();
  };
  choisit_autre();
  // The dictionary is shared by the whole program, so it is emptied to make sure the import reads
  // only what this export wrote.
  parametres::dictionnaire_parametres() = {};
  parametres::ie_menu_deroulant_complet(liste, parametres::sens_echange::exporte, "unique", "init");
  liste_resolutions relue;
  // Opened with the default rows first, so the import has to replace them, not just fill an empty
  // list.
  relue.ouvre();
  parametres::ie_menu_deroulant_complet(relue, parametres::sens_echange::importe, "unique", "init");
  EXPECT_EQ(relue.lignes(), liste.lignes());
  EXPECT_EQ(relue.texte_ligne(relue.ligne_choisie()), "720");
  EXPECT_DOUBLE_EQ(relue.valeur, 720);
}

}  // namespace
