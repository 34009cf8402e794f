// The single barcode page of the real program on a real display (run under Xvfb by the CTest
// entry "interface_xvfb"; skipped without a display, xdotool or xclip): values typed on the page
// and coded with Return give the transcriber's results, the details window shows the information
// really encoded, and a copy from the output window puts on the X clipboard the text, RTF, HTML
// and CSV forms under their MIME types. The preferences start the program on the page, with the
// current font installed at launch in the user's fonts folder, so that the rich forms go out.
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

#include "affichage.h"
#include "fonts/bibliotheque_polices.h"
#include "transcription/classe_objet_transcripteur.h"

namespace {

class InterfaceCreerUn : public ProgrammeAffiche {
 protected:
  void SetUp() override {
    ProgrammeAffiche::SetUp();
    if (IsSkipped()) return;
    if (QStandardPaths::findExecutable("xclip").isEmpty()) GTEST_SKIP() << "no xclip";
    // The current font is installed at launch from the built font library: without it the
    // font stays missing, and a copy rightly puts the plain text alone.
    const QString bibliotheque =
        QStringLiteral(QUORVINE_RESOURCES) + u'/' +
        QString::fromLatin1(fonts::nom_fichier_bibliotheque.data(),
                            qsizetype(fonts::nom_fichier_bibliotheque.size()));
    ASSERT_TRUE(QFileInfo::exists(bibliotheque)) << "no font library " << bibliotheque.toStdString()
                                                 << ": build the target polices_code_barres";
  }
  void arrete() {
    if (programme_ && programme_->state() != QProcess::NotRunning) {
      programme_->kill();
      programme_->waitForFinished(10000);
    }
  }
  // The program's visible window whose name holds `nom` and of that width (0: any).
  static QString fenetre(const QString& nom, int largeur) {
    return fenetres(nom, [largeur](QSize t) { return largeur == 0 || t.width() == largeur; })
        .value(0);
  }
  static QString principale() { return fenetre("Quorvine", 640); }

  // Starts the program on the single barcode page with the symbology `codage` and the target
  // software row `logiciel`.
  void demarre(std::int64_t codage, int logiciel) {
    const QString p =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine>"
            "<main_numero_codage>%1</main_numero_codage><main_contenu>2</main_contenu>"
            "<onglets_contenu>0,1,2</onglets_contenu>"
            "<objectif_options_cb_reserves>True</objectif_options_cb_reserves>"
            "<objectif_options_cb_controle>False</objectif_options_cb_controle>"
            "<unique_popup_logiciel>%2</unique_popup_logiciel>"
            "<w_sortie_cb_police_cb>True</w_sortie_cb_police_cb>"
            "<polices_auto_popup_lancement>2</polices_auto_popup_lancement>"
            // Straight to the tab last used, not the welcome page.
            "<acceuil_cb_ne_pas_afficher_au_demarrage>True</acceuil_cb_ne_pas_afficher_au_demarrage>"
            "</quorvine>")
            .arg(codage)
            .arg(logiciel);
    ecrit(chemin("data/Quorvine/Quorvine_6_0.prefs"), p.toUtf8());
    programme_ = std::make_unique<QProcess>();
    programme_->setProcessEnvironment(env_);
    programme_->start(QStringLiteral(QUORVINE_BINARY), {});
    ASSERT_TRUE(programme_->waitForStarted(10000));
    essais::surveille(*programme_);
    // Each start installs its symbology's font for the user, which makes fontconfig scan again:
    // under a sanitizer on a busy machine that takes a while.
    ASSERT_TRUE(attend([] { return !principale().isEmpty(); }, 180000))
        << "no main window; visible: "
        << xdo({"search", "--onlyvisible", "--name", "."}).toStdString() << " state "
        << programme_->state() << " " << programme_->readAllStandardError().toStdString();
    // The splash stays a moment and the pages are built behind it: the start ends with the page
    // shown, and the output window with it, the main window holding the keyboard. A click before
    // that falls on the splash, and what is typed is lost (under a sanitizer on a busy machine
    // the start takes seconds).
    ASSERT_TRUE(attend([] { return !fenetre("Information à imprimer", 0).isEmpty(); }, 180000))
        << "the start never showed the output window; visible: " << visibles().toStdString();
    ASSERT_TRUE(attend([] { return clavier() == principale(); })) << etat_programme();
  }
  void quitte() {
    touches(principale(), {"ctrl+q"});
    ASSERT_TRUE(programme_->waitForFinished(30000)) << "the program did not quit";
  }
  // Starts the program on the page with Code 128 set B, under openbox or with no window manager,
  // and waits until its main window has the keyboard.
  void demarre_au_clavier(bool gestionnaire) {
    if (gestionnaire) demarre_gestionnaire();
    if (IsSkipped() || HasFatalFailure()) return;
    demarre(10, 0);
  }
  // Waits until the output window is shown, or hidden: it goes and comes with the page.
  void attend_sortie(bool montree) {
    const auto vue = [montree] { return fenetre("Information à", 0).isEmpty() != montree; };
    ASSERT_TRUE(attend(vue)) << etat_programme();
  }
  // "Code-barres > Créer un code à barres", from the main window; the page back with the
  // keyboard.
  void montre_par_le_menu() {
    ASSERT_TRUE(menu(principale(), {"alt+f", "Right", "Right", "Down", "Down", "Return"}));
    attend_sortie(true);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(attend([] { return clavier() == principale(); })) << etat_programme();
  }
};

