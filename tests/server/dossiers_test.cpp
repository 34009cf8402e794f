// Server folders and client files.
#include <sys/stat.h>
#include <QFileInfo>

#include "datafiles/codage_texte.h"
#include "environnement.h"
#include "server/dossiers_serveur.h"
#include "server/etat_serveur.h"
#include "server/fichiers_clients.h"
#include "services_factices.h"

using namespace encodages;
using namespace serveur;

namespace {

// Each test gets a fresh temporary home and a reset server state from the base class. The folder
// functions return a path, or an empty string when they refuse, and leave the reason in one of two
// texts of the shared state: one for the main folder, one for the sub-folders. A later call
// rewrites that text, so a check of it must come right after the call it belongs to.
class DossiersServeur : public EnvironnementServeur {
 protected:
  QString documents() const { return chemin("Documents"); }
  QString principal() const { return documents() + "/Quorvine_Server"; }
  // The mask 07777 keeps the set-uid, set-gid and sticky bits beside the nine rwx bits, so
  // equality with 0700 rules them out too. A failed stat gives -1, which no mode can equal. stat
  // follows links, so for a link the rights are those of its target.
  static int droits(const QString& dossier) {
    struct stat st;
    return ::stat(qPrintable(dossier), &st) == 0 ? int(st.st_mode & 07777) : -1;
  }
  static QString erreur_principal() { return etat().serveur_erreur_dossier_principal.lit(); }
  static QString erreur_sous_dossier() { return etat().serveur_erreur_sous_dossier.lit(); }
};

// These texts are compared whole, down to the no-break space U+00A0 before the exclamation mark.
const QString P2 = QStringLiteral(
    "Le dossier principal du serveur est en réalité un fichier et non un répertoire\u00A0!");
const QString I2 = QStringLiteral(
    "Le dossier des instructions est en réalité un fichier et non un répertoire\u00A0!");
const QString E2 =
    QStringLiteral("Le dossier des erreurs est en réalité un fichier et non un répertoire\u00A0!");

TEST_F(DossiersServeur, ScanCreatesNothing) {
  EXPECT_EQ(serveur_fi_dossier_principal(mode_dossier::scan), "");
  EXPECT_EQ(serveur_fi_dossier_instructions(mode_dossier::scan), "");
  EXPECT_FALSE(QFileInfo::exists(principal()));
  EXPECT_EQ(erreur_principal(), "");
  // With no main folder, init has nowhere to write the client files and does not make the folder
  // for them.
  serveur_fi_paths(mode_fi_paths::init);
  EXPECT_FALSE(QFileInfo::exists(principal()));
}

TEST_F(DossiersServeur, NewTreeIsOwnerOnlyAndGetsTheClientFiles) {
  // Asking for a sub-folder is enough to make the main folder above it. The equality with 0700
  // below would fail if rights for group or others were left by the umask, such as 0755.
  EXPECT_EQ(serveur_fi_dossier_resultats(mode_dossier::traite), principal() + "/Results");
  EXPECT_EQ(droits(principal()), 0700);
  EXPECT_EQ(droits(principal() + "/Results"), 0700);

  const QString exe = chemin_executable();
  ASSERT_FALSE(exe.isEmpty());
  // No call to serveur_fi_paths was made here: creating the folders has already written the client
  // files.
  EXPECT_EQ(lit(principal() + "/Quorvine.version"), "6.0");
  EXPECT_EQ(lit(principal() + "/Quorvine.path_u8"), exe.toUtf8());
  EXPECT_EQ(lit(principal() + "/Quorvine.path_u16"), datafiles::encode_texte(codage::utf16le, exe));
  // toLatin1 can stand for Windows Latin 1 as long as the path holds no character on which the two
  // differ, such as the euro sign (0x80 in the second, absent from the first).
  EXPECT_EQ(lit(principal() + "/Quorvine.path_win"), exe.toLatin1());

  // Only Results exists under the main folder so far; this call makes the two others. It returns
  // the error texts, so an empty string means that nothing is wrong.
  EXPECT_EQ(serveur_verifie_dossiers(), "");
  for (const char* sous : {"Instructions", "Results", "Errors"}) {
    EXPECT_EQ(droits(principal() + "/" + sous), 0700) << sous;
  }
  // A folder the user opened up keeps its rights.
  ::chmod(qPrintable(principal() + "/Results"), 0755);
  EXPECT_EQ(serveur_verifie_dossiers(), "");
  EXPECT_EQ(droits(principal() + "/Results"), 0755);
}

TEST_F(DossiersServeur, AFileInPlaceOfTheMainFolder) {
  ecrit(principal(), "pas un dossier");
  // The path is empty in all four modes, but only operateur and traite report the file; scan and
  // open leave the text empty.
  EXPECT_EQ(serveur_fi_dossier_principal(mode_dossier::scan), "");
  EXPECT_EQ(erreur_principal(), "");
  EXPECT_EQ(serveur_fi_dossier_instructions(mode_dossier::open), "");
  EXPECT_EQ(erreur_principal(), "");
  EXPECT_EQ(serveur_fi_dossier_principal(mode_dossier::operateur), "");
  EXPECT_EQ(erreur_principal(), P2);
  EXPECT_EQ(serveur_fi_dossier_principal(mode_dossier::traite), "");
  EXPECT_EQ(erreur_principal(), P2);
  // The main folder's text comes back alone: no line is added for the three sub-folders, which
  // have no place to be in.
  EXPECT_EQ(serveur_verifie_dossiers(), P2);
}

TEST_F(DossiersServeur, MainFolderThatCannotBeCreated) {
  ecrit(chemin("fichier"), "x");
  // A path below a regular file cannot be created whatever the rights, so this failure also holds
  // for the superuser.
  setenv("XDG_DOCUMENTS_DIR", qPrintable(chemin("fichier/Documents")), 1);
  EXPECT_EQ(serveur_fi_dossier_resultats(mode_dossier::traite), "");
  EXPECT_EQ(
      erreur_principal(),
      QStringLiteral(
          "Le dossier principal du serveur n'a pas pu être créé sous le chemin\u00A0:\n«\u00A0") +
          chemin("fichier/Documents") + QStringLiteral("\u00A0»"));
  // Only the attempt to create gives the text above. The operateur mode finds no folder, reports
  // nothing and clears what the previous call left.
  EXPECT_EQ(serveur_fi_dossier_principal(mode_dossier::operateur), "");
  EXPECT_EQ(erreur_principal(), "");

  essais::ServicesFactices services;
  // With neither a main folder nor an error text, there is nothing to open and nothing to say.
  serveur_montre_dossiers();
  EXPECT_TRUE(services.messages.isEmpty());
  EXPECT_TRUE(services.dossiers_ouverts.isEmpty());
}

TEST_F(DossiersServeur, SubFolderProblemsAreJoinedAndShown) {
  QDir().mkpath(principal());
  // Results is left missing on purpose: it gets created without trouble, so the joined text below
  // has two lines and no empty one between them.
  ecrit(principal() + "/Instructions", "x");
  ecrit(principal() + "/Errors", "x");
  EXPECT_EQ(serveur_fi_dossier_instructions(mode_dossier::operateur), "");
  EXPECT_EQ(erreur_sous_dossier(), I2);
  // In scan mode the same file is refused silently, and the text of the call before is cleared.
  EXPECT_EQ(serveur_fi_dossier_instructions(mode_dossier::scan), "");
  EXPECT_EQ(erreur_sous_dossier(), "");
  EXPECT_EQ(serveur_fi_dossier_erreurs(mode_dossier::traite), "");
  EXPECT_EQ(erreur_sous_dossier(), E2);

  // The texts are joined with a line feed in the order Instructions, Results, Errors, whatever the
  // order of the earlier calls.
  EXPECT_EQ(serveur_verifie_dossiers(), I2 + "\n" + E2);

  essais::ServicesFactices services;
  serveur_montre_dossiers();
  // The main folder is opened even though two of its sub-folders are unusable; the problems go
  // into a single message.
  EXPECT_EQ(services.dossiers_ouverts, QStringList{principal()});
  ASSERT_EQ(services.messages.size(), 1);
  EXPECT_EQ(
      services.messages[0],
      QStringLiteral(
          "Attention\u00A0!\n\nUne ou plusieurs erreurs ou difficultés potentielles ont été détectées "
          "pendant la création ou la vérification des dossiers du serveur en scrutation\u00A0:\n") +
          I2 + "\n" + E2);
}

// A link in place of a sub-folder, to a folder elsewhere or to nothing, is never used nor
// replaced: it is reported as a file where the folder should be, and nothing is made through it.
TEST_F(DossiersServeur, ALinkedSubFolderIsNotUsed) {
  const QString R2 = QStringLiteral(
      "Le dossier des résultats est en réalité un fichier et non un répertoire\u00A0!");
  ASSERT_EQ(serveur_verifie_dossiers(), "");
  ASSERT_TRUE(QDir().mkpath(chemin("ailleurs")));
  for (const char* sous : {"Instructions", "Results", "Errors"}) {
    // The real folder must go first, since QFile::link does not replace an existing name.
    ASSERT_TRUE(QDir(principal() + "/" + sous).removeRecursively());
    ASSERT_TRUE(QFile::link(chemin("ailleurs"), principal() + "/" + sous)) << sous;
  }
  EXPECT_EQ(serveur_fi_dossier_resultats(mode_dossier::traite), "");
  EXPECT_EQ(erreur_sous_dossier(), R2);
  EXPECT_EQ(serveur_fi_dossier_erreurs(mode_dossier::traite), "");
  EXPECT_EQ(erreur_sous_dossier(), E2);
  for (mode_dossier mode :
       {mode_dossier::scan, mode_dossier::traite, mode_dossier::open, mode_dossier::operateur}) {
    EXPECT_EQ(serveur_fi_dossier_instructions(mode), "");
  }
  // The result path is built under Results, so a refused Results leaves no path to give.
  EXPECT_EQ(serveur_fi_resultat_operateur("7"), "");
  EXPECT_EQ(serveur_verifie_dossiers(), I2 + "\n" + R2 + "\n" + E2);

  // A link that leads nowhere is not taken for a missing folder either.
  QFile::remove(principal() + "/Results");
  // QFileInfo::exists follows links and answers false for this one, so a check by existence alone
  // would see a missing folder and try to create it.
  ASSERT_TRUE(QFile::link(chemin("nulle_part"), principal() + "/Results"));
  EXPECT_EQ(serveur_fi_dossier_resultats(mode_dossier::operateur), "");
  EXPECT_EQ(erreur_sous_dossier(), R2);
  EXPECT_FALSE(QFileInfo::exists(chemin("nulle_part")));
  EXPECT_TRUE(QDir(chemin("ailleurs")).isEmpty());
  for (const char* sous : {"Instructions", "Results", "Errors"}) {
    EXPECT_TRUE(QFileInfo(principal() + "/" + sous).isSymLink()) << sous;
  }
}

TEST_F(DossiersServeur, ReadOnlyFolders) {
  // The superuser can write in a folder with mode 0500, so none of the refusals below would occur.
  if (superutilisateur()) GTEST_SKIP() << "rights do not bind the superuser";
  ASSERT_EQ(serveur_verifie_dossiers(), "");
  ::chmod(qPrintable(principal() + "/Results"), 0500);
  ::chmod(qPrintable(principal() + "/Instructions"), 0500);
  for (mode_dossier mode :
       {mode_dossier::scan, mode_dossier::traite, mode_dossier::open, mode_dossier::operateur}) {
    // Results without the write right still gives its path, but with a text in every mode.
    // Instructions gives its path in open mode only, and no text.
    EXPECT_EQ(serveur_fi_dossier_resultats(mode), principal() + "/Results");
    EXPECT_EQ(erreur_sous_dossier(),
              QStringLiteral("Le dossier des résultats est interdit en écriture\u00A0!"));
    EXPECT_EQ(serveur_fi_dossier_instructions(mode),
              mode == mode_dossier::open ? principal() + "/Instructions" : "");
    EXPECT_EQ(erreur_sous_dossier(), "");
  }
  ::chmod(qPrintable(principal()), 0500);
  // For the main folder, operateur and open refuse where scan and traite still give the path. The
  // write right is restored at the end, as entries of a folder without it cannot be deleted with
  // the temporary home.
  EXPECT_EQ(serveur_fi_dossier_principal(mode_dossier::operateur), "");
  EXPECT_EQ(erreur_principal(),
            QStringLiteral("Le dossier principal du serveur est interdit en écriture\u00A0!"));
  EXPECT_EQ(serveur_fi_dossier_principal(mode_dossier::open), "");
  EXPECT_EQ(serveur_fi_dossier_principal(mode_dossier::scan), principal());
  EXPECT_EQ(serveur_fi_dossier_principal(mode_dossier::traite), principal());
  ::chmod(qPrintable(principal()), 0700);
}

TEST_F(DossiersServeur, OperatorResultFile) {
  const QString attendu = principal() + "/Results/Result_7.txt";
  EXPECT_EQ(serveur_fi_resultat_operateur("7"), attendu);
  // The number is rewritten rather than copied, so "007" and "7" lead to the same Result_7.txt.
  EXPECT_EQ(serveur_fi_resultat_operateur("007"), attendu);  // the name the server writes
  EXPECT_FALSE(QFileInfo::exists(attendu));
  // The first path texts would lead out of Results; " 7" and "1e3" are forms that a lenient number
  // conversion accepts. A refusal is an empty path, as for a missing folder.
  for (const char* refuse : {"", "../7", "7/../../x", " 7", "1e3"}) {
    EXPECT_EQ(serveur_fi_resultat_operateur(refuse), "") << refuse;
  }
}

TEST_F(DossiersServeur, ClientFilesInEachEncodingWithoutFollowingLinks) {
  QDir().mkpath(principal());
  const QString victime = chemin("victime");
  ecrit(victime, "intact");
  ASSERT_TRUE(QFile::link(victime, principal() + "/Quorvine.version"));

  // The euro sign exists in Windows Latin 1 but not in Latin 1, and Ā exists in neither: the two
  // show conversion and replacement apart.
  const QString exotique = QString::fromUtf8("/opt/Qu€rvine Ā/quorvine");
  serveur_ecrit_fichier_texte(principal(), "Quorvine.path_u8", exotique, codage::utf8);
  serveur_ecrit_fichier_texte(principal(), "Quorvine.path_u16", exotique, codage::utf16le);
  serveur_ecrit_fichier_texte(principal(), "Quorvine.path_win", exotique, codage::windows_latin_1);
  EXPECT_EQ(lit(principal() + "/Quorvine.path_u8"), exotique.toUtf8());
  const QByteArray u16 = lit(principal() + "/Quorvine.path_u16");
  // QString counts UTF-16 units, so two bytes for each unit leave no room for a mark, which would
  // add two more.
  EXPECT_EQ(u16.size(), 2 * exotique.size());
  EXPECT_EQ(u16.left(4), QByteArray("/\0o\0", 4));  // no mark, low byte first
  // The euro sign becomes the byte 0x80 and Ā, which has no byte, becomes a question mark.
  EXPECT_EQ(lit(principal() + "/Quorvine.path_win"), QByteArray("/opt/Qu\x80rvine ?/quorvine"));

  // Init meets the link planted under Quorvine.version: it must put a regular file in its place,
  // since writing through the link would overwrite the victim.
  serveur_fi_paths(mode_fi_paths::init);
  EXPECT_EQ(lit(victime), "intact");
  EXPECT_FALSE(QFileInfo(principal() + "/Quorvine.version").isSymLink());
  EXPECT_EQ(lit(principal() + "/Quorvine.version"), "6.0");
}

TEST_F(DossiersServeur, PathsShownToTheProgrammer) {
  const QString texte = serveur_texte_chemins_clients("/d/Quorvine_Server");
  EXPECT_EQ(
      texte,
      QStringLiteral(
          "Chemins des fichiers «\u00A0Quorvine.path_...\u00A0», selon codage interne de chacun "
          "de ces fichiers\u00A0:\n\n- au codage WindowsLatin1\u00A0:\n/d/Quorvine_Server/Quorvine.path_win"
          "\n\n- au codage UTF-8\u00A0:\n/d/Quorvine_Server/Quorvine.path_u8\n\n- au codage UTF-16\u00A0:\n"
          "/d/Quorvine_Server/Quorvine.path_u16"));
  // Only "OK" leaves the clipboard alone. An empty answer acts like the transfer button: the text
  // is copied and a second message confirms it.
  for (const char* reponse : {"OK", "Transférer dans le presse-papier", ""}) {
    essais::ServicesFactices services;
    services.reponse = QString::fromUtf8(reponse);
    // The final slash is there on purpose: the text must equal the one built without it, with no
    // doubled slash.
    serveur_fi_paths(mode_fi_paths::transmet, "/d/Quorvine_Server/");
    EXPECT_EQ(services.boutons, QStringList({"OK", "Transférer dans le presse-papier"}));
    if (services.reponse == "OK") {
      EXPECT_TRUE(services.presse_papier.isEmpty());
      EXPECT_EQ(services.messages, QStringList{texte});
    } else {
      EXPECT_EQ(services.presse_papier, QStringList{texte});
      EXPECT_EQ(
          services.messages,
          QStringList({texte, QStringLiteral(
                                  "L'information a été transférée dans le presse-papier\u00A0!")}));
    }
  }
  EXPECT_FALSE(QFileInfo::exists("/d"));
}

}  // namespace
