// The opening driven in this process, for the routes that depend on another instance holding the
// single-instance lock (held here by a lock object of the test) and on a saved state given at
// launch.
#include <gtest/gtest.h>
#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "app/application.h"
#include "app/implementations.h"
#include "app/interface_operateur.h"
#include "app/ligne_de_commande.h"
#include "platform/fichiers.h"
#include "platform/verrou_nomme.h"
#include "server/instance_unique.h"
#include "server/preferences_serveur.h"
#include "server/rapport_relance.h"

namespace {

// Keeps in memory what a run would write. Texts for standard output are joined in one byte array
// and each error report is one list entry, so a test can count reports by the size of the list.
// The result file and the clipboard answer false and record nothing.
class SortiesMemoire : public app::sorties_lancement {
 public:
  bool sortie_standard(const QByteArray& octets) override {
    sortie += octets;
    return true;
  }
  bool fichier_resultat(qint64, const QByteArray&) override { return false; }
  bool presse_papiers(const QString&) override { return false; }
  void erreur_standard(const QString& texte) override { erreurs << texte; }
  void ferme_sortie_standard() override {}
  QByteArray sortie;
  QStringList erreurs;
};

// Gives each test a temporary home and a fresh launch state in the one application object of the
// process. The environment is set before the implementations are built, and TearDown takes them
// down before the temporary folder, a member, is destroyed.
class Ouverture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(maison_.isValid());
    // Only the first entry spells out std::pair: the element type of the list is deduced from it
    // and the other braces convert to it. An empty second part gives the temporary folder itself,
    // "/data" its subfolder, where the tests look for the log and the preferences.
    for (const auto& [nom, relatif] : {std::pair{"HOME", ""},
                                       {"XDG_RUNTIME_DIR", ""},
                                       {"XDG_DATA_HOME", "/data"},
                                       {"XDG_CONFIG_HOME", "/config"},
                                       {"XDG_CONFIG_DIRS", "/etc"},
                                       {"XDG_DOCUMENTS_DIR", "/Documents"}}) {
      // The last argument replaces a value already set, so the user's own folders are not used;
      // setenv copies the text, so the temporary string may go at once.
      setenv(nom, qPrintable(maison_.path() + relatif), 1);
    }
    // No display: a failing run would otherwise relaunch the program (here, this test program).
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    implementations_.emplace();
    // This object outlives a test, so the mode, stage, report and state file left by the previous
    // test are put back to nothing here; otherwise the checks on them would depend on the order of
    // the tests.
    app::objet_application& a = app::acces::objet_application();
    a.lancement_reel = serveur::mode_lancement::aucun;
    a.stade_lancement = bibliotheque::stade_de_lancement::aucun;
    a.lc_rapport_erreur.vide();
    a.fi_lecture_lancement.vide();
  }
  void TearDown() override {
    // The quit runs while the implementations still exist; they are destroyed just after.
    app::quitte(0);
    implementations_.reset();
    // A name that is not valid UTF-8 is beyond the temporary folder's own removal.
    if (!nom_octets_.isEmpty()) ::unlink(nom_octets_.constData());
  }
  // An empty argument gives the folder with its final slash, which ecrit_etat_octets uses as a
  // prefix.
  QString chemin(const QString& relatif) const { return maison_.path() + "/" + relatif; }
  // Writes a state with an empty root element under a name that has a space and an accent, and
  // returns its path. The file is closed as the function returns, so a caller can rename or open
  // it at once.
  QString ecrit_etat() const {
    const QString etat = chemin("mon état.quorvine");
    QFile f(etat);
    // EXPECT rather than ASSERT, since ASSERT can only be used in a function that returns void.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine></quorvine>");
    return etat;
  }
  // A saved state whose name is not valid UTF-8, and the text that the command line "quorvine
  // NAME" gives for it.
  QByteArray ecrit_etat_octets() {
    // 0xE9 opens a three-byte UTF-8 sequence that "t" does not continue, and 0xFF never occurs in
    // UTF-8. The name is kept in the member before the rename, so that TearDown can delete the
    // file.
    nom_octets_ = QFile::encodeName(chemin("")) + "\xE9tat\xFF.quorvine";
    // The system call takes the bytes as they are.
    EXPECT_EQ(::rename(QFile::encodeName(ecrit_etat()).constData(), nom_octets_.constData()), 0);
    return nom_octets_;
  }
  // The argument is taken by value because argv needs a writable text ending in a null byte; the
  // copy lives until the call is over. The array ends with a null pointer, as the argv of main
  // does.
  static QString ligne_de_commande(QByteArray argument) {
    char programme[] = "quorvine";
    char* argv[] = {programme, argument.data(), nullptr};
    return app::lc_texte_arguments(2, argv);
  }
  // Returns the message left for the other instance, or "<absent>" when there is no file, which
  // tells that case from an empty message. Reading does not remove the file: a test that runs the
  // opening again must delete it first.
  QByteArray message_laisse() const {
    QFile f(chemin("Documents/Quorvine_Server/Instructions/Quorvine_instruction_interne.txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
  }

  QTemporaryDir maison_;
  // Empty unless the test called ecrit_etat_octets; TearDown takes that as the sign that there is
  // nothing to delete.
  QByteArray nom_octets_;
  SortiesMemoire sorties_;
  // Optional, so that building it can wait until SetUp has prepared the environment.
  std::optional<app::implementations> implementations_;
};

TEST_F(Ouverture, ASavedStateGoesToTheRunningInstance) {
  // The lock is held until the end of the test body, so the opening finds the instance name
  // already taken.
  platform::verrou_nomme autre(serveur::nom_mutex_instance_unique(),
                               serveur::dossier_mutex_instance_unique());
  ASSERT_TRUE(autre.essaie());
  const QString etat = ecrit_etat();
  const app::issue_ouverture issue = app::ouverture(etat, sorties_);
  EXPECT_FALSE(issue.serveur);
  EXPECT_EQ(issue.statut, app::statut_succes);
  // The path follows the keyword directly, with no separator, in UTF-8.
  EXPECT_EQ(message_laisse(), "QuorvineEtat" + etat.toUtf8());
  EXPECT_TRUE(sorties_.erreurs.isEmpty());
}

// No lock is held and this fixture registers no interface, so the opening is the first instance
// and has no window to restore the state in: it fails with one report naming the file, and leaves
// no message.
TEST_F(Ouverture, ASavedStateOnAFirstLaunchNeedsTheInterface) {
  const QString etat = ecrit_etat();
  const app::issue_ouverture issue = app::ouverture(etat, sorties_);
  EXPECT_FALSE(issue.serveur);
  EXPECT_EQ(issue.statut, app::statut_echec);
  ASSERT_EQ(sorties_.erreurs.size(), 1);
  EXPECT_TRUE(sorties_.erreurs[0].contains("mon état.quorvine"));
  EXPECT_EQ(message_laisse(), "<absent>");
}

// The name's bytes are kept from the command line to the message for the running instance.
TEST_F(Ouverture, ASavedStateWhoseNameIsNotUtf8GoesToTheRunningInstance) {
  platform::verrou_nomme autre(serveur::nom_mutex_instance_unique(),
                               serveur::dossier_mutex_instance_unique());
  ASSERT_TRUE(autre.essaie());
  const QByteArray nom = ecrit_etat_octets();
  // The name goes through the program's own reading of argv: a plain UTF-8 decoding would put
  // replacement characters for the two bytes, and the file could no longer be found.
  const app::issue_ouverture issue = app::ouverture(ligne_de_commande(nom), sorties_);
  EXPECT_EQ(issue.statut, app::statut_succes);
  EXPECT_TRUE(sorties_.erreurs.isEmpty()) << sorties_.erreurs.join('\n').toStdString();
  EXPECT_EQ(message_laisse(), "QuorvineEtat" + nom);
}

TEST_F(Ouverture, NoArgumentBringsTheRunningInstanceForward) {
  platform::verrou_nomme autre(serveur::nom_mutex_instance_unique(),
                               serveur::dossier_mutex_instance_unique());
  ASSERT_TRUE(autre.essaie());
  // The null string stands for a launch without arguments; the message is then the keyword alone,
  // with nothing after it.
  const app::issue_ouverture issue = app::ouverture(QString(), sorties_);
  EXPECT_FALSE(issue.serveur);
  EXPECT_EQ(message_laisse(), "QuorvineMont");
  // The command line: nothing is sent, whatever it asks.
  QFile::remove(chemin("Documents/Quorvine_Server/Instructions/Quorvine_instruction_interne.txt"));
  // The first message was deleted just before, so "<absent>" below can only come from this second
  // run.
  EXPECT_FALSE(app::ouverture("-o", sorties_).serveur);
  EXPECT_EQ(message_laisse(), "<absent>");
}

// What a path that names no file, and "-p" alone, report; a launch file's report is not logged.
TEST_F(Ouverture, ArgumentsThatNameNoFileAreReported) {
  ASSERT_TRUE(QDir().mkpath(chemin("dossier")));
  const QString absent = chemin("absent.txt"), dossier = chemin("dossier");
  // The reports have a no-break space before the colon and the exclamation mark; they are compared
  // whole, so an ordinary blank would fail.
  const QString nbsp(QChar(0x00A0));
  const QString fichier = "Le paramètre de ligne de commande suivant a été trouvé" + nbsp + ":\n";
  // Ends with one blank, the one that separates "-p" from the path. With "-p  /x" the path is "
  // /x": starting with a blank, it is relative and does not name the folder, so that row expects
  // "not a file" where the row before it expects "a folder".
  const QString apres_p =
      "Les paramètres de ligne de commande suivants ont été trouvés" + nbsp + ":\n -p ";
  const QString journal = chemin("data/Quorvine/Quorvine_Server_New_Errors.txt");
  // Each row gives the text received, the whole report expected, the status, and whether the log
  // must contain the report. "-p" alone is reported with the opening words used for a single
  // parameter and has a status of its own.
  const struct {
    QString texte;
    QString rapport;
    int statut;
    bool journalise;
  } cas[] = {
      {absent, fichier + absent + "\nmais ce paramètre n'est pas le chemin d'un fichier.",
       app::statut_echec, false},
      {dossier,
       fichier + dossier + "\nmais ce paramètre est le chemin d'un répertoire et non d'un fichier.",
       app::statut_echec, false},
      {"-p " + absent,
       apres_p + absent + "\nmais la seconde partie n'est pas le chemin d'un fichier.",
       app::statut_echec, true},
      {"-p " + dossier,
       apres_p + dossier +
           "\nmais la seconde partie est le chemin d'un répertoire et non d'un fichier.",
       app::statut_echec, true},
      // The second blank after "-p" belongs to the path.
      {"-p  " + dossier,
       apres_p + " " + dossier + "\nmais la seconde partie n'est pas le chemin d'un fichier.",
       app::statut_echec, true},
      {"-p", fichier + " -p\nmais n'a pas pu être interprété" + nbsp + "!",
       app::statut_non_interpretable, true},
  };
  for (const auto& c : cas) {
    // The report buffer, the captured errors and the log are emptied for each row, since a report
    // left by the row before would spoil the comparisons.
    app::acces::objet_application().lc_rapport_erreur.vide();
    sorties_.erreurs.clear();
    QFile::remove(journal);
    const app::issue_ouverture issue = app::ouverture(c.texte, sorties_);
    EXPECT_FALSE(issue.serveur) << c.texte.toStdString();
    EXPECT_EQ(issue.statut, c.statut) << c.texte.toStdString();
    // Compares whole lists, so a second report in the same run would fail too.
    EXPECT_EQ(sorties_.erreurs, QStringList{c.rapport});
    QFile f(journal);
    const QString journalise =
        f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    // Looks for the report inside the log, where an entry may hold more text. A missing log reads
    // as an empty string, which suits the rows that must not be logged.
    EXPECT_EQ(journalise.contains(c.rapport), c.journalise) << c.texte.toStdString();
  }
}

// A failing run hands its report to the running instance: composed as a log entry, or in the
// simplified form for a file given alone; nothing in display mode "log only".
TEST_F(Ouverture, AFailingRunHandsItsReportToTheRunningInstance) {
  platform::verrou_nomme autre(serveur::nom_mutex_instance_unique(),
                               serveur::dossier_mutex_instance_unique());
  ASSERT_TRUE(autre.essaie());
  const QString absent = chemin("absent.txt");
  const QString fichier_laisse =
      chemin("Documents/Quorvine_Server/Instructions/Quorvine_instruction_interne.txt");
  EXPECT_EQ(app::ouverture(absent, sorties_).statut, app::statut_echec);
  // value(0) gives an empty string if no error was captured, so the check fails instead of reading
  // outside the list.
  EXPECT_EQ(message_laisse(), "QuorvineErreD" + sorties_.erreurs.value(0).toUtf8());
  QFile::remove(fichier_laisse);

  app::acces::objet_application().lc_rapport_erreur.vide();
  EXPECT_EQ(app::ouverture("-p " + absent, sorties_).statut, app::statut_echec);
  const QByteArray laisse = message_laisse();
  // Only the two ends are checked: the keyword with its "@", and the report, which comes last. The
  // error list is not cleared between runs, so this second run's report is at index 1.
  EXPECT_TRUE(laisse.startsWith("QuorvineErre@")) << laisse.toStdString();
  EXPECT_TRUE(laisse.endsWith(sorties_.erreurs.value(1).toUtf8())) << laisse.toStdString();
  QFile::remove(fichier_laisse);

  // Starts from the default settings and changes the display mode only. The settings are applied
  // and also exported, so that memory and the saved preferences agree when the opening runs.
  serveur::reglages_serveur journal_seul = serveur::reglages_par_defaut;
  journal_seul.mode_affichage_erreurs = serveur::mode_affichage_erreurs::journal_seul;
  serveur::serveur_applique_reglages(journal_seul);
  ASSERT_TRUE(serveur::serveur_import_export_prefs(parametres::sens_echange::exporte));
  app::acces::objet_application().lc_rapport_erreur.vide();
  EXPECT_EQ(app::ouverture("-p " + absent, sorties_).statut, app::statut_echec);
  EXPECT_EQ(message_laisse(), "<absent>");
  EXPECT_EQ(sorties_.erreurs.size(), 3);  // standard error still has it
}

TEST_F(Ouverture, AFileGivenAloneWithAnInvalidRecordIsNotRun) {
  // Opening a file for writing does not create its folder, so the folder is made first.
  QDir().mkpath(chemin("data/Quorvine"));
  QFile prefs(chemin("data/Quorvine/Quorvine_6_0_server.prefs"));
  ASSERT_TRUE(prefs.open(QIODevice::WriteOnly));
  prefs.write(QByteArray(288, '\0'));  // launch mode 0: rejected
  // Closing writes out the buffered bytes before the opening reads the file; the same goes for the
  // request below.
  prefs.close();
  QFile demande(chemin("demande.txt"));
  ASSERT_TRUE(demande.open(QIODevice::WriteOnly));
  // The 5 on the second line is the number in the name Result_5.txt, whose absence at the end
  // shows that the request was not run.
  demande.write("\xA7Quorvine\n5\nP0110\n978020137962");
  demande.close();
  const app::issue_ouverture issue = app::ouverture(chemin("demande.txt"), sorties_);
  EXPECT_EQ(issue.statut, app::statut_echec);
  ASSERT_EQ(sorties_.erreurs.size(), 1);
  // Only the end of the report is compared, the sentence saying that the file was not run.
  EXPECT_TRUE(sorties_.erreurs[0].endsWith("Le fichier en lancement n'a pas été exécuté."));
  EXPECT_FALSE(QFileInfo::exists(chemin("Documents/Quorvine_Server/Results/Result_5.txt")));
}

// The launch forms of a run that has its windows, with windows that record what they were asked
// to show.
class OuvertureAvecFenetres : public Ouverture {
 protected:
  // Records the windows it is asked to show; the rest of the interface does nothing, and its
  // quit ends the event loop as a headless run's does.
  class fenetres_notees : public app::interface_operateur {
   public:
    explicit fenetres_notees(OuvertureAvecFenetres& t) : t_(t) {}
    void lancement_toutes_fonctions_en_tempo_apropos() override { t_.appels_ << "toutes"; }
    void quitter_depuis_operateur() override { QCoreApplication::exit(0); }
    bool fenetre_affichee() const override { return false; }
    void bascule_interface() override {}
    void restaure_etat(const QString&) override {}
    void avertissement(const QString&, const QString&) override {}
    // Records the line and its arguments joined by bars, then answers as the test decided: true
    // stands for "Quitter".
    bool montre_ligne_commande(const QString& ligne, const QStringList& p) override {
      t_.appels_ << "ligne " + ligne + " | " + p.join('|');
      return t_.quitter_ligne_;
    }
    // Returns the mode the test chose in advance, as if the user had picked it in the window.
    serveur::mode_lancement montre_choix_lancement() override {
      t_.appels_ << "choix";
      return t_.choix_;
    }
    // The flag tells whether a saved state came with the launch; it shows in the record as
    // "+etat".
    void montre_serveur_seul(bool etat) override { t_.appels_ << (etat ? "seul+etat" : "seul"); }
    void montre_rapport_relance(const QString& r) override { t_.appels_ << "rapport " + r; }

   private:
    OuvertureAvecFenetres& t_;
  };

  // The base SetUp comes first because it builds the implementations that the interface is
  // registered with. They receive the address of a member of this fixture, and TearDown destroys
  // them before that member goes.
  void SetUp() override {
    Ouverture::SetUp();
    app::implementations_interface i;
    i.operateur = &fenetres_;
    implementations_->enregistre_interface(i);
    // Set by hand because the opening is given only the arguments, while the window shows the
    // whole line with the program's name.
    app::acces::objet_application().lc_ligne_recue = "quorvine -s U8 10 P0110 978020137962";
  }
  // Applies and exports default settings with the given launch mode. A failed ASSERT leaves only
  // this function: the calling test goes on.
  static void reglages(serveur::mode_lancement lancement, bool montre_ligne = false) {
    serveur::reglages_serveur r = serveur::reglages_par_defaut;
    r.lancement = lancement;
    r.afficher_ligne_commande = montre_ligne ? 1 : 0;
    serveur::serveur_applique_reglages(r);
    ASSERT_TRUE(serveur::serveur_import_export_prefs(parametres::sens_echange::exporte));
  }

  // The calls in the order they were made, so a comparison checks the sequence as well as the
  // windows.
  QStringList appels_;
  serveur::mode_lancement choix_ = serveur::lancement_serveur_seul;
  bool quitter_ligne_ = false;
  // Holds a reference to the fixture, through which its methods reach the three members above.
  fenetres_notees fenetres_{*this};
};

TEST_F(OuvertureAvecFenetres, EachLaunchFormShowsItsWindow) {
  using serveur::mode_lancement;
  // A row gives the arguments, the saved mode, the answer of the choice window, the calls expected
  // and the final mode. "-o" and "-a" win over the saved mode; the empty text and "-r" follow it,
  // so "-r" with lancement_choix_minute saved asks for a choice. Rows with {} never reach the
  // choice window, so that value is not used.
  const struct {
    QString texte;
    mode_lancement enregistre, choix;
    QStringList appels;
    mode_lancement lancement;
  } cas[] = {
      {"-w",
       serveur::lancement_toutes_fonctions,
       serveur::lancement_serveur_seul,
       {"choix", "seul"},
       serveur::lancement_serveur_seul},
      {"-w",
       serveur::lancement_toutes_fonctions,
       serveur::lancement_toutes_fonctions,
       {"choix", "toutes"},
       serveur::lancement_toutes_fonctions},
      // Closed without a choice: the full interface is imposed.
      {"-w",
       serveur::lancement_serveur_seul,
       serveur::lancement_choix_minute,
       {"choix", "toutes"},
       serveur::lancement_toutes_fonctions},
      {"-o", serveur::lancement_toutes_fonctions, {}, {"seul"}, serveur::lancement_serveur_seul},
      {"-a", serveur::lancement_serveur_seul, {}, {"toutes"}, serveur::lancement_toutes_fonctions},
      {"-r",
       serveur::lancement_choix_minute,
       serveur::lancement_serveur_seul,
       {"choix", "seul"},
       serveur::lancement_serveur_seul},
      {"", serveur::lancement_serveur_seul, {}, {"seul"}, serveur::lancement_serveur_seul},
  };
  for (const auto& c : cas) {
    // Several rows share "-w", so the trace adds the number of the choice to tell them apart.
    SCOPED_TRACE(c.texte.toStdString() + " " + std::to_string(static_cast<int>(c.choix)));
    reglages(c.enregistre);
    appels_.clear();
    choix_ = c.choix;
    const app::issue_ouverture issue = app::ouverture(c.texte, sorties_);
    EXPECT_TRUE(issue.serveur);
    EXPECT_EQ(appels_, c.appels);
    EXPECT_EQ(app::acces::objet_application().lancement_reel.load(), c.lancement);
    // Ends the server this row started, so that the next row opens from a stopped state.
    app::quitte(0);
  }
  // The errors are not cleared between rows, so this one check covers them all.
  EXPECT_TRUE(sorties_.erreurs.isEmpty()) << sorties_.erreurs.join('\n').toStdString();
}

// A saved state given to a server-alone launch: the window stays on screen and the state goes to
// the engine, which asks first (headless here: not restored), then is forgotten.
TEST_F(OuvertureAvecFenetres, ASavedStateKeepsTheServerAloneWindowOnScreen) {
  reglages(serveur::lancement_serveur_seul);
  const app::issue_ouverture issue = app::ouverture(ecrit_etat(), sorties_);
  EXPECT_TRUE(issue.serveur);
  EXPECT_EQ(appels_, QStringList{"seul+etat"});
  // Empty, since the engine has already dealt with the state; the full interface, in the next
  // test, still finds it here.
  EXPECT_TRUE(app::acces::objet_application().fi_lecture_lancement.est_vide());
  EXPECT_EQ(app::acces::objet_application().stade_lancement.load(),
            bibliotheque::stade_de_lancement::serveur_lance);
}

// The full interface restores the state it was given by a path that leads back to the file.
TEST_F(OuvertureAvecFenetres, ASavedStateWhoseNameIsNotUtf8IsKeptForTheInterface) {
  reglages(serveur::lancement_toutes_fonctions);
  const QByteArray nom = ecrit_etat_octets();
  const app::issue_ouverture issue = app::ouverture(ligne_de_commande(nom), sorties_);
  EXPECT_TRUE(issue.serveur);
  EXPECT_EQ(appels_, QStringList{"toutes"});
  // The stored path is turned back into bytes before comparing, because the name has no ordinary
  // text form.
  EXPECT_EQ(platform::octets_du_chemin(app::acces::objet_application().fi_lecture_lancement.lit()),
            nom);
  EXPECT_TRUE(sorties_.erreurs.isEmpty()) << sorties_.erreurs.join('\n').toStdString();
}

TEST_F(OuvertureAvecFenetres, TheReceivedCommandLineIsShownFirst) {
  reglages(serveur::lancement_toutes_fonctions, true);
  const QString ligne = "quorvine -s U8 10 P0110 978020137962";
  app::issue_ouverture issue = app::ouverture("-s U8 10 P0110 978020137962", sorties_);
  EXPECT_EQ(appels_, QStringList{"ligne " + ligne + " | -s|U8|10|P0110|978020137962"});
  // The window answered false, so the command then ran: success, with something on standard
  // output.
  EXPECT_EQ(issue.statut, app::statut_succes);
  EXPECT_FALSE(sorties_.sortie.isEmpty());

  // "Quitter": nothing runs.
  appels_.clear();
  sorties_.sortie.clear();
  // The same command with the other answer: the window is shown once, nothing is written, and the
  // status is still success.
  quitter_ligne_ = true;
  issue = app::ouverture("-s U8 10 P0110 978020137962", sorties_);
  EXPECT_EQ(appels_.size(), 1);
  EXPECT_FALSE(issue.serveur);
  EXPECT_EQ(issue.statut, app::statut_succes);
  EXPECT_TRUE(sorties_.sortie.isEmpty());
  EXPECT_EQ(app::acces::objet_application().stade_lancement.load(),
            bibliotheque::stade_de_lancement::ligne_de_commande_quittee);

  // The relaunch never shows it; nor does a run whose settings say no.
  appels_.clear();
  // The setting that shows the line is still on here, so the empty list below proves that "-@"
  // skips the window. With no report named in the environment, no server is left running either.
  EXPECT_FALSE(app::ouverture("-@", sorties_).serveur);
  reglages(serveur::lancement_toutes_fonctions, false);
  app::ouverture("-s U8 10 P0110 978020137962", sorties_);
  // One check for both runs: the list was cleared before the first and not between them.
  EXPECT_TRUE(appels_.isEmpty()) << appels_.join('\n').toStdString();
}

TEST_F(OuvertureAvecFenetres, TheRelaunchShowsItsReportAndKeepsRunning) {
  reglages(serveur::lancement_toutes_fonctions);
  // The text has a leading "@", an accent, an apostrophe and a line break, to show that the report
  // comes back unchanged.
  const QString nom = serveur::serveur_ecrit_rapport_relance("@l'entrée\nsur deux lignes");
  ASSERT_FALSE(nom.isEmpty());
  // The relaunched run learns the report's name from this variable, not from its arguments. The
  // variable belongs to the whole process, so it is removed right after the opening, before
  // another test can see it.
  setenv(serveur::variable_rapport_relance, qPrintable(nom), 1);
  const app::issue_ouverture issue = app::ouverture("-@", sorties_);
  unsetenv(serveur::variable_rapport_relance);
  EXPECT_TRUE(issue.serveur);
  EXPECT_EQ(appels_, QStringList{"rapport @l'entrée\nsur deux lignes"});
  EXPECT_EQ(app::acces::objet_application().lancement_reel.load(),
            serveur::lancement_rapport_relance);
  EXPECT_EQ(app::acces::objet_application().stade_lancement.load(),
            bibliotheque::stade_de_lancement::rapport_de_lancement);
  // No file whose name starts with "erreur" is left once the report has been shown.
  EXPECT_TRUE(QDir(chemin("data/Quorvine")).entryList({"erreur*"}, QDir::Files).isEmpty());
}

}  // namespace
