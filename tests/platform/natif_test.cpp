// The system layer written without Qt (platform/natif/) against the Qt-based one and Qt itself,
// which it must agree with: path cleaning, the text made of bytes given as UTF-8, the lock, the
// write that never follows a link; and the one set of XDG folder rules and the display test.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/dossiers.h"
#include "platform/ecriture_sans_lien.h"
#include "platform/fichiers.h"
#include "platform/natif/affichage.h"
#include "platform/natif/chemins.h"
#include "platform/natif/dossiers.h"
#include "platform/natif/fichiers.h"
#include "platform/natif/verrou.h"
#include "platform/verrou_nomme.h"

namespace {

namespace natif = platform::natif;

// Qt serves as the reference: each expected result is QDir::cleanPath on the same text, so a
// difference shows as a failure without any hand-written answer. The fixed list holds the edge
// cases, and the random part mixes them.
TEST(Natif, PathCleaningIsQtsOwn) {
  std::vector<std::string> chemins = {
      "",        "/",           "//",       "/..",        "/a/b/../../../c", "a/..",
      "./a//b/", "/a/.../b/..", "/a/./b/.", "../x/../..", "/.a/..b/c.",      "a b/../c d"};
  // And every path of up to five segments made of these.
  const char* segments[] = {"", ".", "..", "a", "...", ".b"};
  // The standard fixes the sequence of mt19937, so seed 7 draws the same paths on every run and a
  // failure can be reproduced.
  std::mt19937 alea(7);
  for (int i = 0; i < 3000; ++i) {
    // A drawn path is absolute half of the time and has zero to five segments; n is drawn once,
    // before the loop. An empty segment makes a doubled or final slash: "a", "", ".." gives
    // "a//..", and no segment at all gives "" or "/".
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
  // A relative path is joined to the current folder and cleaned, so "x/../y" must come out as that
  // folder followed by "/y", though no "x" needs to exist there.
  const std::optional<std::string> absolu = natif::chemin_absolu("x/../y");
  ASSERT_TRUE(absolu);
  EXPECT_EQ(*absolu, QDir::cleanPath(QDir::currentPath() + "/y").toStdString());
}

// The reference is the trip through QString and back: fromUtf8 replaces what is not valid and
// drops a leading byte-order mark, and utf8_remplace must give the same bytes without Qt.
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
    // Lengths run from 0 to 8 bytes. The alphabet is small, so short draws often put sequence
    // starts and continuations side by side, whole or cut. It includes the zero byte, which is why
    // the sizes are passed explicitly below.
    for (unsigned k = 0, n = alea() % 9; k < n; ++k) t += char(octets[alea() % sizeof octets]);
    textes.push_back(t);
  }
  for (const std::string& t : textes) {
    const QByteArray qt = QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())).toUtf8();
    // A failing text is shown in hexadecimal, since its bytes may not be printable.
    EXPECT_EQ(natif::utf8_remplace(t), qt.toStdString())
        << QByteArray::fromStdString(t).toHex().toStdString();
    EXPECT_EQ(natif::utf8_valide(t), QUtf8StringView(t.data(), qsizetype(t.size())).isValidUtf8());
  }
}

