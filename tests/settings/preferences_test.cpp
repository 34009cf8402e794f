#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDirIterator>

#include "outils.h"
#include "settings/document_parametres.h"

namespace {

using namespace parametres;

const QString message_destruction = QStringLiteral(
    "Erreur\u00A0: le logiciel n'a pas réussi à détruire son fichier de préférences dans le "
    "répertoire «\u00A0Application Data\u00A0» de l'utilisateur actuel\u00A0!");

QByteArray document_simple(const QString& valeur) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine><page_tf_valeur>" + valeur.toUtf8() +
         "</page_tf_valeur></quorvine>";
}

class Preferences : public essais::environnement {
 protected:
  QString prefs(const QString& version = QStringLiteral("6_0")) const {
    return dossier_prefs() + "/Quorvine_" + version + ".prefs";
  }
};

TEST_F(Preferences, FirstQuitCreatesTheFolderAndTheNextStartReadsItBack) {
  EXPECT_FALSE(charge_preferences());
  EXPECT_TRUE(interface_.messages.isEmpty());
  EXPECT_TRUE(interface_.passes.isEmpty());

  interface_.champ.contenu = QStringLiteral("<&> é");
  interface_.cb.coche = true;
  interface_.aide = true;
  enregistre_preferences();
  ASSERT_TRUE(QFileInfo(prefs()).isFile());
  EXPECT_EQ(interface_.passes, QStringList{"init/export"});
  const QByteArray contenu = essais::lit_fichier(prefs());
  EXPECT_TRUE(contenu.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine>"));
  EXPECT_TRUE(contenu.contains("<globale_aide>True</globale_aide>"));
  // Written under a temporary name and renamed: nothing else is left in the folder.
  EXPECT_EQ(QDir(dossier_prefs()).entryList(QDir::Files | QDir::Hidden),
            QStringList{"Quorvine_6_0.prefs"});

  essais::interface_essai suivante;
  port_interface_programme().definit(&suivante);
  EXPECT_TRUE(charge_preferences());
  EXPECT_EQ(suivante.champ.contenu, QStringLiteral("<&> é"));
  EXPECT_TRUE(suivante.cb.coche);
  EXPECT_TRUE(suivante.aide);
  EXPECT_EQ(suivante.nb_maj_aide, 1);
  EXPECT_EQ(nb_cles_importees(), 3);
  EXPECT_EQ(suivante.nb_annonces, 0);
  EXPECT_TRUE(rapports_.isEmpty());
}

TEST_F(Preferences, WithoutTheHelpKeyContextualHelpStartsOff) {
  essais::ecrit_fichier(prefs(), document_simple("x"));
  interface_.aide = true;
  EXPECT_TRUE(charge_preferences());
  EXPECT_FALSE(interface_.aide);
  EXPECT_EQ(interface_.nb_maj_aide, 0);
}

TEST_F(Preferences, UnusableFilesLeaveTheDefaults) {
  // A document without entries, and anything but a regular file bearing the name.
  essais::ecrit_fichier(prefs(), "<quorvine/>");
  EXPECT_FALSE(charge_preferences());
  QFile::remove(prefs());
  QDir().mkpath(prefs());
  EXPECT_FALSE(charge_preferences());
  EXPECT_TRUE(interface_.passes.isEmpty());
  EXPECT_TRUE(interface_.messages.isEmpty());
  EXPECT_EQ(QDir(dossier_prefs()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{"Quorvine_6_0.prefs"});
}

QString message_endommage(const QString& copie) {
  return QStringLiteral(
             "Le fichier de préférences de Quorvine est endommagé\u00A0: les réglages qui n'ont pas "
             "pu y être lus reprennent leur valeur par défaut\u00A0!\n\nUne copie du fichier "
             "endommagé a été conservée\u00A0: ") +
         copie;
}

// A damaged file: every entry that can be read is applied, the file is kept aside before the
// next quit writes over it, and the user is told once where the copy is.
TEST_F(Preferences, ADamagedFileGivesWhatCanBeReadAndIsKeptAside) {
  const QByteArray tete =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine><page_tf_valeur>gardée"
      "</page_tf_valeur>";
  const QByteArray option = "<page_cb_option>True</page_cb_option>";
  struct cas {
    const char* nom;
    QByteArray document;
  };
  const cas tous[] = {
      {"invalid UTF-8 in a value", tete +
                                       "<page_x>a\xff\xfe\xfd"
                                       "b</page_x>" +
                                       option + "</quorvine>"},
      {"truncated", tete + option + "</quorv"},
      {"junk after the root", tete + option + "</quorvine>\x01<junk/>"},
      {"forbidden character reference", tete + "<page_x>&#1;</page_x>" + option + "</quorvine>"},
      {"nested too deep", tete + "<page_x>" + QByteArray("<n>").repeated(1000000) +
                              QByteArray("</n>").repeated(1000000) + "</page_x>" + option +
                              "</quorvine>"},
  };
  for (const cas& c : tous) {
    QDir(dossier_prefs()).removeRecursively();
    essais::ecrit_fichier(prefs(), c.document);
    essais::interface_essai suivante;
    port_interface_programme().definit(&suivante);
    EXPECT_TRUE(charge_preferences()) << c.nom;
    EXPECT_EQ(suivante.champ.contenu, QStringLiteral("gardée")) << c.nom;
    EXPECT_TRUE(suivante.cb.coche) << c.nom;
    const QString copie = prefs() + ".damaged";
    EXPECT_EQ(suivante.messages, QStringList{message_endommage(copie)}) << c.nom;
    EXPECT_EQ(essais::lit_fichier(copie), c.document) << c.nom;

    // The quit writes what was read; the copy stays as it was.
    EXPECT_TRUE(enregistre_preferences()) << c.nom;
    const QByteArray ecrit = essais::lit_fichier(prefs());
    EXPECT_TRUE(ecrit.contains("<page_tf_valeur>gardée</page_tf_valeur>")) << c.nom;
    EXPECT_TRUE(ecrit.contains(option)) << c.nom;
    EXPECT_EQ(essais::lit_fichier(copie), c.document) << c.nom;
    essais::interface_essai relance;
    port_interface_programme().definit(&relance);
    EXPECT_TRUE(charge_preferences()) << c.nom;
    EXPECT_TRUE(relance.messages.isEmpty()) << c.nom;
    port_interface_programme().definit(&interface_);
  }
}

// A later damaged file never replaces an earlier copy (nor writes through a link bearing its
// name): it gets the next free number. Nothing readable at all leaves the defaults, said once.
TEST_F(Preferences, EachDamagedFileKeepsItsOwnCopy) {
  essais::ecrit_fichier(prefs(), "premier");
  EXPECT_FALSE(charge_preferences());
  ASSERT_TRUE(QFile::link(chemin("ailleurs"), prefs() + ".damaged.2"));
  essais::ecrit_fichier(prefs(), "<autre>second</autre>");
  EXPECT_FALSE(charge_preferences());
  EXPECT_TRUE(interface_.passes.isEmpty());
  EXPECT_EQ(interface_.messages, QStringList({message_endommage(prefs() + ".damaged"),
                                              message_endommage(prefs() + ".damaged.3")}));
  EXPECT_EQ(essais::lit_fichier(prefs() + ".damaged"), "premier");
  EXPECT_EQ(essais::lit_fichier(prefs() + ".damaged.3"), "<autre>second</autre>");
  EXPECT_FALSE(QFile::exists(chemin("ailleurs")));
}

TEST_F(Preferences, OlderVersionsAreReadNewestFirstOnlyWhileThisVersionHasNone) {
  essais::ecrit_fichier(prefs("4_0"), document_simple("4_0"));
  essais::ecrit_fichier(prefs("5_02"), document_simple("5_02"));
  QDir().mkpath(prefs("5_1"));  // a folder bearing a file name is skipped
  EXPECT_EQ(fichier_preferences(sens_echange::importe), prefs("5_02"));
  EXPECT_EQ(interface_.nb_annonces, 1);
  EXPECT_TRUE(charge_preferences());
  EXPECT_EQ(interface_.champ.contenu, "5_02");

  essais::ecrit_fichier(prefs(), document_simple("6_0"));
  interface_.nb_annonces = 0;
  EXPECT_TRUE(charge_preferences());
  EXPECT_EQ(interface_.champ.contenu, "6_0");
  EXPECT_EQ(interface_.nb_annonces, 0);

  // Anything bearing this version's name, even a folder, hides the older files.
  QFile::remove(prefs());
  QDir().mkpath(prefs());
  EXPECT_EQ(fichier_preferences(sens_echange::importe), prefs());
  EXPECT_FALSE(charge_preferences());
  EXPECT_EQ(interface_.nb_annonces, 0);
  QDir().rmdir(prefs());

  // The older files are never touched by a save.
  enregistre_preferences();
  EXPECT_EQ(essais::lit_fichier(prefs("4_0")), document_simple("4_0"));
  EXPECT_EQ(essais::lit_fichier(prefs("5_02")), document_simple("5_02"));
}

TEST_F(Preferences, FallbackFollowsTheListedOrder) {
  const QStringList versions = versions_precedentes();
  ASSERT_EQ(versions.size(), 19);
  EXPECT_EQ(versions.first(), "5_1");
  EXPECT_EQ(versions.last(), "4_0");
  // Each version is found only once every newer one is gone.
  for (const QString& v : versions) essais::ecrit_fichier(prefs(v), document_simple(v));
  for (const QString& v : versions) {
    EXPECT_EQ(fichier_preferences(sens_echange::importe), prefs(v));
    QFile::remove(prefs(v));
  }
  EXPECT_EQ(fichier_preferences(sens_echange::importe), QString());
}

TEST_F(Preferences, FolderOperations) {
  EXPECT_EQ(dossier_preferences(sens_echange::importe), QString());
  EXPECT_EQ(dossier_preferences(sens_echange::detruit), QString());
  EXPECT_EQ(dossier_preferences(sens_echange::exporte), dossier_prefs());  // created
  EXPECT_TRUE(QFileInfo(dossier_prefs()).isDir());
  for (const sens_echange sens :
       {sens_echange::importe, sens_echange::version_precedente, sens_echange::detruit}) {
    EXPECT_EQ(dossier_preferences(sens), dossier_prefs()) << essais::nom_sens(sens).toStdString();
  }
  // A file where the folder should be: nothing is usable and saving says so.
  QDir(dossier_prefs()).removeRecursively();
  essais::ecrit_fichier(dossier_prefs(), "pas un dossier");
  EXPECT_EQ(dossier_preferences(sens_echange::exporte), QString());
  enregistre_preferences();
  EXPECT_EQ(
      interface_.messages,
      QStringList{QStringLiteral(
          "Une erreur a été détectée dans l'enregistrement de l'état du logiciel\u00A0! Erreur n°1")});
  EXPECT_TRUE(interface_.passes.isEmpty());
}

TEST_F(Preferences, FailedWriteKeepsThePreviousFileAndIsReported) {
  essais::ecrit_fichier(prefs(), document_simple("ancien"));
  EXPECT_FALSE(exporte_xml(chemin("absent/etat.quorvine")));
  EXPECT_EQ(rapports_, QStringList{"debug : Exception dans parametres.exporte_xml : IOException"});

  // The target cannot be replaced (here a folder bears its name): the save fails and the user is
  // told, and no partial file or temporary file is left.
  rapports_.clear();
  QFile::remove(prefs());
  QDir().mkpath(prefs());
  essais::ecrit_fichier(prefs() + "/garde", "x");
  EXPECT_FALSE(enregistre_preferences());
  EXPECT_EQ(interface_.messages,
            QStringList{QStringLiteral("Une erreur a été détectée dans l'enregistrement de l'état "
                                       "du logiciel\u00A0! Erreur n°1\n\nLes réglages de cette "
                                       "session n'ont pas pu être enregistrés dans «\u00A0") +
                        prefs() + QStringLiteral("\u00A0»\u00A0!")});
  EXPECT_EQ(rapports_, QStringList{"debug : Exception dans parametres.exporte_xml : IOException"});
  EXPECT_EQ(QDir(dossier_prefs()).entryList(QDir::Files | QDir::Hidden), QStringList());

  // In the delivered build the report shows nothing.
  rapports_.clear();
  bibliotheque::definit_mode_developpement(false);
  enregistre_preferences();
  EXPECT_TRUE(rapports_.isEmpty());
}

// The preferences are the program's own file: a link at their name is replaced by them (the
// document it pointed to is left whole), and a pipe there is not written to but refused as a
// failed save.
TEST_F(Preferences, ALinkAtThePreferencesIsReplacedAndAPipeRefused) {
  QDir().mkpath(dossier_prefs());
  essais::ecrit_fichier(chemin("document.txt"), "le document");
  ASSERT_TRUE(QFile::link(chemin("document.txt"), prefs()));
  interface_.champ.contenu = QStringLiteral("valeur");
  EXPECT_TRUE(enregistre_preferences());
  EXPECT_EQ(essais::lit_fichier(chemin("document.txt")), "le document");
  EXPECT_FALSE(QFileInfo(prefs()).isSymLink());
  EXPECT_TRUE(essais::lit_fichier(prefs()).contains("<page_tf_valeur>valeur</page_tf_valeur>"));

  QFile::remove(prefs());
  ASSERT_EQ(::mkfifo(QFile::encodeName(prefs()).constData(), 0600), 0);
  EXPECT_FALSE(enregistre_preferences());
  EXPECT_EQ(interface_.messages,
            QStringList{QStringLiteral("Une erreur a été détectée dans l'enregistrement de l'état "
                                       "du logiciel\u00A0! Erreur n°1\n\nLes réglages de cette "
                                       "session n'ont pas pu être enregistrés dans «\u00A0") +
                        prefs() + QStringLiteral("\u00A0»\u00A0!")});
  EXPECT_EQ(rapports_, QStringList{"debug : Exception dans parametres.exporte_xml : IOException"});
  const QFileInfo tube(prefs());
  EXPECT_TRUE(tube.exists() && !tube.isFile() && !tube.isSymLink());
  EXPECT_EQ(QDir(dossier_prefs()).entryList(QDir::Files | QDir::Hidden | QDir::System),
            QStringList{"Quorvine_6_0.prefs"});
}

// A value too long to be read back is left out and reported; the other settings are written.
TEST_F(Preferences, AValueTooLongToBeReadBackIsLeftOut) {
  essais::ecrit_fichier(prefs(), document_simple("ancien"));
  interface_.champ.contenu = QString(parametres::longueur_maximale_valeur + 1, QChar(u'x'));
  interface_.cb.coche = true;
  EXPECT_TRUE(enregistre_preferences());
  const QByteArray ecrit = essais::lit_fichier(prefs());
  EXPECT_FALSE(ecrit.contains("page_tf_valeur"));
  EXPECT_TRUE(ecrit.contains("<page_cb_option>True</page_cb_option>"));
  EXPECT_EQ(rapports_, QStringList{QStringLiteral(
                           "debug : Exception dans la méthode «\u00A0cree_xml_depuis_dictionnaire_"
                           "parametres\u00A0» : clés refusées : page_tf_valeur")});
}

TEST_F(Preferences, DestroyRemovesEveryFileTheNextStartWouldRead) {
  essais::ecrit_fichier(prefs(), document_simple("6"));
  essais::ecrit_fichier(prefs("5_02"), document_simple("5"));
  essais::ecrit_fichier(prefs("4_0"), document_simple("4"));
  essais::ecrit_fichier(dossier_prefs() + "/Quorvine_6_0_server.prefs", "serveur");
  detruit_preferences();
  EXPECT_TRUE(interface_.messages.isEmpty());
  EXPECT_FALSE(QFile::exists(prefs()));
  EXPECT_FALSE(QFile::exists(prefs("5_02")));
  EXPECT_FALSE(QFile::exists(prefs("4_0")));
  EXPECT_TRUE(QFile::exists(dossier_prefs() + "/Quorvine_6_0_server.prefs"));
  EXPECT_EQ(fichier_preferences(sens_echange::importe), QString());

  // Nothing left to delete: said once.
  detruit_preferences();
  EXPECT_EQ(interface_.messages, QStringList{message_destruction});

  // Only an older version's file: deleted, nothing said.
  interface_.messages.clear();
  essais::ecrit_fichier(prefs("5_1"), document_simple("5"));
  detruit_preferences();
  EXPECT_FALSE(QFile::exists(prefs("5_1")));
  EXPECT_TRUE(interface_.messages.isEmpty());

  // A file that survives its deletion (a non-empty folder bearing its name) is reported.
  QDir().mkpath(prefs() + "/plein");
  detruit_preferences();
  EXPECT_EQ(interface_.messages, QStringList{message_destruction});
}

TEST_F(Preferences, DestroyWithoutAFolderSaysSo) {
  detruit_preferences();
  EXPECT_EQ(interface_.messages, QStringList{message_destruction});
  EXPECT_EQ(fichier_preferences(sens_echange::detruit), QString());
  EXPECT_EQ(interface_.messages.size(), 2);
}

TEST_F(Preferences, RenameKeyOfAnOlderVersion) {
  dictionnaire& d = dictionnaire_parametres();
  d.definit("ancien_codage", "3");
  renomme_cle("ancien", "codage", "main", "numero_codage");
  EXPECT_FALSE(d.contient("ancien_codage"));
  EXPECT_EQ(d.valeur("main_numero_codage").texte(), "3");

  d.definit("ancien_codage", "5");
  renomme_cle("ancien", "codage", "main", "numero_codage");
  EXPECT_EQ(d.valeur("main_numero_codage").texte(), "5");
  EXPECT_EQ(d.taille(), 1);

  renomme_cle("ancien", "codage", "main", "numero_codage");
  EXPECT_EQ(d.valeur("main_numero_codage").texte(), "5");
  EXPECT_EQ(d.taille(), 1);

  renomme_cle("main", "numero_codage", "main", "numero_codage");
  EXPECT_EQ(d.valeur("main_numero_codage").texte(), "5");
  EXPECT_EQ(d.taille(), 1);
}

}  // namespace
