// The file transcription page in the real main window, as a user drives it: its controls, the
// column checks, a transcription in each data encoding compared byte for byte, a preview read and
// then transcribed in part, a preview that cannot open, a result that would be the data file, a
// stop, a quit during a job, and the lock with the creation page. Screenshots go to
// captures_ui/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWheelEvent>

#include <memory>

#include "commun/alerte_factice.h"
#include "commun/options_factices.h"
#include "commun/presentation_factice.h"
#include "pages/column/liste_colonnes.h"
#include "pages/create_file/csp_creer_fichier.h"
#include "pages/file/csp_trans_fichier.h"
#include "pages/preview/w_previsu_table.h"
#include "settings/codage_courant.h"
#include "settings/parametres.h"
#include "ui/controls/champs_nombres.h"
#include "ui/controls/jauge_thread_widget.h"
#include "ui/main/w_main.h"
#include "ui/outils_ui.h"
#include "ui/windows/dialogues_fichiers.h"

namespace {

using pages::trans_fichier::csp_trans_fichier;

// Polls from the GUI thread and runs the event loop between tries, so that timers and queued
// signals can move the page forward while a job works. The condition is tested before the clock:
// one that already holds returns at once, without handling any event. Gives false after 20 seconds
// instead of hanging.
bool attend_que(const std::function<bool()>& condition) {
  QElapsedTimer chrono;
  chrono.start();
  while (!condition()) {
    if (chrono.elapsed() > 20000) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
  return true;
}

// A file that cannot be opened reads as empty, so a missing result and an empty one look the same
// to the caller.
QByteArray lit(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces any earlier content. The file is closed on return, so the bytes are on disk before the
// page opens it. The assertion leaves only this helper: the calling test would go on.
void ecrit(const QString& chemin, const QByteArray& octets) {
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(octets);
}

// Each test gets its own main window, temporary folder and scripted answers, while the settings
// and the preview window are shared by the whole process. SetUp therefore sets those it depends on
// and TearDown puts them back.
class PageTransFichier : public ::testing::Test {
 protected:
  // Options, symbology and an emptied settings dictionary come before the window is built, so the
  // page starts from known values and not from what an earlier test left. A fatal failure here
  // skips the test body, but TearDown still runs.
  void SetUp() override {
    parametres::definit_options_courantes(&options);
    parametres::numero_codage = transcription::symbologie::ean_8;  // Ean 8
    parametres::dictionnaire_parametres() = {};
    alerte.reponses_lien = QStringList(20, "OK");
    // Stands in for the file dialogs. The paths are read when a dialog is asked for, not now, so a
    // test may change donnees or resultat after SetUp. Each request is logged as "title|suggested
    // name".
    presentation_.dialogue = [this](const ui::demande_dialogue& d) {
      demandes << d.titre + "|" + d.nom_suggere;
      return d.genre == ui::demande_dialogue::ouvrir ? donnees : resultat;
    };
    donnees = dossier.filePath("clients.csv");
    resultat = dossier.filePath("clients_result.txt");
    w = std::make_unique<ui::w_main>();
    w->maj_depuis(parametres::motif_maj::init);
    w->show();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(w->commande("menu_transcrire_fichier"));
    page = dynamic_cast<csp_trans_fichier*>(w->page(ui::numero_page::trans_fichier));
    ASSERT_NE(page, nullptr);
  }
  // The window goes first, while the options it may read are still installed. The preview is a
  // single shared instance that outlives the window, so it is hidden for the next test. The global
  // options pointer is cleared before the fixture's own object is destroyed.
  void TearDown() override {
    w.reset();
    pages::previsu::w_previsu_table::instance()->hide();
    parametres::definit_options_courantes(nullptr);
    parametres::numero_codage = transcription::symbologie::ean_13;
  }
  void enregistre(QWidget& fenetre, const QString& nom) {
    const QString chemin = essais::dossier_captures() + "/" + nom + ".png";
    EXPECT_TRUE(fenetre.grab().save(chemin)) << chemin.toStdString();
  }
  // Semicolon data, column 2 added.
  void reglages_point_virgule() {
    // The delimiter comes before the column, as for a user: with the default one-column choice the
    // column field is disabled.
    page->popup_delimiteur_origine()->setCurrentIndex(2);
    page->tf_numero_colonne()->setText("2");
  }
  // Waits for both signs of the end, the page back at rest and the worker finished, because the
  // result file must be complete before a test reads it. A request that the page refuses leaves it
  // at rest, so the wait ends there too.
  void transcrit_par_la_page() {
    QTest::mouseClick(page->bt_transcrire(), Qt::LeftButton);
    ASSERT_TRUE(attend_que([&] {
      return page->var_stade() == pages::trans_fichier::stade_repos &&
             !page->jt_transcrire()->jauge().run_en_cours();
    }));
  }
  // The expected text comes from a fresh transcriber prepared with the current settings, so these
  // tests check what the page does with files and not the symbology's own rules. Call it after
  // numero_codage is set.
  QString transcrit(const QString& valeur) {
    transcription::classe_objet_transcripteur t;
    pages::pages_fichiers::prepare_transcripteur(t);
    t.transcrit(valeur.toStdU32String());
    return QString::fromStdU32String(t.retour_chaine_resultat);
  }

  // Members are destroyed in reverse order: the window, declared after the fakes and the folder,
  // goes before them even if TearDown did not release it.
  essais::options_factices options;
  essais::alerte_factice alerte;
  essais::presentation_factice presentation_;
  QTemporaryDir dossier;
  QString donnees;
  QString resultat;
  QStringList demandes;
  std::unique_ptr<ui::w_main> w;
  csp_trans_fichier* page = nullptr;
};

TEST_F(PageTransFichier, OpensAtRestWithItsDefaults) {
  EXPECT_TRUE(page->isVisible());
  EXPECT_EQ(page->size(), QSize(640, 400));
  EXPECT_EQ(page->bt_transcrire()->geometry(), QRect(467, 360, 163, 20));
  EXPECT_EQ(page->bt_enregistrer_restaurer()->geometry(), QRect(109, 360, 199, 22));
  // Mapped to the page because geometry() is relative to the direct parent, which need not be the
  // page.
  EXPECT_EQ(page->tf_numero_colonne()->mapTo(page, QPoint(0, 0)), QPoint(558, 132));
  EXPECT_EQ(page->popup_delimiteur_origine()->currentText(), "sans, mono-colonne");
  EXPECT_FALSE(page->tf_numero_colonne()->isEnabled());
  EXPECT_FALSE(page->label_numero_colonne()->isEnabled());
  EXPECT_EQ(page->popup_guillemets()->itemText(1), "si nécessaire");
  // The value stored with a row is not its position: row 2 carries "1".
  EXPECT_EQ(page->popup_guillemets()->itemData(2).toString(), "1");
  EXPECT_TRUE(page->interface_active());
  EXPECT_FALSE(page->bt_annuler()->isEnabled());
  EXPECT_TRUE(page->jt_transcrire()->isHidden());
  enregistre(*w, "transcrire_fichier_page");
}

// The first click finds the column number empty, the second finds zero, and each has its own
// message. The empty request log shows that both refusals came before a file dialog opened.
TEST_F(PageTransFichier, ColumnChecksSpeakBeforeAnyDialog) {
  page->popup_delimiteur_origine()->setCurrentIndex(2);
  QTest::mouseClick(page->bt_transcrire(), Qt::LeftButton);
  page->tf_numero_colonne()->setText("0");
  QTest::mouseClick(page->bt_transcrire(), Qt::LeftButton);
  ASSERT_EQ(alerte.messages().size(), 2);
  EXPECT_TRUE(alerte.messages()[0].contains("doit être précisé\u00A0!"));
  EXPECT_TRUE(alerte.messages()[1].contains("ne peut pas être zéro"));
  EXPECT_TRUE(demandes.isEmpty());
}

// The data file of one column: the greyed field holds no number the job would not use, and a job's
// end does not bring the field back.
TEST_F(PageTransFichier, OneColumnDataEmptiesTheColumnField) {
  reglages_point_virgule();
  page->popup_delimiteur_origine()->setCurrentIndex(0);
  EXPECT_EQ(page->tf_numero_colonne()->text(), "");
  EXPECT_FALSE(page->tf_numero_colonne()->isEnabled());
  // Locks and unlocks the page as a job does. Unlocking must look at the delimiter again, or it
  // would enable the column field for one-column data.
  page->definit_interface_active(false);
  page->definit_interface_active(true);
  EXPECT_FALSE(page->tf_numero_colonne()->isEnabled());
  // A real delimiter gives the field back, but empty: the "2" typed earlier is not restored.
  page->popup_delimiteur_origine()->setCurrentIndex(1);
  EXPECT_TRUE(page->tf_numero_colonne()->isEnabled());
  EXPECT_EQ(page->tf_numero_colonne()->text(), "");
}

TEST_F(PageTransFichier, TranscribesAFileInEachEncodingByteForByte) {
  reglages_point_virgule();
  page->popup_codage_final()->setCurrentText("Unicode UTF-8");
  page->popup_fin_ligne()->setCurrentIndex(1);  // LF
  const QString texte = "Zoé;1234567\nÉric;1234568\n";
  // Each record keeps its columns, now separated by tabs, and gains the transcription of column 2:
  // "Zoé;1234567" becomes "Zoé", tab, "1234567", tab, result. The output stays UTF-8, so one
  // expected text serves all four source encodings.
  const QString attendu =
      "Zoé\t1234567\t" + transcrit("1234567") + "\nÉric\t1234568\t" + transcrit("1234568");
  const struct {
    const char* nom;
    QStringConverter::Encoding codage;
  } cas[] = {{"Windows Latin 1", QStringConverter::Latin1},
             {"Unicode UTF-8", QStringConverter::Utf8},
             {"Unicode UTF-16", QStringConverter::Utf16LE},
             {"Unicode UTF-16 inverse (Big Endian)", QStringConverter::Utf16BE}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // The encoder writes no byte order mark by default, so the page has only the encoding chosen
    // in its menu to go by.
    QStringEncoder e(c.codage);
    ecrit(donnees, e(texte));
    page->popup_codage_origine()->setCurrentText(c.nom);
    transcrit_par_la_page();
    // The data file's final line end ends its last line: no blank record follows it.
    EXPECT_EQ(QString::fromUtf8(lit(resultat)), attendu);
    EXPECT_TRUE(alerte.journal().last().contains("2 lignes ont été traitées correctement"));
  }
  // The result's name: the data file's without its extension, then the result delimiter's own.
  EXPECT_TRUE(demandes.last().endsWith("|clients_result.txt")) << demandes.last().toStdString();
  EXPECT_TRUE(page->interface_active());
}

TEST_F(PageTransFichier, AByteOrderMarkCorrectsTheEncoding) {
  reglages_point_virgule();
  // The first three bytes are the UTF-8 byte order mark. The test never touches the source
  // encoding menu, so the page itself must move it to UTF-8 and announce the change.
  ecrit(donnees, "\xEF\xBB\xBFZo\xC3\xA9;1234567\n");
  transcrit_par_la_page();
  EXPECT_EQ(page->popup_codage_origine()->currentText(), "Unicode UTF-8");
  EXPECT_TRUE(alerte.messages().contains(pages::trans_fichier::message_codage_corrige()));
}

TEST_F(PageTransFichier, TheResultCannotBeTheDataFile) {
  reglages_point_virgule();
  ecrit(donnees, "a;1234567\n");
  // Both dialogs now answer with the same path. The unchanged bytes checked below show that the
  // data file was not opened for writing, which would have emptied it.
  resultat = donnees;
  transcrit_par_la_page();
  EXPECT_EQ(lit(donnees), "a;1234567\n");
  EXPECT_TRUE(alerte.messages().contains(pages::trans_fichier::message_resultat_est_donnees()));
  EXPECT_TRUE(page->interface_active());
}

TEST_F(PageTransFichier, PreviewThenTranscribeTheRecordsRead) {
  reglages_point_virgule();
  QByteArray gros;
  // Enough records for the reading to be still under way when the cancel button is clicked.
  for (int i = 0; i < 200000; ++i) gros += "n" + QByteArray::number(i) + ";1234567\n";
  ecrit(donnees, gros);
  page->cb_previsualiser()->setChecked(true);
  pages::previsu::w_previsu_table* f = pages::previsu::w_previsu_table::instance();
  QTest::mouseClick(page->bt_transcrire(), Qt::LeftButton);
  ASSERT_TRUE(attend_que([&] { return f->modele().nb_lignes_lues() >= 50; }));
  EXPECT_TRUE(f->isVisible());
  EXPECT_FALSE(page->interface_active());
  // The page's cancel button shortens the reading; the window offers what was read.
  QTest::mouseClick(page->bt_annuler(), Qt::LeftButton);
  ASSERT_TRUE(attend_que(
      [&] { return page->var_stade() == pages::trans_fichier::stade_previsu_affichee; }));
  EXPECT_EQ(f->etat_courant(), pages::previsu::w_previsu_table::etat::partie);
  // Taken once the stage has settled, so the count no longer moves. It covers every record read,
  // whereas the model's rows are limited to its capacity.
  const std::int64_t lues = f->modele().nb_lignes_lues();
  EXPECT_LE(f->modele().rowCount(), f->modele().capacite());
  EXPECT_EQ(f->bt_transcrire_partiel()->text(), pages::previsu::legende_transcrire_partiel(lues));
  enregistre(*f, "transcrire_fichier_previsu");
  QTest::mouseClick(f->bt_transcrire_partiel(), Qt::LeftButton);
  ASSERT_TRUE(attend_que([&] {
    return page->var_stade() == pages::trans_fichier::stade_repos &&
           !page->jt_transcrire()->jauge().run_en_cours();
  }));
  EXPECT_EQ(page->derniere_issue().nombres.nb_lignes, lues);
  // The last record has no line end, so there is one fewer than there are records: 50 records
  // would give 49.
  EXPECT_EQ(lit(resultat).count('\n'), lues - 1);
  EXPECT_TRUE(alerte.journal().last().contains("(quantité restreinte par annulation opérateur)"));
  EXPECT_FALSE(f->isVisible());
}

// The preview of a file holding bytes that its encoding does not know says so when it ends.
TEST_F(PageTransFichier, APreviewSaysWhichRowsHeldInvalidBytes) {
  // Four lines, of which the second and third hold five invalid bytes between them. The lone C3
  // announces a second byte but meets the line feed, which must still end the line. The literal is
  // cut after FE because "abc" would otherwise be read as more hexadecimal digits.
  ecrit(donnees,
        "ok1\n\xFF\xFE"
        "abc\xC3\n\xE9t\xE9\nok2\n");
  page->popup_codage_origine()->setCurrentText("Unicode UTF-8");
  page->cb_previsualiser()->setChecked(true);
  page->drop_fichier(donnees);
  ASSERT_TRUE(attend_que(
      [&] { return page->var_stade() == pages::trans_fichier::stade_previsu_affichee; }));
  pages::previsu::w_previsu_table* f = pages::previsu::w_previsu_table::instance();
  EXPECT_EQ(f->modele().nb_lignes_lues(), 4);
  // The message counts lines, not bytes: 2, although five bytes are invalid.
  EXPECT_EQ(alerte.messages(),
            QStringList{pages::trans_fichier::message_octets_invalides("Unicode UTF-8", 2)});
  QTest::mouseClick(f->bt_annuler(), Qt::LeftButton);
  EXPECT_EQ(page->var_stade(), pages::trans_fichier::stade_repos);
}

TEST_F(PageTransFichier, APreviewThatCannotOpenSaysSo) {
  page->cb_previsualiser()->setChecked(true);
  donnees = dossier.filePath("absent.csv");
  page->drop_fichier(donnees);
  // Checked without waiting: the failed opening is reported, and the page is back at rest, before
  // drop_fichier returns.
  EXPECT_TRUE(alerte.messages().last().endsWith("L'opération doit être abandonnée\u00A0!"));
  EXPECT_EQ(page->var_stade(), pages::trans_fichier::stade_repos);
  EXPECT_TRUE(page->interface_active());
}

TEST_F(PageTransFichier, QuitDuringAJobStopsAndJoinsTheWorker) {
  reglages_point_virgule();
  QByteArray gros;
  for (int i = 0; i < 300000; ++i) gros += "x;1234567\n";
  ecrit(donnees, gros);
  QTest::mouseClick(page->bt_transcrire(), Qt::LeftButton);
  // At one percent the worker is truly running and has many records left, so the questions below
  // meet a live job.
  ASSERT_TRUE(attend_que([&] { return page->jt_transcrire()->jauge().pourcentage.load() >= 1; }));
  // The other file page is locked while this job runs.
  auto* creation = dynamic_cast<pages::creer_fichier::csp_creer_fichier*>(
      w->page(ui::numero_page::creer_fichier));
  if (creation != nullptr) {
    EXPECT_FALSE(creation->interface_active());
    EXPECT_FALSE(creation->bt_annuler()->isEnabled());
  }
  enregistre(*w, "transcrire_fichier_job");
  // A question ended with no choice keeps the job, as "Annuler" does.
  for (const char* reponse : {"", "Annuler"}) {
    alerte.reponses_multi = {reponse};
    EXPECT_FALSE(page->quitter()) << reponse;
    EXPECT_TRUE(page->jt_transcrire()->jauge().run_en_cours()) << reponse;
  }
  alerte.reponses_multi = {"Fermer et quitter"};
  // No event loop runs between this call and the checks after it, so quitter() must itself have
  // stopped the worker and waited for it.
  EXPECT_TRUE(page->quitter());
  EXPECT_FALSE(page->jt_transcrire()->jauge().run_en_cours());
  EXPECT_EQ(page->var_stade(), pages::trans_fichier::stade_repos);
  // What was written is under the result's name.
  EXPECT_GT(lit(resultat).size(), 0);
  if (creation != nullptr) {
    EXPECT_TRUE(creation->interface_active());
  }
}

TEST_F(PageTransFichier, KeysAndWheelRefuseALineEndTheResultEncodingLacks) {
  pages::pages_fichiers::popup_fin_ligne_menu* fin = page->popup_fin_ligne();
  page->popup_codage_final()->setCurrentIndex(0);  // Windows Latin 1: CR LF only
  ASSERT_EQ(fin->currentIndex(), 0);
  // Counts the signals as well as checking the row: a menu that moved and then jumped back would
  // end on row 0 but show two changes.
  int changements = 0;
  QObject::connect(fin, &QComboBox::currentIndexChanged, [&] { ++changements; });
  fin->setFocus();
  QTest::keyClick(fin, Qt::Key_Down);
  QTest::keyClick(fin, Qt::Key_End);
  // One wheel notch downwards, which would normally select the next row. It is sent straight to
  // the menu, so the real mouse position plays no part.
  QWheelEvent roue(QPointF(5, 5), QPointF(fin->mapToGlobal(QPoint(5, 5))), QPoint(),
                   QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(fin, &roue);
  EXPECT_EQ(fin->currentIndex(), 0);
  EXPECT_EQ(changements, 0);
  // UTF-8 offers every line end: the key goes through, and says so once.
  page->popup_codage_final()->setCurrentIndex(2);
  QTest::keyClick(fin, Qt::Key_Down);
  EXPECT_EQ(fin->currentIndex(), 1);
  EXPECT_EQ(changements, 1);
}

TEST_F(PageTransFichier, SettingsGoAndComeBack) {
  reglages_point_virgule();
  page->popup_guillemets()->setCurrentIndex(2);
  page->cb_arret_sur_erreur()->setChecked(true);
  page->import_export_parametres("init", parametres::sens_echange::exporte);
  // Every setting is moved away from its exported value. Row 0 also empties the column number, so
  // the "2" found after the import can only come from the saved settings.
  page->popup_delimiteur_origine()->setCurrentIndex(0);
  page->popup_guillemets()->setCurrentIndex(0);
  page->cb_arret_sur_erreur()->setChecked(false);
  page->import_export_parametres("init", parametres::sens_echange::importe);
  EXPECT_EQ(page->popup_delimiteur_origine()->currentIndex(), 2);
  EXPECT_EQ(page->tf_numero_colonne()->text(), "2");
  EXPECT_EQ(page->popup_guillemets()->currentIndex(), 2);
  EXPECT_TRUE(page->cb_arret_sur_erreur()->isChecked());
}

}  // namespace

namespace {

TEST_F(PageTransFichier, SelfTrainingStepsFollowThePageControlsAndSkipTheHiddenOnes) {
  // Controls, windows and messages are parallel lists indexed by step, 0 to 30. A null window
  // means that the step stands on the page itself.
  const auto& controles = page->controles_formation();
  const auto& fenetres = page->w_secondaire_formation();
  ASSERT_EQ(controles.size(), 31u);
  EXPECT_TRUE(page->messages_formation()[0].startsWith(
      "Cet écran permet de transcrire un fichier exporté depuis une base de données ou un "
      "tableur.\r\r"));
  const QStringList noms = {"label_objectif", "lien_objectif_codage", "lien_objectif_options",
                            "lien_caracteres_acceptables", "popup_delimiteur_origine"};
  // Names start at step 1, because step 0 presents the page as a whole: noms[0] is compared with
  // controles[1].
  for (int i = 0; i < noms.size(); ++i) {
    ASSERT_NE(controles[std::size_t(i) + 1], nullptr);
    EXPECT_EQ(controles[std::size_t(i) + 1]->objectName(), noms[i]);
  }
  // Steps 19 to 27 stand on the preview window, the table's on the placeholder over it.
  pages::previsu::w_previsu_table* f = pages::previsu::w_previsu_table::instance();
  // Listed in step order from 19, so step 21 is apercu[2], the column count button.
  const std::vector<QWidget*> apercu{
      f->table_formation(),        f->tf_nb_lignes_estime(), f->bt_nb_colonnes_affichees(),
      f->tf_nb_colonnes_affiche(), f->tf_nb_colonnes_reel(), f->bt_arreter_importation(),
      f->bt_transcrire_partiel(),  f->bt_annuler(),          f->bt_transcrire_tout()};
  for (std::size_t i = 0; i < 31; ++i) {
    const bool sur_apercu = i >= 19 && i <= 27;
    EXPECT_EQ(fenetres[i].data(), sur_apercu ? f : nullptr) << i;
    if (sur_apercu) {
      EXPECT_EQ(controles[i].data(), apercu[i - 19]) << i;
    }
  }
  EXPECT_TRUE(page->messages_formation()[19].startsWith("Ce tableau affiche le fichier"));
  // Step 28 is the page's own cancel button; the preview's button of the same name is step 26.
  EXPECT_EQ(controles[28], page->bt_annuler());
  EXPECT_EQ(controles[30], page->bt_aide());
  EXPECT_TRUE(page->messages_formation()[2].endsWith(
      "\n\nVous pouvez aussi atteindre cet écran par les onglets ou la flèche située à droite "
      "des onglets."));
  EXPECT_TRUE(page->messages_formation()[1].contains("transcriptions\u00A0:\r- codage\u00A0;"));
  // With the preview hidden, walking forwards never stops on a hidden control or on the
  // preview, and comes back to the page step.
  int tours = 0;
  do {
    page->maj_formation("+");
    const std::size_t i = std::size_t(page->stade_formation());
    if (controles[i]) {
      EXPECT_FALSE(controles[i]->isHidden()) << controles[i]->objectName().toStdString();
    }
    EXPECT_EQ(fenetres[i].data(), nullptr) << i;
  } while (page->stade_formation() != 30 && ++tours < 40);
  EXPECT_EQ(page->stade_formation(), 30);
  page->maj_formation("");
  EXPECT_EQ(page->stade_formation(), 0);

  // With the preview shown, its steps frame its controls in that window.
  f->montrer(0);
  // Placed just before the preview's steps, so that one move forward enters them.
  page->definit_stade_formation(18);
  page->maj_formation("+");
  EXPECT_EQ(page->stade_formation(), 19);
  EXPECT_EQ(f->controle_encadre.data(), f->table_formation());
  // The estimate is hidden while the file is read: its step is passed over.
  page->maj_formation("+");
  EXPECT_EQ(page->stade_formation(), 21);
  EXPECT_EQ(f->controle_encadre.data(), f->bt_nb_colonnes_affichees());
  enregistre(*f, "transcrire_fichier_previsu_formation");
  // Hiding the preview must also drop its framed control, since this shared window is used again
  // by later tests.
  f->cacher_vider();
  EXPECT_EQ(f->controle_encadre.data(), nullptr);
}

}  // namespace