// Sets the variables for the life of the object, then puts back what was there.
class environnement {
 public:
  // A name mapped to nullopt is removed from the environment, which differs from a name mapped to
  // an empty string.
  explicit environnement(const std::map<std::string, std::optional<std::string>>& valeurs) {
    for (const auto& [nom, valeur] : valeurs) {
      const char* avant = std::getenv(nom.c_str());
      // The old value is copied before the change, because setenv and unsetenv may invalidate the
      // pointer that getenv returned. A map holds a name once, so what is kept is the value from
      // before this object.
      avant_[nom] = avant ? std::optional<std::string>(avant) : std::nullopt;
      if (valeur) {
        ::setenv(nom.c_str(), valeur->c_str(), 1);
      } else {
        ::unsetenv(nom.c_str());
      }
    }
  }
  // A variable that did not exist before is removed again rather than left empty. Tests that build
  // one object per loop turn rely on this running at the end of the turn, before the next object
  // saves its values.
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

// The one set of folder rules, seen from the executable and from the Qt-based layers. In the
// expected folders "~" stands for the temporary home.
TEST(Natif, XdgFoldersFromTheEnvironment) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const std::string m = dossier.path().toStdString();
  // Puts the temporary folder in place of each "~": with the folder /tmp/h, "~//Doc/" becomes
  // "/tmp/h//Doc/". The search restarts from the beginning each time, so the folder's own path
  // must contain no "~", or the loop would not end.
  const auto maison = [&](std::string chemin) {
    for (std::size_t p; (p = chemin.find('~')) != std::string::npos;) chemin.replace(p, 1, m);
    return chemin;
  };
  // Both places are created beforehand because a row may put its user-dirs.dirs in either: under
  // XDG_CONFIG_HOME, or under ~/.config when that variable gives no usable folder.
  ASSERT_TRUE(QDir().mkpath(dossier.path() + "/config"));
  ASSERT_TRUE(QDir().mkpath(dossier.path() + "/.config"));
  using valeurs = std::map<std::string, std::optional<std::string>>;
  struct cas {
    const char* nom;
    valeurs env;            // over HOME=~, XDG_CONFIG_HOME=~/config and the other variables unset
    // Two more special values: "/" makes a folder under the file's name and "|" makes a named
    // pipe. Other text is written as the content of the file.
    std::string user_dirs;  // "-": none
    // In donnees and documents the "~" is expanded before the comparison; machine is compared as
    // written.
    std::string donnees, documents, machine = "/etc/xdg/Quorvine";
    const char* ou = "config";  // the folder of user-dirs.dirs
    int confies = 0;            // what the executable leaves to the Qt-based program
  };
  // These are bits, so a row can combine them: "resource paths" carries 1 | 2 = 3 and leaves both
  // folders to the other program, while the row with a NUL carries only 2.
  constexpr int donnees_confiees = 1, documents_confies = 2;
  // Rows with a user-dirs text show the reading rules. The variable wins over the file, so
  // "/pas/lu" must not appear. A line with a relative value or a lone quote is passed over for the
  // next one. "$HOME" is replaced even when letters follow it, so "$HOMEx" gives "~x". The string
  // with a NUL is built with its length, 23, because a plain literal would end at the NUL.
  const std::vector<cas> table = {
      {"all set",
       {{"XDG_DATA_HOME", "~/d/./e/"},
        {"XDG_DOCUMENTS_DIR", "~//Doc/"},
        {"XDG_CONFIG_DIRS", "/opt//cfg/:/etc/xdg"}},
       "XDG_DOCUMENTS_DIR=/pas/lu\n",
       "~/d/e/Quorvine",
       "~/Doc",
       "/opt/cfg/Quorvine"},
      {"unset: defaults",
       {{"XDG_CONFIG_HOME", std::nullopt}},
       "-",
       "~/.local/share/Quorvine",
       "~/Documents"},
      {"empty: defaults",
       {{"XDG_DATA_HOME", ""},
        {"XDG_DOCUMENTS_DIR", ""},
        {"XDG_CONFIG_DIRS", ""},
        {"XDG_CONFIG_HOME", ""}},
       "XDG_DOCUMENTS_DIR=/de/.config\n",
       "~/.local/share/Quorvine",
       "/de/.config",
       "/etc/xdg/Quorvine",
       ".config"},
      {"relative values ignored, HOME as it stands",
       {{"HOME", "~/"},
        {"XDG_DATA_HOME", "rel"},
        {"XDG_DOCUMENTS_DIR", "docs"},
        {"XDG_CONFIG_DIRS", "etc:/abs"},
        {"XDG_CONFIG_HOME", "config"}},
       "XDG_DOCUMENTS_DIR=/de/.config\n",
       "~//.local/share/Quorvine",
       "/de/.config",
       "/etc/xdg/Quorvine",
       ".config"},
      {"machine folder at the root",
       {{"XDG_CONFIG_DIRS", "/"}},
       "-",
       "~/.local/share/Quorvine",
       "~/Documents",
       "//Quorvine"},
      {"relative HOME",
       {{"HOME", "rel/h"}, {"XDG_CONFIG_DIRS", ":/etc"}},
       "-",
       "rel/h/.local/share/Quorvine",
       "rel/h/Documents"},
      {"user-dirs",
       {},
       "# c\r\nXDG_MUSIC_DIR=\"$HOME/M\"\n  XDG_DOCUMENTS_DIR=\"$HOME/Mes docs/../Doc\"\t\r\n",
       "~/.local/share/Quorvine",
       "~/Doc"},
      {"user-dirs, first absolute value",
       {},
       "\xEF\xBB\xBFXDG_DOCUMENTS_DIR=rel\nXDG_DOCUMENTS_DIR=\"/abs/\xC3\xA9\"\xC2\xA0\n",
       "~/.local/share/Quorvine",
       "/abs/\xC3\xA9"},
      {"user-dirs, quote alone",
       {},
       "XDG_DOCUMENTS_DIR=\"\nXDG_DOCUMENTS_DIR=$HOMEx",
       "~/.local/share/Quorvine",
       "~x"},
      {"user-dirs, no final line end",
       {},
       "XDG_DOCUMENTS_DIR=/tout/seul",
       "~/.local/share/Quorvine",
       "/tout/seul"},
      {"user-dirs, bytes that are not UTF-8 kept",
       {},
       "XDG_DOCUMENTS_DIR=\"/x\xFF\"\nXDG_DOCUMENTS_DIR=/y\xC3\r\xA9\n",
       "~/.local/share/Quorvine",
       "/x\xFF"},
      {"user-dirs, CR dropped, a cut final sequence kept",
       {},
       "XDG_DOCUMENTS_DIR=/y\xC3\r\xA9/\xF0\x9F\x98",
       "~/.local/share/Quorvine",
       "/y\xC3\xA9/\xF0\x9F\x98"},
      {"user-dirs, blanks trimmed beside bytes that are not UTF-8",
       {},
       "\xC2\xA0XDG_DOCUMENTS_DIR=/a\xE9 \xA0\xE2\x80\x83\n",
       "~/.local/share/Quorvine",
       "/a\xE9 \xA0"},
      {"user-dirs, a NUL kept",
       {},
       std::string("XDG_DOCUMENTS_DIR=/x\0y\n", 23),
       "~/.local/share/Quorvine",
       std::string("/x\0y", 4),
       "/etc/xdg/Quorvine",
       "config",
       documents_confies},
      {"user-dirs a folder", {}, "/", "~/.local/share/Quorvine", "~/Documents"},
      {"values not UTF-8 kept",
       {{"XDG_DATA_HOME", "/d\xFF"},
        {"XDG_DOCUMENTS_DIR", "/e\xC3"},
        {"XDG_CONFIG_DIRS", "/m\xE9:/etc/xdg"}},
       "-",
       "/d\xFF/Quorvine",
       "/e\xC3",
       "/m\xE9/Quorvine"},
      {"a home that is not UTF-8 kept",
       {{"HOME", "~/h\xE9"}, {"XDG_CONFIG_HOME", "~/c\xFF"}},
       "-",
       "~/h\xE9/.local/share/Quorvine",
       "~/h\xE9/Documents"},
      {"byte-order marks dropped",
       {{"XDG_DATA_HOME", "\xEF\xBB\xBF/d"}, {"XDG_DOCUMENTS_DIR", "\xEF\xBB\xBFrel"}},
       "-",
       "/d/Quorvine",
       "~/Documents"},
      {"resource paths",
       {{"XDG_DATA_HOME", ":/d/./e/"}, {"XDG_DOCUMENTS_DIR", ":/"}},
       "-",
       ":/d/e/Quorvine",
       ":",
       "/etc/xdg/Quorvine",
       "config",
       donnees_confiees | documents_confies},
      {"a resource path cleaned into a relative one",
       {{"XDG_DOCUMENTS_DIR", ":d/../.."}},
       "-",
       "~/.local/share/Quorvine",
       ".."},
      {"resource path of the configuration",
       {{"XDG_CONFIG_HOME", ":/config"}},
       "-",
       "~/.local/share/Quorvine",
       "~/Documents"},
      {"user-dirs a pipe, not waited on", {}, "|", "~/.local/share/Quorvine", "~/Documents"},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    // Clears both places, whatever the previous row left. A leftover file would be read by a row
    // that expects none, and a leftover of another kind would make mkpath, mkfifo or the opening
    // fail.
    for (const char* ou : {"/config/", "/.config/"}) {
      QFile::remove(dossier.path() + ou + "user-dirs.dirs");
      // QFile::remove does not delete a folder, so the row that made one under this name needs
      // this second call.
      QDir(dossier.path() + ou + "user-dirs.dirs").removeRecursively();
    }
    const std::string fichier = m + "/" + c.ou + "/user-dirs.dirs";
    if (c.user_dirs == "/") {
      ASSERT_TRUE(QDir().mkpath(QString::fromStdString(fichier)));
    } else if (c.user_dirs == "|") {
      // Nothing ever writes to this pipe, so a plain blocking open for reading would hang the test
      // instead of failing it.
      ASSERT_EQ(::mkfifo(fichier.c_str(), 0600), 0);
    } else if (c.user_dirs != "-") {
      QFile f(QString::fromStdString(fichier));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      // The size is given so that a NUL inside the text is written too. The file is closed at the
      // end of this block, so its content is complete before the folder functions read it.
      f.write(c.user_dirs.data(), qint64(c.user_dirs.size()));
    }
    // The base values come first and the row's own replace them, so a row names only what it
    // changes. Naming these five here also keeps the tester's own settings out of the results.
    valeurs env = {{"HOME", m},
                   {"XDG_CONFIG_HOME", m + "/config"},
                   {"XDG_DATA_HOME", std::nullopt},
                   {"XDG_DOCUMENTS_DIR", std::nullopt},
                   {"XDG_CONFIG_DIRS", std::nullopt}};
    for (const auto& [nom, valeur] : c.env) env[nom] = valeur ? maison(*valeur) : valeur;
    // It must live until the end of the loop turn, since the calls below read the environment. As
    // the rows expect different folders, a result remembered from an earlier row would fail here.
    const environnement e(env);
    const std::string donnees = maison(c.donnees), documents = maison(c.documents);
    // The fonts folder is the sibling of the data folder: removing the 8 letters of "Quorvine"
    // turns "~/d/e/Quorvine" into "~/d/e/fonts".
    const std::string polices = donnees.substr(0, donnees.size() - 8) + "fonts";
    // These functions give the path in every row, including rows where the executable hands the
    // folder over; the dossier_ forms further down give nullopt there.
    EXPECT_EQ(natif::donnees_application(), donnees);
    EXPECT_EQ(natif::documents(), documents);
    // Only the first entry of XDG_CONFIG_DIRS counts: "/opt//cfg/:/etc/xdg" gives /opt/cfg, but a
    // relative or empty first entry, as in "etc:/abs" or ":/etc", gives /etc/xdg and not the entry
    // after it.
    EXPECT_EQ(natif::configuration_machine(), c.machine);
    EXPECT_EQ(natif::polices_utilisateur(), polices);
    // The Qt-based layers' form leads back to the same bytes.
    const auto octets = [](const QString& chemin) {
      // A QString holds UTF-16, so a path with a byte such as 0xFF needs this conversion to be
      // compared byte for byte with the path from the layer without Qt.
      return platform::octets_du_chemin(chemin).toStdString();
    };
    EXPECT_EQ(octets(platform::dossier_donnees_application()), donnees);
    EXPECT_EQ(octets(platform::dossier_documents()), documents);
    EXPECT_EQ(octets(platform::dossier_machine()), c.machine);
    EXPECT_EQ(octets(platform::dossier_polices_utilisateur()), polices);
    // A set bit turns the expected path into nullopt. With confies at 2, the data folder is still
    // expected and the documents folder is not.
    const auto pour_l_executable = [&](const std::string& d, int confie) {
      return c.confies & confie ? std::nullopt : std::optional(d);
    };
    EXPECT_EQ(natif::dossier_donnees_application(), pour_l_executable(donnees, donnees_confiees));
    EXPECT_EQ(natif::dossier_documents(), pour_l_executable(documents, documents_confies));
  }
}

