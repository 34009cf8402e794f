// Status, install mode, install, uninstall and export of the barcode fonts, on a private
// fontconfig configuration and temporary folders.
#include "fonts/polices_fonctions.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QDirIterator>
#include <QFileInfo>

#include "commun/alerte_factice.h"
#include "commun/liaisons_polices_factices.h"
#include "fonts/catalogue_polices.h"
#include "fonts/configuration_polices.h"
#include "fonts/desinstallation_fermeture.h"

namespace {

using namespace fonts;

// Every path under the root with its size and time: what a read-only operation must leave as is.
QStringList arbre(const QString& racine) {
  // Folders are entries too, so a folder made or a file added inside one shows up as a new line or
  // a changed time, even if no existing file differs.
  QStringList entrees;
  QDirIterator it(racine, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo f(it.next());
    // The match needs the slash after the name, so what lies below a cache folder is skipped while
    // the folder itself stays in the list.
    if (f.filePath().contains("/cache/")) continue;  // fontconfig's own caches
    // The time is kept in milliseconds, so a file rewritten with the same size still gives a
    // different line.
    entrees << f.filePath() + u' ' + QString::number(f.size()) + u' ' +
                   QString::number(f.lastModified().toMSecsSinceEpoch());
  }
  // QDirIterator promises no order, and two lists are compared as a whole; sorting makes equal
  // trees give equal lists.
  entrees.sort();
  return entrees;
}

// googletest builds a new fixture for each test, so a test starts with its own folders, an empty
// alert journal, fresh counters and a module whose install mode is not computed yet.
class GestionPolices : public ::testing::Test {
 protected:
  GestionPolices() : module(monde.environnement, QStringLiteral(QUORVINE_RESOURCES)) {}
  // The fonts a folder holds, hidden files (temporary ones) included.
  static QStringList fichiers(const QString& dossier) {
    // Subfolders are left out and the names come sorted, so the result can be compared with a
    // literal list. A folder that does not exist gives an empty list, which is how several tests
    // check that nothing was written.
    return QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  }

