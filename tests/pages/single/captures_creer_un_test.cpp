// Screenshots of the single barcode page and of its details window after a transcription, saved
// under the build folder (captures_ui/) for a person to look at.
#include <gtest/gtest.h>

#include <memory>

#include "commun/alerte_factice.h"
#include "output/windows/w_details.h"
#include "output/windows/w_sortie.h"
#include "pages/single/csp_creer_un.h"
#include "pages/symbology/csp_objectif_options_1D.h"
#include "settings/codage_courant.h"
#include "settings/parametres.h"
#include "ui/main/w_main.h"
#include "ui/outils_ui.h"
#include "ui/tabbar/outils_onglets.h"

namespace {

// ASSERT_TRUE returns from this helper alone, so a failed save is reported while the calling test
// goes on to the next picture.
void enregistre(QWidget& w, const QString& nom) {
  const QString chemin = essais::dossier_captures() + "/" + nom + ".png";
  ASSERT_TRUE(w.grab().save(chemin)) << chemin.toStdString();
}

TEST(CapturesCreerUn, PageEtDetails) {
  essais::onglets::horloge_factice horloge;
  essais::alerte_factice alerte;
  // The settings are shared by the whole process, so they are emptied and the symbology set before
  // the window is built and reads them.
  parametres::dictionnaire_parametres() = {};
  parametres::numero_codage = transcription::symbologie::ean_13;
  auto w = std::make_unique<ui::w_main>();
  w->maj_depuis(parametres::motif_maj::init);
  w->show();
  w->montrer(ui::numero_page::creer_un, 1);
  auto* p = dynamic_cast<pages::creer_un::csp_creer_un*>(w->page(ui::numero_page::creer_un));
  ASSERT_NE(p, nullptr);
  // Twelve digits, the EAN-13 data without its check digit.
  p->tf_entree_mono->setText("400638133393");
  p->transcrire(true);
  p->cb_details->setChecked(true);
  enregistre(*w, "w_main_page_creer_un_ean13");
  enregistre(sortie::acces::w_details(), "w_details_ean13");
  // The symbology page shows the row it would have validated, and the pages follow.
  const auto codage = [&w](std::int64_t code) {
    parametres::numero_codage = transcription::symbologie_depuis_numero(code).value();
    w->page(ui::numero_page::objectif_codage)->maj_depuis(parametres::motif_maj::etat);
    w->maj_depuis(parametres::motif_maj::codage);
  };
  for (std::int64_t code : {12, 13}) {
    codage(code);
    enregistre(*p, QStringLiteral("page_creer_un_%1").arg(code));
  }
  auto* options = dynamic_cast<pages::objectif::csp_objectif_options_1D*>(
      w->page(ui::numero_page::objectif_options));
  // The line-end row is chosen before codage(9), so the update made there finds the choice in
  // place before the two-line text is entered.
  options->popup_fins_ligne()->setCurrentIndex(3);
  codage(9);
  p->ta_entree_multi->definit_texte("AB\nCD");
  p->transcrire(false);
  enregistre(*p, "page_creer_un_9_multiligne");
  // The window is destroyed before the shared symbology is put back for the tests that follow in
  // the same process.
  w.reset();
  parametres::numero_codage = transcription::symbologie::ean_13;
}

}  // namespace