// Without HOME the home is the account's in the password database, never the root; when that
// is unknown too, so are the folders made from it, while those named by their variables stay.
TEST(Natif, HomeFromTheAccountWhenHomeIsUnset) {
  // An empty configuration folder keeps the account's real user-dirs.dirs out of the test; it
  // could name another documents folder than the default expected below.
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  const passwd* compte = ::getpwuid(::getuid());
  ASSERT_NE(compte, nullptr);
  // The text is copied at once, because getpwuid returns storage that a later call, possibly from
  // the functions under test, may overwrite.
  const std::string home = compte->pw_dir;
  // An unset HOME and an empty one must lead to the same folders.
  for (const std::optional<std::string>& valeur : {std::optional<std::string>(), std::optional(std::string()) }) {
    const environnement e({{"HOME", valeur},
                           {"XDG_CONFIG_HOME", config.path().toStdString()},
                           {"XDG_DATA_HOME", std::nullopt},
                           {"XDG_DOCUMENTS_DIR", std::nullopt}});
    EXPECT_EQ(natif::dossier_personnel(), home);
    EXPECT_EQ(natif::donnees_application(), home + "/.local/share/Quorvine");
    EXPECT_EQ(natif::documents(), home + "/Documents");
    EXPECT_EQ(natif::polices_utilisateur(), home + "/.local/share/fonts");
    EXPECT_EQ(platform::dossier_documents().toStdString(), home + "/Documents");
  }
}