  // Must stay declared before the module: members are built in declaration order, and the module's
  // constructor takes the environment held here.
  essais::monde_polices monde;
  essais::alerte_factice alerte;
  essais::liaisons_polices_factices liaisons;
  polices_fonctions module;
};

// ---------------------------------------------------------------- status

TEST(FamillesCodeBarres, QuatrePremiersOctetsSensiblesALaCasse) {
  // What follows the fourth character plays no part: "C128xyz" is accepted although it is no font
  // of the catalogue.
  for (const char* oui : {"C128T24A", "Ean128T56N", "C128xyz", "EanT30G", "S25T12N", "UpcT30L"})
    EXPECT_TRUE(est_famille_code_barres(QString::fromLatin1(oui))) << oui;
  // These fail by case ("ean1", "c128"), by other letters, or by being shorter than four
  // characters, as "C12" and the empty name are.
  for (const char* non : {"ean128T56N", "Arial", "C12", "", "c128T24A", "Liberation Sans"})
    EXPECT_FALSE(est_famille_code_barres(QString::fromLatin1(non))) << non;
  // The overload on an integer takes the same four characters packed with the first one in the
  // lowest byte: 'E' 0x45, 'a' 0x61, 'n' 0x6E and '1' 0x31 make 0x316E6145.
  EXPECT_TRUE(est_famille_code_barres(std::uint32_t{'E' | 'a' << 8 | 'n' << 16 | '1' << 24}));
}

// Status 0 has a text of its own, while 1 and 8 give an empty string, so a caller cannot count on
// getting something to display for an arbitrary number.
TEST(FamillesCodeBarres, TextesDesStatuts) {
  EXPECT_EQ(texte_statut(2), QStringLiteral("non installée"));
  EXPECT_EQ(texte_statut(3), QStringLiteral("répertoire ordinateur"));
  EXPECT_EQ(texte_statut(4), QStringLiteral("répertoire utilisateur"));
  EXPECT_EQ(texte_statut(7), QStringLiteral("installation spéciale"));
  EXPECT_EQ(texte_statut(0), QStringLiteral("installation indéterminée"));
  EXPECT_TRUE(texte_statut(1).isEmpty());
  EXPECT_TRUE(texte_statut(8).isEmpty());
}

// Checks the status against the place a font is active from, and which place wins when there are
// several.
TEST_F(GestionPolices, StatutSelonLEndroit) {
  struct cas {
    const char* nom;
    bool utilisateur, ordinateur, ailleurs;
    std::int64_t statut;
  };
  // The last two rows set the precedence: a copy in the computer's folder wins over one in the
  // user's, and a copy in a managed folder wins over one elsewhere.
  const cas table[] = {
      {"C128T24A", false, false, false, non_installee},
      {"C128T30A", true, false, false, repertoire_utilisateur},
      {"C128T36A", false, true, false, repertoire_ordinateur},
      {"C128T48A", false, false, true, installation_speciale},
      {"C128T60A", true, true, false, repertoire_ordinateur},
      {"C128T72A", true, false, true, repertoire_utilisateur},
  };
  for (const cas& c : table) {
    const QString nom = QString::fromLatin1(c.nom);
    if (c.utilisateur) {
      ASSERT_TRUE(monde.place(nom, monde.dossier_utilisateur()));
    }
    if (c.ordinateur) {
      ASSERT_TRUE(monde.place(nom, monde.dossier_ordinateur()));
    }
    if (c.ailleurs) {
      ASSERT_TRUE(monde.place(nom, monde.dossier_ailleurs()));
    }
  }
  // A file of the managed folder under another font's name is not that font.
  ASSERT_TRUE(QFile::copy(monde.police_construite("C128T84A"),
                          monde.dossier_utilisateur() + "/C128T12N.ttf"));
  // The statuses below are answered from the list this call reads, so it has to come after the
  // last file is placed.
  module.maj_t_polices_actives();
  for (const cas& c : table) EXPECT_EQ(module.statut_police(c.nom), c.statut) << c.nom;
  // The file name matches but the family inside is C128T84A, so C128T12N is not active at all.
  EXPECT_EQ(module.statut_police("C128T12N"), non_installee);
  // This family is active, but not from a file of its own name in a managed folder, so it counts
  // as installed from elsewhere.
  EXPECT_EQ(module.statut_police("C128T84A"), installation_speciale);
}

TEST_F(GestionPolices, LeStatutNEcritRien) {
  ASSERT_TRUE(monde.place("C128T24A", monde.dossier_ailleurs()));
  ASSERT_TRUE(monde.place("C128T30A", monde.dossier_utilisateur()));
  module.maj_t_polices_actives();
  // Taken after the fonts are placed and the active list is read, so the comparison covers just
  // the walk of the catalogue and the status queries.
  const QStringList avant = arbre(monde.chemin(""));
  // Set by hand rather than through initialise_mode_installation, because in mode 0 the walk would
  // collect nothing and the check would prove little.
  module.mode_installation = 4;
  fiche_polices fiche;
  module.collecte_polices(fiche, -1);
  // One font active from elsewhere, one in the user's folder and one not installed, so the three
  // outcomes are tried.
  for (const char* nom : {"C128T24A", "C128T30A", "C128T36A"}) module.statut_police(nom);
  EXPECT_EQ(arbre(monde.chemin("")), avant);
  EXPECT_TRUE(liaisons.motifs.isEmpty());
  EXPECT_TRUE(alerte.journal().isEmpty());
  // C128T24A is active too, but from outside the managed folders, so the walk does not list it.
  EXPECT_EQ(fiche.noms, QStringList{"C128T30A"});
}

TEST_F(GestionPolices, UnFichierDisparuNEstPlusInstalleEtSeReinstalle) {
  // Installed for the user, then its file deleted behind the program's back and the folder's
  // time put back: the system's records still list the family from the vanished file.
  module.initialise_mode_installation();
  module.installe_police("C128T24A", repertoire_utilisateur, option_lancement);
  const QString dossier = monde.dossier_utilisateur();
  const QString fichier = dossier + "/C128T24A.ttf";
  ASSERT_EQ(module.statut_police("C128T24A"), repertoire_utilisateur);
  // The folder's times have to be read before the removal, since deleting an entry changes its
  // modification time.
  struct stat avant {};
  ASSERT_EQ(::stat(QFile::encodeName(dossier).constData(), &avant), 0);
  ASSERT_TRUE(QFile::remove(fichier));
  // utimensat expects the access time first and the modification time second.
  const struct timespec temps[2] = {avant.st_atim, avant.st_mtim};
  // fontconfig compares a folder's modification time with the one in its cache to decide whether
  // the cache is current. With the old time back, the cache still passes for current although the
  // file is gone.
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(dossier).constData(), temps, 0), 0);
  // Confirms the trap is set: without this stale entry the rest of the test would pass for the
  // wrong reason.
  ASSERT_TRUE(monde.outil("fc-list", {":family=C128T24A", "file"}).contains(fichier));

  // A new start of the program sees it as not installed, and can install it again.
  polices_fonctions relance(monde.environnement, QStringLiteral(QUORVINE_RESOURCES));
  // Reading the list has to check that the files behind the records exist, as the records alone
  // still name C128T24A.
  relance.maj_t_polices_actives();
  EXPECT_FALSE(relance.est_active("C128T24A"));
  EXPECT_EQ(relance.statut_police("C128T24A"), non_installee);
  // Seeing the file gone made the folder's records again: other programs no longer list it.
  EXPECT_FALSE(monde.outil("fc-list", {":family=C128T24A", "file"}).contains(fichier));
  fiche_polices fiche;
  relance.mode_installation = 4;
  // The walk of the catalogue must agree with the status: a family whose file has vanished is not
  // offered as installed.
  relance.collecte_polices(fiche, -1);
  EXPECT_TRUE(fiche.noms.isEmpty());
  relance.installe_police("C128T24A", repertoire_utilisateur, option_page_manuelle);
  EXPECT_TRUE(QFileInfo::exists(fichier));
  EXPECT_EQ(relance.statut_police("C128T24A"), repertoire_utilisateur);
  // One font installed by this object; the earlier install made through the fixture's module is
  // not in the count.
  EXPECT_EQ(relance.nb_installees, 1);
  EXPECT_TRUE(monde.outil("fc-list", {":family=C128T24A", "file"}).contains(fichier));
}

// ---------------------------------------------------------------- install mode

