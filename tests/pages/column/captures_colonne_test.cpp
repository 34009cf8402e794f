// The column page in the real main window, driven as a user drives it: the "Fichier" menu item
// opens the page, Ctrl+V imports the clipboard (the Edit items follow the stage and stay off
// during a job), the action menu transcribes, the arrows walk the errors, Ctrl+C exports.
// Screenshots of the page empty, during a job and after the export go to captures_ui/ (CTest
// takes them again on a real X server under Xvfb).
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QMimeData>
#include <QThread>

#include <atomic>
#include <memory>

#include "commun/alerte_factice.h"
#include "commun/attente.h"
#include "commun/options_factices.h"
#include "commun/presentation_factice.h"
#include "commun/suivi_lignes_factice.h"
#include "pages/column/csp_trans_colonne.h"
#include "pages/column/presse_papier_colonne.h"
#include "pages/single/csp_creer_un.h"
#include "settings/bibliotheque.h"
#include "settings/codage_courant.h"
#include "settings/parametres.h"
#include "ui/controls/jauge_thread_widget.h"
#include "ui/main/w_main.h"
#include "ui/outils_ui.h"

namespace {

using namespace pages::colonne;

using essais::attend_que;

class CapturesColonne : public ::testing::Test {
 protected:
  void SetUp() override {
    parametres::definit_options_courantes(&options);
    parametres::numero_codage = transcription::symbologie::code_39;  // Code 39
    parametres::dictionnaire_parametres() = {};
    presentation_.menu = [this](QMenu& menu, const QPoint&) -> QAction* {
      for (QAction* a : menu.actions()) {
        if (a->text() == choix && a->isEnabled()) return a;
      }
      return nullptr;
    };
    w = std::make_unique<ui::w_main>();
    w->maj_depuis(parametres::motif_maj::init);
    w->show();
    QApplication::setActiveWindow(w.get());
  }
  void TearDown() override {
    suivi_lignes.sur_ligne = {};
    w.reset();
    parametres::definit_options_courantes(nullptr);
    parametres::numero_codage = transcription::symbologie::ean_13;
  }
  void enregistre(const QString& nom) {
    const QString chemin = essais::dossier_captures() + "/" + nom + ".png";
    EXPECT_TRUE(w->grab().save(chemin)) << chemin.toStdString();
  }
  bool actif(const char* nom) {
    w->maj_menus();
    return w->article(nom)->isEnabled();
  }

  essais::suivi_lignes_factice suivi_lignes;
  essais::options_factices options;
  essais::alerte_factice alerte;
  essais::presentation_factice presentation_;
  std::unique_ptr<ui::w_main> w;
  QString choix;
};

TEST_F(CapturesColonne, ImportsTranscribesAndExportsFromTheMainWindow) {
  ASSERT_TRUE(w->commande("menu_transcrire_colonne"));
  ASSERT_EQ(w->contenu_courant(), ui::numero_page::trans_colonne);
  auto* page = dynamic_cast<csp_trans_colonne*>(w->page(ui::numero_page::trans_colonne));
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->isVisible());
  EXPECT_TRUE(actif("EditPaste"));
  EXPECT_FALSE(actif("EditCopy"));
  EXPECT_FALSE(actif("EditClear"));
  enregistre("colonne_page_vide");

  QString colonne;
  for (int i = 0; i < 400; ++i)
    colonne += (i % 7 == 3 ? QString("x%1") : QString("C%1")).arg(i) + "\n";
  QApplication::clipboard()->setText(colonne);
  // Ctrl+V, held at the 200th value read: the page is locked and the Edit items are off.
  std::atomic<bool> tenu{false}, libere{false};
  suivi_lignes.sur_ligne = [&](entier, entier faites) {
    if (faites != 200 || tenu) return;
    tenu = true;
    while (!libere && !page->jt_colonnes()->jauge().arret_premature_demande) QThread::msleep(1);
  };
  ASSERT_TRUE(w->commande("EditPaste"));
  ASSERT_TRUE(
      attend_que([&] { return tenu.load() && page->lb_colonnes()->modele().nb_lignes() > 0; }));
  EXPECT_FALSE(page->interface_active());
  EXPECT_FALSE(page->bt_annuler()->isHidden());
  EXPECT_FALSE(actif("EditPaste"));
  EXPECT_FALSE(actif("EditClear"));
  EXPECT_FALSE(w->commande("EditClear"));
  EXPECT_GT(page->etat().nb_a_coder(), 0);
  enregistre("colonne_pendant_import");
  libere = true;
  ASSERT_TRUE(attend_que([&] { return page->interface_active(); }));
  suivi_lignes.sur_ligne = {};
  EXPECT_EQ(page->stade(), import_affiche);
  EXPECT_EQ(page->lb_colonnes()->modele().nb_lignes(), 400);
  // The number column widened at the 100th row.
  EXPECT_EQ(page->lb_colonnes()->columnWidth(0), 32);
  EXPECT_TRUE(actif("EditClear"));
  EXPECT_FALSE(actif("EditCopy"));

  choix = action_transcrire;
  page->bt_action_MouseDown();
  ASSERT_TRUE(attend_que([&] { return page->interface_active(); }));
  EXPECT_EQ(page->stade(), transcription_affichee);
  EXPECT_EQ(page->tf_nombre_erreurs()->text(), "57");
  emit page->bt_erreurs()->Down();
  emit page->bt_erreurs()->Down();
  EXPECT_EQ(page->tf_nombre_erreurs()->text(), "2/57");
  EXPECT_EQ(page->lb_colonnes()->ligne_choisie(), 10);
  EXPECT_TRUE(actif("EditCopy"));

  ASSERT_TRUE(w->commande("EditCopy"));
  ASSERT_TRUE(attend_que([&] { return page->interface_active(); }));
  EXPECT_EQ(page->stade(), export_affiche);
  EXPECT_EQ(contenu_presse_papier_systeme(), resultat_transcription);
  EXPECT_EQ(QApplication::clipboard()->text().split('\n').size(), 400);
  page->lb_colonnes()->scrollToTop();
  enregistre("colonne_apres_export");

  // The font link: the second button leads to the single barcode page's tab (none here), and
  // closing the message without a choice stays.
  page->popup_format()->setCurrentText("RTF paragraphes");
  ASSERT_TRUE(attend_que([&] { return page->interface_active(); }));
  EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasFormat(type_rtf));
  alerte.reponses_lien = QStringList{""};
  page->lien_police_corps_Action();
  EXPECT_EQ(w->contenu_courant(), ui::numero_page::trans_colonne);
  enregistre("colonne_format_rtf");

  // The font link quotes the font and size of the single barcode page of the same window.
  const pages::creer_un::csp_creer_un* unique = pages::creer_un::page_creer_un();
  ASSERT_NE(unique, nullptr);
  EXPECT_FALSE(unique->tf_police->text().isEmpty());
  page->montrer();
  EXPECT_EQ(page->lien_police_corps()->text(),
            unique->tf_police->text() + " " + unique->tf_corps->text() + " pts");
}

}  // namespace