TEST(Natif, DisplayTest) {
  using valeurs = std::map<std::string, std::optional<std::string>>;
  // The platform name comes first: "offscreen" and "minimal", even with options after a colon,
  // mean no display although DISPLAY is set, and "xcb" means one although it is not. Without a
  // platform name, one non-empty display variable is enough; an empty value counts as unset.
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
    // Every row names all three variables, so the session in which the tests run cannot influence
    // the answer.
    const environnement e(env);
    // Only the announcement is tested here: ":0" must count as a display whether or not a server
    // answers there.
    EXPECT_EQ(natif::affichage_annonce(), attendu);
  }
}

// The display named is tried: a Wayland socket that a compositor listens on is a display, the
// socket file of one that has gone and an X display that no server runs are none, and are named.
TEST(Natif, DisplayProbeTriesTheConnection) {
  QTemporaryDir d;
  ASSERT_TRUE(d.isValid());
  // Makes a socket file in the temporary folder and listens on it. With garde false the descriptor
  // is closed at once, so the number returned is of use only when garde is true.
  const auto ecoute = [&](const char* nom, bool garde) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const std::string chemin = (d.path() + "/" + nom).toStdString();
    // The final zero comes from the structure being zeroed above. The path must be shorter than
    // sun_path, so the temporary folder's path has to stay short.
    std::memcpy(a.sun_path, chemin.data(), chemin.size());
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // A connection to a listening local socket completes without an accept while the queue has
    // room, so the two rows that reach "wayland-1" need no thread to answer them.
    EXPECT_EQ(::listen(fd, 4), 0);
    // Closing does not remove the socket file. The name still exists but a connection to it is
    // refused, as after a compositor that has ended.
    if (!garde) ::close(fd);
    return fd;
  };
  // Kept open until the end of the test, since the rows that expect a display connect to it.
  const int vivant = ecoute("wayland-1", true);
  ecoute("wayland-2", false);
  const std::string dossier = d.path().toStdString();
  using valeurs = std::map<std::string, std::optional<std::string>>;
  // A relative Wayland name is looked up in XDG_RUNTIME_DIR and an absolute one is used as it
  // stands. The X rows name a display number where no server is expected; with the platform "vnc"
  // that display does not matter and the answer is present.
  const struct {
    valeurs env;
    bool present;
    std::string injoignable;
  } table[] = {
      {{{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", dossier}}, true, ""},
      {{{"WAYLAND_DISPLAY", dossier + "/wayland-1"}}, true, ""},
      {{{"WAYLAND_DISPLAY", "wayland-2"}, {"XDG_RUNTIME_DIR", dossier}}, false, "wayland-2"},
      {{{"DISPLAY", ":6593"}, {"XAUTHORITY", dossier + "/aucune"}}, false, ":6593"},
      {{{"DISPLAY", ":6593"}, {"QT_QPA_PLATFORM", "vnc"}}, true, ""},
  };
  for (const auto& c : table) {
    valeurs env = {{"DISPLAY", std::nullopt},
                   {"WAYLAND_DISPLAY", std::nullopt},
                   {"QT_QPA_PLATFORM", std::nullopt}};
    for (const auto& [nom, valeur] : c.env) env[nom] = valeur;
    const environnement e(env);
    const natif::sonde_affichage s = natif::sonde();
    EXPECT_EQ(s.present, c.present) << c.injoignable;
    // The name is reported as the variable gives it, "wayland-2" and not the full path of the
    // socket, and is empty when the display is present.
    EXPECT_EQ(s.nom_injoignable, c.injoignable);
  }
  ::close(vivant);
}

// The test framework builds a new fixture for each test, so each starts with an empty folder of
// its own, which is deleted with its content afterwards.
class NatifFichiers : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dossier_.isValid()); }
  std::string chemin(const char* nom) const { return (dossier_.path() + "/" + nom).toStdString(); }
  // Hidden is needed because lock files begin with a dot, and System because it adds pipes and
  // broken links. Without them a leftover could go unnoticed by the tests that compare this list.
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
  // A name with a space is refused, and the refusal is an empty string rather than a corrected
  // name.
  EXPECT_EQ(natif::nom_fichier_verrou_simple("a b"), "");
  // The Qt-based lock of the same name is the same file.
  platform::verrou_nomme qt("fr.quorvine.essai_1", dossier_.path());
  EXPECT_EQ(qt.chemin().toStdString(), chemin(nom.c_str()));
  const int fd = natif::prend_verrou(chemin(nom.c_str()));
  ASSERT_GE(fd, 0);
  // Both holders are in the same process, so the lock has to belong to the open file and not to
  // the process: with ordinary fcntl record locks, this attempt and the next would succeed.
  EXPECT_FALSE(qt.essaie());
  EXPECT_LT(natif::prend_verrou(chemin(nom.c_str())), 0);
  natif::libere_verrou(fd);
  EXPECT_TRUE(qt.essaie());
  qt.libere();
  struct stat st {};
  // The lock file stays in place after both releases; only the lock itself goes. Its mode lets no
  // other account open it.
  ASSERT_EQ(::stat(chemin(nom.c_str()).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::symlink(chemin(nom.c_str()).c_str(), chemin("lien").c_str()), 0);
  ASSERT_EQ(::mkfifo(chemin("tube").c_str(), 0600), 0);
  // The link leads to a lock file that is free at this point, so the refusal comes from the link
  // itself. The pipe must be refused without waiting for a writer.
  EXPECT_LT(natif::prend_verrou(chemin("lien")), 0);
  EXPECT_LT(natif::prend_verrou(chemin("tube")), 0);
}