TEST_F(GestionPolices, ModeSelonLesDroitsDuDossierOrdinateur) {
  // A row says whether the computer's folder exists beforehand and whether that folder or its
  // parent is frozen, then gives the mode expected.
  struct cas {
    const char* libelle;
    bool cree, fige_dossier, fige_parent;
    std::int64_t mode;
  };
  // Mode 4 needs a computer folder that can be written, or a parent where it could be made;
  // otherwise the mode is 2. So a missing folder is not a refusal by itself.
  const cas table[] = {
      {"present et inscriptible", true, false, false, 4},
      {"absent, parent inscriptible", false, false, false, 4},
      {"present, non inscriptible", true, true, false, 2},
      {"absent, parent non inscriptible", false, false, true, 2},
  };
  for (const cas& c : table) {
    // A new world and a new module for each row: the mode is computed once per module, and a
    // folder frozen for one row must not weigh on the next.
    essais::monde_polices m;
    polices_fonctions p(m.environnement, QStringLiteral(QUORVINE_RESOURCES));
    if (c.cree) QDir().mkpath(m.dossier_ordinateur());
    // The skip returns from the whole test, so the rows after this one are not tried either. An
    // immutable flag also stops root, which plain permission bits would not.
    if (c.fige_dossier && !m.fige(m.dossier_ordinateur())) GTEST_SKIP() << "no immutable flag";
    if (c.fige_parent && !m.fige(m.chemin("ordinateur"))) GTEST_SKIP() << "no immutable flag";
    p.initialise_mode_installation();
    EXPECT_EQ(p.mode_installation, c.mode) << c.libelle;
    // Computed once: a later change of rights does not move it.
    p.initialise_mode_installation();
    EXPECT_EQ(p.mode_installation, c.mode) << c.libelle;
    // Finding the mode must not create the folder it asks about: it exists afterwards exactly when
    // the row made it.
    EXPECT_EQ(QFileInfo(m.dossier_ordinateur()).isDir(), c.cree) << c.libelle << ": nothing made";
  }
}

TEST_F(GestionPolices, AccesAuxDossiersEtMessages) {
  // Mode 0: no user folder yet; the computer's is missing and only made for a write in mode 4.
  EXPECT_TRUE(module.verifie_acces_dossier_polices(4, true, true).isEmpty());
  // A plain read fails as well while the folder is missing, and gives the message about the
  // computer's folder.
  EXPECT_TRUE(module.verifie_acces_dossier_polices(3, false, true).isEmpty());
  // With the last argument false the refusal is silent; that is why three refused calls leave two
  // messages.
  EXPECT_TRUE(module.verifie_acces_dossier_polices(6, true, false).isEmpty());
  ASSERT_EQ(alerte.messages().size(), 2);
  EXPECT_EQ(alerte.messages()[0],
            QStringLiteral("Pour une raison indéterminée, le dossier des polices de l'utilisateur "
                           "est inaccessible.\n\nL'opération est abandonnée."));
  EXPECT_EQ(alerte.messages()[1],
            QStringLiteral("Pour une raison indéterminée, le répertoire des polices de "
                           "l'ordinateur est inaccessible.\n\nL'opération est abandonnée."));
  // From here the mode is known, and the call refused at the top of the test now gives the user's
  // folder.
  module.initialise_mode_installation();
  ASSERT_EQ(module.mode_installation, 4);
  EXPECT_EQ(module.verifie_acces_dossier_polices(4, true, true), monde.dossier_utilisateur());
  // This write in mode 4 makes the computer's folder. The read on the next line and the freeze
  // after it rely on its being there.
  EXPECT_EQ(module.verifie_acces_dossier_polices(3, true, true), monde.dossier_ordinateur());
  EXPECT_EQ(module.verifie_acces_dossier_polices(7, false, true), monde.dossier_ordinateur());
  if (!monde.fige(monde.dossier_ordinateur())) GTEST_SKIP() << "no immutable flag";
  // The folder exists but refuses writes, which leads to a different message from the one for a
  // folder that cannot be reached.
  EXPECT_TRUE(module.verifie_acces_dossier_polices(5, true, true).isEmpty());
  EXPECT_EQ(alerte.messages().last(),
            QStringLiteral("La session en cours d'exécution ne dispose pas du droit d'écriture "
                           "dans le dossier d'installation de la ou des polices à traiter.\n\n"
                           "Cette opération est abandonnée\u00A0!"));
}

// ---------------------------------------------------------------- catalogue walk

