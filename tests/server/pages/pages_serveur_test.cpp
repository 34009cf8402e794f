// The two server set-up pages driven through their menus and controls, each test in a private
// home: the sample instruction file and command lines, the path hand-over, a test run through the
// real server engine, and the settings page's choices written to the server settings record.
#include <gtest/gtest.h>

#include <memory>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include "commun/bureau_factice.h"
#include "commun/formation_factice.h"
#include "commun/presentation_factice.h"
#include "pages/create_file/csp_creer_fichier.h"
#include "server/etat_serveur.h"
#include "server/pages/cp_serveur_programmer.h"
#include "server/pages/csp_serveur_parametrer.h"
#include "server/pages/liens_serveur.h"
#include "server/pages/maison_pages_serveur.h"
#include "server/preferences_serveur.h"
#include "settings/bibliotheque.h"
#include "settings/codage_courant.h"
#include "ui/controls/champs_nombres.h"
#include "ui/controls/champs_saisie.h"
#include "ui/main/w_main.h"
#include "ui/outils_ui.h"
#include "ui/windows/etat_application.h"

using namespace serveur::pages;

namespace {

// The action reached through the captions of `chemin` (submenus first), or nullptr.
QAction* cherche(QMenu& menu, const QStringList& chemin) {
  // Walks one caption per level: each step scans the current menu and then moves into the submenu
  // of the action it found. An empty path skips the loop and gives nullptr, which is how the tests
  // stand for a menu closed without a choice.
  QMenu* m = &menu;
  for (qsizetype i = 0; i < chemin.size(); ++i) {
    QAction* trouve = nullptr;
    for (QAction* a : m->actions()) {
      // The scan does not stop at the first match, so if two entries of one menu had the same
      // caption the last would be taken.
      if (a->text() == chemin[i]) trouve = a;
    }
    if (trouve == nullptr) return nullptr;
    // The last caption gives its action even when that action owns a submenu. A path that stops at
    // a submenu title therefore returns a real action, not nullptr.
    if (i + 1 == chemin.size()) return trouve;
    m = trouve->menu();
    if (m == nullptr) return nullptr;
  }
  return nullptr;
}

using essais::lit;

// The fakes set up here stand in for dialogs, menus and the browser. Their lambdas capture the
// fixture and read its fields when they are called, so a test must set fichier_choisi, choix or
// the link answers before it triggers the control, and reads the logs afterwards.
class PagesServeur : public essais::maison_pages_serveur {
 protected:
  essais::bureau_factice bureau_;
  essais::presentation_factice presentation_;
  void SetUp() override {
    maison_pages_serveur::SetUp();
    // The self-training port is reached through a free function and not through the fixture, so it
    // is emptied before each test; a test that needs self-training sets up its own.
    ui::port_liaison_formation().definit(nullptr);
    liaison.sur_ouvre = [this](const QString& c) { ouverts << c; };
    // The prompt is logged before the path is returned, so an empty invites list proves that the
    // file dialog was never asked for.
    liaison.sur_fichier_a_lire = [this](const QString& invite) {
      invites << invite;
      return fichier_choisi;
    };
    liaison.sur_dossier_a_designer = [this] { return fichier_choisi; };
    liaison.sur_fichier_a_enregistrer = [this] { return fichier_choisi; };
    // Returning the link received stands for a click on it, and an empty string for a window
    // closed without one. The window's text is logged in both cases.
    liaison.sur_long_bouton_lien = [this](const QString& t, const QString&, const QString& l) {
      longs << t;
      return reponse_lien ? l : QString();
    };
    liaison.sur_menu_lien = [this](const QString&, const QString&, const QStringList&,
                                   const QString&) { return reponse_menu_lien; };
    // No popup is run: the menu built by the page is searched for the path held in choix, and the
    // action found is handed back as the user's pick.
    presentation_.menu = [this](QMenu& m, const QPoint&) { return cherche(m, choix); };
    bureau_.sur_adresse = [this](const QUrl& u) { pages_web << u.toString(); };
  }
  void TearDown() override {
    // The coding number is a global that some tests change, so it is put back to EAN-13 here;
    // otherwise the next test would build its parameter from the wrong coding.
    parametres::numero_codage = transcription::symbologie::ean_13;
    maison_pages_serveur::TearDown();
  }
  QString prefs() const { return maison.path() + "/data/Quorvine/Quorvine_6_0_server.prefs"; }
  // Plays one click on the examples button with the given menu path. The handler has to return
  // true even when the path leads to no entry.
  void menu_exemples(cp_serveur_programmer& p, const QStringList& chemin) {
    choix = chemin;
    EXPECT_TRUE(p.bt_obtenir_exemples_MouseDown());
  }
  void menu_autres(cp_serveur_programmer& p, const QStringList& chemin) {
    choix = chemin;
    EXPECT_TRUE(p.bt_obtenir_autres_MouseDown());
  }