// A take tells a lock that another holds from a lock file that cannot be used, with its reason;
// the user's own lock file left without the right to write is taken.
TEST_F(NatifFichiers, LockTellsAHeldLockFromAnUnusableFile) {
  natif::issue_verrou issue;
  const int fd = natif::prend_verrou(chemin("v.lock"), issue);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(issue, natif::issue_verrou::pris);
  EXPECT_LT(natif::prend_verrou(chemin("v.lock"), issue), 0);
  EXPECT_EQ(issue, natif::issue_verrou::tenu_ailleurs);
  natif::libere_verrou(fd);
  // With mode 0400 an ordinary owner can no longer open the file for writing, yet the lock must
  // still be obtained.
  ASSERT_EQ(::chmod(chemin("v.lock").c_str(), 0400), 0);
  const int repris = natif::prend_verrou(chemin("v.lock"), issue);
  EXPECT_GE(repris, 0);
  EXPECT_EQ(issue, natif::issue_verrou::pris);
  natif::libere_verrou(repris);

  ASSERT_EQ(::symlink(chemin("v.lock").c_str(), chemin("lien").c_str()), 0);
  ASSERT_EQ(::mkfifo(chemin("tube").c_str(), 0600), 0);
  ASSERT_EQ(::mkdir(chemin("dossier").c_str(), 0700), 0);
  const std::pair<const char*, const char*> inutilisables[] = {
      {"lien", "c'est un lien symbolique"},
      {"tube", "c'est un tube nommé"},
      {"dossier", "c'est un dossier"},
      {"absent/v.lock", "il ne peut pas être créé dans ce dossier"}};
  for (const auto& [nom, raison] : inutilisables) {
    EXPECT_LT(natif::prend_verrou(chemin(nom), issue), 0) << nom;
    EXPECT_EQ(issue, natif::issue_verrou::inutilisable) << nom;
    // The reason is worked out from the path alone, in a separate call after the failed take, so
    // it describes what lies there at that moment.
    EXPECT_EQ(natif::raison_verrou_inutilisable(chemin(nom)), raison);
  }

  // Where no file is there, the folder is the cause.
  using natif::defaut_dossier_verrou;
  ASSERT_EQ(::mkdir(chemin("fige").c_str(), 0500), 0);
  // Each added segment has 200 letters, below the usual limit of 255 for one name, so only the
  // total length is at fault.
  std::string trop_long = chemin("");
  while (trop_long.size() <= PATH_MAX) trop_long += std::string(200, 'd') + "/";
  // The folder part of the path is what is judged. "dossier" has a sound parent, hence aucun,
  // although it cannot be a lock itself. Under "v.lock", which is a file, the answer is
  // pas_un_dossier even one level deeper, not absent.
  std::vector<std::pair<std::string, defaut_dossier_verrou>> dossiers = {
      {chemin("dossier"), defaut_dossier_verrou::aucun},
      {chemin("absent/v.lock"), defaut_dossier_verrou::absent},
      {chemin("v.lock/v.lock"), defaut_dossier_verrou::pas_un_dossier},
      {chemin("v.lock/plus/v.lock"), defaut_dossier_verrou::pas_un_dossier},
      {trop_long + "v.lock", defaut_dossier_verrou::chemin_trop_long}};
  // (the superuser writes anywhere)
  if (::geteuid() != 0)
    dossiers.emplace_back(chemin("fige/v.lock"), defaut_dossier_verrou::interdit);
  for (const auto& [lieu, defaut] : dossiers) {
    EXPECT_LT(natif::prend_verrou(lieu, issue), 0) << lieu.substr(0, 200);
    // The message is cut at 200 characters, because one of the paths is longer than PATH_MAX.
    EXPECT_EQ(natif::defaut_dossier_de_verrou(lieu), defaut) << lieu.substr(0, 200);
  }
}