TEST_F(GestionPolices, CollecteDuCatalogueSelonLeMode) {
  // The whole catalogue goes into the computer's folder, then UpcT30L is moved to the user's, so
  // both counters have something to count.
  for (const auto& p : polices_catalogue())
    ASSERT_TRUE(monde.place(QString::fromStdString(p.nom), monde.dossier_ordinateur()));
  ASSERT_TRUE(monde.place("UpcT30L", monde.dossier_utilisateur()));
  QFile::remove(monde.dossier_ordinateur() + "/UpcT30L.ttf");
  module.maj_t_polices_actives();

  module.mode_installation = 4;
  fiche_polices fiche;
  module.collecte_polices(fiche, -1);
  // 140 fonts of the computer and one of the user. The walk gives them in catalogue order,
  // whatever folder they come from.
  ASSERT_EQ(fiche.noms.size(), 141);
  EXPECT_EQ(fiche.noms.front(), "C128T24A");
  EXPECT_EQ(fiche.noms.back(), "UpcT84L");
  QStringList attendus;
  for (const auto& p : polices_catalogue()) attendus << QString::fromStdString(p.nom);
  EXPECT_EQ(fiche.noms, attendus);
  EXPECT_EQ(fiche.nb_ordi, 140);
  EXPECT_EQ(fiche.nb_util, 1);
  // Names and statuses are parallel lists. The UPC family closes the catalogue with six fonts, so
  // its first one, UpcT30L, has index 141 - 6 = 135.
  EXPECT_EQ(fiche.statuts[135], repertoire_utilisateur);  // UpcT30L

  // Twice without clearing: everything twice.
  module.collecte_polices(fiche, -1);
  // The walk adds to the record it is given: 2 x 141 names and 2 x 140 for the computer. A caller
  // that reuses a record has to call raz first.
  EXPECT_EQ(fiche.noms.size(), 282);
  EXPECT_EQ(fiche.nb_ordi, 280);

  // Mode 2: the computer's fonts are counted, not listed.
  module.mode_installation = 2;
  fiche.raz();
  module.collecte_polices(fiche, groupe_upc);
  EXPECT_EQ(fiche.noms, QStringList{"UpcT30L"});
  // Of the six UPC fonts, five are in the computer's folder. They raise the counter but not the
  // list, so in this mode the list is shorter than the sum of the counters.
  EXPECT_EQ(fiche.nb_ordi, 5);
  EXPECT_EQ(fiche.nb_util, 1);

  // Modes 0 and 1, and families out of range: nothing.
  for (std::int64_t mode : {0, 1}) {
    module.mode_installation = mode;
    fiche.raz();
    module.collecte_polices(fiche, -1);
    EXPECT_TRUE(fiche.noms.isEmpty());
    EXPECT_EQ(fiche.nb_ordi + fiche.nb_util, 0);
  }
  module.mode_installation = 4;
  // -1 stands for all families; -2 and 7 match none and leave the record empty, without an error.
  for (std::int64_t famille : {7, -2}) {
    fiche.raz();
    module.collecte_polices(fiche, famille);
    EXPECT_TRUE(fiche.noms.isEmpty()) << famille;
  }
  fiche.raz();
  module.collecte_polices(fiche, groupe_ean);
  ASSERT_EQ(fiche.noms.size(), 24);
  EXPECT_EQ(fiche.noms.front(), "EanT30G");
  EXPECT_EQ(fiche.noms.back(), "EanT84R");
}

// ---------------------------------------------------------------- install

TEST(RapportsPolices, TextesDInstallation) {
  // This ending follows the success texts as well as the error texts, so it is added once in the
  // comparison instead of being repeated in the table.
  const QString fin =
      QStringLiteral("\n\nSi la difficulté persiste, merci de relancer l'ordinateur.");
  const QString plusieurs = QStringLiteral(
      "Une erreur semble être survenue pendant l'installation de plusieurs polices\u00A0!");
  struct cas {
    std::int64_t S, E;
    QString attendu;
  };
  // The total in the text is the sum of the two counts: 1 and 4 give "1 police sur 5". With no
  // success the sentence with the numbers is dropped, and the font's name appears just when a
  // single font was installed without error.
  const cas table[] = {
      {0, 1,
       QStringLiteral(
           "Une erreur semble être survenue pendant l'installation d'une police\u00A0!")},
      {0, 2, plusieurs},
      {1, 1,
       plusieurs + QStringLiteral("\n\nSeule 1 police sur 2 semble avoir été installée\u00A0!")},
      {1, 4,
       plusieurs + QStringLiteral("\n\nSeule 1 police sur 5 semble avoir été installée\u00A0!")},
      {4, 1,
       plusieurs +
           QStringLiteral("\n\nSeules 4 polices sur 5 semblent avoir été installées\u00A0!")},
      {1, 0,
       QStringLiteral("Installation réalisée\u00A0!\n\nSi vous ne voyez pas apparaître la "
                      "police \n\n    C128T24A\n\ndans le logiciel où vous souhaitez la "
                      "visualiser, quittez ce logiciel (et non pas Quorvine\u00A0!) puis "
                      "relancez-le.")},
      {2, 0,
       QStringLiteral("Installation réalisée\u00A0!\n\nSi vous ne voyez pas apparaître les "
                      "polices nouvellement installées dans le logiciel où vous souhaitez "
                      "les visualiser, quittez ce logiciel (et non pas Quorvine\u00A0!) "
                      "puis relancez-le.")},
  };
  for (const cas& c : table)
    EXPECT_EQ(texte_rapport_installation(c.S, c.E, "C128T24A"), c.attendu + fin) << c.S << c.E;
}

