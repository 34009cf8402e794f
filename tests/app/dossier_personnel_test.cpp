// The executable run without a home: HOME unset for an account that has none in the password
// database. The folders its variables name serve; one that would come from the home is refused
// in French, never made at the root of the file system.
#include <pwd.h>
#include <unistd.h>

#include <QDirIterator>

#include "programme.h"

namespace {

class DossierPersonnel : public Programme {
 protected:
  // A user id that the password database does not know; 0 when none is free.
  static uid_t compte_inconnu() {
    for (uid_t uid = 61000; uid < 65000; ++uid) {
      if (::getpwuid(uid) == nullptr) return uid;
    }
    return 0;
  }
  // The executable, its modules and its data copied where any account reaches them, below the
  // open home: the build tree may be in a folder that only its owner can enter, and its files
  // made under any umask. Returns the executable's path there, empty when a copy failed.
  QString programme_lisible() {
    const QString binaire = QStringLiteral(QUORVINE_BINARY);
    const QString source = QDir::cleanPath(QFileInfo(binaire).path() + "/..");
    const QString cible = chemin("programme");
    const auto ouvert = [](const QString& chemin, bool executable) {
      QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ReadOther | QFileDevice::ReadGroup;
      if (executable) {
        p |= QFileDevice::ExeOwner | QFileDevice::ExeOther | QFileDevice::ExeGroup;
      }
      return QFile::setPermissions(chemin, p);
    };
    for (const char* dossier : {"bin", "lib/quorvine", "share/quorvine"}) {
      QDirIterator it(source + '/' + dossier, QDir::Files | QDir::Hidden,
                      QDirIterator::Subdirectories);
      while (it.hasNext()) {
        const QString fichier = it.next();
        const QString copie = cible + fichier.mid(source.size());
        if (!QDir().mkpath(QFileInfo(copie).path()) || !QFile::copy(fichier, copie) ||
            !ouvert(copie, QFileInfo(fichier).isExecutable())) {
          return QString();
        }
      }
    }
    QDirIterator dossiers(cible, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList tous{cible};
    while (dossiers.hasNext()) tous << dossiers.next();
    for (const QString& d : tous) {
      if (!ouvert(d, true)) return QString();
    }
    // The sanitizers' suppression files, which the sanitizer build's runs read, with them.
    for (const char* variable : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
      QStringList options = env_.value(variable).split(':', Qt::SkipEmptyParts);
      for (QString& option : options) {
        if (!option.startsWith("suppressions=")) continue;
        const QString copie = cible + '/' + variable + ".supp";
        if (!QFile::copy(option.mid(13), copie) || !ouvert(copie, false)) return QString();
        option = "suppressions=" + copie;
      }
      if (env_.contains(variable)) env_.insert(variable, options.join(':'));
    }
    return cible + "/bin/" + QFileInfo(binaire).fileName();
  }
};

TEST_F(DossierPersonnel, AnAccountWithoutAHomeUsesItsVariablesOrIsRefused) {
  if (!essais::superutilisateur()) GTEST_SKIP() << "only the superuser runs under another account";
  const uid_t uid = compte_inconnu();
  ASSERT_NE(uid, 0u);
  // The account reaches the private home's folders.
  ASSERT_TRUE(QFile::setPermissions(
      maison_.path(), QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther |
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  const QString executable = programme_lisible();
  ASSERT_FALSE(executable.isEmpty())
      << "the program could not be placed where the account reads it";
  const bool documents_a_la_racine = QFileInfo::exists("/Documents");
  const bool local_a_la_racine = QFileInfo::exists("/.local");
  env_.remove("HOME");
  const QString compte = QString::number(uid);
  const auto lance_sans_maison = [&](bool sans_voie_rapide) {
    QProcessEnvironment env = env_;
    if (sans_voie_rapide) env.insert("QUORVINE_SANS_VOIE_RAPIDE", "1");
    return lance_processus("setpriv",
                           {"--reuid=" + compte, "--regid=" + compte, "--clear-groups", "--",
                            executable, "-s", "U8", "10", "P0110", "978020137962"},
                           env);
  };
  for (const bool sans_voie_rapide : {false, true}) {
    SCOPED_TRACE(sans_voie_rapide ? "Qt-based program" : "fast path");
    // Every folder named by its variable: the home is not needed.
    env_.insert("XDG_DOCUMENTS_DIR", chemin("Documents"));
    sortie s = lance_sans_maison(sans_voie_rapide);
    EXPECT_EQ(s.code, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, "9:HSKCKB=X\\^[WY:>");
    // The documents folder would be ~/Documents.
    env_.remove("XDG_DOCUMENTS_DIR");
    s = lance_sans_maison(sans_voie_rapide);
    EXPECT_EQ(s.code, 1);
    EXPECT_TRUE(s.out.isEmpty());
    EXPECT_EQ(QString::fromUtf8(s.err),
              "Quorvine : le dossier personnel est inconnu (HOME n'est pas défini et le compte "
              "n'en a pas), les dossiers du programme ne peuvent pas être trouvés\u00A0!\n");
  }
  EXPECT_EQ(QFileInfo::exists("/Documents"), documents_a_la_racine);
  EXPECT_EQ(QFileInfo::exists("/.local"), local_a_la_racine);
}

}  // namespace