// A start mark is seen by a look from any other open description, never takes the lock's place
// and goes with its descriptor; a look creates no file.
TEST_F(NatifFichiers, AStartMarkIsSeenUntilItGoes) {
  EXPECT_FALSE(natif::demarrage_en_cours(chemin("v.lock")));
  EXPECT_EQ(noms(), QStringList());
  const int marque = natif::marque_demarrage(chemin("v.lock"));
  ASSERT_GE(marque, 0);
  const int autre = natif::marque_demarrage(chemin("v.lock"));  // marks are shared
  ASSERT_GE(autre, 0);
  EXPECT_TRUE(natif::demarrage_en_cours(chemin("v.lock")));
  // The lock is taken while two marks are held on the same path, so marks and lock must not
  // conflict with each other.
  const int verrou = natif::prend_verrou(chemin("v.lock"));
  EXPECT_GE(verrou, 0);
  natif::libere_verrou(verrou);
  natif::libere_verrou(autre);
  // One of the two marks has been released and the other still counts: a start is over only when
  // the last mark goes.
  EXPECT_TRUE(natif::demarrage_en_cours(chemin("v.lock")));
  // With a deadline that has already come, the wait answers from the present state: false while a
  // mark is held, true once none is left.
  EXPECT_FALSE(natif::attend_fin_demarrages(chemin("v.lock"), std::chrono::steady_clock::now()));
  natif::libere_verrou(marque);
  EXPECT_FALSE(natif::demarrage_en_cours(chemin("v.lock")));
  EXPECT_TRUE(natif::attend_fin_demarrages(chemin("v.lock"), std::chrono::steady_clock::now()));
}