TEST_F(GestionPolices, InstallationManuellePourLUtilisateur) {
  module.initialise_mode_installation();
  // The two names go in one call, which is what the counts below depend on: two page steps, but
  // one notification and one report.
  module.installe_polices({"C128T24A", "EanT30G"}, repertoire_utilisateur, option_page_manuelle);
  const QString fichier = monde.dossier_utilisateur() + "/C128T24A.ttf";
  EXPECT_EQ(essais::monde_polices::contenu(fichier),
            essais::monde_polices::contenu(monde.police_construite("C128T24A")));
  struct stat etat {};
  ASSERT_EQ(::stat(QFile::encodeName(fichier).constData(), &etat), 0);
  // The mask keeps the permission bits together with setuid, setgid and sticky, so the test also
  // requires that none of those three is set.
  EXPECT_EQ(etat.st_mode & 07777, 0644u);
  // Hidden files are listed as well, so a temporary file left by the copy would make this fail.
  EXPECT_EQ(fichiers(monde.dossier_utilisateur()), (QStringList{"C128T24A.ttf", "EanT30G.ttf"}));
  // No maj_t_polices_actives in the test: the install has to refresh the active list by itself for
  // the new status to be seen.
  EXPECT_EQ(module.statut_police("C128T24A"), repertoire_utilisateur);
  EXPECT_EQ(module.statut_police("EanT30G"), repertoire_utilisateur);
  EXPECT_EQ(module.nb_installees, 2);
  EXPECT_EQ(module.nb_non_installees, 0);
  EXPECT_EQ(liaisons.pas_page_manuelle, 2);
  EXPECT_EQ(liaisons.motifs, QStringList{"police"});
  ASSERT_EQ(alerte.journal().size(), 1);
  EXPECT_TRUE(alerte.journal()[0].startsWith(
      QStringLiteral("ok[install_font]|Installation réalisée\u00A0!")));
  // fontconfig's own tools find it under the same configuration.
  EXPECT_TRUE(monde.outil("fc-list", {":family=C128T24A", "file"}).contains(fichier));
  // fc-match falls back to some other font when the family is unknown, so a plain answer proves
  // nothing; family and file are both compared.
  EXPECT_EQ(monde.outil("fc-match", {"-f", "%{family}|%{file}", "C128T24A"}),
            "C128T24A|" + fichier);
}

TEST_F(GestionPolices, InstallationSurUnFichierDejaLa) {
  module.initialise_mode_installation();
  const QString dossier = monde.dossier_ordinateur();
  // A valid file is kept as it is (same inode), an invalid one is replaced by the checked font.
  ASSERT_TRUE(monde.place("C128T24A", dossier));
  const QString valide = dossier + "/C128T24A.ttf";
  // Equal contents would not tell a kept file from one replaced by an identical copy; the inode
  // number does, since a file put in its place has another one.
  const auto inode = [](const QString& f) {
    struct stat e {};
    ::stat(QFile::encodeName(f).constData(), &e);
    return e.st_ino;
  };
  const ino_t avant = inode(valide);
  {
    // The block closes the file at its end, so the bytes are on disk before the install looks at
    // them.
    QFile f(dossier + "/C128T30A.ttf");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a font");
  }
  // A folder under the font's name cannot be replaced; it stays, and the font is not installed.
  ASSERT_TRUE(QDir().mkpath(dossier + "/C128T36A.ttf"));
  module.installe_polices({"C128T24A", "C128T30A", "C128T36A"}, repertoire_ordinateur,
                          option_page_manuelle);
  EXPECT_EQ(inode(valide), avant);
  EXPECT_EQ(essais::monde_polices::contenu(dossier + "/C128T30A.ttf"),
            essais::monde_polices::contenu(monde.police_construite("C128T30A")));
  EXPECT_TRUE(QFileInfo(dossier + "/C128T36A.ttf").isDir());
  // The folder C128T36A.ttf is still there but does not appear, because just files are listed.
  EXPECT_EQ(fichiers(dossier), (QStringList{"C128T24A.ttf", "C128T30A.ttf"}));  // no leftovers
  // The valid file that was kept counts as installed, like the one that was replaced: 2 installed
  // and 1 not, hence "2 polices sur 3" in the report.
  EXPECT_EQ(module.nb_installees, 2);
  EXPECT_EQ(module.nb_non_installees, 1);
  // The page advances for the two fonts that succeeded, not for the one that failed.
  EXPECT_EQ(liaisons.pas_page_manuelle, 2);
  ASSERT_EQ(alerte.journal().size(), 1);
  EXPECT_TRUE(alerte.journal()[0].contains("Seules 2 polices sur 3"));
}

TEST_F(GestionPolices, UnePoliceAbsenteDeLaBibliothequeNeLaisseRien) {
  module.initialise_mode_installation();
  // The first name is not in the font library; the second carries a path that would lead out of
  // the user's folder.
  module.installe_polices({"C128T99A", "../C128T24A"}, repertoire_utilisateur,
                          option_page_manuelle);
  EXPECT_TRUE(fichiers(monde.dossier_utilisateur()).isEmpty());
  // This is the parent of the user's folder, where "../C128T24A" would have landed had the name
  // been joined to the path as it stands.
  EXPECT_TRUE(fichiers(monde.chemin("data/fonts")).isEmpty());
  EXPECT_EQ(module.nb_non_installees, 2);
  ASSERT_EQ(alerte.journal().size(), 1);
  EXPECT_EQ(alerte.journal()[0],
            "ok[install_font]|" + texte_rapport_installation(0, 2, "C128T99A"));
}

