// The system-call layer: the one atomic write and its variants, whole writes and reads through
// descriptors, the leased read of a file a writer may hold, and the polling pause.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <thread>

#include "platform/descripteur.h"
#include "platform/ecriture_sans_lien.h"
#include "platform/fichiers.h"
#include "platform/processus.h"
#include "platform/surveillance.h"

namespace {

QByteArray lit(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int mode_de(const QString& chemin) {
  struct stat st {};
  return ::stat(chemin.toLocal8Bit().constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

class Systeme : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dossier_.isValid()); }
  QString chemin(const QString& nom) const { return dossier_.path() + u'/' + nom; }
  // Only the given names are left in the folder (no temporary file behind).
  void seuls(const QStringList& noms) const {
    EXPECT_EQ(QDir(dossier_.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDir::Name),
              noms);
  }
  QTemporaryDir dossier_;
};

TEST_F(Systeme, AtomicWriteGivesTheExactModeAndReplacesALinkItself) {
  ASSERT_TRUE(QFile::link(chemin("cible"), chemin("lien")));
  QFile cible(chemin("cible"));
  ASSERT_TRUE(cible.open(QIODevice::WriteOnly));
  cible.write("garde");
  cible.close();

  platform::options_ecriture options;
  options.mode = 0640;
  EXPECT_EQ(platform::ecrit_par_renommage(chemin("lien"), "neuf", options),
            platform::etape_ecriture::reussie);
  EXPECT_EQ(lit(chemin("cible")), "garde");
  EXPECT_FALSE(QFileInfo(chemin("lien")).isSymLink());
  EXPECT_EQ(lit(chemin("lien")), "neuf");
  EXPECT_EQ(mode_de(chemin("lien")), 0640);
  seuls({"cible", "lien"});

  QString erreur;
  EXPECT_EQ(platform::ecrit_par_renommage(chemin("absent/x"), "x", options, &erreur),
            platform::etape_ecriture::creation);
  EXPECT_FALSE(erreur.isEmpty());
  EXPECT_EQ(platform::ecrit_par_renommage(dossier_.path() + "/", "x", options),
            platform::etape_ecriture::creation);
  seuls({"cible", "lien"});
}

// A file of the program's own folders is only ever a regular file: a link there is replaced
// itself (its target, a file or a pipe, is left alone), a file keeps its mode, and a pipe or a
// folder at the name is refused and left as it is.
TEST_F(Systeme, OwnFileWriteReplacesALinkItselfAndWritesOnlyRegularFiles) {
  QFile document(chemin("document"));
  ASSERT_TRUE(document.open(QIODevice::WriteOnly));
  document.write("le document");
  document.close();
  ASSERT_EQ(::mkfifo(chemin("tube").toLocal8Bit().constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(chemin("document"), chemin("prefs")));
  ASSERT_TRUE(QFile::link(chemin("tube"), chemin("prefs_tube")));
  for (const char* nom : {"prefs", "prefs_tube"}) {
    SCOPED_TRACE(nom);
    EXPECT_TRUE(platform::ecrit_atomiquement(chemin(nom), "<xml/>"));
    EXPECT_FALSE(QFileInfo(chemin(nom)).isSymLink());
    EXPECT_EQ(lit(chemin(nom)), "<xml/>");
  }
  EXPECT_EQ(lit(chemin("document")), "le document");
  EXPECT_EQ(platform::genre_suivi(chemin("tube")), platform::genre_entree::autre);

  ASSERT_TRUE(QFile::setPermissions(chemin("prefs"), QFile::ReadOwner | QFile::WriteOwner));
  EXPECT_TRUE(platform::ecrit_atomiquement(chemin("prefs"), "<xml>2</xml>"));
  EXPECT_EQ(lit(chemin("prefs")), "<xml>2</xml>");
  EXPECT_EQ(mode_de(chemin("prefs")), 0600);

  QString erreur;
  EXPECT_FALSE(platform::ecrit_atomiquement(chemin("tube"), "x", &erreur));
  EXPECT_FALSE(erreur.isEmpty());
  platform::nature_entree nature;
  ASSERT_TRUE(platform::examine_entree(chemin("tube"), nature));
  EXPECT_EQ(nature.genre, platform::genre_entree::autre);
  EXPECT_FALSE(platform::ecrit_atomiquement(dossier_.path(), "x"));  // a folder is refused
  seuls({"document", "prefs", "prefs_tube", "tube"});
}

// A file the user chose: a link the user picked is followed (through a chain too) and the file it
// leads to keeps its mode; what it leads to must be a regular file or nothing.
TEST_F(Systeme, ChosenFileWriteFollowsALinkAndWritesOnlyRegularFiles) {
  QFile cible(chemin("etat"));
  ASSERT_TRUE(cible.open(QIODevice::WriteOnly));
  cible.close();
  ASSERT_TRUE(cible.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
  // A target relative to the link's folder.
  ASSERT_EQ(::symlink("etat", chemin("lien").toLocal8Bit().constData()), 0);
  ASSERT_TRUE(QFile::link(chemin("lien"), chemin("lien2")));
  EXPECT_TRUE(platform::ecrit_fichier_choisi(chemin("lien2"), "<xml/>"));
  EXPECT_TRUE(QFileInfo(chemin("lien")).isSymLink());
  EXPECT_TRUE(QFileInfo(chemin("lien2")).isSymLink());
  EXPECT_EQ(lit(chemin("etat")), "<xml/>");
  EXPECT_EQ(mode_de(chemin("etat")), 0600);
  ASSERT_TRUE(QFile::link(chemin("nouveau"), chemin("pendant")));
  EXPECT_TRUE(platform::ecrit_fichier_choisi(chemin("pendant"), "neuf"));
  EXPECT_EQ(lit(chemin("nouveau")), "neuf");

  ASSERT_EQ(::mkfifo(chemin("tube").toLocal8Bit().constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(chemin("tube"), chemin("vers_tube")));
  for (const QString& refuse : {chemin("tube"), chemin("vers_tube"), dossier_.path()}) {
    QString erreur;
    EXPECT_FALSE(platform::ecrit_fichier_choisi(refuse, "x", &erreur)) << refuse.toStdString();
    EXPECT_FALSE(erreur.isEmpty());
  }
  EXPECT_EQ(platform::genre_suivi(chemin("vers_tube")), platform::genre_entree::autre);
  seuls({"etat", "lien", "lien2", "nouveau", "pendant", "tube", "vers_tube"});
}

// The log's appends and the emptying of a file never go through a link, nor to a pipe (here one
// with a reader, which would take what is written) or anything else but a regular file.
TEST_F(Systeme, AppendsAndEmptyingTouchOnlyARegularFile) {
  QFile document(chemin("document"));
  ASSERT_TRUE(document.open(QIODevice::WriteOnly));
  document.write("le document");
  document.close();
  ASSERT_TRUE(QFile::link(chemin("document"), chemin("lien")));
  ASSERT_EQ(::mkfifo(chemin("tube").toLocal8Bit().constData(), 0600), 0);
  platform::descripteur lecteur(
      ::open(chemin("tube").toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  ASSERT_TRUE(lecteur);

  EXPECT_FALSE(platform::ouvre_en_ajout(chemin("lien"), 0600));
  EXPECT_FALSE(platform::ouvre_en_ajout(chemin("tube"), 0600));
  EXPECT_FALSE(platform::vide_fichier(chemin("lien")));
  EXPECT_FALSE(platform::vide_fichier(chemin("tube")));
  char octet = 0;
  EXPECT_LE(::read(lecteur.get(), &octet, 1), 0);  // nothing went into the pipe
  EXPECT_EQ(lit(chemin("document")), "le document");

  platform::descripteur journal = platform::ouvre_en_ajout(chemin("journal"), 0600);
  ASSERT_TRUE(journal);
  EXPECT_TRUE(platform::ecrit_tout(journal.get(), "entrée"));
  journal.ferme();
  EXPECT_EQ(mode_de(chemin("journal")), 0600);
  EXPECT_TRUE(platform::vide_fichier(chemin("journal")));
  EXPECT_EQ(lit(chemin("journal")), "");
  EXPECT_FALSE(platform::ouvre_fichier_en_lecture(chemin("tube")));
  EXPECT_FALSE(platform::ouvre_fichier_en_lecture(dossier_.path()));
  EXPECT_TRUE(platform::ouvre_fichier_en_lecture(chemin("lien")));  // a reader follows links
}

// A name that is not valid UTF-8 keeps its bytes in its text form, and only those bytes become
// lone surrogates: valid sequences, four-byte ones whose second unit lies in the same range
// included, stay plain text.
TEST_F(Systeme, PathBytesThatAreNotUtf8AreKeptInTheirText) {
  const struct {
    QByteArray octets;
    QString texte;
  } cas[] = {
      {"plain/é", QString::fromUtf8("plain/é")},
      {"a\xFF"
       "b",
       QString("a") + QChar(0xDCFF) + "b"},
      {"\xC3(", QString(QChar(0xDCC3)) + "("},
      {"\xE2\x82", QString(QChar(0xDCE2)) + QChar(0xDC82)},                      // cut short
      {"\xC0\xAF", QString(QChar(0xDCC0)) + QChar(0xDCAF)},                      // overlong "/"
      {"\xED\xA0\x80", QString(QChar(0xDCED)) + QChar(0xDCA0) + QChar(0xDC80)},  // a surrogate
      {"\xF0\x90\x82\x80\xE9", QString::fromUtf8("\xF0\x90\x82\x80") + QChar(0xDCE9)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.octets.toHex().toStdString());
    EXPECT_EQ(platform::chemin_depuis_octets(c.octets), c.texte);
    EXPECT_EQ(platform::octets_du_chemin(c.texte), c.octets);
    EXPECT_EQ(platform::chemin_affichable(c.texte), QString::fromUtf8(c.octets));
  }

  // The platform reaches such a file by its text form.
  const QByteArray nom = QFile::encodeName(dossier_.path()) + "/\xE9tat\xFF.quorvine";
  {
    platform::descripteur fd(::open(nom.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    ASSERT_TRUE(fd);
    ASSERT_TRUE(platform::ecrit_tout(fd.get(), "contenu"));
  }
  const QString texte = platform::chemin_depuis_octets(nom);
  EXPECT_EQ(platform::genre_suivi(texte), platform::genre_entree::fichier);
  EXPECT_EQ(platform::lit_sous_bail(texte, false).octets, "contenu");
  EXPECT_TRUE(platform::ouvre_fichier_en_lecture(texte));
  EXPECT_TRUE(platform::ecrit_atomiquement(texte, "nouveau"));
  EXPECT_EQ(platform::lit_sous_bail(texte, false).octets, "nouveau");
  EXPECT_EQ(platform::chemin_absolu(texte), texte);
  EXPECT_TRUE(platform::detruit_fichier(texte));
  EXPECT_TRUE(platform::absent_sans_suivre(texte));
}

// What stands in for QFileInfo, QDir::mkpath, QFile::copy, QFile::open and the canonical path
// answers as they do, and reaches folders and files whose names are not valid UTF-8 (which
// Qt's file classes cannot name), each below a folder named so too.
TEST_F(Systeme, QtFileQueriesWithKeptBytes) {
  for (const QByteArray& nom : {QByteArray("d\xC3\xA9"), QByteArray("d\xFF\xE9")}) {
    SCOPED_TRACE(nom.toHex().toStdString());
    const QString haut = platform::chemin_depuis_octets(QFile::encodeName(dossier_.path()) + '/' + nom);
    const QString bas = haut + "/a/" + platform::chemin_depuis_octets(nom);
    EXPECT_FALSE(platform::existe(bas));
    EXPECT_FALSE(platform::est_dossier(bas));
    ASSERT_TRUE(platform::cree_dossiers(bas + "/"));
    EXPECT_TRUE(platform::cree_dossiers(bas));  // already there
    EXPECT_TRUE(platform::existe(bas) && platform::est_dossier(bas) && !platform::est_fichier(bas));
    EXPECT_TRUE(platform::lisible(bas) && platform::inscriptible(bas));
    struct stat st {};
    ASSERT_EQ(::stat(platform::octets_du_chemin(bas).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));

    const QString fichier = bas + "/f";
    ASSERT_TRUE(platform::ecrit_atomiquement(fichier, "contenu"));
    ASSERT_EQ(::chmod(platform::octets_du_chemin(fichier).constData(), 0640), 0);
    EXPECT_TRUE(platform::est_fichier(fichier) && !platform::est_dossier(fichier));
    EXPECT_FALSE(platform::cree_dossiers(fichier));
    EXPECT_FALSE(platform::cree_dossiers(fichier + "/sous"));
    QFile lu;
    ASSERT_TRUE(platform::ouvre_en_lecture(lu, fichier));
    EXPECT_EQ(lu.readAll(), "contenu");
    QFile dossier;
    EXPECT_FALSE(platform::ouvre_en_lecture(dossier, bas));
    EXPECT_FALSE(platform::ouvre_en_lecture(dossier, bas + "/absent"));

    EXPECT_TRUE(platform::copie_fichier(fichier, bas + "/copie"));
    EXPECT_EQ(platform::lit_sous_bail(bas + "/copie", false).octets, "contenu");
    ASSERT_EQ(::stat(platform::octets_du_chemin(bas + "/copie").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_FALSE(platform::copie_fichier(fichier, bas + "/copie"));  // never replaces
    EXPECT_FALSE(platform::copie_fichier(bas + "/absent", bas + "/autre"));
    EXPECT_FALSE(platform::existe(bas + "/autre"));

    ASSERT_EQ(::symlink("a", platform::octets_du_chemin(haut + "/lien").constData()), 0);
    EXPECT_EQ(platform::chemin_canonique(haut + "/lien/./" + platform::chemin_depuis_octets(nom) +
                                         "/../" + platform::chemin_depuis_octets(nom) + "/f"),
              platform::chemin_canonique(fichier));
    EXPECT_TRUE(platform::chemin_canonique(fichier).endsWith(platform::chemin_depuis_octets(nom) + "/f"));
    EXPECT_EQ(platform::chemin_canonique(bas + "/absent"), QString());
    ASSERT_EQ(::symlink("absent", platform::octets_du_chemin(haut + "/pendant").constData()), 0);
    EXPECT_FALSE(platform::existe(haut + "/pendant"));
    // QTemporaryDir cannot name what it holds.
    std::filesystem::remove_all(platform::octets_du_chemin(haut).toStdString());
  }
}

// A path goes to xdg-open as itself while its bytes are UTF-8, else as its file URL, whose
// percent-encoded bytes are those of the path.
TEST_F(Systeme, PathsForXdgOpen) {
  EXPECT_EQ(platform::chemin_ou_adresse(QString::fromUtf8("/a b/é")), QString::fromUtf8("/a b/é"));
  const QString garde = platform::chemin_depuis_octets("/t/doc\xE9 x/\xC3\xA9");
  EXPECT_EQ(platform::chemin_ou_adresse(garde), "file:///t/doc%E9%20x/%C3%A9");
}

TEST_F(Systeme, NoLinkWriteAndDelete) {
  EXPECT_TRUE(platform::ecrit_sans_suivre_lien(chemin("a"), "1"));
  EXPECT_TRUE(platform::existe_sans_suivre(chemin("a")));
  EXPECT_TRUE(platform::detruit_fichier(chemin("a")));
  EXPECT_TRUE(platform::detruit_fichier(chemin("a")));  // already gone
  EXPECT_TRUE(platform::absent_sans_suivre(chemin("a")));
  ASSERT_TRUE(QFile::link(chemin("nulle-part"), chemin("pendant")));
  EXPECT_TRUE(platform::existe_sans_suivre(chemin("pendant")));
  platform::nature_entree nature;
  ASSERT_TRUE(platform::examine_entree(chemin("pendant"), nature));
  EXPECT_EQ(nature.genre, platform::genre_entree::lien);
  ASSERT_TRUE(platform::examine_entree(dossier_.path(), nature));
  EXPECT_EQ(nature.genre, platform::genre_entree::dossier);
  EXPECT_FALSE(platform::examine_entree(chemin("nulle-part"), nature));
}

TEST_F(Systeme, WholeWritesAndReadsThroughAPipe) {
  platform::tube t;
  ASSERT_TRUE(platform::ouvre_tube(t));
  const QByteArray gros(200000, 'x');  // more than a pipe holds at once
  std::thread ecrivain([&] {
    EXPECT_TRUE(platform::ecrit_tout(t.ecriture.get(), gros));
    t.ecriture.ferme();
  });
  QByteArray lu;
  EXPECT_TRUE(platform::lit_tout(t.lecture.get(), lu));
  ecrivain.join();
  EXPECT_EQ(lu, gros);
  EXPECT_FALSE(platform::ecrit_tout(-1, "x"));
}

TEST_F(Systeme, LeasedReadLeavesAFileAWriterHolds) {
  QFile fichier(chemin("instructions"));
  ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
  fichier.write("contenu");
  fichier.flush();
  platform::lecture_sous_bail l = platform::lit_sous_bail(chemin("instructions"), true);
  EXPECT_FALSE(l.ouvert);
  EXPECT_TRUE(l.octets.isEmpty());
  fichier.close();
  l = platform::lit_sous_bail(chemin("instructions"), true);
  EXPECT_TRUE(l.ouvert && l.regulier && l.complet && l.a_soi);
  EXPECT_EQ(l.octets, "contenu");
  l = platform::lit_sous_bail(dossier_.path(), true);
  EXPECT_TRUE(l.ouvert);
  EXPECT_FALSE(l.regulier);
  l = platform::lit_sous_bail(chemin("absent"), true);
  EXPECT_FALSE(l.ouvert || l.interdit);
}

TEST_F(Systeme, PauseEndsOnWakeAndOnArrival) {
  platform::surveillance_dossier s;
  s.ouvre();
  s.surveille(dossier_.path());
  QElapsedTimer chrono;
  chrono.start();
  s.reveille();
  s.attend(5000, false);
  EXPECT_LT(chrono.elapsed(), 2500);

  platform::surveillance_dossier arrivees;
  arrivees.ouvre();
  arrivees.surveille(dossier_.path());
  std::thread client([&] {
    // Meant to arrive while the pause runs, which nothing shows from outside. Arriving before,
    // it is already there when the pause begins, which ends it at once all the same.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    platform::ecrit_sans_suivre_lien(chemin("arrive"), "x");
  });
  chrono.restart();
  arrivees.attend(5000, true);
  client.join();
  EXPECT_LT(chrono.elapsed(), 2500);
}

}  // namespace
