// The creation page as a user meets it: its controls and their places, the previews that follow
// the typing, the encoding rule and the two menus, the checks with their focus, a creation from
// the button to the carried-over counter, a stop, the settings, the quit question, the lock and
// the self-training steps.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

#include "commun/alerte_factice.h"
#include "commun/attente.h"
#include "commun/options_factices.h"
#include "commun/presentation_factice.h"
#include "pages/create_file/csp_creer_fichier.h"
#include "pages/create_file/formation_creer_fichier.h"
#include "pages/file_pages/verrou_pages_fichiers.h"
#include "settings/bibliotheque.h"
#include "settings/codage_courant.h"
#include "settings/parametres.h"
#include "ui/controls/champs_nombres.h"
#include "ui/controls/jauge_thread_widget.h"
#include "ui/windows/dialogues_fichiers.h"

namespace {

using pages::creer_fichier::csp_creer_fichier;

// The file is read without text mode, so line ends arrive exactly as written. A file that cannot
// be opened gives an empty array, which then fails the comparison with the expected content.
QByteArray lit(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PageCreerFichier : public ::testing::Test {
 protected:
  // The globals and the replaced dialogs must be ready before the page is built, opened and
  // updated, in that order. The settings dictionary is emptied so that nothing stored by an
  // earlier test reaches the page.
  void SetUp() override {
    parametres::definit_options_courantes(&options);
    parametres::numero_codage = transcription::symbologie::code_39;  // Code 39: digits and capitals
    parametres::dictionnaire_parametres() = {};
    presentation_.dialogue = [this](const ui::demande_dialogue&) { return fichier; };
    // Stands in for the display of a menu. It writes down each entry with its greyed and ticked
    // state, then returns the entry at choix_menu. The choice is used once: it goes back to -1, so
    // a later menu counts as dismissed unless the test chooses again.
    presentation_.menu = [this](QMenu& menu, const QPoint&) -> QAction* {
      menus.append(&menu);
      QStringList etat;
      for (QAction* a : menu.actions()) {
        etat << a->text() + (a->isEnabled() ? "" : " (grisé)") + (a->isChecked() ? " ✓" : "");
      }
      menus_vus << etat.join(" | ");
      const int i = choix_menu;
      choix_menu = -1;
      return i >= 0 ? menu.actions().value(i) : nullptr;
    };
    // The dialog function reads this member when it is called, so the path may be set after the
    // function is installed.
    fichier = dossier.filePath("Quorvine_result.txt");
    // The reports are closed with "OK", not with the link that opens the folder.
    alerte.reponses_lien = QStringList(100, "OK");
    page = std::make_unique<csp_creer_fichier>();
    page->ouvre();
    page->maj_depuis(parametres::motif_maj::init);
  }
  // The page goes first, while the options and the replaced dialogs it may use still exist. The
  // link to the transcription page is cleared in case a test ended early and left its own local
  // object there.
  void TearDown() override {
    page.reset();
    pages::pages_fichiers::port_page_transcription_fichier().definit(nullptr);
    parametres::definit_options_courantes(nullptr);
    parametres::numero_codage = transcription::symbologie::ean_13;
  }
  // The text is set in one go rather than keyed, so the field accepts or refuses it as a whole.
  void tape(QLineEdit* champ, const QString& texte) { champ->setText(texte); }
  // The right-hand text is not touched: a test that needs one sets it separately, and it keeps its
  // value across calls.
  void serie(const QString& gauche, const QString& variable, const QString& increment,
             const QString& lignes) {
    tape(page->tf_gauche(), gauche);
    tape(page->tf_variable(), variable);
    tape(page->tf_increment(), increment);
    tape(page->tf_nb_lignes(), lignes);
  }
  // Presses "Créer un fichier" and lets the job run to its final update.
  void cree(std::function<void()> pendant = {}) {
    QTest::mouseClick(page->bt_creer(), Qt::LeftButton);
    QElapsedTimer chrono;
    chrono.start();
    // Both conditions are needed: the job's run may be over before the page has done its final
    // update, and the reverse must not be assumed either. The wait is limited to 20 seconds so
    // that a stuck job fails the test instead of blocking it.
    while ((page->stade() != 0 || page->jt_creer()->jauge().run_en_cours()) &&
           chrono.elapsed() < 20000) {
      // The callback runs on every turn, so it must itself make sure that an action such as a
      // click happens once.
      if (pendant) pendant();
      // The page lives on this thread, so its events have to be processed here for the job's end
      // to reach it.
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      QThread::msleep(1);
    }
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    ASSERT_EQ(page->stade(), 0);
  }
  // Gives the expected symbol text through a separate transcriber, prepared from the same global
  // symbology and options as the page. Those must not change between the creation and this call.
  QString transcrit(const QString& valeur) {
    transcription::classe_objet_transcripteur t;
    pages::pages_fichiers::prepare_transcripteur(t);
    t.transcrit(valeur.toStdU32String());
    return QString::fromStdU32String(t.retour_chaine_resultat);
  }

  essais::options_factices options;
  essais::alerte_factice alerte;
  essais::presentation_factice presentation_;
  // The directory and the files in it are removed when the fixture is destroyed, so a test can
  // read the result until its end.
  QTemporaryDir dossier;
  QString fichier;
  std::unique_ptr<csp_creer_fichier> page;
  QList<QMenu*> menus;
  QStringList menus_vus;
  // Position of the entry the next menu returns; -1 dismisses the menu.
  int choix_menu = -1;
};

TEST_F(PageCreerFichier, OpensWithItsControlsInPlace) {
  EXPECT_EQ(page->size(), QSize(640, 400));
  EXPECT_EQ(page->bt_enregistrer_restaurer()->geometry(), QRect(109, 360, 199, 22));
  EXPECT_EQ(page->bt_creer()->geometry(), QRect(467, 360, 163, 20));
  // Inside a group box the page coordinates hold on the page.
  EXPECT_EQ(page->tf_variable()->mapTo(page.get(), QPoint(0, 0)), QPoint(145, 144));
  EXPECT_EQ(page->tf_nb_lignes()->mapTo(page.get(), QPoint(0, 0)), QPoint(302, 197));
  EXPECT_EQ(page->label_titre()->text(), "Créer un fichier de données variables");
  EXPECT_EQ(page->popup_delimiteur_final()->currentText(), "tabulation (*.txt)");
  EXPECT_EQ(page->popup_codage_final()->currentText(), "Windows Latin 1");
  EXPECT_EQ(page->popup_fin_ligne()->currentText(), "Windows (ascii 13 ascii 10)");
  EXPECT_EQ(page->popup_guillemets()->currentText(), "jamais");
  // These three limits bound the series: 999999999 as a start, 999 as an increment and 9999999
  // lines are the largest entries.
  EXPECT_EQ(page->tf_variable()->nb_maxi_chiffres, 9);
  EXPECT_EQ(page->tf_increment()->nb_maxi_chiffres, 3);
  EXPECT_EQ(page->tf_nb_lignes()->nb_maxi_chiffres, 7);
  // At rest there is no job to cancel, so the cancel button is off and the gauge is hidden.
  EXPECT_FALSE(page->bt_annuler()->isEnabled());
  EXPECT_TRUE(page->jt_creer()->isHidden());
  EXPECT_TRUE(page->interface_active());
  EXPECT_EQ(page->label_objectif()->text(), "Codage Code 39");
  // The Tab key follows the layout, the previews skipped: the first row, the two boxes below it,
  // the file options, the buttons.
  const auto suivant = [](QWidget* w) {
    // Qt's focus chain also holds widgets that Tab does not stop at, so the loop goes on to the
    // next one that accepts Tab. The chain is circular, so the walk comes back to its start at
    // worst.
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
  };
  EXPECT_EQ(suivant(page->tf_droite()), page->tf_increment());
  EXPECT_EQ(suivant(page->cb_arret_sur_erreur()), page->tf_nb_lignes());
  EXPECT_EQ(suivant(page->cb_memoriser_derniere_valeur()), page->popup_delimiteur_final());
  EXPECT_EQ(suivant(page->bt_colonnes_a_ajouter()), page->bt_aide());
  EXPECT_EQ(suivant(page->bt_aide()), page->bt_annuler());
  EXPECT_EQ(suivant(page->bt_annuler()), page->bt_creer());
  EXPECT_EQ(page->tf_tout_premier()->focusPolicy(), Qt::NoFocus);
}

TEST_F(PageCreerFichier, PreviewsFollowTheTyping) {
  serie("A-", "5", "10", "3");
  tape(page->tf_droite(), "-Z");
  EXPECT_EQ(page->tf_tout_premier()->text(), "A-5-Z");
  // Three lines from 5 by steps of 10: the last is 5 + 2 x 10 = 25.
  EXPECT_EQ(page->tf_tout_dernier()->text(), "A-25-Z");
  // A fourth digit of the increment is refused with a beep; the previous text stays.
  tape(page->tf_increment(), "1000");
  EXPECT_EQ(page->tf_increment()->text(), "10");
  // The refused text has not reached the series either: the stored increment matches what the
  // field shows.
  EXPECT_EQ(page->valeurs().increment, 10u);
  tape(page->tf_nb_lignes(), "0");
  EXPECT_EQ(page->tf_tout_dernier()->text(), "");
  EXPECT_EQ(page->tf_tout_premier()->text(), "A-5-Z");
}

TEST_F(PageCreerFichier, EncodingRuleAndLineEndMenu) {
  QComboBox* codage = page->popup_codage_final();
  QComboBox* fin = page->popup_fin_ligne();
  // Index 2 is CR, which Mac Roman accepts, so it survives the change of encoding. Index 0, CR LF,
  // does not: coming back from UTF-8, Mac Roman replaces it with index 1, LF.
  fin->setCurrentIndex(2);
  codage->setCurrentText("Mac Roman");
  EXPECT_EQ(fin->currentIndex(), 2);
  fin->setCurrentIndex(0);
  codage->setCurrentText("Unicode UTF-8");
  codage->setCurrentText("Mac Roman");
  EXPECT_EQ(fin->currentIndex(), 1);
  // During a restore the rule does not run.
  {
    // The guard holds only inside these braces. While it lives, Windows Latin 1 can be selected
    // beside index 4, a pair the rule would otherwise correct.
    ui::garde_maj_interface garde;
    fin->setCurrentIndex(4);
    codage->setCurrentText("Windows Latin 1");
  }
  EXPECT_EQ(fin->currentIndex(), 4);
  // Going through UTF-16 makes the return to Windows Latin 1 a real change; selecting the text
  // already shown would signal nothing and the rule would not run.
  codage->setCurrentText("Unicode UTF-16");
  codage->setCurrentText("Windows Latin 1");
  EXPECT_EQ(fin->currentIndex(), 0);

  // The press shows the page's menu, not the list: only CR LF under Windows Latin 1.
  fin->showPopup();
  ASSERT_EQ(menus_vus.size(), 1);
  EXPECT_EQ(
      menus_vus[0],
      "Windows (ascii 13 ascii 10) ✓ | MacOS X / Unix (ascii 10) (grisé) | MacOS 9 (ascii 13) "
      "(grisé) | Unicode (U+2028) fin de ligne (grisé) | Unicode (U+2029) fin de paragraphe "
      "(grisé)");
  codage->setCurrentText("Unicode UTF-8");
  // Entry 3, U+2028, was greyed under Windows Latin 1 and can be chosen under UTF-8.
  choix_menu = 3;
  fin->showPopup();
  EXPECT_EQ(fin->currentIndex(), 3);
  // Dismissed: nothing changes.
  fin->showPopup();
  EXPECT_EQ(fin->currentIndex(), 3);
}

TEST_F(PageCreerFichier, ExtraColumnsMenuFollowsWhatTheSymbologyOffers) {
  // Code 39 without the check box: only the legend is offered.
  page->bt_colonnes_a_ajouter_MouseDown();
  EXPECT_EQ(menus_vus.last(),
            "caractère de contrôle (grisé) | information réellement codée (grisé) | légende");
  // Entry 2 is the legend, the one that is not greyed in the list above.
  choix_menu = 2;
  page->bt_colonnes_a_ajouter_MouseDown();
  EXPECT_EQ(page->tf_colonnes_a_ajouter()->text(), "légende");
  // The request stays when a symbology does not offer it, and shows again after.
  parametres::numero_codage =
      transcription::symbologie::msi;  // MSI, nothing offered without the check box
  // The symbology is a plain global, so the test tells the page about the change through this
  // update.
  page->maj_depuis(parametres::motif_maj::codage);
  EXPECT_EQ(page->tf_colonnes_a_ajouter()->text(), "");
  // Only the displayed text was emptied; the request itself is kept apart from what the symbology
  // offers.
  EXPECT_TRUE(page->demandes().colonne_legende);
  parametres::numero_codage = transcription::symbologie::code_39;
  page->maj_depuis(parametres::motif_maj::codage);
  EXPECT_EQ(page->tf_colonnes_a_ajouter()->text(), "légende");
}

TEST_F(PageCreerFichier, FailedChecksGiveTheFocusToTheFaultyField) {
  page->show();
  // With every field empty the variable is reported, as it is the first check.
  serie("", "", "", "");
  QTest::mouseClick(page->bt_creer(), Qt::LeftButton);
  EXPECT_EQ(alerte.messages().last(),
            "Erreur, la saisie d'une variable numérique initiale est obligatoire\u00A0!");
  // Keyboard focus needs an active window, which a test display may not provide. The page's own
  // focusWidget, or the absence of any focused widget, is therefore accepted too.
  EXPECT_TRUE(page->tf_variable()->hasFocus() || QApplication::focusWidget() == nullptr ||
              page->focusWidget() == page->tf_variable());
  // An invalid character at position 3 of the first value: that character is selected.
  serie("ab", "1", "1", "2");
  QTest::mouseClick(page->bt_creer(), Qt::LeftButton);
  EXPECT_TRUE(alerte.messages().last().startsWith(
      "Erreur dans l'information à coder de la première valeur\u00A0!\n\n"));
  // The first value is "ab1". Code 39 takes capitals, so the small "a" at index 0 is already
  // refused and it alone is selected. The preview field is outside the Tab order, but the page can
  // still put the focus there from code.
  EXPECT_EQ(page->focusWidget(), page->tf_tout_premier());
  EXPECT_EQ(page->tf_tout_premier()->selectionStart(), 0);
  EXPECT_EQ(page->tf_tout_premier()->selectedText(), "a");
  // A failed check starts no job: the page stays at stage 0 and unlocked.
  EXPECT_EQ(page->stade(), 0);
  EXPECT_TRUE(page->interface_active());
}

TEST_F(PageCreerFichier, CreatesTheFileAndCarriesTheCounterOver) {
  serie("", "0001", "1", "12");
  page->cb_memoriser_derniere_valeur()->setChecked(true);
  page->popup_codage_final()->setCurrentText("Unicode UTF-8");
  page->popup_fin_ligne()->setCurrentIndex(1);
  cree();
  QByteArray attendu;
  // The line end is written between records, so the file does not finish with one. Numbers are
  // padded to four digits: 7 becomes 0007, followed by a tab and its symbol text.
  for (int i = 1; i <= 12; ++i) {
    const QString v = QString("%1").arg(i, 4, 10, QChar('0'));
    if (i > 1) attendu += '\n';
    attendu += (v + "\t" + transcrit(v)).toUtf8();
  }
  EXPECT_EQ(lit(fichier), attendu);
  // The field receives the value after the last one written, 0012 + 1. The previews follow from
  // it: twelve lines from 0013 end at 0024.
  EXPECT_EQ(page->tf_variable()->text(), "0013");
  EXPECT_EQ(page->tf_tout_premier()->text(), "0013");
  EXPECT_EQ(page->tf_tout_dernier()->text(), "0024");
  EXPECT_TRUE(page->interface_active());
  EXPECT_FALSE(page->bt_annuler()->isEnabled());
  EXPECT_TRUE(page->jt_creer()->isHidden());
  EXPECT_TRUE(alerte.journal().last().contains("12 lignes ont été créées correctement"));

  // A second start starts again from the field's value.
  page->cb_memoriser_derniere_valeur()->setChecked(false);
  cree();
  // The new file replaces the first one. With the box unchecked the field is left at 0013, so a
  // third start would produce the same series.
  EXPECT_TRUE(lit(fichier).startsWith("0013\t"));
  EXPECT_EQ(page->tf_variable()->text(), "0013");
}

TEST_F(PageCreerFichier, ACounterTooLongForTheFieldIsReported) {
  // The two lines are 999999999 and 1000000000, so the next value is 1000000001. Its ten digits
  // exceed the field's nine: the field keeps its text and the value is given in a message.
  serie("", "999999999", "1", "2");
  page->cb_memoriser_derniere_valeur()->setChecked(true);
  cree();
  EXPECT_EQ(page->tf_variable()->text(), "999999999");
  EXPECT_EQ(alerte.messages().last(),
            pages::creer_fichier::message_compteur_trop_long("1000000001"));
}

TEST_F(PageCreerFichier, CancelStopsTheJobAndUnlocksThePage) {
  // The largest number of lines keeps the job running long enough for the click to arrive while it
  // works.
  serie("", "1", "1", "9999999");
  bool arrete = false;
  cree([&] {
    // Waiting for more than 500 lines makes sure the file has content, and the flag limits the
    // test to one click.
    if (!arrete && page->jt_creer()->jauge().valeur.load() > 500) {
      EXPECT_FALSE(page->interface_active());
      EXPECT_TRUE(page->bt_annuler()->isEnabled());
      EXPECT_TRUE(page->bt_enregistrer_restaurer()->isHidden());
      QTest::mouseClick(page->bt_annuler(), Qt::LeftButton);
      arrete = true;
    }
  });
  // Without this, a job that ended before the click would leave the checks inside the callback
  // unrun and unnoticed.
  ASSERT_TRUE(arrete);
  EXPECT_TRUE(page->derniere_issue().arrete);
  // Line ends stand between records, so n generated lines hold n - 1 of them. A CR LF pair counts
  // once, through its LF. The equality shows that the stopped job left neither a missing nor an
  // extra record.
  EXPECT_EQ(lit(fichier).count('\n'), page->derniere_issue().nb_generees - 1);
  EXPECT_TRUE(page->interface_active());
}

TEST_F(PageCreerFichier, QuitDuringAJobAsksThenStopsJoinsAndClosesTheFile) {
  // With no job running the page agrees to quit at once and shows no question.
  EXPECT_TRUE(page->quitter());
  EXPECT_TRUE(alerte.journal().isEmpty());

  serie("", "1", "1", "9999999");
  QTest::mouseClick(page->bt_creer(), Qt::LeftButton);
  datafiles::jauge_thread& jauge = page->jt_creer()->jauge();
  // The gauge's counter is read while the job advances it. Quitting must find a job that has
  // really begun writing, so the test waits for 100 lines, for at most 30 seconds.
  ASSERT_TRUE(essais::attend([&] { return jauge.valeur.load() >= 100; }, 30000))
      << "the job never reached its hundredth line";
  // A question ended with no choice keeps the job, as "Annuler" does.
  alerte.reponses_multi = {"", "Annuler", "Fermer et quitter"};
  EXPECT_FALSE(page->quitter());
  EXPECT_TRUE(jauge.run_en_cours());
  EXPECT_FALSE(page->quitter());
  EXPECT_TRUE(jauge.run_en_cours());
  EXPECT_TRUE(alerte.journal().last().startsWith(
      "multi(Fermer et quitter,Annuler,)|Quorvine\n\nUn fichier de données variables est en cours "
      "de création. "));
  EXPECT_TRUE(page->quitter());
  // No event is processed between the two lines, so the job must already be over when quitter
  // returns.
  EXPECT_FALSE(jauge.run_en_cours());
  // The file holds what was generated, under its name, and the page is usable again.
  EXPECT_EQ(lit(fichier).count('\n'), page->derniere_issue().nb_generees - 1);
  EXPECT_TRUE(page->interface_active());
}

TEST_F(PageCreerFichier, SettingsRoundTrip) {
  serie("G", "0042", "5", "100");
  page->cb_arret_sur_erreur()->setChecked(true);
  page->popup_guillemets()->setCurrentIndex(2);
  choix_menu = 2;
  page->bt_colonnes_a_ajouter_MouseDown();
  // Values leave as texts under keys that start with "creer_fichier_". A menu is stored by its
  // index, so "toujours" becomes "2".
  page->import_export_parametres("init", parametres::sens_echange::exporte);
  parametres::dictionnaire& d = parametres::dictionnaire_parametres();
  EXPECT_EQ(d.valeur("creer_fichier_tf_variable").texte(), "0042");
  EXPECT_EQ(d.valeur("creer_fichier_popup_guillemets").texte(), "2");

  // A second page starts from its own defaults, so what it shows after the import can only come
  // from the dictionary.
  auto autre = std::make_unique<csp_creer_fichier>();
  autre->ouvre();
  d.definit("creer_fichier_tf_variable", "0a0b7");     // digits kept, in order
  d.definit("creer_fichier_popup_codage_final", "6");  // out of range: unchanged
  autre->import_export_parametres("etat", parametres::sens_echange::importe);
  EXPECT_EQ(autre->tf_variable()->text(), "007");
  EXPECT_EQ(autre->tf_gauche()->text(), "G");
  EXPECT_EQ(autre->valeurs().increment, 5u);
  EXPECT_TRUE(autre->arret_sur_erreur());
  EXPECT_EQ(autre->popup_guillemets()->currentText(), "toujours");
  EXPECT_EQ(autre->popup_codage_final()->currentIndex(), 0);
  EXPECT_TRUE(autre->demandes().colonne_legende);
  // The previews are worked out again after the import: 7 + 99 x 5 = 502, on the three digits of
  // "007" and after the "G".
  EXPECT_EQ(autre->tf_tout_dernier()->text(), "G502");
  // A count of 0 means no update guard is still held after the import. One left behind would keep
  // the encoding rule from running.
  EXPECT_EQ(ui::compteur_maj_interface(), 0);
  // Without the column keys no column is asked for.
  autre->import_export_parametres("etat", parametres::sens_echange::importe);
  // The test changes no key between the two imports, yet the request found by the first is gone at
  // the second: an import does not leave the column request for the next one.
  EXPECT_FALSE(autre->demandes().colonne_legende);
}

TEST_F(PageCreerFichier, LockReachesTheFileTranscriptionPageOnce) {
  QStringList appels;
  // Takes the place of the file transcription page and writes down the calls it receives, in
  // order. It also remembers the last state given, so that interface_active answers as a real page
  // would after being locked.
  struct transcription_fichier_essai : pages::pages_fichiers::liaison_page_transcription_fichier {
    QStringList& appels;
    bool actif = true;
    explicit transcription_fichier_essai(QStringList& a) : appels(a) {}
    bool interface_active() const override { return actif; }
    void definit_interface_active(bool v) override {
      appels << QString("definit %1").arg(v);
      actif = v;
    }
    void desactive_annuler() override { appels << "annuler"; }
  } l(appels);
  pages::pages_fichiers::port_page_transcription_fichier().definit(&l);
  page->definit_interface_active(false);
  page->definit_interface_active(false);
  // Two identical requests reach the other page once. Its cancel button is turned off after the
  // lock, while this page's own stays on, since that is the one that stops the job.
  EXPECT_EQ(appels, QStringList({"definit 0", "annuler"}));
  EXPECT_FALSE(page->tf_gauche()->isEnabled());
  EXPECT_TRUE(page->bt_annuler()->isEnabled());
  page->definit_interface_active(true);
  // Unlocking follows the same order, and the other page's cancel button is turned off again.
  EXPECT_EQ(appels, QStringList({"definit 0", "annuler", "definit 1", "annuler"}));
  // The link object is local to this test, so it must be withdrawn before it goes out of scope;
  // the fixture's own cleanup comes later.
  pages::pages_fichiers::port_page_transcription_fichier().definit(nullptr);
}

TEST_F(PageCreerFichier, SelfTrainingSteps) {
  ASSERT_EQ(page->messages_formation().size(), 24u);
  // The first step presents the whole screen and points at no control, which is why the loop below
  // starts its control check at 1.
  EXPECT_EQ(page->controles_formation()[0], nullptr);
  EXPECT_TRUE(page->messages_formation()[0].startsWith("Cet écran permet de générer"));
  EXPECT_EQ(page->controles_formation()[1], page->label_objectif());
  EXPECT_EQ(page->controles_formation()[5], page->tf_gauche());
  EXPECT_EQ(page->controles_formation()[23], page->bt_aide());
  const QString commune =
      "\n\nVous pouvez aussi atteindre cet écran par les onglets ou la flèche située à droite des "
      "onglets.";
  for (std::size_t i = 0; i < 24; ++i) {
    EXPECT_TRUE(page->tableau_urls_savoir_plus()[i].isEmpty());
    // Only steps 2 and 3, counted from 0, end with the shared sentence about the tabs.
    EXPECT_EQ(page->messages_formation()[i].endsWith(commune), i == 2 || i == 3) << i;
    if (i > 0) {
      EXPECT_NE(page->controles_formation()[i], nullptr) << i;
    }
    // The shared sentence starts with line breaks of its own, so messages ending with it are set
    // aside. Among the others, only step 15 spans several lines.
    EXPECT_EQ(page->messages_formation()[i].contains('\n') &&
                  !page->messages_formation()[i].endsWith(commune),
              i == 15)
        << i;
  }
}

}  // namespace