TEST_F(GestionPolices, UnEchecSilencieuxPrevientQuandMemeLesPages) {
  // Has to come before the mode is computed: once found, it would stay at 4 even with the folder
  // frozen.
  if (!monde.fige(monde.dossier_ordinateur())) GTEST_SKIP() << "no immutable flag";
  module.initialise_mode_installation();
  ASSERT_EQ(module.mode_installation, 2);
  module.installe_police("C128T24A", repertoire_ordinateur, option_automatique);
  module.desinstalle_police("C128T24A", option_changement);
  module.desinstalle_polices({"C128T24A"}, {repertoire_ordinateur}, 1, 0, option_changement);
  // One notification per call, three in all, although none of the calls changed a font.
  EXPECT_EQ(liaisons.motifs, (QStringList{"police", "police", "police"}));
  // The automatic and change options keep failures quiet; the manual page option reports them in
  // the other tests.
  EXPECT_TRUE(alerte.journal().isEmpty());
  // The destinations without a folder (5 and 6) install nothing.
  module.installe_police("C128T24A", repertoire_programme_utilisateur, option_automatique);
  EXPECT_TRUE(fichiers(monde.dossier_utilisateur()).isEmpty());
}

// ---------------------------------------------------------------- uninstall

TEST(RapportsPolices, TextesDeDesinstallation) {
  const QString fin =
      QStringLiteral("\n\nSi la difficulté persiste, merci de relancer l'ordinateur.");
  const QString plusieurs = QStringLiteral(
      "Une erreur semble être survenue pendant la désinstallation de plusieurs polices\u00A0!");
  // An uninstall without errors has no text at all, unlike an install, which reports its success.
  EXPECT_TRUE(texte_rapport_desinstallation(2, 0).isEmpty());
  EXPECT_EQ(texte_rapport_desinstallation(1, 1),
            QStringLiteral("Une erreur semble être survenue pendant la désinstallation d'une "
                           "police\u00A0!") +
                fin);
  EXPECT_EQ(texte_rapport_desinstallation(2, 2), plusieurs + fin);
  // The arguments are the fonts to remove and the failures, so the text shows the difference: 5 -
  // 2 = 3 files.
  EXPECT_EQ(texte_rapport_desinstallation(5, 2),
            plusieurs +
                QStringLiteral("\n\nPour les 5 polices à désinstaller, seuls 3 fichiers "
                               "ont pu être désinstallés.") +
                fin);
  // 3 - 2 = 1 takes the singular wording. When the difference is 0, as with 2 and 2 above, the
  // sentence is left out.
  EXPECT_EQ(texte_rapport_desinstallation(3, 2),
            plusieurs +
                QStringLiteral("\n\nPour les 3 polices à désinstaller, un seul fichier a "
                               "pu être désinstallé.") +
                fin);
}

TEST_F(GestionPolices, DesinstallationDesDeuxDossiers) {
  module.initialise_mode_installation();
  ASSERT_TRUE(monde.place("C128T24A", monde.dossier_utilisateur()));
  ASSERT_TRUE(monde.place("C128T30A", monde.dossier_ordinateur()));
  module.maj_t_polices_actives();
  fiche_polices fiche;
  // Names, statuses and both counters come from the same walk and are handed on together; a status
  // tells which folder the name at the same index is removed from.
  module.collecte_polices(fiche, -1);
  module.desinstalle_polices(fiche.noms, fiche.statuts, fiche.nb_ordi, fiche.nb_util,
                             option_page_manuelle);
  EXPECT_TRUE(fichiers(monde.dossier_utilisateur()).isEmpty());
  EXPECT_TRUE(fichiers(monde.dossier_ordinateur()).isEmpty());
  // The uninstall has refreshed the active list itself, as the test does not read it again.
  EXPECT_EQ(module.statut_police("C128T24A"), non_installee);
  EXPECT_EQ(module.statut_police("C128T30A"), non_installee);
  EXPECT_EQ(liaisons.pas_page_manuelle, 2);
  EXPECT_EQ(liaisons.motifs, QStringList{"police"});
  // Even from the manual page, a removal that succeeds shows nothing.
  EXPECT_TRUE(alerte.journal().isEmpty());
  EXPECT_TRUE(monde.outil("fc-list", {":family=C128T24A"}).isEmpty());
}

