// The executable before a program module it cannot load as it stands (cut short, a pipe or a
// folder in its place, a module of another build, none): it says so in French, "inutilisable"
// for a file that is there and "introuvable" for none, and ends with status 1,
// without mapping the file, waiting on it or running a module that is not its own.
#include <sys/stat.h>

#include "programme.h"

namespace {

class ModuleProgramme : public Programme {
 protected:
  // A copy of the executable in a tree of its own, its program module put there by `place`;
  // a run of the Qt-based program from it.
  sortie lance_avec(const std::function<void(const QString& module)>& place) {
    const QString arbre = chemin("arbre");
    EXPECT_TRUE(QDir().mkpath(arbre + "/bin"));
    EXPECT_TRUE(QDir().mkpath(arbre + "/lib/quorvine"));
    QFile::remove(arbre + "/bin/quorvine");
    EXPECT_TRUE(QFile::copy(QStringLiteral(QUORVINE_BINARY), arbre + "/bin/quorvine"));
    const QString module = arbre + "/lib/quorvine/libquorvine_programme.so";
    QFile::remove(module);
    QDir(module).removeRecursively();
    place(module);
    QProcessEnvironment env = env_;
    env.insert("QUORVINE_SANS_VOIE_RAPIDE", "1");
    return lance_processus(arbre + "/bin/quorvine", {"-s", "U8", "10", "P0110", "978020137962"},
                           env);
  }
  static QByteArray module_construit() {
    return lit(QFileInfo(QStringLiteral(QUORVINE_BINARY)).absolutePath() +
               "/../lib/quorvine/libquorvine_programme.so");
  }
};

TEST_F(ModuleProgramme, RefusesAModuleItCannotLoadAsItStands) {
  const QByteArray module = module_construit();
  ASSERT_GT(module.size(), 2 * 65536);
  // The same module as another build makes it: its build's note names another identity.
  const QByteArray note = QByteArray("\x01\0\0\0Quorvine\0\0\0\0", 16);
  const qsizetype ici = module.indexOf(note);
  ASSERT_GE(ici, 0);
  ASSERT_EQ(module.indexOf(note, ici + 1), -1);
  QByteArray autre = module;
  autre[ici + note.size()] = autre[ici + note.size()] == 'x' ? 'y' : 'x';

  const auto ecrit_module = [](const QByteArray& octets) {
    return [octets](const QString& m) {
      ecrit(m, octets);
      QFile::setPermissions(m, QFile::permissions(m) | QFileDevice::ExeOwner);
    };
  };
  struct cas {
    const char* nom;
    std::function<void(const QString&)> place;
    const char* raison;
    const char* mot = "inutilisable";
  };
  const std::vector<cas> table = {
      {"cut at 4 KiB", ecrit_module(module.left(4096)), "n'est pas un module complet"},
      {"cut at 64 KiB", ecrit_module(module.left(65536)), "n'est pas un module complet"},
      {"cut at half", ecrit_module(module.left(module.size() / 2)), "n'est pas un module complet"},
      {"empty", ecrit_module({}), "n'est pas un module complet"},
      {"another build's", ecrit_module(autre),
       "n'est pas de la même construction que le programme"},
      {"a pipe",
       [](const QString& m) { ASSERT_EQ(::mkfifo(m.toLocal8Bit().constData(), 0700), 0); },
       "n'est pas un fichier ordinaire"},
      {"a folder", [](const QString& m) { ASSERT_TRUE(QDir().mkpath(m)); },
       "n'est pas un fichier ordinaire"},
      {"missing", [](const QString&) {}, "n'existe pas", "introuvable"},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    const sortie s = lance_avec(c.place);
    EXPECT_EQ(s.code, 1);
    EXPECT_TRUE(s.out.isEmpty());
    EXPECT_EQ(QString::fromUtf8(s.err),
              "Quorvine : le module du programme est " + QString(c.mot) + " (" + chemin("arbre") +
                  "/bin/../lib/quorvine/libquorvine_programme.so " + c.raison + ")\u00A0!\n");
  }
  // The module as built runs.
  const sortie s = lance_avec(ecrit_module(module));
  EXPECT_EQ(s.code, 0) << s.err.toStdString();
  EXPECT_EQ(s.out, "9:HSKCKB=X\\^[WY:>");
}

}  // namespace
