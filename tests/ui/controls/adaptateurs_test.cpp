/*
 * Takes real Qt controls, each wrapped in an adapter, through a round trip of the settings
 * functions: export, change the control, import, then compare. The adapters work on the controls
 * they were built from, so the checks read the controls directly. The export has to come first,
 * and the import is given the same names, or it would have nothing of its own to find.
 */
#include "ui/controls/adaptateurs_controles.h"

#include <gtest/gtest.h>

#include "settings/ie_parametres.h"

namespace {

TEST(Adaptateurs, LesControlesReelsPassentParLesReglages) {
  QCheckBox cb;
  cb.setObjectName("cb_details");
  cb.setChecked(true);
  QComboBox menu;
  menu.setObjectName("pm_choix");
  menu.addItems({"a", "b", "c"});
  menu.setCurrentIndex(2);
  ui::textfield_saisie champ;
  champ.setObjectName("tf_gauche");
  champ.setText("AB12");
  ui::textarea_saisie zone;
  zone.setObjectName("ta_entree_multi");
  zone.definit_texte("un\ndeux\u00A0!");

  ui::adaptateur_case a_cb(cb);
  ui::adaptateur_menu a_menu(menu);
  ui::adaptateur_champ a_champ(champ);
  ui::adaptateur_zone a_zone(zone);
  parametres::ie_case_a_cocher(a_cb, parametres::sens_echange::exporte, "page");
  parametres::ie_menu_deroulant(a_menu, parametres::sens_echange::exporte, "page");
  parametres::ie_champ_texte(a_champ, parametres::sens_echange::exporte, "page", "");
  parametres::ie_zone_texte(a_zone, parametres::sens_echange::exporte, "page", "");

  // Moved off the exported values, so that an import that did nothing would fail.
  cb.setChecked(false);
  menu.setCurrentIndex(0);
  champ.clear();
  zone.definit_texte("");
  parametres::ie_case_a_cocher(a_cb, parametres::sens_echange::importe, "page");
  parametres::ie_menu_deroulant(a_menu, parametres::sens_echange::importe, "page");
  parametres::ie_champ_texte(a_champ, parametres::sens_echange::importe, "page", "");
  parametres::ie_zone_texte(a_zone, parametres::sens_echange::importe, "page", "");
  EXPECT_TRUE(cb.isChecked());
  EXPECT_EQ(menu.currentIndex(), 2);
  EXPECT_EQ(champ.text(), "AB12");
  EXPECT_EQ(zone.texte(), "un\ndeux\u00A0!");
}

TEST(Adaptateurs, LeMenuDesResolutions) {
  QComboBox menu;
  menu.setObjectName("pm_resolution");
  ui::adaptateur_menu_resolution a(menu);
  a.ajoute_lignes({"300", "600"});
  a.ajoute_item_autre();
  a.choisit_ligne(1);
  parametres::ie_menu_deroulant_complet(a, parametres::sens_echange::exporte, "imp", "init");
  // The test then expects three rows with 600 current, so the import has to bring back the list as
  // well as the choice, not just an index.
  a.supprime_lignes();
  parametres::ie_menu_deroulant_complet(a, parametres::sens_echange::importe, "imp", "init");
  ASSERT_EQ(menu.count(), 3);
  EXPECT_EQ(menu.itemText(2), "Autre...");
  EXPECT_EQ(menu.currentText(), "600");
}

}  // namespace