TEST_F(GestionPolices, DesinstallationJamaisHorsDesDossiersGeres) {
  module.initialise_mode_installation();
  // Active from elsewhere (status 7): left alone, and reported as still there.
  ASSERT_TRUE(monde.place("C128T24A", monde.dossier_ailleurs()));
  // A link of the managed folder to a font elsewhere: the link goes, its target stays.
  ASSERT_TRUE(monde.place("C128T30A", monde.dossier_ailleurs()));
  // QFile::link does not create missing folders, so the user's folder must exist first.
  QDir().mkpath(monde.dossier_utilisateur());
  ASSERT_TRUE(QFile::link(monde.dossier_ailleurs() + "/C128T30A.ttf",
                          monde.dossier_utilisateur() + "/C128T30A.ttf"));
  module.maj_t_polices_actives();
  ASSERT_EQ(module.statut_police("C128T24A"), installation_speciale);
  module.desinstalle_police("C128T24A", option_page_manuelle);
  EXPECT_TRUE(QFileInfo::exists(monde.dossier_ailleurs() + "/C128T24A.ttf"));
  ASSERT_EQ(alerte.messages().size(), 1);
  EXPECT_TRUE(alerte.messages()[0].startsWith(
      QStringLiteral("Une erreur semble être survenue pendant la désinstallation d'une police")));

  // Names that would leave the folder, and statuses without a managed folder, delete nothing.
  ASSERT_TRUE(monde.place("C128T36A", monde.chemin("data/fonts")));
  // Pairs of name and status: a path leading to the file just placed in data/fonts, then a real
  // font under two statuses that have no managed folder.
  module.desinstalle_polices(
      {"../C128T36A", "C128T24A", "C128T24A"},
      {repertoire_utilisateur, installation_speciale, repertoire_programme_utilisateur}, 0, 1,
      option_fenetre_polices);
  EXPECT_TRUE(QFileInfo::exists(monde.chemin("data/fonts/C128T36A.ttf")));
  EXPECT_TRUE(QFileInfo::exists(monde.dossier_ailleurs() + "/C128T24A.ttf"));

  module.desinstalle_polices({"C128T30A"}, {repertoire_utilisateur}, 0, 1, option_fenetre_polices);
  // isSymLink looks at the entry itself. A check of existence would follow the link and speak of
  // the target instead.
  EXPECT_FALSE(QFileInfo(monde.dossier_utilisateur() + "/C128T30A.ttf").isSymLink());
  EXPECT_TRUE(QFileInfo::exists(monde.dossier_ailleurs() + "/C128T30A.ttf"));
}

TEST_F(GestionPolices, OptionSixNeRafraichitPas) {
  module.initialise_mode_installation();
  ASSERT_TRUE(monde.place("C128T24A", monde.dossier_utilisateur()));
  module.maj_t_polices_actives();
  // The file is deleted, but the active list is not read again and the pages are not told. A
  // caller using this option has to refresh afterwards, or the font goes on being seen as active.
  module.desinstalle_police("C128T24A", option_avant_installation);
  EXPECT_TRUE(fichiers(monde.dossier_utilisateur()).isEmpty());
  EXPECT_TRUE(module.est_active("C128T24A"));  // the list waits for the install that follows
  EXPECT_TRUE(liaisons.motifs.isEmpty());
}

// ---------------------------------------------------------------- bulk uninstall at close

TEST_F(GestionPolices, DesinstallationALaFermetureSelonLeMode) {
  // Two fonts for the user and three for the computer, the numbers the table below counts with.
  for (const char* nom : {"C128T24A", "C128T30A"})
    ASSERT_TRUE(monde.place(nom, monde.dossier_utilisateur()));
  for (const char* nom : {"C39T24L", "C39T30L", "C39T36L"})
    ASSERT_TRUE(monde.place(nom, monde.dossier_ordinateur()));
  module.maj_t_polices_actives();
  struct cas {
    std::int64_t mode;
    bool garder;
    bool agir;
    std::int64_t maximum, nb_ordi, listees;
  };
  // In mode 3 the maximum is 3 + 2 = 5; in mode 4 with the current font kept it is 5 - 1 = 4; in
  // mode 2 the user's two remain. Mode 1 collects nothing, so there is nothing to do.
  const cas table[] = {
      {1, false, false, 0, 0, 0},
      {2, false, true, 2, 0, 2},  // the computer's three are counted, then set aside
      {3, false, true, 5, 3, 5},
      {4, true, true, 4, 3, 4},  // the current font C128T24A is spared
  };
  for (const cas& c : table) {
    module.mode_installation = c.mode;
    fiche_polices fiche;
    collecte_desinstallation_tout(module, fiche, c.garder, "C128T24A");
    const plan_desinstallation plan = planifie_desinstallation(fiche, c.mode);
    EXPECT_EQ(plan.agir, c.agir) << c.mode;
    EXPECT_EQ(plan.maximum, c.maximum) << c.mode;
    // Read after the plan is made, when the computer's fonts no longer count in mode 2.
    EXPECT_EQ(fiche.nb_ordi, c.nb_ordi) << c.mode;
    EXPECT_EQ(fiche.noms.size(), c.listees) << c.mode;
    // The current font is listed unless it is to be kept, or the mode collects nothing.
    EXPECT_EQ(fiche.noms.contains("C128T24A"), c.mode != 1 && !c.garder) << c.mode;
  }
  // Mode 2 with the computer's fonts alone: nothing to do.
  fiche_polices seulement_ordinateur;
  seulement_ordinateur.nb_ordi = 3;
  EXPECT_FALSE(planifie_desinstallation(seulement_ordinateur, 2).agir);
  // The current font the only one installed, and spared: nothing to do.
  for (const QString& f : fichiers(monde.dossier_ordinateur()))
    QFile::remove(monde.dossier_ordinateur() + u'/' + f);
  QFile::remove(monde.dossier_utilisateur() + "/C128T30A.ttf");
  // The files were deleted directly, without the module, so fontconfig's view of both folders has
  // to be renewed before the active list is read again.
  monde.environnement->rafraichit({monde.dossier_ordinateur(), monde.dossier_utilisateur()});
  module.maj_t_polices_actives();
  module.mode_installation = 4;
  fiche_polices fiche;
  collecte_desinstallation_tout(module, fiche, true, "C128T24A");
  EXPECT_TRUE(fiche.noms.isEmpty());
  // The spared font is left out of the counter too, not just out of the list; otherwise the plan
  // would find one font to remove.
  EXPECT_EQ(fiche.nb_util, 0);
  EXPECT_FALSE(planifie_desinstallation(fiche, 4).agir);
}

