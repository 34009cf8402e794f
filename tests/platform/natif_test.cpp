// The system layer written without Qt (platform/natif/) against the Qt-based one and Qt itself,
// which it must agree with: path cleaning, the text made of bytes given as UTF-8, the XDG folders
// and the display test, the lock, the write that never follows a link.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/dossiers.h"
#include "platform/ecriture_sans_lien.h"
#include "platform/natif/chemins.h"
#include "platform/natif/dossiers.h"
#include "platform/natif/fichiers.h"
#include "platform/natif/verrou.h"
#include "platform/verrou_nomme.h"

namespace {

namespace natif = platform::natif;

TEST(Natif, PathCleaningIsQtsOwn) {
  std::vector<std::string> chemins = {
      "",        "/",           "//",       "/..",        "/a/b/../../../c", "a/..",
      "./a//b/", "/a/.../b/..", "/a/./b/.", "../x/../..", "/.a/..b/c.",      "a b/../c d"};
  // And every path of up to five segments made of these.
  const char* segments[] = {"", ".", "..", "a", "...", ".b"};
  std::mt19937 alea(7);
  for (int i = 0; i < 3000; ++i) {
    std::string chemin = alea() % 2 ? "/" : "";
    for (unsigned k = 0, n = alea() % 6; k < n; ++k) {
      if (k > 0) chemin += '/';
      chemin += segments[alea() % 6];
    }
    chemins.push_back(chemin);
  }
  for (const std::string& chemin : chemins) {
    EXPECT_EQ(natif::nettoie_chemin(chemin),
              QDir::cleanPath(QString::fromStdString(chemin)).toStdString())
        << chemin;
  }
  const std::optional<std::string> absolu = natif::chemin_absolu("x/../y");
  ASSERT_TRUE(absolu);
  EXPECT_EQ(*absolu, QDir::cleanPath(QDir::currentPath() + "/y").toStdString());
}

TEST(Natif, TextOfUtf8BytesIsQtsOwn) {
  std::vector<std::string> textes = {"",
                                     "abc",
                                     "\xC3\xA9t\xC3\xA9",
                                     "\xFF",
                                     "\xE2\x82",
                                     "\xED\xA0\x80",
                                     "\xF4\x90\x80\x80",
                                     "\xC0\xAF",
                                     "a\xF0\x9F\x98",
                                     "\xEF\xBB\xBF"
                                     "x",
                                     "\xEF\xBB\xBF\xEF\xBB\xBF",
                                     "x\xEF\xBB\xBF"};
  const unsigned char octets[] = {0x00, 0x20, 0x41, 0x7F, 0x80, 0x8F, 0x9F, 0xA0, 0xBF, 0xC0,
                                  0xC2, 0xDF, 0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
  std::mt19937 alea(11);
  for (int i = 0; i < 20000; ++i) {
    std::string t;
    for (unsigned k = 0, n = alea() % 9; k < n; ++k) t += char(octets[alea() % sizeof octets]);
    textes.push_back(t);
  }
  for (const std::string& t : textes) {
    const QByteArray qt = QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())).toUtf8();
    EXPECT_EQ(natif::utf8_remplace(t), qt.toStdString())
        << QByteArray::fromStdString(t).toHex().toStdString();
    EXPECT_EQ(natif::utf8_valide(t), QUtf8StringView(t.data(), qsizetype(t.size())).isValidUtf8());
  }
}

