// The fresh files of the link-safe writer that an interrupted run leaves behind: which names are
// the writer's, and which leftovers a later start removes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>

#include "platform/ecriture_sans_lien.h"

namespace {

using std::chrono::hours;
using std::chrono::system_clock;

TEST(RestesEcriture, TheWritersOwnNamesOnly) {
  const struct {
    const char* nom;
    bool du_redacteur;
  } cas[] = {
      {".Pre_5.txt.3k9x0a.tmp", true},
      {".Result_12.txt.0.tmp", true},
      {".a.3w5e11264sgsf.tmp", true},  // the largest 64-bit number in base 36
      {"._Quorvine_instruction_interne.txt.zz.tmp", true},
      {".a.3w5e11264sgsfx.tmp", false},  // longer than any such number
      {".Pre_5.txt.3K9X0A.tmp", false},  // upper case
      {".Pre_5.txt..tmp", false},
      {".notes.tmp", false},
      {"..x.tmp", false},
      {"Pre_5.txt.3k9x0a.tmp", false},  // not hidden
      {".Pre_5.txt.3k9x0a.tmp~", false},
      {".Pre_5.txt.3k9-0a.tmp", false},
      {"", false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(platform::est_nom_temporaire_sans_lien(QString::fromUtf8(c.nom)), c.du_redacteur)
        << c.nom;
  }
}

void cree(const QString& chemin, system_clock::time_point quand) {
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("reste");
  f.close();
  const auto secondes = std::chrono::duration_cast<std::chrono::seconds>(quand.time_since_epoch());
  const timespec temps[2] = {{secondes.count(), 0}, {secondes.count(), 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, chemin.toLocal8Bit().constData(), temps, AT_SYMLINK_NOFOLLOW), 0);
}

TEST(RestesEcriture, OnlyOldRegularFilesOfTheWriterAreRemoved) {
  QTemporaryDir racine;
  ASSERT_TRUE(racine.isValid());
  QDir d(racine.path());
  const auto debut = system_clock::now();
  const auto avant = debut - hours(1), apres = debut + hours(1);
  cree(d.filePath(".Pre_5.txt.3k9x0a.tmp"), avant);      // left by a killed writer
  cree(d.filePath(".Quorvine_Infos.txt.1.tmp"), avant);  // idem
  cree(d.filePath(".Pre_6.txt.abc.tmp"), apres);         // a writer still at work
  cree(d.filePath(".notes.tmp"), avant);                 // not the writer's name
  cree(d.filePath("Pre_8.txt.a1.tmp"), avant);           // idem
  cree(d.filePath("ailleurs"), avant);
  ASSERT_EQ(::symlink("ailleurs", d.filePath(".lien.txt.a1.tmp").toLocal8Bit().constData()), 0);
  ASSERT_TRUE(d.mkdir(".dossier.txt.a2.tmp"));
  ASSERT_TRUE(d.mkdir("sous"));
  cree(d.filePath("sous/.Pre_9.txt.a3.tmp"), avant);  // below the folder: not looked at

  EXPECT_EQ(platform::retire_temporaires_sans_lien(racine.path(), debut), 2);
  QStringList restants =
      d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  restants.sort();
  EXPECT_EQ(restants.join(' ').toStdString(),
            ".Pre_6.txt.abc.tmp .dossier.txt.a2.tmp .lien.txt.a1.tmp .notes.tmp Pre_8.txt.a1.tmp "
            "ailleurs sous");
  EXPECT_TRUE(QFileInfo::exists(d.filePath("sous/.Pre_9.txt.a3.tmp")));
  EXPECT_EQ(platform::retire_temporaires_sans_lien(racine.filePath("absent"), debut), 0);
}

}  // namespace