struct exemple {
  std::int64_t codage;
  QString tape;    // what the user types
  QString valeur;  // what the transcriber is given
  std::u32string speciale;
  int logiciel;  // 0 word processor, 1 spreadsheet
  // The details row read back: the information really encoded in the second row, or, where the
  // symbology has no other detail, the legend alone in the first.
  bool legende_seule = false;
};

TEST_F(InterfaceCreerUn, ValeursTapeesCopieesEtDetails) {
  const exemple exemples[] = {
      {1, "400638133393", "400638133393", U"", 0},
      {3, "ABC-123", "ABC-123", U"*", 0, true},
      {10, "Quorvine 6", "Quorvine 6", U"", 0},
      // A legend pasted with its blanks codes as the digits alone; ITF 14 copies as CSV.
      {13, "1 234567 890123", "1234567890123", U"", 1},
  };
  for (const exemple& e : exemples) {
    SCOPED_TRACE(e.codage);
    transcription::classe_objet_transcripteur t;
    t.init_numero_codage = e.codage;
    t.init_demande_reserves = true;
    t.chaine_speciale = e.speciale;
    ASSERT_TRUE(t.transcrit(e.valeur.toStdU32String()));
    QString attendu = QString::fromStdU32String(t.retour_chaine_resultat);
    attendu.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    attendu.replace(u'\n', QStringLiteral("\r\n"));

    demarre(e.codage, e.logiciel);
    if (HasFatalFailure()) return;
    const QString w = principale();
    clique(w, 300, 193);  // the input field
    ASSERT_TRUE(tape_et_copie(e.tape)) << "the input field did not take the value";
    touches(w, {"Return"});
    QString sortie;
    ASSERT_TRUE(
        attend([&] { return !(sortie = fenetre("Information à imprimer", 0)).isEmpty(); }, 20000));
    // The window's own title, nothing appended (xdo trims the leading blanks).
    EXPECT_EQ(xdo({"getwindowname", sortie}).toStdString(), "Information à imprimer - Quorvine");
    // A slow program (under a sanitizer) may take the keys late: copy until the text is there.
    const auto copie = [](const QString& w, const QStringList& cles, const QByteArray& avant) {
      for (int essai = 0; essai < 3; ++essai) {
        touches(w, cles);
        if (attend([&] { return presse_papiers("UTF8_STRING") != avant; }, 8000)) return;
      }
    };
    // From the keyboard alone: right after Return the output window takes the keyboard by
    // itself (late under a sanitizer), and Ctrl+C, sent to no window in particular, copies its
    // result, the active control.
    EXPECT_TRUE(attend([&] { return xdo({"getwindowfocus"}).trimmed() == sortie; }, 20000))
        << "the output window never took the keyboard; it is with "
        << xdo({"getwindowname", xdo({"getwindowfocus"})}).toStdString()
        << "; visible: " << visibles().toStdString();
    for (int essai = 0; essai < 3 && presse_papiers("UTF8_STRING") != attendu.toUtf8(); ++essai) {
      xdo({"key", "ctrl+c"});
      attend([&] { return presse_papiers("UTF8_STRING") == attendu.toUtf8(); }, 8000);
    }
    EXPECT_EQ(presse_papiers("UTF8_STRING"), attendu.toUtf8()) << "Ctrl+C right after Return";
    // What that Ctrl+C put on the clipboard: every format of the window's own Copy.

    const QByteArray texte = presse_papiers("text/plain;charset=utf-8");
    if (e.logiciel == 1) {
      EXPECT_EQ(texte, attendu.toUtf8());  // no CSV delimiter in an ITF 14 result
      EXPECT_EQ(presse_papiers("text/csv"), attendu.toUtf8());
      EXPECT_TRUE(presse_papiers("text/rtf").contains("\\intbl"));
      EXPECT_TRUE(presse_papiers("text/html").contains("<table"));
    } else {
      EXPECT_EQ(texte, attendu.toUtf8());
      const QByteArray rtf = presse_papiers("text/rtf");
      EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi")) << rtf.toStdString();
      EXPECT_EQ(presse_papiers("application/rtf"), rtf);
      const QByteArray html = presse_papiers("text/html");
      EXPECT_TRUE(html.startsWith("<!DOCTYPE html>")) << html.toStdString();
      EXPECT_FALSE(html.contains('\0'));
    }

    // The details: the box ticked, the information really encoded copied from its field.
    clique(w, 562, 308);
    QString details;
    ASSERT_TRUE(attend(
        [&] { return !(details = fenetre("Détails de la transcription", 0)).isEmpty(); }, 20000));
    clique(details, 150, (e.legende_seule ? 33 : 88) + 11 + 20);
    copie(details, {"ctrl+a", "ctrl+c"}, presse_papiers("UTF8_STRING"));
    EXPECT_EQ(presse_papiers("UTF8_STRING"),
              QString::fromStdU32String(e.legende_seule ? t.retour_chaine_legende
                                                        : t.retour_chaine_reelle)
                  .toUtf8());
    quitte();
    arrete();
  }
}

