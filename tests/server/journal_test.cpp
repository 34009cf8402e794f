// Error reports: the log entry, when a report is logged and how it is shown, the move to
// "Errors", and the hand-over of displays from another thread to the main thread.
#include <QCoreApplication>
#include <QFileInfo>
#include <thread>

#include "environnement.h"
#include "server/dossiers_serveur.h"
#include "server/etat_serveur.h"
#include "server/journal_erreurs.h"
#include "services_factices.h"

using namespace serveur;

namespace {

// French typography puts a no-break space before ":" and "!" and inside «»; splicing it into the
// expected texts makes an ordinary space in a message fail the comparison.
const QString nbsp(QChar(0x00A0));

class Journal : public EnvironnementServeur {
 protected:
  // Reads the file afresh at each call, so that a test can compare the log before and after a
  // report. A log that does not exist yet reads as "<absent>".
  QByteArray journal() const { return lit(chemin("data/Quorvine/Quorvine_Server_New_Errors.txt")); }
  essais::ServicesFactices services;
};

TEST(EnteteEntree, DateTimeAndOrigin) {
  // The first of the month is written "1er", and hours, minutes and seconds carry no leading zero:
  // 9:05:03 gives "9h 5mn 3s". Launch mode 1 is named as the command line, 2 and 8 as folder
  // polling.
  const struct {
    QDateTime moment;
    std::int64_t lancement;
    QString attendu;
  } cas[] = {
      {QDateTime(QDate(2027, 3, 1), QTime(9, 5, 3)), 2,
       "@1er mars 2027 - 9h 5mn 3s - Serveur 6.0 par scrutation de dossier"},
      {QDateTime(QDate(2026, 12, 23), QTime(23, 59, 0)), 1,
       "@23 décembre 2026 - 23h 59mn 0s - Serveur 6.0 en ligne de commande"},
      {QDateTime(QDate(2025, 8, 10), QTime(0, 0, 10)), 8,
       "@10 août 2025 - 0h 0mn 10s - Serveur 6.0 par scrutation de dossier"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(serveur_entete_entree(c.moment, static_cast<mode_lancement>(c.lancement)), c.attendu);
}

TEST_F(Journal, WhatIsLoggedAndWhatIsShown) {
  // Display modes 0 and 1 log the entry and show it, 2 logs it and shows nothing, 3 shows the bare
  // report behind a letter for the launch mode (1: L, 2: S, 7: D) without logging. Launch mode 7
  // skips the log even in display mode 0. A blocked server overrides both: the last two rows would
  // otherwise show "" and "Dr", yet they log and show the entry.
  const struct {
    std::int64_t mode, lancement;
    bool bloque;
    QString affiche;  // "@" for the entry, else the exact text
    bool consigne;
  } cas[] = {
      {0, 2, false, "@", true},   {1, 5, false, "@", true},   {2, 2, false, "", true},
      {3, 2, false, "Sr", false}, {3, 1, false, "Lr", false}, {0, 7, false, "Dr", false},
      {2, 2, true, "@", true},    {3, 7, true, "@", true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.lancement << " " << c.bloque);
    etat().serveur_mode_affichage_erreurs = static_cast<mode_affichage_erreurs>(c.mode);
    services.lancement = static_cast<mode_lancement>(c.lancement);
    etat().serveur_bloque = c.bloque;
    // The rows share one log that grows from row to row, so each row is judged against what the
    // log held just before it.
    const QByteArray avant = journal();
    const QString affiche = serveur_compose_rapport_erreur("r");
    if (c.affiche == "@") {
      // The head line carries a date and time that the test does not fix, so only the two ends of
      // the entry are compared.
      EXPECT_TRUE(affiche.startsWith("@"));
      EXPECT_TRUE(affiche.endsWith("\nr"));
    } else {
      EXPECT_EQ(affiche, c.affiche);
    }
    const QByteArray apres = journal();
    if (c.consigne) {
      EXPECT_TRUE(apres.endsWith("\nr\n"));
      // Earlier bytes must remain as a prefix, which proves that a report is appended and does not
      // rewrite the log. The first row has no earlier log, so there only the "@" that opens an
      // entry is checked.
      EXPECT_TRUE(apres.startsWith(avant == "<absent>" ? "@" : avant));
    } else {
      EXPECT_EQ(apres, avant);
    }
  }
}

TEST_F(Journal, BlockedServerNamesTheFolderProblemsOnce) {
  // Stays true for all three reports, so the reasons missing from the second one come from their
  // having been used up by the first, not from a change of state.
  etat().serveur_bloque = true;
  etat().serveur_erreur_dossier_principal.ecrit("main");
  etat().serveur_erreur_sous_dossier.ecrit("sub");
  EXPECT_TRUE(serveur_compose_rapport_erreur("r").endsWith("\nr\nRaison(s) potentielle(s)" + nbsp +
                                                           ":\nmain\nsub"));
  EXPECT_TRUE(serveur_compose_rapport_erreur("r").endsWith("\nr"));
  // Only this text is written again; the ending ":\nsub" shows that "main" does not come back with
  // it.
  etat().serveur_erreur_sous_dossier.ecrit("sub");
  EXPECT_TRUE(serveur_compose_rapport_erreur("r").endsWith(":\nsub"));
}

TEST_F(Journal, FaultyFileReplacesItsNamesakeInErrors) {
  ASSERT_EQ(serveur_verifie_dossiers(), QString());
  ecrit(serveur("Errors/f.txt"), "older");
  ecrit(serveur("Instructions/f.txt"), "newer");
  // Set beforehand so that the check after the move proves that a successful transfer lifts the
  // block.
  etat().serveur_bloque = true;
  EXPECT_EQ(serveur_deplace_vers_erreurs(serveur("Instructions/f.txt"), "est un alias."),
            "Le fichier «" + nbsp + "f.txt" + nbsp +
                "», trouvé dans le dossier des instructions, est un alias.\n"
                "Il a été transféré dans le dossier des fichiers d'instructions erronés.");
  EXPECT_FALSE(etat().serveur_bloque);
  EXPECT_EQ(lit(serveur("Errors/f.txt")), "newer");

  // An ordinary file in place of the folder makes the transfer fail whatever the user's rights.
  // The faulty file must then stay in Instructions, and the server, unblocked by the first move,
  // must become blocked again.
  QDir(serveur("Errors")).removeRecursively();
  ecrit(serveur("Errors"), "a file where the folder should be");
  ecrit(serveur("Instructions/g.txt"), "g");
  EXPECT_TRUE(serveur_deplace_vers_erreurs(serveur("Instructions/g.txt"), "r.")
                  .endsWith("Il n'a pas pu être transféré dans le dossier des erreurs" + nbsp +
                            "!\nCette erreur entraîne le blocage du serveur en scrutation" + nbsp +
                            "!"));
  EXPECT_TRUE(etat().serveur_bloque);
  EXPECT_TRUE(QFileInfo::exists(serveur("Instructions/g.txt")));
}

TEST_F(Journal, DisplaysFromAnotherThreadRunOnTheMainThread) {
  // QCoreApplication keeps a reference to argc and uses argv for its whole life, so both are
  // locals declared before it.
  int argc = 1;
  char nom[] = "test";
  char* argv[] = {nom, nullptr};
  QCoreApplication application(argc, argv);
  etat().serveur_mode_affichage_erreurs = mode_affichage_erreurs::fenetre_permanente;
  // The thread is joined before any event runs, so the four calls must return without waiting for
  // the main thread. "@" texts end up in the list, "S" texts in the simple display, and the empty
  // text in neither.
  std::thread([] {
    serveur_affiche_erreur("@entry");
    serveur_affiche_erreur("Sfirst");
    serveur_affiche_erreur("Ssecond");
    serveur_affiche_erreur("");
  }).join();
  EXPECT_TRUE(services.listes.isEmpty());  // nothing before the main thread runs its events
  QCoreApplication::processEvents();
  EXPECT_EQ(services.listes, QStringList{"@entry"});
  // The display mode set before the thread started must reach the list along with the entry.
  EXPECT_EQ(etat().serveur_mode_affichage_liste, mode_affichage_erreurs::fenetre_permanente);
  EXPECT_EQ(services.simples, QStringList{"Ssecond"});  // the later report replaced the earlier one
}

}  // namespace