  // ouverts receives files and folders alike, in the order they were opened, while web addresses
  // go to pages_web. All start empty because the fixture is rebuilt for each test.
  QStringList choix, ouverts, invites, longs, pages_web;
  QString fichier_choisi, reponse_menu_lien;
  bool reponse_lien = false;
};

TEST_F(PagesServeur, ProgrammingPageStartsFromItsDesignValues) {
  cp_serveur_programmer p;
  p.ouvre();
  EXPECT_EQ(p.size(), QSize(640, 430));
  EXPECT_EQ(p.texte_encodage(), "Windows Latin 1");
  EXPECT_EQ(p.tag_fin_de_ligne(), "1310");
  EXPECT_EQ(p.tf_numero_client()->text(), "1");
  EXPECT_EQ(p.popup_encodage()->count(), 8);
  EXPECT_EQ(p.popup_encodage()->geometry(), QRect(86, 189, 516, 20));
  EXPECT_EQ(p.controles_formation().size(), 19u);
  int avec_page = 0;
  // Counts the entries that have an address; the empty ones belong to controls without a page to
  // learn more from.
  for (const QString& u : p.tableau_urls_savoir_plus()) avec_page += u.isEmpty() ? 0 : 1;
  EXPECT_EQ(avec_page, 5);
  // Starts at 1, so entry 0 is left out of the check; with 19 entries, indexes 1 to 18 must each
  // point to a control.
  for (std::size_t i = 1; i < p.controles_formation().size(); ++i) {
    EXPECT_NE(p.controles_formation()[i], nullptr) << i;
  }
  // Opening wrote nothing.
  EXPECT_FALSE(QFile::exists(prefs()));
}

TEST_F(PagesServeur, EncodingMovesTheLineEndOntoAnAllowedOne) {
  cp_serveur_programmer p;
  p.popup_fin_ligne()->setCurrentIndex(2);  // CR
  p.popup_encodage()->setCurrentIndex(0);
  p.popup_encodage()->setCurrentIndex(1);  // Mac Roman keeps CR
  EXPECT_EQ(p.tag_fin_de_ligne(), "13");
  p.popup_encodage()->setCurrentIndex(0);  // Windows Latin 1 takes CR LF
  EXPECT_EQ(p.tag_fin_de_ligne(), "1310");
  p.popup_encodage()->setCurrentIndex(2);
  p.popup_fin_ligne()->setCurrentIndex(3);  // U+2028
  {
    // The guard lasts only to the end of this block. While it lives, choosing Mac Roman leaves
    // U+2028 in place although that encoding does not keep it when a user chooses it.
    ui::garde_maj_interface garde;
    p.popup_encodage()->setCurrentIndex(1);
  }
  EXPECT_EQ(p.tag_fin_de_ligne(), "2028");  // a programmatic change moves nothing
  // Row 1 is already current, so another row has to be chosen first for the return to row 1 to
  // count as a change. This time the line end does move, to 10.
  p.popup_encodage()->setCurrentIndex(4);
  p.popup_encodage()->setCurrentIndex(1);
  EXPECT_EQ(p.tag_fin_de_ligne(), "10");
}

TEST_F(PagesServeur, SampleInstructionFileIsWrittenAndAnnounced) {
  cp_serveur_programmer p;
  p.popup_encodage()->setCurrentIndex(7);  // UTF-16 big-endian with mark
  p.popup_fin_ligne()->setCurrentIndex(1);
  p.tf_numero_client()->setText("12");
  // The parameter line of the file comes from the current coding and options, so both are fixed
  // before the menu is run; here they give P1000.
  options.reserves = false;
  parametres::numero_codage = transcription::symbologie::code_128_jeu_b;
  p.ta_info_a_coder()->definit_texte("Ab\n\n");
  fichier_choisi = maison.path() + "/instructions.quorvine";
  reponse_lien = true;
  menu_exemples(p, {"Obtenir un exemple de fichier d'instructions"});
  // Compared in hex because UTF-16 text is full of zero bytes. Each character takes two bytes: the
  // client number 12 reads 00310032 and the line end 000a. The data stops right after Ab,
  // 00410062, with no line end left from the two empty lines.
  EXPECT_EQ(lit(fichier_choisi).toHex(),
            "feff00a700510075006f007200760069006e0065000a00310032000a00500031003000300030000a004"
            "10062");
  EXPECT_EQ(p.ta_info_a_coder()->texte(), "Ab");  // trailing empty lines dropped
  ASSERT_EQ(longs.size(), 1);
  EXPECT_EQ(longs[0], message_fichier_enregistre(true));
  // The fake returned the link of the announcement, and following it opens the folder that holds
  // the file, not the file itself.
  EXPECT_EQ(ouverts, QStringList{maison.path()});

  // An empty area: the message, the prompt text, no file.
  QFile::remove(fichier_choisi);
  // A lone line end counts as no input: once the trailing empty lines are dropped nothing remains
  // to write.
  p.ta_info_a_coder()->definit_texte("\n");
  menu_exemples(p, {"Obtenir un exemple de fichier d'instructions"});
  EXPECT_FALSE(QFile::exists(fichier_choisi));
  // This is the first message in the log, which also shows that the earlier success was announced
  // through the link window and not through an alert.
  EXPECT_EQ(alerte.messages().value(0), message_saisie_absente());
  EXPECT_EQ(p.ta_info_a_coder()->texte(), invite_saisie());
}

TEST_F(PagesServeur, CommandLinesAndWordGoToTheClipboard) {
  cp_serveur_programmer p;
  parametres::numero_codage = transcription::symbologie::code_128_jeu_b;
  options.reserves = false;
  // Holds the three things a command line cannot carry as they are: a blank, an empty line and a
  // double quote.
  p.ta_info_a_coder()->definit_texte("AB CD\n\nx\"y");
  menu_exemples(p, {"Obtenir un exemple de ligne de commande",
                    "pour obtention des résultats dans le presse-papier"});
  p.popup_encodage()->setCurrentIndex(5);
  p.popup_fin_ligne()->setCurrentIndex(1);
  // The leading zeros stay in the command line, as in -f 007, whereas the name of the result file
  // is built from the number's value.
  p.tf_numero_client()->setText("007");
  menu_exemples(
      p, {"Obtenir un exemple de ligne de commande", "pour obtention des résultats dans un fichier",
          "par transfert direct des instructions"});
  menu_exemples(p, {"Obtenir le paramètre de transcription correspondant au codage et aux options "
                    "courantes"});
  // Arguments are split at blanks, so a blank inside a value is written §32 and a quote §34, after
  // their decimal character codes. A § alone between two blanks separates values; the empty middle
  // line adds no second one. Only the -f form carries the client number, the encoding and the line
  // end.
  EXPECT_EQ(presse_papier, QStringList({"-c P1000 AB§32CD § x§34y",
                                        "-f 007 U16B 10 P1000 AB§32CD § x§34y", "P1000"}));
  ASSERT_EQ(alerte.messages().size(), 3);
  EXPECT_EQ(alerte.messages()[0], message_ligne_commande(u'c', presse_papier[0]));
  // A menu dismissed, or an entry that only opens a submenu, runs nothing.
  menu_exemples(p, {});
  menu_exemples(p, {"Obtenir un exemple de ligne de commande"});
  EXPECT_EQ(presse_papier.size(), 3);
}

TEST_F(PagesServeur, ResultPathIsNamedFromTheNumberAndCopiedOnlyOnTheTransferButton) {
  cp_serveur_programmer p;
  p.tf_numero_client()->setText("007");
  // The answers are used in order, one per window: the first run gets no choice, the second the
  // transfer button.
  alerte.reponses_multi = QStringList{"", serveur::bouton_transferer};
  menu_exemples(p, {"Obtenir le chemin du fichier des résultats"});
  EXPECT_TRUE(presse_papier.isEmpty());  // closed without a choice: nothing copied
  menu_exemples(p, {"Obtenir le chemin du fichier des résultats"});
  // The field holds 007 but the path must say Result_7.txt, because the leading zeros are dropped
  // from the file name.
  const QString attendu =
      texte_chemin("Chemin du fichier de résultats", serveur("Results/Result_7.txt")) + "\n\n" +
      avertissement_numero;
  EXPECT_EQ(presse_papier, QStringList{attendu});
  EXPECT_EQ(alerte.messages(), QStringList{serveur::confirmation_transfert});
  EXPECT_TRUE(QFileInfo(serveur("Instructions")).isDir());
}

TEST_F(PagesServeur, InstructionFilePathAfterTheQuestion) {
  cp_serveur_programmer p;
  // The folder name has a blank on purpose: after -p the path is expected exactly as chosen,
  // without the §32 used for values. The test never creates the file, as only its path matters.
  fichier_choisi = maison.path() + "/mes essais/a.quorvine";
  // The first answer declines the question, so the file dialog must not open and invites stays
  // empty; the second accepts and lets the dialog give the path.
  alerte.reponses_ok_annuler = {false, true};
  const QStringList entree{"Obtenir un exemple de ligne de commande",
                           "pour obtention des résultats dans un fichier",
                           "par transfert du chemin d'un fichier d'instructions"};
  menu_exemples(p, entree);
  EXPECT_TRUE(invites.isEmpty());
  menu_exemples(p, entree);
  EXPECT_EQ(presse_papier, QStringList{"-p " + fichier_choisi});
}

TEST_F(PagesServeur, PathsOfAChosenFileAndOfTheExecutable) {
  cp_serveur_programmer p;
  fichier_choisi = maison.path() + "/deux blancs/mon fichier.txt";
  // One answer for each window that appears: the file, the two folder requests, then the
  // executable's path files. The cancelled dialog in between must not use one up, or the last
  // transfer would find no answer.
  alerte.reponses_multi =
      QStringList{serveur::bouton_transferer, "", "OK", serveur::bouton_transferer};
  menu_autres(p, {"Désigner un fichier pour obtenir son chemin"});
  ASSERT_EQ(presse_papier.size(), 1);
  EXPECT_EQ(presse_papier[0], texte_chemin("Chemin du fichier sélectionné", fichier_choisi));
  // The path has two blanks, in "deux blancs" and in "mon fichier.txt", and the text handed over
  // has a backtick before each of them.
  EXPECT_EQ(presse_papier[0].count("` "), 2);
  // Closed without a choice, or "OK": nothing is copied.
  menu_autres(p, {"Désigner un répertoire pour obtenir son chemin"});
  menu_autres(p, {"Désigner un répertoire pour obtenir son chemin"});
  EXPECT_EQ(presse_papier.size(), 1);
  // A cancelled dialog shows nothing.
  fichier_choisi.clear();
  // The whole journal is compared, not just the messages, so that a window of any kind after a
  // cancelled dialog would be noticed.
  const qsizetype avant = alerte.journal().size();
  menu_autres(p, {"Désigner un répertoire pour obtenir son chemin"});
  EXPECT_EQ(alerte.journal().size(), avant);

  // The executable: the path files' paths, the folder, or nothing for a window closed without
  // a choice.
  reponse_menu_lien = entree_fichiers_path;
  menu_autres(p, {"Obtenir le chemin de l'exécutable Quorvine"});
  ASSERT_EQ(presse_papier.size(), 2);
  EXPECT_TRUE(presse_papier[1].contains(
      QDir::toNativeSeparators(maison.path() + "/Documents/Quorvine_Server/Quorvine.path_u16")));
  reponse_menu_lien = bouton_voir_dossier;
  menu_autres(p, {"Obtenir le chemin de l'exécutable Quorvine"});
  reponse_menu_lien.clear();
  menu_autres(p, {"Obtenir le chemin de l'exécutable Quorvine"});
  // A single entry after three requests: the path files only go to the clipboard, the folder
  // button opens the folder, and the cleared answer opens nothing.
  EXPECT_EQ(ouverts, QStringList{maison.path() + "/Documents/Quorvine_Server"});
}

// A test run through the real engine: success, a refusal, a process number of 1e9, a state file.
TEST_F(PagesServeur, TestRunReportsEachOutcomeInWords) {
  cp_serveur_programmer p;
  // Writes the bytes under the given name, picks that file in the test menu and returns the last
  // window logged, as one string with the buttons, the title and the message. The answer list is
  // replaced on each run, so one left unused by a refusal cannot reach the next window.
  const auto essaie = [&](const QString& nom, const QByteArray& octets) {
    fichier_choisi = maison.path() + "/" + nom;
    QFile f(fichier_choisi);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
    f.close();
    alerte.reponses_multi = QStringList{"Ouvrir ce fichier"};
    menu_autres(p, {"Tester un fichier d'instructions"});
    return alerte.journal().value(alerte.journal().size() - 1);
  };
  const QString succes =
      essaie("douze.txt", octets_fichier_instructions(encodages::encodage_fichier::wl1, "\r\n",
                                                      "12", "P0110", "400638133393\n"));
  EXPECT_EQ(invites, QStringList{invite_essai});
  EXPECT_EQ(succes, "titre(OK,Ouvrir ce fichier,Voir ce répertoire)|Quorvine Serveur|" +
                        message_succes_essai("douze.txt", "Result_12.txt"));
  EXPECT_EQ(ouverts, QStringList{serveur("Results/Result_12.txt")});
  EXPECT_TRUE(QFile::exists(fichier_choisi));  // the chosen file stays where it is
  // The input ends its only value with a bare line feed, but the result uses the CR LF asked for
  // in the instructions, and just once.
  EXPECT_EQ(lit(serveur("Results/Result_12.txt")).count("\r\n"), 1);

  const QString grand =
      essaie("grand.txt", octets_fichier_instructions(encodages::encodage_fichier::u8, "\n",
                                                      "1000000000", "P0110", "400638133393"));
  // The number must be spelled with its ten digits in the message and in the file name; a default
  // floating-point conversion would give 1e+09.
  EXPECT_TRUE(grand.contains("«\u00A0Result_1000000000.txt\u00A0»")) << grand.toStdString();
  EXPECT_TRUE(QFile::exists(serveur("Results/Result_1000000000.txt")));

  // Written by hand so that the process number can be 0. The escape \xA7 ends before the Q, which
  // is not a hexadecimal digit, and gives the § sign in Latin 1.
  const QString erreur = essaie("zero.txt", QByteArray("\xA7Quorvine\r\n0\r\nP0110\r\n1"));
  // A refusal offers OK alone: the two other button places in the journal entry are empty, since
  // there is no result to open.
  EXPECT_TRUE(erreur.startsWith("titre(OK,,)|" + titre_echec_essai() + "|Le fichier «"))
      << erreur.toStdString();
  EXPECT_TRUE(erreur.contains("ne présente pas un numéro de process correct ou a été tronqué."))
      << erreur.toStdString();

  const QString etat =
      essaie("etat.quorvine", QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine/>"));
  EXPECT_EQ(etat,
            "titre(OK,,)|" + titre_echec_essai() + "|" + message_non_instructions("etat.quorvine"));
}

TEST_F(PagesServeur, ShowCommandLineBoxWritesTheRecordOnUserChangesOnly) {
  // Set before the page is built, because its constructor reads the state to tick the box. Ticking
  // it that way must not write the record, which the next check confirms.
  serveur::etat().serveur_afficher_ligne_commande = 1;
  cp_serveur_programmer p;
  EXPECT_TRUE(p.cb_afficher_ligne_commande()->isChecked());
  EXPECT_FALSE(QFile::exists(prefs()));
  p.cb_afficher_ligne_commande()->setChecked(false);
  const QByteArray octets = lit(prefs());
  // Stops the test if the record is missing or has another length, since the byte positions read
  // below would then mean nothing.
  ASSERT_EQ(octets.size(), serveur::taille_prefs_serveur);
  // Bytes 32 to 39 are the fifth field of eight bytes, 4 × 8 = 32, stored with the high byte
  // first; a ticked box gives a final 01.
  EXPECT_EQ(octets.mid(32, 8).toHex(), "0000000000000000");
  p.cb_afficher_ligne_commande()->setChecked(true);
  EXPECT_EQ(lit(prefs()).mid(32, 8).toHex(), "0000000000000001");
  EXPECT_EQ(serveur::etat().serveur_afficher_ligne_commande.load(), 1);
  p.cb_afficher_ligne_commande()->setChecked(false);
  EXPECT_EQ(serveur::etat().serveur_afficher_ligne_commande.load(), 0);
}

TEST_F(PagesServeur, DocumentationMenuOpensEachTopicAnchor) {
  cp_serveur_programmer p;
  choix = QStringList{"Erreurs indépassables"};
  EXPECT_TRUE(p.bt_programmer_MouseDown());
  choix = QStringList{};
  EXPECT_TRUE(p.bt_programmer_MouseDown());
  emit p.lien_serveur_documentation()->Action();
  emit p.lien_exemples_evaluation()->Action();
  choix = QStringList{"Consulter la documentation par Internet"};
  menu_aide_serveur(p.bt_aide());
  // Five actions but four pages: the menu closed without a choice opens none, so index 1 belongs
  // to the documentation link and index 3 to the help menu.
  ASSERT_EQ(pages_web.size(), 4);
  EXPECT_TRUE(pages_web[0].endsWith("utiliser/serveur.html?lg=fr#erreurs"));
  EXPECT_TRUE(pages_web[1].endsWith("utiliser/serveur.html?lg=fr#sommaire"));
  EXPECT_TRUE(pages_web[2].endsWith("telecharger/exemples_clients_Quorvine.html?lg=fr"));
  EXPECT_TRUE(pages_web[3].endsWith("utiliser/serveur.html?lg=fr"));
}

// The values to code are typed like the other value fields: Tab goes on to the next control and
// types nothing, with Ctrl held or not; Return still opens a new value.
TEST_F(PagesServeur, TabLeavesTheValuesToCode) {
  cp_serveur_programmer p;
  p.ouvre();
  p.show();
  p.activateWindow();
  // Keyboard focus needs an active window; without this wait focusWidget could be null and the
  // checks at the end would not be about Tab.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
  ui::textarea_saisie* valeurs = p.ta_info_a_coder();
  valeurs->definit_texte("AB");
  valeurs->setFocus();
  valeurs->moveCursor(QTextCursor::End);
  // keyClick sends its event straight to the widget named, wherever the focus is. The Return and
  // the c typed next therefore still reach the area after Ctrl+Tab, and the text AB, line end, c
  // shows that no tab character came in.
  QTest::keyClick(valeurs, Qt::Key_Tab, Qt::ControlModifier);
  QTest::keyClick(valeurs, Qt::Key_Return);
  QTest::keyClick(valeurs, Qt::Key_C);
  EXPECT_EQ(valeurs->texte(), "AB\nc");
  QTest::keyClick(valeurs, Qt::Key_Tab);
  EXPECT_EQ(valeurs->texte(), "AB\nc");
  EXPECT_NE(QApplication::focusWidget(), valeurs);
  EXPECT_TRUE(p.isAncestorOf(QApplication::focusWidget()));
}

class PageParametrer : public PagesServeur {
 protected:
  // Reads the file and not the settings in memory, so it proves what was really written. A missing
  // or refused record fails the expectation; a fatal ASSERT cannot be used in a function that
  // returns a value.
  serveur::reglages_serveur enregistres() {
    serveur::reglages_serveur r;
    EXPECT_TRUE(serveur::serveur_prefs_depuis_octets(lit(prefs()), r));
    return r;
  }
};

TEST_F(PageParametrer, OpeningWritesNothingAndChoicesWriteTheRecord) {
  // Both settings are placed before the page is built so that it has rows to select: no launch
  // mode gives row 0, the log-only display row 2.
  serveur::etat().lancement_selon_preferences_operateur = serveur::mode_lancement::aucun;
  serveur::etat().serveur_mode_affichage_erreurs = serveur::mode_affichage_erreurs::journal_seul;
  csp_serveur_parametrer p;
  p.ouvre();
  EXPECT_EQ(p.controles_formation().size(), 11u);
  EXPECT_EQ(p.popup_prochain_lancement()->currentIndex(), 0);
  EXPECT_EQ(p.popup_prochain_lancement()->geometry(), QRect(20, 170, 545, 20));
  EXPECT_EQ(p.popup_erreur_hors_transcription()->currentIndex(), 2);
  EXPECT_FALSE(QFile::exists(prefs()));

  p.popup_prochain_lancement()->setCurrentIndex(1);
  EXPECT_EQ(enregistres().lancement, serveur::mode_lancement::choix_minute);
  EXPECT_TRUE(alerte.journal().isEmpty());  // no explanation outside self-training

  // The instant-run row explains itself, then the saved mode's row comes back and is written.
  p.popup_prochain_lancement()->setCurrentIndex(3);
  // Row 3 is never kept here: after the explanation the list returns to row 1, the mode saved just
  // before.
  EXPECT_EQ(p.popup_prochain_lancement()->currentIndex(), 1);
  EXPECT_EQ(alerte.messages(), QStringList{message_serveur_instantane()});
  EXPECT_EQ(enregistres().lancement, serveur::mode_lancement::choix_minute);

  p.popup_erreur_hors_transcription()->setCurrentIndex(3);
  EXPECT_EQ(enregistres().mode_affichage_erreurs,
            serveur::mode_affichage_erreurs::message_simplifie);

  // The next launch reads back what the page wrote.
  serveur::etat().reinitialise();
  ASSERT_TRUE(serveur::serveur_import_export_prefs(parametres::sens_echange::importe));
  EXPECT_EQ(serveur::etat().lancement_selon_preferences_operateur.load(),
            serveur::mode_lancement::choix_minute);
  EXPECT_EQ(serveur::etat().serveur_mode_affichage_erreurs.load(),
            serveur::mode_affichage_erreurs::message_simplifie);
}

// The documentation topics are reached by Tab, in their order, from the page's start.
TEST_F(PageParametrer, TheDocumentationTopicsTakeTheKeyboard) {
  csp_serveur_parametrer p;
  p.ouvre();
  QWidget* w = &p;
  QList<QWidget*> ordre;
  for (int i = 0; i < 3; ++i) {
    // Steps before testing, so the page itself is not counted, and passes over widgets that do not
    // take Tab, such as plain labels. The next round goes on from the widget just found.
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    ordre << w;
  }
  EXPECT_EQ(ordre, (QList<QWidget*>{p.lien_1_a_quoi_ca_sert(), p.lien_2_comment_ca_fonctionne(),
                                    p.lien_3_comment_aller_plus()}));
}

TEST_F(PageParametrer, SelfTrainingExplainsAndUnknownModeSelectsNoRow) {
  auto formation = std::make_unique<essais::formation_factice>();
  formation->sur_visible = [] { return true; };
  // This mode has no row in the list, hence the index of -1 and, later, no earlier row to return
  // to when the instant-run row is chosen.
  serveur::etat().lancement_selon_preferences_operateur =
      serveur::mode_lancement::ligne_de_commande;
  csp_serveur_parametrer p;
  EXPECT_EQ(p.popup_prochain_lancement()->currentIndex(), -1);
  p.popup_prochain_lancement()->setCurrentIndex(3);
  EXPECT_EQ(p.popup_prochain_lancement()->currentIndex(), 3);  // nothing to put back
  EXPECT_FALSE(QFile::exists(prefs()));
  // Row 2 is a mode that can be saved: with self-training visible it is both explained and
  // written, whereas row 3 wrote nothing.
  p.popup_prochain_lancement()->setCurrentIndex(2);
  EXPECT_EQ(alerte.messages().last(), explication_lancement(2));
  EXPECT_EQ(enregistres().lancement, serveur::mode_lancement::serveur_seul);
  p.maj_w_formation(2);
  EXPECT_EQ(p.stade_formation(), 2);
  // Ends the self-training while the page still exists. Left to the end of the scope it would go
  // after the page, having been declared before it.
  formation.reset();
}

// Both pages in the real main window, and their screenshots.
using CapturesPagesServeur = PagesServeur;
// The alias gives this test a suite name of its own with the same fixture, so the screenshots can
// be selected by name.
TEST_F(CapturesPagesServeur, BothPagesInTheMainWindow) {
  ui::w_main w;
  w.maj_depuis(parametres::motif_maj::init);
  w.show();
  // The dynamic casts check the real type of each page and stop the test otherwise, which is what
  // permits the static cast further down.
  ASSERT_NE(dynamic_cast<cp_serveur_programmer*>(w.page(ui::numero_page::serveur_programmer)),
            nullptr);
  ASSERT_NE(dynamic_cast<csp_serveur_parametrer*>(w.page(ui::numero_page::serveur_parametrer)),
            nullptr);
  w.montrer(ui::numero_page::serveur_programmer, 1);
  auto* p = static_cast<cp_serveur_programmer*>(w.page(ui::numero_page::serveur_programmer));
  EXPECT_TRUE(p->isVisible());
  EXPECT_FALSE(p->label_objectif()->text().startsWith("un"));
  p->ta_info_a_coder()->definit_texte("400638133393");
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(essais::dossier_captures() + "/serveur_programmer.png"));
  emit p->lien_objectif_codage()->Action();
  EXPECT_EQ(w.contenu_courant(), ui::numero_page::objectif_codage);
  w.montrer(ui::numero_page::serveur_programmer, 1);
  // The return link leads back to the page shown before this one, here the coding objective
  // reached through the other link.
  emit p->lien_revenir()->Action();
  EXPECT_EQ(w.contenu_courant(), ui::numero_page::objectif_codage);
  w.montrer(ui::numero_page::serveur_parametrer, 1);
  // Lets pending layout and paint events run before the window is captured.
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(essais::dossier_captures() + "/serveur_parametrer.png"));
}

}  // namespace