// Whichever way the page shows, at start as the page last used, by its menu item or by its tab,
// its input field has the keyboard: what is typed goes into it, with a window manager and without;
// so does the first field of another page opened by its menu item. On that page a floating note
// left by a release outside its link closes at a click elsewhere, and Escape leaves the about
// page.
TEST_F(InterfaceCreerUn, LaSaisieALeClavierQuandLaPageSeMontre) {
  for (const bool gestionnaire : {false, true}) {
    SCOPED_TRACE(gestionnaire ? "openbox" : "no window manager");
    demarre_au_clavier(gestionnaire);
    if (IsSkipped() || HasFatalFailure()) return;
    const QString w = principale();
    EXPECT_TRUE(tape_et_copie("au lancement")) << etat_programme();
    // "Code-barres > Choisir un codage", then "Code-barres > Créer un code à barres".
    ASSERT_TRUE(menu(w, {"alt+f", "Right", "Right", "Return"}));
    attend_sortie(false);
    montre_par_le_menu();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(tape_et_copie(" puis par le menu", "au lancement puis par le menu"))
        << etat_programme();
    // The tab "Choisir codage", then the page's own tab, on the strip below the menu bar.
    const int onglets = taille(w).height() - 430 + 11;
    clique(w, 70, onglets);
    attend_sortie(false);
    clique(w, 310, onglets);
    attend_sortie(true);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(attend([&] { return clavier() == w; })) << etat_programme();
    EXPECT_TRUE(
        tape_et_copie(" puis par l'onglet", "au lancement puis par le menu puis par l'onglet"))
        << etat_programme();

    // Another page by its menu item, "Fichier > Créer un nouveau fichier de données variables":
    // its first field takes what is typed at once.
    ASSERT_TRUE(menu(w, {"alt+f", "Down", "Return"}));
    attend_sortie(false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(attend([&] { return clavier() == w; })) << etat_programme();
    EXPECT_TRUE(tape_et_copie("AB")) << "the data-file page took no typing; " << etat_programme();

    // A note left by a release outside its link ("Caractères acceptables", pressed, the pointer
    // dragged off, released) closes at a click elsewhere on the page.
    const int page = taille(w).height() - 430 + 30;
    const auto note = [&] {
      const QStringList l = surgissants();
      return std::any_of(l.begin(), l.end(), [](const QString& id) {
        const QSize t = taille(id);
        return t.width() >= 100 && t.height() >= 20;
      });
    };
    xdo({"mousemove", "--window", w, "540", QString::number(page + 100), "mousedown", "1"});
    ASSERT_TRUE(attend(note)) << "no note at the press; " << etat_programme();
    // Dragged down to the right (the note follows the pointer), then a click far from it.
    xdo({"mousemove", "--window", w, "630", QString::number(page + 395), "mouseup", "1"});
    clique(w, 20, page + 60);
    EXPECT_TRUE(attend([&] { return !note(); })) << "the note stayed after a click elsewhere";

    // "À propos…" by its shortcut; Escape leaves it for the page shown before.
    touches(w, {"ctrl+i"});
    ASSERT_TRUE(attend([&] { return montre_a_propos(w); })) << "no about page";
    xdo({"key", "Escape"});
    EXPECT_TRUE(attend([&] { return montre_une_page(w); }))
        << "Escape did not leave the about page";
    quitte();
    arrete();
  }
}

// After "Coder" the output window has the keyboard, so that Ctrl+C copies the result at once;
// from there the keyboard goes on: Escape hands it back to the input field, the letter of the
// main window's menu "Fichier" opens that menu over the main window (closed, the keyboard is
// back in the input field), and the main window's shortcuts work (Ctrl+Q quits), with a window
// manager and without.
TEST_F(InterfaceCreerUn, LeClavierPasseDeLaFenetreDeSortieALaFenetrePrincipale) {
  const auto resultat = [](const QString& valeur) {
    transcription::classe_objet_transcripteur t;
    t.init_numero_codage = 10;
    t.init_demande_reserves = true;
    EXPECT_TRUE(t.transcrit(valeur.toStdU32String()));
    return QString::fromStdU32String(t.retour_chaine_resultat).toUtf8();
  };
  for (const bool gestionnaire : {false, true}) {
    SCOPED_TRACE(gestionnaire ? "openbox" : "no window manager");
    demarre_au_clavier(gestionnaire);
    if (IsSkipped() || HasFatalFailure()) return;
    const QString w = principale();
    const QString sortie = fenetre("Information à imprimer", 0);
    const auto code = [&](const QString& tape, const QString& valeur) {
      if (!tape.isEmpty()) xdo({"type", "--delay", "40", tape});
      xdo({"key", "Return"});
      ASSERT_TRUE(attend([&] { return clavier() == sortie; })) << etat_programme();
      xdo({"key", "ctrl+c"});
      EXPECT_TRUE(attend([&] { return presse_papiers("UTF8_STRING") == resultat(valeur); }, 10000))
          << "Ctrl+C right after Return";
    };
    code("Quorvine", "Quorvine");
    if (HasFatalFailure()) return;

    xdo({"key", "Escape"});
    ASSERT_TRUE(attend([&] { return clavier() == w; }))
        << "Escape left the keyboard in the output window; " << etat_programme();
    EXPECT_TRUE(tape_et_copie(" 6", "Quorvine 6")) << etat_programme();

    code("", "Quorvine 6");
    if (HasFatalFailure()) return;
    // A menu of the main window opened from the output window and closed with Escape gives the
    // keyboard back to the input field.
    ASSERT_TRUE(ouvre_menu([&] { xdo({"key", "alt+f"}); })) << etat_programme();
    ASSERT_TRUE(touches_menus({"Escape"}));
    ASSERT_TRUE(attend([&] { return clavier() == w; })) << etat_programme();
    EXPECT_TRUE(tape_et_copie("!", "Quorvine 6!")) << "no control had the keyboard after the menu";
    code("", "Quorvine 6!");
    if (HasFatalFailure()) return;
    // Alt+F opens "Fichier" over the main window; Return picks its first item, the data-file
    // page, which the output window leaves with the single barcode page.
    // The open menu: a window of the program other than the main and output windows (a menu
    // has no title of its own to be found by).
    const auto menu_ouvert = [&] {
      const QStringList ids = xdo({"search", "--onlyvisible", "--classname", "quorvine"})
                                  .split('\n', Qt::SkipEmptyParts);
      return std::any_of(ids.begin(), ids.end(),
                         [&](const QString& id) { return id != w && id != sortie; });
    };
    xdo({"key", "alt+f"});
    ASSERT_TRUE(attend([&] { return clavier() == w && menu_ouvert(); }))
        << "Alt+F in the output window opened no menu of the main window; " << etat_programme();
    xdo({"key", "Return"});
    attend_sortie(false);

    // Back on the page, a coding gives the output window the keyboard again, and Ctrl+Q there
    // quits.
    montre_par_le_menu();
    if (HasFatalFailure()) return;
    code("!", "Quorvine 6!!");
    if (HasFatalFailure()) return;
    xdo({"key", "ctrl+q"});
    ASSERT_TRUE(programme_->waitForFinished(60000)) << "Ctrl+Q in the output window did not quit";
    EXPECT_EQ(programme_->exitCode(), 0) << programme_->readAllStandardError().toStdString();
  }
}

}  // namespace
