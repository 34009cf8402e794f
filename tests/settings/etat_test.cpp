/*
 * Saves the whole set of settings to a file and restores it, with a fake interface standing in for
 * the pages and dialogs. A save runs an export pass, asks for the file, writes the document and
 * reports the outcome. A restore reads the document, refuses it below 48 distinct keys, hands the
 * values to the pages in an import pass, then reports a full or partial result and announces the
 * change. The fake interface appends passes, requests, messages and announcements to lists, so
 * tests clear a list before checking a later step.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>

#include "outils.h"
#include "platform/fichiers.h"
#include "settings/document_parametres.h"

namespace {

using namespace parametres;

// Told only when the document is well formed but has another root element. The messages are
// compared whole, including the no-break space before the exclamation mark.
const QString pas_un_etat =
    QStringLiteral("Ce fichier ne semble pas être un état enregistré de Quorvine\u00A0!");
// Covers the other refusals: unreadable, truncated or empty content, and a valid document with too
// few keys.
const QString endommage = QStringLiteral(
    "Ce fichier ne semble pas être un état enregistré de Quorvine, ou il est endommagé\u00A0!");
// Told when the file is accepted but gives fewer settings than a complete state has, such as 48 or
// 49 of the 50 here.
const QString partiel =
    QStringLiteral("Le paramétrage de Quorvine a été partiellement restauré\u00A0!");
const QString total = QStringLiteral("Le paramétrage de Quorvine a été totalement restauré\u00A0!");

class Etats : public essais::environnement {
 protected:
  // A state file holding the keys page_c0 .. page_c<n-1>, each with value 100 + its number.
  QString fichier_etat(int n, const QString& nom = QStringLiteral("etat.quorvine")) {
    // The values start at 100 so that a restored setting can be recognised: page_c47 must become
    // 147. With the default name, a second call in the same test replaces the first file.
    dictionnaire d;
    for (int i = 0; i < n; ++i)
      d.definit(QStringLiteral("page_c%1").arg(i), QString::number(100 + i));
    const QString f = chemin(nom);
    essais::ecrit_fichier(f, document_depuis_dictionnaire(d));
    return f;
  }
};

TEST_F(Etats, SaveAsksForAFileAfterTakingTheStateAndReportsTheOutcome) {
  // Each setting gets its own value, so one restored into the wrong place would show.
  for (int i = 0; i < 50; ++i) interface_.valeurs[i] = i * 7;
  interface_.fichier_choisi = chemin("sauve.quorvine");
  enregistre_etat();
  EXPECT_EQ(interface_.passes, QStringList{"etat/export"});
  EXPECT_EQ(interface_.demandes, QStringList{"courant|etat.quorvine"});
  EXPECT_EQ(interface_.messages,
            QStringList{"L'état du logiciel a été correctement enregistré\u00A0!"});
  const QByteArray contenu = essais::lit_fichier(interface_.fichier_choisi);
  EXPECT_EQ(contenu.left(8), "<?xml ve");
  // The XML declaration fills bytes 0 to 37 and "<" is byte 38, so the root name is the 8 bytes
  // from 39.
  EXPECT_EQ(contenu.mid(39, 8), "quorvine");
  EXPECT_FALSE(contenu.contains("globale_aide"));  // the contextual help is not part of a state

  // The saved file restores every setting.
  for (int i = 0; i < 50; ++i) interface_.valeurs[i] = 0;
  interface_.messages.clear();
  EXPECT_TRUE(restaure_etat(interface_.fichier_choisi));
  EXPECT_EQ(interface_.valeurs[49], 49 * 7);
  EXPECT_EQ(interface_.messages, QStringList{total});
  EXPECT_EQ(interface_.diffusions, QStringList{"etat"});
}

// No file is chosen, which stands for a cancelled dialog. The export pass still appears because
// the state is taken before the question is asked; the cancelled restore adds no import pass.
TEST_F(Etats, CancelledDialogsWriteAndChangeNothing) {
  enregistre_etat();
  restaure_etat_choisi();
  EXPECT_TRUE(interface_.messages.isEmpty());
  EXPECT_EQ(interface_.passes, QStringList{"etat/export"});
  EXPECT_EQ(
      interface_.demandes,
      (QStringList{
          "courant|etat.quorvine",
          QStringLiteral(
              "courant|Choisissez un fichier de mémorisation de l'état du logiciel\u00A0!")}));
}

TEST_F(Etats, FailedSaveIsToldToTheUser) {
  // The folder "absent" does not exist, so the file cannot be created there.
  interface_.fichier_choisi = chemin("absent/sauve.quorvine");
  enregistre_etat();
  EXPECT_EQ(interface_.messages,
            QStringList{QStringLiteral(
                "Une erreur est survenue pendant l'écriture du fichier\u00A0!\n\n"
                "Ce fichier est peut-être déjà ouvert par une autre application\u00A0?\n\n"
                "L'opération a été abandonnée\u00A0!")});
}

// A state goes where the user chose: through a link the user picked, to the file it leads to,
// but never into a pipe (or anything else that is not a regular file), which is refused.
TEST_F(Etats, SaveFollowsAChosenLinkButWritesOnlyARegularFile) {
  essais::ecrit_fichier(chemin("vrai.quorvine"), "ancien");
  ASSERT_TRUE(QFile::link(chemin("vrai.quorvine"), chemin("lien.quorvine")));
  interface_.fichier_choisi = chemin("lien.quorvine");
  enregistre_etat();
  EXPECT_EQ(interface_.messages,
            QStringList{"L'état du logiciel a été correctement enregistré\u00A0!"});
  // A save that renamed a new file over the chosen path would turn the link into a regular file
  // and leave the old content in its target.
  EXPECT_TRUE(QFileInfo(chemin("lien.quorvine")).isSymLink());
  EXPECT_EQ(essais::lit_fichier(chemin("vrai.quorvine")).mid(39, 8), "quorvine");

  // Opening a pipe for writing normally blocks until something reads from it, so a save that did
  // not refuse it could hang. It is tried by its own name and through a link.
  ASSERT_EQ(::mkfifo(QFile::encodeName(chemin("tube")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(chemin("tube"), chemin("vers_tube.quorvine")));
  for (const char* nom : {"tube", "vers_tube.quorvine"}) {
    interface_.messages.clear();
    interface_.fichier_choisi = chemin(nom);
    enregistre_etat();
    EXPECT_EQ(interface_.messages,
              QStringList{QStringLiteral(
                  "Une erreur est survenue pendant l'écriture du fichier\u00A0!\n\n"
                  "Ce fichier est peut-être déjà ouvert par une autre application\u00A0?\n\n"
                  "L'opération a été abandonnée\u00A0!")})
        << nom;
  }
  // The refused pipe must still be a pipe, neither removed nor replaced by a regular file.
  const QFileInfo tube(chemin("tube"));
  EXPECT_TRUE(tube.exists() && !tube.isFile() && !tube.isSymLink());
}

// A state whose name is not valid UTF-8 is reached by the text that keeps its bytes.
TEST_F(Etats, AStateWhoseNameIsNotUtf8IsRestored) {
  const QString modele = fichier_etat(50);
  const QByteArray nom = QFile::encodeName(chemin("")) + "\xE9tat\xFF.quorvine";
  // A name that is not valid UTF-8 is beyond the temporary folder's own removal.
  const struct retrait {
    QByteArray nom;
    // Runs on every way out of the test, including the early return of a failed ASSERT.
    ~retrait() { ::unlink(nom.constData()); }
  } garde{nom};
  // The POSIX call takes the raw bytes, since the new name cannot go through ordinary UTF-8 text
  // without loss.
  ASSERT_EQ(::rename(QFile::encodeName(modele).constData(), nom.constData()), 0);
  EXPECT_EQ(lit_dictionnaire_depuis_fichier(platform::chemin_depuis_octets(nom)), 50);
}

TEST_F(Etats, AStateNeedsFortyEightDistinctKeys) {
  // A value the file does not hold: page_c0 would become 100 if anything were restored.
  interface_.valeurs[0] = -1;
  EXPECT_FALSE(restaure_etat(fichier_etat(47)));
  EXPECT_EQ(interface_.messages, QStringList{endommage});
  EXPECT_EQ(interface_.valeurs[0], -1);  // nothing restored
  EXPECT_TRUE(interface_.diffusions.isEmpty());

  interface_.messages.clear();
  EXPECT_TRUE(restaure_etat(fichier_etat(48)));
  EXPECT_EQ(interface_.valeurs[0], 100);
  EXPECT_EQ(interface_.valeurs[47], 147);
  EXPECT_EQ(interface_.messages, QStringList{partiel});  // 48 of the 50 settings

  // 47 distinct keys, one of them twice, are still 47.
  QByteArray doc = "<quorvine>";
  // Written by hand because a dictionary holds a key only once. The document has 48 elements but
  // 47 distinct keys, so it stays under the threshold.
  for (int i = 0; i < 47; ++i) doc += QStringLiteral("<page_c%1>1</page_c%1>").arg(i).toUtf8();
  doc += "<page_c0>2</page_c0></quorvine>";
  essais::ecrit_fichier(chemin("double.quorvine"), doc);
  interface_.messages.clear();
  EXPECT_FALSE(restaure_etat(chemin("double.quorvine")));
  EXPECT_EQ(interface_.messages, QStringList{endommage});
}

TEST_F(Etats, RefusedFilesGetTheirMessage) {
  struct cas {
    const char* nom;
    QByteArray contenu;
    QString message;
  };
  // The first two rows differ only in the missing end tag: a foreign root is reported as such only
  // if the document is whole. The binary row gives its length, 10, because its zero bytes would
  // otherwise end the string early.
  const cas tous[] = {
      {"autre.quorvine", "<?xml version=\"1.0\"?><autre><page_c0>1</page_c0></autre>", pas_un_etat},
      {"autre_tronque.quorvine", "<?xml version=\"1.0\"?><autre><page_c0>1</page_c0>", endommage},
      {"vide.quorvine", "", endommage},
      {"binaire.quorvine", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), endommage},
      {"tronque.quorvine", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine><page_c0>1</page",
       endommage},
  };
  for (const cas& c : tous) {
    essais::ecrit_fichier(chemin(c.nom), c.contenu);
    interface_.messages.clear();
    EXPECT_FALSE(restaure_etat(chemin(c.nom))) << c.nom;
    EXPECT_EQ(interface_.messages, QStringList{c.message}) << c.nom;
  }
  interface_.messages.clear();
  EXPECT_FALSE(restaure_etat(chemin("absent.quorvine")));
  EXPECT_EQ(interface_.messages, QStringList{endommage});
  // A folder in place of a file is refused as well, and none of the refusals in this test may
  // announce a change.
  QDir().mkpath(chemin("dossier.quorvine"));
  EXPECT_FALSE(restaure_etat(chemin("dossier.quorvine")));
  EXPECT_TRUE(interface_.diffusions.isEmpty());
}

TEST_F(Etats, CompleteAndPartialRestores) {
  // Unknown keys in the file count for the 48 but not for the report.
  dictionnaire d;
  // With the ten unknown keys below, the file holds 60 keys. The pages take 50, which makes the
  // restore complete, and the other 10 remain in the dictionary.
  for (int i = 0; i < 50; ++i) d.definit(QStringLiteral("page_c%1").arg(i), "1");
  for (int i = 0; i < 10; ++i) d.definit(QStringLiteral("inconnue_k%1").arg(i), "1");
  essais::ecrit_fichier(chemin("complet.quorvine"), document_depuis_dictionnaire(d));
  EXPECT_TRUE(restaure_etat(chemin("complet.quorvine")));
  EXPECT_EQ(interface_.messages, QStringList{total});
  EXPECT_EQ(nb_cles_importees(), 50);
  EXPECT_EQ(dictionnaire_parametres().taille(), 10);  // what no page took stays until the next pass

  // A second restore does not export again to count a complete state.
  interface_.passes.clear();
  interface_.messages.clear();
  // 49 keys pass the threshold of 48 but fall short of the 50 of a complete state, a count kept
  // from the first restore.
  EXPECT_TRUE(restaure_etat(fichier_etat(49)));
  EXPECT_EQ(interface_.passes, QStringList{"etat/import"});
  EXPECT_EQ(interface_.messages, QStringList{partiel});
  EXPECT_EQ(module().nb_cles_etat, 50);
}

TEST_F(Etats, RestoringLeavesTheContextualHelpAlone) {
  // The help is on beforehand and the file has no key for it, so the restore must neither switch
  // it off nor trigger an update of it.
  interface_.aide = true;
  EXPECT_TRUE(restaure_etat(fichier_etat(50)));
  EXPECT_TRUE(interface_.aide);
  EXPECT_EQ(interface_.nb_maj_aide, 0);
}

}  // namespace