TEST_F(NatifFichiers, WriteReplacesALinkItselfAndLeavesNothingBehind) {
  // The temporary QFile closes at the end of the statement and leaves an empty file. Its size of
  // 0, checked after the write, shows that nothing passed through the link.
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
  // A folder cannot be replaced by a file, so the write fails at the last step or before it; the
  // listing below checks that no temporary file remains.
  EXPECT_FALSE(natif::ecrit_sans_suivre_lien(chemin("d"), "x"));
  EXPECT_EQ(noms(), (QStringList{"cible", "d", "f.txt"}));
  // The fresh files bear the names the Qt-based cleaning knows.
  for (const std::uint64_t alea : {std::uint64_t(0), std::uint64_t(35), ~std::uint64_t(0)}) {
    // The three values are the two ends of the 64-bit range and a small one between. substr(3)
    // removes the folder "/x/", since the Qt-based check takes the bare file name.
    const std::string t = natif::nom_temporaire("/x", "Pre_1.txt", alea);
    EXPECT_TRUE(platform::est_nom_temporaire_sans_lien(QString::fromStdString(t.substr(3)))) << t;
  }
  // A missing file and something that is not a regular file give different answers, so a caller
  // can tell "nothing there" from "cannot be read as a file".
  EXPECT_EQ(natif::lit_fichier_regulier(chemin("absent"), lu), natif::lecture::absente);
  EXPECT_EQ(natif::lit_fichier_regulier(chemin("d"), lu), natif::lecture::autre);
}

