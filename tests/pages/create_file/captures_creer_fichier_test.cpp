// The creation page in the real main window, driven as a user drives it: the "Fichier" menu item
// opens the page, the keyboard fills the fields, "Créer un fichier" writes the file, which is
// compared byte for byte, and the counter is carried over. Screenshots of the page before and
// during a job go to captures_ui/ (CTest takes them again on a real X server under Xvfb).
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

#include "commun/alerte_factice.h"
#include "commun/attente.h"
#include "commun/options_factices.h"
#include "commun/presentation_factice.h"
#include "pages/create_file/csp_creer_fichier.h"
#include "settings/bibliotheque.h"
#include "settings/codage_courant.h"
#include "settings/parametres.h"
#include "ui/controls/champs_nombres.h"
#include "ui/controls/jauge_thread_widget.h"
#include "ui/main/w_main.h"
#include "ui/outils_ui.h"
#include "ui/windows/dialogues_fichiers.h"

namespace {

using pages::creer_fichier::csp_creer_fichier;

using essais::attend_que;

void tape(QWidget* champ, const QString& texte) {
  champ->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(champ, texte);
}

class CapturesCreerFichier : public ::testing::Test {
 protected:
  void SetUp() override {
    parametres::definit_options_courantes(&options);
    parametres::numero_codage = transcription::symbologie::code_39;  // Code 39
    parametres::dictionnaire_parametres() = {};
    alerte.reponses_lien = QStringList(10, "OK");
    presentation_.dialogue = [this](const ui::demande_dialogue& d) {
      demandes << d.titre + "|" + d.nom_suggere + "|" + d.filtre;
      return fichier;
    };
    fichier = dossier.filePath("numeros.txt");
    w = std::make_unique<ui::w_main>();
    w->maj_depuis(parametres::motif_maj::init);
    w->show();
    QApplication::setActiveWindow(w.get());
  }
  void TearDown() override {
    w.reset();
    parametres::definit_options_courantes(nullptr);
    parametres::numero_codage = transcription::symbologie::ean_13;
  }
  void enregistre(QWidget& fenetre, const QString& nom) {
    const QString chemin = essais::dossier_captures() + "/" + nom + ".png";
    EXPECT_TRUE(fenetre.grab().save(chemin)) << chemin.toStdString();
  }

  essais::options_factices options;
  essais::alerte_factice alerte;
  essais::presentation_factice presentation_;
  QTemporaryDir dossier;
  QString fichier;
  QStringList demandes;
  std::unique_ptr<ui::w_main> w;
};

TEST_F(CapturesCreerFichier, CreatesANumberedFileFromTheMainWindow) {
  ASSERT_TRUE(w->commande("menu_creer_fichier"));
  ASSERT_EQ(w->contenu_courant(), ui::numero_page::creer_fichier);
  auto* page = dynamic_cast<csp_creer_fichier*>(w->page(ui::numero_page::creer_fichier));
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->isVisible());

  tape(page->tf_gauche(), "LOT-");
  tape(page->tf_variable(), "0098");
  tape(page->tf_droite(), "/A");
  tape(page->tf_increment(), "1");
  tape(page->tf_nb_lignes(), "4");
  page->popup_delimiteur_final()->setCurrentIndex(1);  // ";"
  page->popup_codage_final()->setCurrentText("Unicode UTF-16");
  page->popup_fin_ligne()->setCurrentIndex(2);   // CR
  page->popup_guillemets()->setCurrentIndex(1);  // "si nécessaire"
  page->cb_memoriser_derniere_valeur()->setChecked(true);
  EXPECT_EQ(page->tf_tout_premier()->text(), "LOT-0098/A");
  EXPECT_EQ(page->tf_tout_dernier()->text(), "LOT-0101/A");
  enregistre(*w, "creer_fichier_page");

  // Enter presses "Créer un fichier".
  QTest::keyClick(page->tf_nb_lignes(), Qt::Key_Return);
  ASSERT_TRUE(
      attend_que([&] { return page->stade() == 0 && !page->jt_creer()->jauge().run_en_cours(); }));
  ASSERT_EQ(demandes.size(), 1);
  EXPECT_TRUE(demandes[0].contains("|Quorvine_result.csv|"));
  EXPECT_TRUE(demandes[0].contains("(délimiteur: point-virgule)"));

  // The file: the mark FF FE, then UTF-16 little-endian records ended by CR, none after the last.
  transcription::classe_objet_transcripteur t;
  pages::pages_fichiers::prepare_transcripteur(t);
  QString texte;
  for (const char* v : {"LOT-0098/A", "LOT-0099/A", "LOT-0100/A", "LOT-0101/A"}) {
    ASSERT_TRUE(t.transcrit(QString(v).toStdU32String()));
    QString r = QString::fromStdU32String(t.retour_chaine_resultat);
    if (r.contains(';') || r.contains('"')) r = '"' + r.replace("\"", "\"\"") + '"';
    if (!texte.isEmpty()) texte += '\r';
    texte += QString(v) + ";" + r;
  }
  QByteArray attendu("\xFF\xFE");
  attendu.append(reinterpret_cast<const char*>(texte.utf16()), texte.size() * 2);
  QFile f(fichier);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), attendu);
  EXPECT_EQ(page->tf_variable()->text(), "0102");

  // A long job: the gauge shows in place of the save button, the page is locked.
  page->tf_nb_lignes()->setText("9999999");
  page->cb_memoriser_derniere_valeur()->setChecked(false);
  QTest::mouseClick(page->bt_creer(), Qt::LeftButton);
  ASSERT_TRUE(attend_que([&] {
    return page->jt_creer()->isVisible() && page->jt_creer()->jauge().pourcentage_affiche() >= 1;
  }));
  EXPECT_FALSE(page->interface_active());
  EXPECT_TRUE(page->bt_enregistrer_restaurer()->isHidden());
  enregistre(*w, "creer_fichier_job");
  QTest::keyClick(page, Qt::Key_Escape);
  ASSERT_TRUE(
      attend_que([&] { return page->stade() == 0 && !page->jt_creer()->jauge().run_en_cours(); }));
  EXPECT_TRUE(page->derniere_issue().arrete);
  EXPECT_TRUE(page->interface_active());
}

}  // namespace