// Sets the variables for the life of the object, then puts back what was there.
class environnement {
 public:
  explicit environnement(const std::map<std::string, std::optional<std::string>>& valeurs) {
    for (const auto& [nom, valeur] : valeurs) {
      const char* avant = std::getenv(nom.c_str());
      avant_[nom] = avant ? std::optional<std::string>(avant) : std::nullopt;
      if (valeur) {
        ::setenv(nom.c_str(), valeur->c_str(), 1);
      } else {
        ::unsetenv(nom.c_str());
      }
    }
  }
  ~environnement() {
    for (const auto& [nom, valeur] : avant_) {
      if (valeur) {
        ::setenv(nom.c_str(), valeur->c_str(), 1);
      } else {
        ::unsetenv(nom.c_str());
      }
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> avant_;
};

TEST(Natif, XdgFoldersFollowTheQtBasedRules) {
  QTemporaryDir maison;
  ASSERT_TRUE(maison.isValid());
  const std::string m = maison.path().toStdString();
  QDir().mkpath(maison.path() + "/config");
  const auto user_dirs = [&](const std::string& contenu) {
    QFile f(maison.path() + "/config/user-dirs.dirs");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenu.data(), qint64(contenu.size()));
  };
  using valeurs = std::map<std::string, std::optional<std::string>>;
  struct cas {
    const char* nom;
    valeurs env;
    std::string user_dirs;  // "-": none
    bool suivi = true;      // the native rules answer (else they leave it to the Qt-based ones)
  };
  const std::string cfg = m + "/config";
  const std::vector<cas> table = {
      {"all set",
       {{"HOME", m}, {"XDG_DATA_HOME", m + "/d/./e/"}, {"XDG_DOCUMENTS_DIR", m + "//Doc/"}},
       "-"},
      {"defaults",
       {{"HOME", m},
        {"XDG_DATA_HOME", std::nullopt},
        {"XDG_DOCUMENTS_DIR", std::nullopt},
        {"XDG_CONFIG_HOME", cfg}},
       "-"},
      {"relative values ignored",
       {{"HOME", m + "/"},
        {"XDG_DATA_HOME", "rel"},
        {"XDG_DOCUMENTS_DIR", "docs"},
        {"XDG_CONFIG_HOME", cfg}},
       "-"},
      {"no HOME",
       {{"HOME", std::nullopt},
        {"XDG_DATA_HOME", std::nullopt},
        {"XDG_DOCUMENTS_DIR", std::nullopt},
        {"XDG_CONFIG_HOME", cfg}},
       "-"},
      {"user-dirs",
       {{"HOME", m}, {"XDG_DOCUMENTS_DIR", std::nullopt}, {"XDG_CONFIG_HOME", cfg}},
       "# c\r\nXDG_MUSIC_DIR=\"$HOME/M\"\n  XDG_DOCUMENTS_DIR=\"$HOME/Mes docs/../Doc\"\t\r\n"},
      {"user-dirs, first absolute value",
       {{"HOME", m}, {"XDG_DOCUMENTS_DIR", std::nullopt}, {"XDG_CONFIG_HOME", cfg}},
       "\xEF\xBB\xBFXDG_DOCUMENTS_DIR=rel\nXDG_DOCUMENTS_DIR=\"/abs/\xC3\xA9\"\xC2\xA0\n"},
      {"user-dirs, quote alone",
       {{"HOME", m}, {"XDG_DOCUMENTS_DIR", std::nullopt}, {"XDG_CONFIG_HOME", cfg}},
       "XDG_DOCUMENTS_DIR=\"\nXDG_DOCUMENTS_DIR=$HOMEx"},
      {"user-dirs, no final line end",
       {{"HOME", m}, {"XDG_DOCUMENTS_DIR", std::nullopt}, {"XDG_CONFIG_HOME", cfg}},
       "XDG_DOCUMENTS_DIR=/tout/seul"},
      {"user-dirs not UTF-8",
       {{"HOME", m}, {"XDG_DOCUMENTS_DIR", std::nullopt}, {"XDG_CONFIG_HOME", cfg}},
       "XDG_DOCUMENTS_DIR=\"/x\xFF\"\n",
       false},
      {"value not UTF-8",
       {{"HOME", m}, {"XDG_DATA_HOME", "/d\xFF"}, {"XDG_DOCUMENTS_DIR", "/d\xFF"}},
       "-",
       false},
      {"resource path",
       {{"HOME", m}, {"XDG_DATA_HOME", ":/d"}, {"XDG_DOCUMENTS_DIR", ":d"}},
       "-",
       false},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    QFile::remove(maison.path() + "/config/user-dirs.dirs");
    if (c.user_dirs != "-") user_dirs(c.user_dirs);
    const environnement e(c.env);
    const std::optional<std::string> donnees = natif::dossier_donnees_application();
    const std::optional<std::string> documents = natif::dossier_documents();
    EXPECT_EQ(documents.has_value(), c.suivi);
    if (donnees) {
      EXPECT_EQ(*donnees, platform::dossier_donnees_application().toStdString());
    }
    if (documents) {
      EXPECT_EQ(*documents, platform::dossier_documents().toStdString());
    }
  }
}

TEST(Natif, DisplayTest) {
  using valeurs = std::map<std::string, std::optional<std::string>>;
  const std::vector<std::pair<valeurs, bool>> table = {
      {{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}},
       true},
      {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", std::nullopt}},
       true},
      {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", std::nullopt}}, false},
      {{{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", "xcb"}},
       true},
      {{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", "offscreen"}},
       false},
      {{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "w"}, {"QT_QPA_PLATFORM", "minimal:x=1"}}, false},
      {{{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", ""}},
       false},
  };
  for (const auto& [env, attendu] : table) {
    const environnement e(env);
    EXPECT_EQ(natif::affichage_present(), attendu);
  }
}

class NatifFichiers : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dossier_.isValid()); }
  std::string chemin(const char* nom) const { return (dossier_.path() + "/" + nom).toStdString(); }
  QStringList noms() const {
    return QDir(dossier_.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
  }
  QTemporaryDir dossier_;
};

TEST_F(NatifFichiers, LockExcludesEveryOtherHolderAndRefusesWhatIsNotAFile) {
  const std::string nom = natif::nom_fichier_verrou_simple("fr.quorvine.essai_1");
  ASSERT_EQ(nom, ".fr.quorvine.essai_1.lock");
  EXPECT_EQ(natif::nom_fichier_verrou_simple("a b"), "");
  // The Qt-based lock of the same name is the same file.
  platform::verrou_nomme qt("fr.quorvine.essai_1", dossier_.path());
  EXPECT_EQ(qt.chemin().toStdString(), chemin(nom.c_str()));
  const int fd = natif::prend_verrou(chemin(nom.c_str()));
  ASSERT_GE(fd, 0);
  EXPECT_FALSE(qt.essaie());
  EXPECT_LT(natif::prend_verrou(chemin(nom.c_str())), 0);
  natif::libere_verrou(fd);
  EXPECT_TRUE(qt.essaie());
  qt.libere();
  struct stat st {};
  ASSERT_EQ(::stat(chemin(nom.c_str()).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::symlink(chemin(nom.c_str()).c_str(), chemin("lien").c_str()), 0);
  ASSERT_EQ(::mkfifo(chemin("tube").c_str(), 0600), 0);
  EXPECT_LT(natif::prend_verrou(chemin("lien")), 0);
  EXPECT_LT(natif::prend_verrou(chemin("tube")), 0);
}

TEST_F(NatifFichiers, WriteReplacesALinkItselfAndLeavesNothingBehind) {
  ASSERT_TRUE(QFile(dossier_.path() + "/cible").open(QIODevice::WriteOnly));
  ASSERT_EQ(::symlink(chemin("cible").c_str(), chemin("f.txt").c_str()), 0);
  ASSERT_TRUE(natif::ecrit_sans_suivre_lien(chemin("f.txt"), "contenu"));
  EXPECT_EQ(natif::genre_sans_suivre(chemin("f.txt")), natif::genre::fichier);
  EXPECT_EQ(QFile(dossier_.path() + "/cible").size(), 0);
  std::string lu;
  EXPECT_EQ(natif::lit_fichier_regulier(chemin("f.txt"), lu), natif::lecture::lue);
  EXPECT_EQ(lu, "contenu");
  EXPECT_EQ(noms(), (QStringList{"cible", "f.txt"}));
  // A folder under the name: refused, nothing left.
  ASSERT_TRUE(QDir().mkpath(dossier_.path() + "/d"));
  EXPECT_FALSE(natif::ecrit_sans_suivre_lien(chemin("d"), "x"));
  EXPECT_EQ(noms(), (QStringList{"cible", "d", "f.txt"}));
  // The fresh files bear the names the Qt-based cleaning knows.
  for (const std::uint64_t alea : {std::uint64_t(0), std::uint64_t(35), ~std::uint64_t(0)}) {
    const std::string t = natif::nom_temporaire("/x", "Pre_1.txt", alea);
    EXPECT_TRUE(platform::est_nom_temporaire_sans_lien(QString::fromStdString(t.substr(3)))) << t;
  }
  EXPECT_EQ(natif::lit_fichier_regulier(chemin("absent"), lu), natif::lecture::absente);
  EXPECT_EQ(natif::lit_fichier_regulier(chemin("d"), lu), natif::lecture::autre);
}

}  // namespace