// A file of an atomic write has no name while it is written: a writer that ends before it is
// complete (killed) leaves nothing; once complete it takes its name, replacing a file or a link
// there (never what the link leads to).
TEST_F(NatifFichiers, AFileBeingWrittenHasNoNameUntilItIsComplete) {
  const std::string pre = chemin("Pre_1.txt");
  // Opens and writes but does not finish: the caller must either complete the returned file with
  // termine_en_cours or close its descriptor.
  const auto ecrit = [&](const char* texte) {
    natif::fichier_en_cours f = natif::ouvre_en_cours(pre);
    EXPECT_GE(f.descripteur, 0);
    EXPECT_EQ(::write(f.descripteur, texte, std::strlen(texte)), ssize_t(std::strlen(texte)));
    return f;
  };
  const auto contenu = [&] {
    std::string lu;
    EXPECT_EQ(natif::lit_fichier_regulier(pre, lu), natif::lecture::lue);
    return lu;
  };
  natif::fichier_en_cours abandonne = ecrit("partiel");
  // An empty temporaire means that the file has no name on disk. This needs a file system under
  // the temporary folder that allows such files.
  EXPECT_EQ(abandonne.temporaire, "");
  EXPECT_EQ(noms(), QStringList());
  ::close(abandonne.descripteur);  // as a killed writer's descriptor closes
  EXPECT_EQ(noms(), QStringList());

  natif::fichier_en_cours f = ecrit("un");
  EXPECT_TRUE(natif::termine_en_cours(f, pre, true));
  EXPECT_EQ(contenu(), "un");
  f = ecrit("deux");
  // While "deux" is being written, the folder shows only the earlier file; the new content appears
  // under the name in one step at termine_en_cours.
  EXPECT_EQ(noms(), QStringList{"Pre_1.txt"});
  EXPECT_TRUE(natif::termine_en_cours(f, pre, true));
  EXPECT_EQ(contenu(), "deux");
  f = ecrit("non");
  // With false as the last argument the new content is given up: the call returns false and the
  // file keeps "deux".
  EXPECT_FALSE(natif::termine_en_cours(f, pre, false));
  EXPECT_EQ(contenu(), "deux");

  ASSERT_TRUE(QFile(dossier_.path() + "/cible").open(QIODevice::WriteOnly));
  // The name has to be freed first, because symlink fails when something already bears it.
  ASSERT_EQ(::unlink(pre.c_str()), 0);
  ASSERT_EQ(::symlink(chemin("cible").c_str(), pre.c_str()), 0);
  f = ecrit("trois");
  EXPECT_TRUE(natif::termine_en_cours(f, pre, true));
  EXPECT_EQ(natif::genre_sans_suivre(pre), natif::genre::fichier);
  EXPECT_EQ(contenu(), "trois");
  EXPECT_EQ(QFile(dossier_.path() + "/cible").size(), 0);
  QStringList restes = noms();
  // QStringList sorts by character code, which puts the capital P of "Pre_1.txt" before the c of
  // "cible".
  restes.sort();
  EXPECT_EQ(restes, (QStringList{"Pre_1.txt", "cible"}));
}

}  // namespace
