// The column page as a user meets it, headless: its controls and their places, a chain from the
// clipboard to the clipboard under the Linux MIME types, stops at each step, the refusals, the
// walk through the errors, a cell edited and exported again, the Edit items during a job, the
// settings, the quit during a job and the self-training steps.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QThread>

#include <atomic>
#include <memory>

#include "commun/alerte_factice.h"
#include "commun/attente.h"
#include "commun/bureau_factice.h"
#include "commun/options_factices.h"
#include "commun/presentation_factice.h"
#include "commun/suivi_lignes_factice.h"
#include "commun/tableau_rtf.h"
#include "datafiles/jauge_thread.h"
#include "pages/column/csp_trans_colonne.h"
#include "pages/column/formation_colonne.h"
#include "pages/column/presse_papier_colonne.h"
#include "pages/links/liaison_creer_un.h"
#include "settings/bibliotheque.h"
#include "settings/codage_courant.h"
#include "settings/parametres.h"
#include "ui/controls/jauge_thread_widget.h"
#include "ui/controls/label_lien.h"

namespace {

using namespace pages::colonne;
using pages::liaisons::liaison_creer_un;
using pages::liaisons::port_creer_un;

using essais::attend_que;

// Puts text on the clipboard as another program's copy would: it has a text form but not the
// private type that the page adds to its own exports. The clipboard takes ownership of the object,
// so it is not deleted here.
void met_texte(const QString& texte) {
  auto* d = new QMimeData;
  d->setText(texte);
  QGuiApplication::clipboard()->setMimeData(d);
}
// The object returned belongs to the clipboard and goes away at the next copy, so a test must
// fetch it again after each export instead of keeping the pointer.
const QMimeData* presse_papier() { return QGuiApplication::clipboard()->mimeData(); }

// Runs the real page against fakes for the desktop, the alerts, the menus, the prompts and the
// options. The tests drive it through execute() or lance() and then read its list, its state and
// the clipboard. The fakes are members declared before the page, so they outlive it.
class PageColonne : public ::testing::Test {
 protected:
  essais::bureau_factice bureau_;
  void SetUp() override {
    // The address of a fixture member goes into a global here, which is why TearDown must set it
    // back to null. It is done before the page is built, so the page starts with these options.
    parametres::definit_options_courantes(&options);
    // Lower-case letters and the quote are refused under this symbology, which is how the tests
    // obtain rows in error.
    parametres::numero_codage = transcription::symbologie::code_39;  // Code 39: digits and capitals
    // The dictionary is shared by the whole process. Without this, entries left by another test
    // would upset the count of settings checked further down.
    parametres::dictionnaire_parametres() = {};
    bureau_.sur_bip = [this] { ++bips; };
    // Stands in for the opening of a menu: it records the entries, with disabled ones marked and
    // separators as "-", then returns the entry whose text equals choix_menu. A null result means
    // a menu closed without a choice.
    presentation_.menu = [this](QMenu& menu, const QPoint&) -> QAction* {
      QStringList etat;
      for (QAction* a : menu.actions()) {
        etat << (a->isSeparator() ? QString("-") : a->text() + (a->isEnabled() ? "" : " (grisé)"));
      }
      menus_vus << etat.join(" | ");
      const QString choix = choix_menu;
      // A choice serves once. A menu opened later without a new choice is recorded and then
      // closed.
      choix_menu.clear();
      for (QAction* a : menu.actions()) {
        if (!choix.isEmpty() && a->text() == choix) return a;
      }
      return nullptr;
    };
    // A null saisie plays a cancelled prompt. An empty string that is not null would count as an
    // answer, so the two must not be confused.
    presentation_.saisie = [this](const QString& invite, QString& texte) {
      invites << invite;
      if (saisie.isNull()) return false;
      texte = saisie;
      return true;
    };
    port_creer_un().definit(&creer_un_);
    page = std::make_unique<csp_trans_colonne>();
    page->ouvre();
    page->maj_depuis(parametres::motif_maj::init);
    page->montrer();
  }
  // The order matters. The row callback goes first, because it may capture local variables of a
  // test body that has ended. The page is then destroyed while the port and the options it relies
  // on are still installed, and after that the globals are put back.
  void TearDown() override {
    suivi_lignes.sur_ligne = {};
    page.reset();
    port_creer_un().definit(nullptr);
    parametres::definit_options_courantes(nullptr);
    parametres::numero_codage = transcription::symbologie::ean_13;
    QGuiApplication::clipboard()->clear();
  }
  datafiles::jauge_thread& jauge() { return page->jt_colonnes()->jauge(); }
  // Both conditions are needed: the end of the worker does not by itself say that the page has
  // given its controls back.
  bool au_repos() { return !jauge().run_en_cours() && page->interface_active(); }
  // Runs a command through to its end. A failed ASSERT in here leaves this helper and not the test
  // that called it, so the checks after the call still run.
  void execute(const QString& action) {
    page->lance(action);
    ASSERT_TRUE(attend_que([&] { return au_repos(); }));
  }
  // Computes the expected barcode text with a separate transcriber set up from the same options,
  // so the tests hold no literal results. The success of the transcription is not checked, so it
  // is meant for values that the symbology accepts.
  QString transcrit(const QString& v) {
    transcription::classe_objet_transcripteur t;
    parametres::initie_selon_saisies_operateur(t);
    t.transcrit(v.toStdU32String());
    return QString::fromStdU32String(t.retour_chaine_resultat);
  }
  // Joins one column with bars, so empty cells stay visible: four rows with errors in the last two
  // give "||Erreur|Erreur". A single empty row gives an empty string.
  QString colonne_affichee(int c) {
    QStringList l;
    for (entier i = 0; i < page->lb_colonnes()->modele().nb_lignes(); ++i) {
      l << page->lb_colonnes()->modele().texte(i, c);
    }
    return l.join('|');
  }

