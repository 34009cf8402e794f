// Screenshots of the symbology and options pages in the main window, saved under the build
// folder (captures_ui/) for a person to look at; CTest takes them again under Xvfb.
#include <gtest/gtest.h>

#include <memory>

#include "commun/alerte_factice.h"
#include "pages/symbology/csp_objectif_codage.h"
#include "pages/symbology/csp_objectif_options_1D.h"
#include "settings/codage_courant.h"
#include "settings/parametres.h"
#include "ui/main/w_main.h"
#include "ui/outils_ui.h"
#include "ui/tabbar/outils_onglets.h"

namespace {

void enregistre(QWidget& w, const QString& nom) {
  const QString chemin = essais::dossier_captures() + "/" + nom + ".png";
  ASSERT_TRUE(w.grab().save(chemin)) << chemin.toStdString();
}

TEST(CapturesSymbologie, PagesDuCodageEtDesOptions) {
  essais::onglets::horloge_factice horloge;
  essais::alerte_factice alerte;
  parametres::dictionnaire_parametres() = {};
  parametres::numero_codage = transcription::symbologie::codabar;
  auto w = std::make_unique<ui::w_main>();
  w->maj_depuis(parametres::motif_maj::init);
  w->show();
  auto* p0 = dynamic_cast<pages::objectif::csp_objectif_codage*>(
      w->page(ui::numero_page::objectif_codage));
  auto* p1 = dynamic_cast<pages::objectif::csp_objectif_options_1D*>(
      w->page(ui::numero_page::objectif_options));
  ASSERT_TRUE(p0 && p1);
  w->montrer(ui::numero_page::objectif_codage, 1);
  enregistre(*w, "w_main_page_codage_codabar");
  for (int i = 0; i < 6; ++i) p0->bt_surf_Down();
  ASSERT_EQ(p0->tf_codage()->text(), "Ean 14");
  enregistre(*p0, "page_codage_ean_14");
  p0->maj_depuis(parametres::motif_maj::init);
  w->montrer(ui::numero_page::objectif_options, 1);
  p1->cb_controle()->setChecked(true);
  p1->popup_start_stop_codabar()->setCurrentIndex(1);
  enregistre(*w, "w_main_page_options_codabar");
  for (std::int64_t code : {8, 13, 19, 20}) {
    parametres::numero_codage = transcription::symbologie_depuis_numero(code).value();
    p0->maj_depuis(
        parametres::motif_maj::etat);  // the symbology page shows the row it would have validated
    w->maj_depuis(parametres::motif_maj::codage);
    enregistre(*p1, QStringLiteral("page_options_%1").arg(code));
  }
  w.reset();
  parametres::numero_codage = transcription::symbologie::ean_13;
}

}  // namespace