// ---------------------------------------------------------------- export

TEST(RapportsPolices, TextesDExport) {
  // Ends the sentences about fonts already there and about failures; the sentence about saved
  // fonts has its own ending.
  const QString choisi = QStringLiteral(" dans le répertoire choisi\u00A0!");
  EXPECT_EQ(texte_rapport_export({"C128T24A"}, 1, 0, 0),
            QStringLiteral("La police C128T24A a été enregistrée en tant que fichier, à charge "
                           "pour vous de l'installer par le moyen de votre choix"));
  EXPECT_EQ(
      texte_rapport_export({"C128T24A"}, 0, 1, 0),
      QStringLiteral("La police C128T24A était déjà enregistrée en tant que fichier") + choisi);
  EXPECT_EQ(texte_rapport_export({"C128T24A"}, 0, 0, 1),
            QStringLiteral("La police C128T24A n'a pas pu être enregistrée en tant que fichier") +
                choisi);
  // After the names come the numbers saved, already there and failed. With several names the text
  // gives numbers instead of names, and a part whose number is 0 is left out.
  EXPECT_EQ(texte_rapport_export({"a", "b", "c"}, 2, 1, 0),
            QStringLiteral("2 polices ont été enregistrées en tant que fichiers, à charge pour "
                           "vous de les installer par le moyen de votre choix\n\n1 police était "
                           "déjà enregistrée en tant que fichier") +
                choisi);
  EXPECT_EQ(texte_rapport_export({"a", "b"}, 0, 1, 1),
            QStringLiteral("1 police était déjà enregistrée en tant que fichier") + choisi +
                QStringLiteral("\n\n1 police n'a pas pu être enregistrée en tant que fichier") +
                choisi);
  // With all three numbers set, the parts come in the order saved, already there, failed,
  // separated by a blank line, and each takes singular or plural from its own number.
  EXPECT_EQ(texte_rapport_export({"a", "b", "c", "d", "e"}, 1, 2, 2),
            QStringLiteral("1 police a été enregistrée en tant que fichier, à charge pour vous "
                           "de l'installer par le moyen de votre choix\n\n2 polices étaient déjà "
                           "enregistrées en tant que fichier") +
                choisi +
                QStringLiteral("\n\n2 polices n'ont pas pu être enregistrées en tant que fichier") +
                choisi);
}

TEST_F(GestionPolices, ExportSansJamaisRemplacer) {
  const QString cible = monde.chemin("export");
  QDir().mkpath(cible);
  liaisons.dossier_export = cible;

  // An empty list ends before the folder dialog, so nothing is asked and nothing is reported.
  module.enregistre_polices_en_fichiers({});
  EXPECT_EQ(liaisons.dialogues_export, 0);
  EXPECT_TRUE(alerte.journal().isEmpty());

  {
    // A file that is no font but has a font's name: it must survive the export and be counted as
    // already there.
    QFile f(cible + "/C128T30A.ttf");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("mine");
  }
  // One answer for each of the two exports that follow: the first opens the folder, the second
  // just closes the report.
  alerte.reponses_lien = {QString::fromUtf16(bouton_ouvrir_repertoire), "OK"};
  module.enregistre_polices_en_fichiers({"C128T24A", "C128T30A", "EanT30G"});
  EXPECT_EQ(essais::monde_polices::contenu(cible + "/C128T24A.ttf"),
            essais::monde_polices::contenu(monde.police_construite("C128T24A")));
  EXPECT_EQ(essais::monde_polices::contenu(cible + "/C128T30A.ttf"), "mine");
  EXPECT_EQ(fichiers(cible), (QStringList{"C128T24A.ttf", "C128T30A.ttf", "EanT30G.ttf"}));
  EXPECT_EQ(liaisons.dossiers_ouverts, QStringList{cible});
  ASSERT_EQ(alerte.journal().size(), 1);
  // Placeholder names will do, since the text for three fonts contains no name: 2 saved, 1 already
  // there, 0 failed.
  EXPECT_EQ(alerte.journal()[0], "lien(OK," + QString::fromUtf16(bouton_ouvrir_repertoire) + ")|" +
                                     texte_rapport_export({"a", "b", "c"}, 2, 1, 0));

  // Again: every font is there already; "OK" opens nothing.
  module.enregistre_polices_en_fichiers({"C128T24A", "C128T99A"});
  // section drops what precedes the first bar, that is the buttons, and leaves the text. C128T24A
  // is there from the first export and C128T99A is not in the library, hence 0, 1, 1.
  EXPECT_EQ(alerte.journal().last().section('|', 1), texte_rapport_export({"a", "b"}, 0, 1, 1));
  EXPECT_EQ(liaisons.dossiers_ouverts.size(), 1);
  // The failed font leaves no empty or partial file behind.
  EXPECT_EQ(fichiers(cible).size(), 3);

  // A cancelled dialog ends it without a word.
  liaisons.dossier_export.clear();
  module.enregistre_polices_en_fichiers({"C128T24A"});
  // Still the two reports of the earlier exports.
  EXPECT_EQ(alerte.journal().size(), 2);
}

}  // namespace