  essais::suivi_lignes_factice suivi_lignes;
  essais::options_factices options;
  essais::alerte_factice alerte;
  essais::presentation_factice presentation_;
  std::unique_ptr<csp_trans_colonne> page;
  QStringList menus_vus, invites;
  QString choix_menu, saisie, corps = QStringLiteral("36");
  // The single barcode page's font and size, the test's; the transfer is the program's own.
  struct creer_un_essai : liaison_creer_un {
    explicit creer_un_essai(const QString& c) : corps_essai(c) {}
    QString police() const override { return QStringLiteral("Quorvine C39 N"); }
    QString corps() const override { return corps_essai; }
    // The size is text with a French decimal comma, so "36,05" must be read with that locale to
    // give 36.05.
    double corps_affiche() const override { return QLocale(QLocale::French).toDouble(corps_essai); }
    // A reference to the fixture's corps, not a copy: a test that assigns corps changes what the
    // page reads at its next call. corps must therefore be declared before creer_un_.
    const QString& corps_essai;
  } creer_un_{corps};
  int bips = 0;
};

TEST_F(PageColonne, OpensWithItsControlsInPlace) {
  EXPECT_EQ(page->size(), QSize(640, 400));
  EXPECT_EQ(page->lb_colonnes()->geometry(), QRect(13, 114, 614, 213));
  // These three belong to a running job. They share one line at the bottom and stay hidden while
  // the page is idle.
  for (QWidget* w : std::initializer_list<QWidget*>{page->bt_annuler(), page->label_mention(),
                                                    page->jt_colonnes()}) {
    EXPECT_EQ(w->y(), 361) << w->objectName().toStdString();
    EXPECT_TRUE(w->isHidden());
  }
  EXPECT_EQ(page->lien_police_corps()->y(), 332);
  EXPECT_EQ(page->lien_corps_fractionnaire()->y(), 324);
  EXPECT_TRUE(page->lien_police_corps()->isHidden());
  EXPECT_TRUE(page->lien_corps_fractionnaire()->isHidden());
  EXPECT_FALSE(page->bt_erreurs()->isEnabled());
  EXPECT_TRUE(page->tf_nombre_erreurs()->isReadOnly());
  EXPECT_TRUE(page->tf_nombre_erreurs()->text().isEmpty());
  EXPECT_EQ(page->lb_colonnes()->modele().entetes(),
            (QStringList{" ", "Colonne à coder", "Colonne à imprimer", "Erreur"}));
  // The row number and error columns have set widths. The two value columns are only required to
  // be equal, so the check does not depend on how the remaining width is worked out.
  const std::vector<int> w = page->lb_colonnes()->largeurs();
  EXPECT_EQ(w[0], 24);
  EXPECT_EQ(w[3], 50);
  EXPECT_EQ(w[1], w[2]);
  EXPECT_EQ(page->stade(), vide);
  EXPECT_TRUE(page->etat().action().isEmpty());
  // No transcriber is held at the opening, so code that reads this pointer must allow for null.
  EXPECT_EQ(page->objet_transcripteur(), nullptr);
  EXPECT_EQ(page->popup_format()->count(), 5);
  EXPECT_EQ(page->popup_protection_texte()->currentText(), "protégé");
}

// The keyboard: Tab follows the layout (the list, the export row, the bottom row from the left),
// and "Action", which runs the commands, keeps the keyboard through each job, which disables it.
TEST_F(PageColonne, KeepsTheKeyboardOnActionThroughAJob) {
  // Finds the next stop of the Tab key by following Qt's focus chain past widgets that do not
  // accept it. The loop steps before it tests, so it does not answer with its starting widget. It
  // looks at the focus policy alone: a hidden or disabled control still counts as a stop.
  const auto suivant = [](QWidget* w) {
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
  };
  EXPECT_EQ(suivant(page->lb_colonnes()), page->popup_format());
  EXPECT_EQ(suivant(page->popup_protection_texte()), page->bt_aide());
  EXPECT_EQ(suivant(page->tf_nombre_erreurs()), page->bt_action());
  // The window's focus control, which the keyboard reaches once the window is active.
  page->show();
  page->bt_action()->setFocus();
  ASSERT_EQ(page->focusWidget(), page->bt_action());
  met_texte("AB12\r\nab\r\n");
  // The import comes first because it supplies the rows to transcribe. Qt takes the focus away
  // from a control when it is disabled, so after each job the page has to have given it back.
  for (const QString& action : {action_importer, action_transcrire}) {
    execute(action);
    EXPECT_EQ(page->focusWidget(), page->bt_action()) << action.toStdString();
  }
}

TEST_F(PageColonne, ImportsTranscribesAndExportsUnderTheLinuxTypes) {
  // Four lines, one for each kind of row: an accepted value, a blank one, a refused lower-case
  // one, and a quoted one whose doubled quote is read as a single quote, C"D, which Code 39
  // refuses too.
  met_texte("AB12\r\n\r\nab\r\n\"C\"\"D\"\r\n");
  execute(action_importer_transcrire_exporter);
  EXPECT_EQ(page->stade(), export_affiche);
  EXPECT_EQ(colonne_affichee(0), "1|2|3|4");
  EXPECT_EQ(colonne_affichee(1), "AB12||ab|C\"D");
  // The blank second row has an empty error cell: blank is not an error, so the counter below
  // shows 2 and not 3.
  EXPECT_EQ(colonne_affichee(3), "||Erreur|Erreur");
  EXPECT_EQ(page->tf_nombre_erreurs()->text(), "2");
  EXPECT_TRUE(page->bt_erreurs()->isEnabled());
  EXPECT_TRUE(page->label_mention()->isHidden());
  EXPECT_TRUE(page->jt_colonnes()->isHidden());

  // Protected text: each line between quotes, the blank one a space.
  const QMimeData* d = presse_papier();
  ASSERT_TRUE(d->hasFormat(type_texte_utf8));
  ASSERT_TRUE(d->hasFormat(type_prive));
  // The private type carries the name of the chosen form, the same text as the entry of the
  // pop-up.
  EXPECT_EQ(d->data(type_prive), "format texte");
  const QStringList lignes = QString::fromUtf8(d->data(type_texte_utf8)).split('\n');
  // Four rows must give exactly four parts. A line end after the last row would make a fifth.
  ASSERT_EQ(lignes.size(), 4);
  EXPECT_EQ(lignes[0], '"' + transcrit("AB12") + '"');
  EXPECT_EQ(lignes[1], "\" \"");
  // These counters overlap. The 4 exported rows include the 1 blank and the 2 in error, which
  // leaves one accepted row.
  EXPECT_EQ(page->etat().nb_exportees.load(), 4);
  EXPECT_EQ(page->etat().nb_exportees_vierges.load(), 1);
  EXPECT_EQ(page->etat().nb_exportees_erreur.load(), 2);
  EXPECT_EQ(contenu_presse_papier_systeme(), resultat_transcription);

  // Choosing another form at stage 9 exports again at once.
  page->popup_protection_texte()->setCurrentIndex(1);
  ASSERT_TRUE(attend_que([&] { return au_repos(); }));
  // With the second form of protection the blank row becomes an empty line, where the protected
  // form gave a space between quotes.
  EXPECT_EQ(QString::fromUtf8(presse_papier()->data(type_texte_utf8)).split('\n')[1], "");

  page->popup_format()->setCurrentText("RTF tableau");
  ASSERT_TRUE(attend_que([&] { return au_repos(); }));
  // Fetched again, because the new export has replaced the object that d pointed to.
  d = presse_papier();
  // The table form offers no plain text beside the RTF, so a receiving program cannot pick the
  // unformatted version.
  EXPECT_FALSE(d->hasFormat(type_texte));
  EXPECT_EQ(d->data(type_prive), "RTF tableau");
  ASSERT_TRUE(d->hasFormat(type_rtf));
  // The same bytes are offered under two type names, since programs differ in the one they ask
  // for.
  EXPECT_EQ(d->data(type_rtf), d->data(type_rtf_application));
  EXPECT_TRUE(d->data(type_rtf).startsWith("{\\rtf"));
  // The data travels with its length, so a closing null character would become part of the
  // content.
  EXPECT_FALSE(d->data(type_rtf).endsWith('\0'));
  EXPECT_TRUE(d->data(type_rtf).contains("Quorvine C39 N"));
  // RTF gives font sizes in half points: 36 points are written \fs72.
  EXPECT_TRUE(d->data(type_rtf).contains("\\fs72"));
  // One row a value, each with its cell's boundary: a pasted table shows the barcodes.
  const std::vector<essais::rangee_rtf> rangees =
      essais::rangees_rtf(QString::fromLatin1(d->data(type_rtf)));
  ASSERT_EQ(rangees.size(), 4u);
  for (const essais::rangee_rtf& r : rangees) {
    ASSERT_EQ(r.bords.size(), 1u);
    EXPECT_GT(r.bords[0], 0);
    // In RTF the right boundary of a cell is part of the row's definition and has to come before
    // the cell's text.
    EXPECT_TRUE(r.bords_avant_texte);
    EXPECT_EQ(r.cellules.size(), 1);
  }
  EXPECT_EQ(rangees[0].cellules[0], transcrit("AB12"));
  // The font link goes with the formatted forms and the protection pop-up with plain text, so a
  // change of form swaps them.
  EXPECT_FALSE(page->lien_police_corps()->isHidden());
  EXPECT_TRUE(page->popup_protection_texte()->isHidden());

  page->popup_format()->setCurrentText("HTML paragraphes");
  ASSERT_TRUE(attend_que([&] { return au_repos(); }));
  d = presse_papier();
  const QByteArray html = d->data(type_html);
  EXPECT_TRUE(html.startsWith("<html")) << html.left(40).toStdString();
  // StartHTML belongs to the header that Windows puts before HTML on its clipboard. Under the
  // Linux type the data has to begin with the document itself.
  EXPECT_FALSE(html.contains("StartHTML"));
  EXPECT_FALSE(html.endsWith('\0'));
  EXPECT_TRUE(html.contains("class=\"er\""));

  // The preview names the graphic form; an import of the page's own export is refused.
  page->previsualiser_presse_papier();
  EXPECT_TRUE(alerte.messages().last().contains("     HTML paragraphes"));
  // The clipboard still holds the page's HTML export. Importing it would transcribe barcode text a
  // second time, so the import is refused, and the four rows checked below show that the table is
  // left as it was.
  execute(action_importer);
  EXPECT_TRUE(alerte.messages().last().contains("le transcrire une seconde fois"));
  EXPECT_EQ(page->lb_colonnes()->modele().nb_lignes(), 4);

  // Another program's copy: a change of form exports nothing.
  met_texte("autre");
  page->popup_format()->setCurrentIndex(0);
  // Gives a job that the change might have queued the chance to start. Without it, the checks
  // below could pass merely because nothing had run yet.
  QCoreApplication::processEvents();
  EXPECT_FALSE(jauge().run_en_cours());
  EXPECT_EQ(presse_papier()->text(), "autre");
}

// Two changes of format in quick succession, the second while the export that the first started
// is still running, in its rows or at its closing report: the last format chosen is the one on
// the clipboard once the page is idle, and the one the pop-up shows.
TEST_F(PageColonne, ExportsTheLastFormatChosenWhileAnExportRuns) {
  QString texte;
  for (int i = 0; i < 100; ++i) texte += QString::number(i) + '\n';
  met_texte(texte);
  execute(action_importer_transcrire_exporter);
  ASSERT_EQ(presse_papier()->data(type_prive), "format texte");
  struct cas {
    bool au_rapport;  // else in its rows
    QString premier, dernier;
  };
  // Each format named here differs from the one in force before it, starting from "format texte",
  // so each call to setCurrentText is a real change that the pop-up signals. The second case
  // relies on the first having left the page's own export on the clipboard.
  for (const cas& c : {cas{false, "RTF paragraphes", "RTF tableau"},
                       cas{true, "HTML paragraphes", "HTML tableau"}}) {
    SCOPED_TRACE(c.au_rapport ? "at its report" : "in its rows");
    const bool au_rapport = c.au_rapport;
    // Shared between the worker and the test, hence atomic: tenu says that the worker has reached
    // the chosen row, libere lets it go on.
    std::atomic<bool> tenu{false}, libere{false};
    bool change = false;
    // Makes the second change once only. The export started by that change ends with a report of
    // its own, which calls this again in the second case.
    const auto change_encore = [&] {
      if (change) return;
      change = true;
      page->popup_format()->setCurrentText(c.dernier);
    };
    if (au_rapport) {
      // With the final report switched on, the job ends by showing a message, and the fake calls
      // pendant_question while that message is open.
      page->rapport_final = true;
      alerte.pendant_question = change_encore;
    } else {
      // The worker is held at the export's tenth row.
      suivi_lignes.sur_ligne = [&](entier stade, entier faites) {
        // The second export also passes row 10, but libere is true by then, so it is not held.
        if (stade != export_en_cours || faites != 10) return;
        tenu = true;
        while (!libere) QThread::msleep(1);
      };
    }
    page->popup_format()->setCurrentText(c.premier);
    // Checked without waiting: the change of format must start the export directly, or the second
    // change would not fall during a job.
    ASSERT_TRUE(jauge().run_en_cours());
    if (!au_rapport) {
      // The second change is made only once the worker is known to be held, so it falls within the
      // export whatever the speed of the machine.
      ASSERT_TRUE(attend_que([&] { return tenu.load(); }));
      change_encore();
      libere = true;
    }
    ASSERT_TRUE(attend_que([&] { return au_repos(); }));
    EXPECT_TRUE(change);
    EXPECT_EQ(presse_papier()->data(type_prive), c.dernier.toUtf8());
    EXPECT_EQ(page->popup_format()->currentText(), c.dernier);
    EXPECT_EQ(page->stade(), export_affiche);
    // Both callbacks capture variables of this pass by reference, so they must be emptied before
    // those variables disappear.
    suivi_lignes.sur_ligne = {};
    alerte.pendant_question = {};
    page->rapport_final = false;
  }
}

TEST_F(PageColonne, RefusesAClipboardWithoutTextOrWithSeveralColumns) {
  QGuiApplication::clipboard()->clear();
  execute(action_importer);
  // value(0) gives an empty string if no message was shown, so the test then fails here without
  // reading past the end of the list.
  EXPECT_EQ(alerte.messages().value(0),
            rapport_initie(action_importer) +
                "Le presse-papier ne contient pas de texte\u00A0!\n\nL'opération est abandonnée.");
  met_texte("A\r\nB\tC\r\n");
  // The report is switched on to show that a refusal suppresses it: the count below is 2, one
  // message for each refused import.
  page->rapport_final = true;
  execute(action_importer_transcrire);
  EXPECT_TRUE(alerte.messages().last().contains("semble contenir plusieurs colonnes"));
  EXPECT_EQ(alerte.messages().size(), 2);  // no report
  // "A" was complete before the tab was met and stays in the table. "B", on the line with the tab,
  // is dropped, and the transcription that should have followed does not run.
  EXPECT_EQ(colonne_affichee(1), "A");
  EXPECT_TRUE(colonne_affichee(2).isEmpty());
  // Blank lines alone make no values, so the table ends up empty and the refusal is the one
  // message added.
  met_texte("\r\n\r\n");
  execute(action_importer_transcrire);
  EXPECT_TRUE(alerte.messages().last().contains("ne contient aucune ligne de texte."));
  EXPECT_EQ(page->stade(), vide);
  EXPECT_EQ(alerte.messages().size(), 3);
}

TEST_F(PageColonne, StopsAtEachStepAndGoesOnWhereItStopped) {
  QString texte;
  const int n = 1000;
  for (int i = 0; i < n; ++i) texte += QString::number(i) + "\r\n";
  // The cancel button pressed once the step has done k rows.
  const auto arrete_a = [&](entier stade, entier k) {
    suivi_lignes.sur_ligne = [this, stade, k](entier s, entier faites) {
      if (s == stade && faites == k) page->bt_annuler_Action();
    };
  };
  met_texte(texte);
  arrete_a(import_en_cours, 300);
  page->rapport_final = true;
  execute(action_importer_transcrire_exporter);
  // The stop takes effect before row 301. The 300 rows already read are kept and shown, and the
  // later steps of the chain are skipped.
  EXPECT_EQ(page->etat().nb_a_coder(), 300);
  EXPECT_EQ(page->stade(), import_affiche);
  EXPECT_EQ(page->lb_colonnes()->modele().nb_lignes(), 300);
  EXPECT_TRUE(page->etat().import_restreint.load());
  EXPECT_EQ(page->etat().nb_transcrites(), 0);
  // The report names every step of the chain, the skipped ones with their counts of 0.
  EXPECT_TRUE(alerte.messages().last().contains(
      "300 lignes ont été importées (quantité restreinte par annulation opérateur)\n0 lignes"))
      << alerte.messages().last().toStdString();
  suivi_lignes.sur_ligne = {};

  // A stop during the transcription: the export is skipped; the next one goes on from there.
  page->rapport_final = false;
  // Imports the whole column again in place of the 300 rows, so that the next stop has a full
  // table to work on.
  execute(action_importer);
  ASSERT_EQ(page->etat().nb_importees_affichees.load(), n);
  arrete_a(transcription_en_cours, 40);
  execute(action_transcrire_exporter);
  EXPECT_EQ(page->etat().nb_transcrites_affichees.load(), 40);
  EXPECT_EQ(page->stade(), transcription_affichee);
  EXPECT_TRUE(page->etat().transcription_restreinte.load());
  EXPECT_EQ(presse_papier()->text(), texte);  // nothing exported
  modele_colonnes& m = page->lb_colonnes()->modele();
  // Indices start at 0: after 40 rows, index 39 is the last one done and index 40 the first one
  // left.
  EXPECT_EQ(m.texte(39, 2), transcrit("39"));
  EXPECT_TRUE(m.texte(40, 2).isEmpty());
  suivi_lignes.sur_ligne = {};
  bool dans_le_menu = false;
  // "Transcribe" has to stay enabled while rows remain, here 40 out of 1000, or the user could not
  // resume.
  for (const article& a : articles_menu_action(page->stade(), 40, n, false, false)) {
    if (a.texte == action_transcrire) dans_le_menu = a.actif;
  }
  EXPECT_TRUE(dans_le_menu);
  execute(action_transcrire);
  EXPECT_EQ(page->etat().nb_transcrites_affichees.load(), n);
  // Index 40 is where the work resumed and n - 1 is where it ended, so both limits of the second
  // run are checked.
  EXPECT_EQ(m.texte(40, 2), transcrit("40"));
  EXPECT_EQ(m.texte(n - 1, 2), transcrit(QString::number(n - 1)));

  // A stop during the export: the rows done so far are on the clipboard.
  arrete_a(export_en_cours, 40);
  execute(action_exporter);
  suivi_lignes.sur_ligne = {};
  EXPECT_EQ(page->stade(), export_affiche);
  EXPECT_EQ(page->etat().nb_exportees.load(), 40);
  EXPECT_TRUE(page->etat().transcription_restreinte.load());
  EXPECT_EQ(QString::fromUtf8(presse_papier()->data(type_texte_utf8)).split('\n').size(), 40);
}

TEST_F(PageColonne, WalksTheErrorsAndTranscribesAnEditedCellAgain) {
  met_texte("A1\nx\nB2\ny\nz\n");
  execute(action_importer_transcrire_exporter);
  ASSERT_EQ(page->tf_nombre_erreurs()->text(), "3");
  EXPECT_EQ(page->etat().indices_erreurs(), (std::vector<entier>{1, 3, 4}));
  // Four presses for three errors: the first three show 1/3, 2/3 and 3/3, and the fourth stays
  // there and sounds the single beep counted below.
  for (int i = 0; i < 4; ++i) emit page->bt_erreurs()->Down();
  EXPECT_EQ(page->tf_nombre_erreurs()->text(), "3/3");
  EXPECT_EQ(page->label_nombre_erreurs()->text(), "Erreur");
  EXPECT_EQ(page->lb_colonnes()->ligne_choisie(), 4);
  EXPECT_EQ(bips, 1);
  // Starts the walk afresh. Going up then begins at the last error and shows 3/3; had the position
  // been kept, it would show 2/3.
  page->erreurs_maj();
  emit page->bt_erreurs()->Up();
  EXPECT_EQ(page->tf_nombre_erreurs()->text(), "3/3");

  // Editing a row in error into an accepted value: the count follows, the clipboard too.
  saisie = "X";
  choix_menu = article_editer;
  // Both arguments count from 0, and column 0 holds the row numbers. Row 1 therefore appears as
  // "Ligne n° 2" in the prompt, and column 1 is the value to code.
  page->lb_colonnes_CellClick(1, 1);
  EXPECT_TRUE(invites.last().endsWith("Ligne n° 2, information à coder\u00A0:"));
  // The clipboard still holds the page's own export, so the edit starts a new one, which must end
  // before its result is read.
  ASSERT_TRUE(attend_que([&] { return au_repos(); }));
  EXPECT_EQ(page->etat().indices_erreurs(), (std::vector<entier>{3, 4}));
  EXPECT_EQ(page->tf_nombre_erreurs()->text(), "2");
  // -1 means that no error is selected. The counter has gone back to the plain total, "2", in
  // place of a position.
  EXPECT_EQ(page->indice_ligne_erreur(), -1);
  EXPECT_EQ(page->lb_colonnes()->modele().texte(1, 2), transcrit("X"));
  EXPECT_TRUE(QString::fromUtf8(presse_papier()->data(type_texte_utf8)).contains(transcrit("X")));
  EXPECT_FALSE(page->lb_colonnes()->modele().marquee(1, 1));

  // Pasting a text with quotes into a cell: another program's text, so no export follows.
  met_texte("\"q\"\"\"\r\n");
  choix_menu = article_coller_cellule;
  // The outer quotes go and the doubled one becomes single, giving q". Code 39 refuses the quote,
  // so row 0, accepted until now as "A1", enters the list of errors in its place at the front.
  page->lb_colonnes_CellClick(0, 1);
  EXPECT_EQ(page->etat().a_coder(0), "q\"");
  EXPECT_EQ(page->lb_colonnes()->modele().texte(0, 3), "Erreur");
  EXPECT_EQ(page->etat().indices_erreurs(), (std::vector<entier>{0, 3, 4}));
  // An export here would overwrite what the user has copied from elsewhere.
  EXPECT_FALSE(jauge().run_en_cours());

  // The menus of a cell.
  choix_menu.clear();
  page->lb_colonnes_CellClick(2, 2);
  // Column 2 holds results, so its menu has no entry to edit or paste: its values come from the
  // transcription.
  EXPECT_EQ(menus_vus.last(),
            "Inspecter la cellule | Copier la cellule dans le presse-papier | - | Copier la "
            "colonne dans le presse-papier | - | Vider le tableau");
  choix_menu = article_inspecter;
  page->lb_colonnes_CellClick(2, 1);
  EXPECT_TRUE(alerte.messages().last().endsWith("Ligne n° 3, information à coder\u00A0:\n\nB2"));
  choix_menu = action_vider;
  page->lb_colonnes_CellClick(2, 1);
  // Emptying the table is waited for like the other commands before the result is read.
  ASSERT_TRUE(attend_que([&] { return au_repos(); }));
  EXPECT_EQ(page->lb_colonnes()->modele().nb_lignes(), 0);
  EXPECT_EQ(page->stade(), vide);
  EXPECT_TRUE(page->tf_nombre_erreurs()->text().isEmpty());
  EXPECT_FALSE(page->bt_erreurs()->isEnabled());
}

TEST_F(PageColonne, LeavesTheEditItemsInertDuringAJob) {
  bool actif = true;
  // The value returned says whether the page handles the item, and the second argument receives
  // whether it is enabled. On an empty page "EditPaste" is on and "EditClear" off, while "EditCut"
  // is not handled.
  EXPECT_TRUE(page->etat_edition("EditPaste", actif));
  EXPECT_TRUE(actif);
  EXPECT_TRUE(page->etat_edition("EditClear", actif));
  EXPECT_FALSE(actif);
  EXPECT_FALSE(page->etat_edition("EditCut", actif));

  QString texte;
  for (int i = 0; i < 100; ++i) texte += QString::number(i) + '\n';
  met_texte(texte);
  // The worker is held at the tenth transcribed row until it is asked to stop.
  std::atomic<bool> tenu{false};
  suivi_lignes.sur_ligne = [&](entier stade, entier faites) {
    if (stade != transcription_en_cours || faites != 10) return;
    tenu = true;
    while (!jauge().arret_premature_demande.load()) QThread::msleep(1);
  };
  // lance() and not execute(), which would wait for the end of a job that is held until it is told
  // to stop.
  page->lance(action_importer_transcrire);
  ASSERT_TRUE(attend_que([&] { return tenu.load(); }));
  for (const char* nom : {"EditCopy", "EditPaste", "EditClear"}) {
    // During a job the items are still claimed by the page but disabled. The command too answers
    // true and yet starts nothing: the checks below find the same action and the same 100 rows.
    EXPECT_TRUE(page->etat_edition(nom, actif)) << nom;
    EXPECT_FALSE(actif) << nom;
    EXPECT_TRUE(page->commande_edition(nom)) << nom;
  }
  EXPECT_EQ(page->etat().action(), action_importer_transcrire);
  EXPECT_EQ(page->etat().nb_a_coder(), 100);
  // Quitting stops, releases and joins the worker.
  EXPECT_TRUE(page->quitter());
  // Emptied only after quitter() has joined the worker, which may be calling it until then.
  suivi_lignes.sur_ligne = {};
  EXPECT_FALSE(jauge().run_en_cours());
  // The tenth row was counted before the callback held the worker, and the stop prevents an
  // eleventh.
  EXPECT_EQ(page->etat().nb_transcrites(), 10);
}

TEST_F(PageColonne, DiscardsTheTranscriptionOnAChangeOfOptionsOnceTheJobHasEnded) {
  QString texte;
  for (int i = 0; i < 100; ++i) texte += QString::number(i) + '\n';
  met_texte(texte);
  std::atomic<bool> tenu{false}, libere{false};
  suivi_lignes.sur_ligne = [&](entier stade, entier faites) {
    if (stade != transcription_en_cours || faites != 10) return;
    tenu = true;
    while (!libere) QThread::msleep(1);
  };
  page->lance(action_importer_transcrire);
  ASSERT_TRUE(attend_que([&] { return tenu.load(); }));
  // The new options make the rows already done out of date, but the worker is still writing to
  // them, so the page has to put off discarding them.
  page->maj_depuis(parametres::motif_maj::options);
  EXPECT_EQ(page->etat().nb_transcrites(), 10);  // the worker's rows are left alone
  libere = true;
  ASSERT_TRUE(attend_que([&] { return au_repos(); }));
  // Once the job has ended, the transcription is dropped and the imported rows are kept, so the
  // stage goes back to the one that follows an import.
  EXPECT_EQ(page->etat().nb_transcrites(), 0);
  EXPECT_EQ(page->stade(), import_affiche);
  EXPECT_EQ(page->etat().nb_a_coder(), 100);
  // A hundred empty cells are joined by 99 bars, which are removed before the test for emptiness.
  EXPECT_TRUE(colonne_affichee(2).remove('|').isEmpty());
}

TEST_F(PageColonne, KeepsItsSettingsAndFollowsTheSizeOfTheSinglePage) {
  page->actions_multiples = true;
  page->popup_format()->setCurrentIndex(2);
  page->import_export_parametres("init", parametres::sens_echange::exporte);
  parametres::dictionnaire& d = parametres::dictionnaire_parametres();
  EXPECT_EQ(d.taille(), 3);
  EXPECT_TRUE(d.contient("transcription_colonne_popup_format"));
  page->actions_multiples = false;
  page->popup_format()->setCurrentIndex(0);
  // The "etat" exchange brings back the format, index 2, and leaves actions_multiples as it
  // stands. The "init" exchange further down brings that back as well.
  page->import_export_parametres("etat", parametres::sens_echange::importe);
  EXPECT_FALSE(page->actions_multiples);
  EXPECT_EQ(page->popup_format()->currentIndex(), 2);
  page->import_export_parametres("init", parametres::sens_echange::importe);
  EXPECT_TRUE(page->actions_multiples);
  EXPECT_FALSE(page->rapport_final);

  page->montrer();
  EXPECT_EQ(page->lien_police_corps()->text(), "Quorvine C39 N 36 pts");
  EXPECT_FALSE(page->lien_police_corps()->isHidden());
  corps = "36,05";
  // The page reads the size again when it is shown. With a fractional one it hides the choice of
  // format and shows the link about the fractional size.
  page->montrer();
  EXPECT_TRUE(page->popup_format()->isHidden());
  EXPECT_FALSE(page->lien_corps_fractionnaire()->isHidden());
  EXPECT_FALSE(page->popup_protection_texte()->isHidden());
  EXPECT_EQ(page->label_presse_papier()->text(), "Format d'export en presse-papier\u00A0:");

  // A fractional size forces the text form; corps is truncated.
  met_texte("A\n");
  execute(action_importer_transcrire_exporter);
  EXPECT_EQ(page->format(), format_texte);
  EXPECT_EQ(page->corps(), 36);
  EXPECT_EQ(presse_papier()->data(type_prive), "format texte");

  // The font link: closed without a choice or cancelled, nothing happens.
  alerte.reponses_lien = QStringList{"", "Annuler"};
  page->lien_corps_fractionnaire_Action();
  page->lien_police_corps_Action();
  const QStringList j = alerte.journal();
  // The entry before the last comes from the first link and quotes the size as typed, with its
  // comma. The last comes from the second link and prints it as a number, with a point.
  EXPECT_TRUE(j[j.size() - 2].contains("Le corps actuellement sélectionné - 36,05 pts - étant"));
  EXPECT_TRUE(j.last().contains("Quorvine C39 N\u00A0» en corps 36.05 pts."));
}

TEST_F(PageColonne, DeclaresItsSelfTrainingSteps) {
  ASSERT_EQ(page->messages_formation().size(), 15u);
  EXPECT_TRUE(page->messages_formation()[0].startsWith(
      "Cet écran permet de transcrire en un seul clic une colonne d'informations à coder pour "
      "obtenir une colonne d'informations à imprimer."));
  // In the order of the steps. These 14 names and the introduction to the screen account for the
  // 15 messages.
  const QStringList attendus{"label_objectif",
                             "lien_objectif_codage",
                             "lien_objectif_options",
                             "lien_caracteres_acceptables",
                             "lb_colonnes",
                             "popup_format",
                             "lien_police_corps",
                             "lien_corps_fractionnaire",
                             "popup_protection_texte",
                             "lien_protection",
                             "tf_nombre_erreurs",
                             "bt_erreurs",
                             "bt_action",
                             "bt_aide"};
  // Shifted by one because entry 0 is the introduction to the whole screen. The pointer is
  // asserted before objectName() is read through it.
  for (int i = 0; i < attendus.size(); ++i) {
    ASSERT_NE(page->controles_formation()[i + 1], nullptr) << i;
    EXPECT_EQ(page->controles_formation()[i + 1]->objectName(), attendus[i]);
  }
}

}  // namespace
