// The command-line forms that the executable answers without Qt, against the Qt-based program:
// each case runs once as it comes and once with every run handed over to the Qt-based program
// (QUORVINE_SANS_VOIE_RAPIDE), from the same prepared home, and the two runs must give the same
// standard output, standard error, exit status and files, byte for byte. The loader's trace
// tells whether the first run loaded the program module: it must not for the ordinary cases, and
// must for the cases that are handed over.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "commun/fichiers_essai.h"
#include "encodings/encodages.h"

namespace {

using essais::ecrit;
using essais::lit;

using octets_t = std::string;
using preparation = std::function<void(const QString& maison)>;

// What one run of the program left behind, filled by lance() and set side by side by compare().
// The status is the exit code, or 128 plus the signal's number when a signal ended the program; it
// is -1 until the program has been waited for.
struct issue {
  int statut = -1;
  octets_t sortie, erreur;
  // Every entry below the home, by the bytes of its path from the home: kind, rights and content
  // (a link: its target).
  std::map<std::string, QByteArray> fichiers;
  // Whether the loader's trace named the program module. lance() sets it for a run that carries
  // the trace; it stays false, and tells nothing, for the run handed over by the variable and for
  // a run with standard output closed.
  bool module_charge = false;
};

// The server settings record.
QByteArray enregistrement(std::int64_t lancement = 5, std::int64_t affichage = 0,
                          std::int64_t gardees = 5, std::int64_t ligne = 0) {
  // 36 numbers of 8 bytes, of which the first five are set below and the others stay zero. The
  // fourth is fixed at zero, so `ligne` is the fifth and sits in bytes 32 to 39.
  QByteArray o(288, '\0');
  const std::int64_t champs[] = {lancement, affichage, gardees, 0, ligne};
  for (int i = 0; i < 5; ++i) {
    // Highest byte first: with `lancement` at 5, the shift of 56 for k = 0 puts 0 in byte 0, and
    // the shift of 0 for k = 7 puts 5 in byte 7. A reader expecting the machine's own order would
    // see another number.
    for (int k = 0; k < 8; ++k)
      o[8 * i + k] = static_cast<char>(static_cast<std::uint64_t>(champs[i]) >> (56 - 8 * k));
  }
  return o;
}

void dossiers_serveur(const QString& documents) {
  for (const char* d : {"", "/Instructions", "/Results", "/Errors"})
    ASSERT_TRUE(QDir().mkpath(documents + "/Quorvine_Server" + d));
}

// A home with a valid record and the server folders: the usual state after a first run.
void base(const QString& maison) {
  ecrit(maison + "/data/Quorvine/Quorvine_6_0_server.prefs", enregistrement());
  dossiers_serveur(maison + "/Documents");
}

// Builds a preparation that adds to base(): the usual home comes first, so that `suite` can
// replace or remove what base() made. `suite` is held by value because the returned function is
// called later, twice for each compare().
preparation avec(preparation suite) {
  return [suite](const QString& maison) {
    base(maison);
    suite(maison);
  };
}

// An instruction file: the header, the line end, the process number, the word and the values,
// in one of the eight encodings.
QByteArray instructions(encodages::encodage_fichier e, std::u16string_view fin,
                        const std::u16string& corps) {
  const encodages::description_encodage& d = encodages::decrit(e);
  std::string o(encodages::marque_selon_genre(d.genre_marque));
  std::u16string texte = u"\u00A7Quorvine";
  texte += fin;
  for (const char16_t c : corps) {
    // A '|' in `corps` stands for a line end, so no value can hold one. With u"\n",
    // u"7|P0110|978020137962" gives four lines, the header, 7, P0110 and the value, with no line
    // end after the last unless `corps` itself ends in '|'.
    if (c == u'|') {
      texte += fin;
    } else {
      texte += c;
    }
  }
  encodages::encode_texte(d.texte, texte, o);
  return QByteArray(o.data(), static_cast<qsizetype>(o.size()));
}

// Holds a temporary home and the environment that points the program into it. A test calls
// compare(), which empties and prepares the home before each of its two lance() calls; a test that
// calls lance() itself must do both first, as lance() only runs the program and records the
// outcome. The fields at the end (output device, file size limit, byte variables) are set before
// lance() and apply to each run until the test changes them.
class VoieRapide : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(maison_.isValid());
    ASSERT_TRUE(traces_.isValid());
    const QString m = maison_.path();
    env_ = QProcessEnvironment::systemEnvironment();
    // Taken out so that the session the tests run in has no say: an inherited
    // QUORVINE_SANS_VOIE_RAPIDE would turn the first run into a second Qt-based one, and an
    // inherited LD_DEBUG would put the loader's trace in the standard error of the run that sets
    // none.
    for (const char* nom :
         {"DISPLAY", "WAYLAND_DISPLAY", "LD_DEBUG", "LD_DEBUG_OUTPUT", "QUORVINE_SANS_VOIE_RAPIDE"})
      env_.remove(nom);
    // The folders named here lie in the home, so that what the program writes there shows in
    // releve() and goes with vide(). A test on how the documents folder is looked up has to take
    // XDG_DOCUMENTS_DIR out again.
    env_.insert("HOME", m);
    env_.insert("XDG_RUNTIME_DIR", m);
    env_.insert("XDG_DATA_HOME", m + "/data");
    env_.insert("XDG_CONFIG_HOME", m + "/config");
    env_.insert("XDG_CONFIG_DIRS", m + "/etc");
    env_.insert("XDG_DOCUMENTS_DIR", m + "/Documents");
    env_.insert("QT_QPA_PLATFORM", "offscreen");
  }

  // QTemporaryDir cannot remove names that are not UTF-8.
  void TearDown() override { vide(); }

  // Empties the home; names need not be UTF-8.
  void vide() {
    std::error_code e;
    // The folder itself stays and just its entries go, so the two runs of a case have the same
    // absolute path for their home, and a path in their output compares equal. Removal errors end
    // in `e` and are not reported.
    for (const auto& entree : std::filesystem::directory_iterator(maison_.path().toStdString()))
      std::filesystem::remove_all(entree.path(), e);
  }

  // Every entry below the home, its path's bytes kept (Qt's file classes would read a name that
  // is not UTF-8 as another one).
  std::map<std::string, QByteArray> releve() const {
    std::map<std::string, QByteArray> fichiers;
    const std::string racine = maison_.path().toStdString();
    for (const auto& entree : std::filesystem::recursive_directory_iterator(
             racine, std::filesystem::directory_options::skip_permission_denied)) {
      const std::string chemin = entree.path().native();
      struct stat st {};
      ::lstat(chemin.c_str(), &st);
      // The mode in octal carries the kind of entry as well as its rights: "100644:" opens a plain
      // file's text, and "40755:" is all there is for a folder. lstat looks at a link itself, not
      // at its target.
      QByteArray contenu = QByteArray::number(st.st_mode, 8) + ":";
      if (S_ISLNK(st.st_mode)) {
        contenu += QByteArray::fromStdString(std::filesystem::read_symlink(chemin).native());
      } else if (S_ISREG(st.st_mode)) {
        std::ifstream f(chemin, std::ios::binary);
        contenu += f ? QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(f), {}))
                     : QByteArray("<absent>");
        // The error log's entries bear their time: each number counts as "0".
        if (chemin.ends_with("_New_Errors.txt")) {
          // Each run of digits becomes one "0", so that times with different digit counts still
          // match: "9:05" and "12:30" both give "0:0". The mode in front goes through the same
          // mask, "100644:" becoming "0:".
          QByteArray masque;
          for (qsizetype k = 0; k < contenu.size(); ++k) {
            const bool chiffre = contenu[k] >= '0' && contenu[k] <= '9';
            if (!chiffre) {
              masque += contenu[k];
            } else if (k == 0 || contenu[k - 1] < '0' || contenu[k - 1] > '9') {
              masque += '0';
            }
          }
          contenu = masque;
        }
      }
      fichiers[chemin.substr(racine.size())] = contenu;
    }
    return fichiers;
  }

  // Runs the program with `arguments` (bytes), from the home, `env_` plus `plus`.
  issue lance(const std::vector<octets_t>& arguments, bool qt, bool fermer_sortie = false) {
    QProcessEnvironment env = env_;
    const QString trace = traces_.path() + "/trace";
    // The loader's trace would take the place of a closed standard output.
    if (qt || fermer_sortie) {
      env.insert("QUORVINE_SANS_VOIE_RAPIDE", "1");
    } else {
      // The loader adds the process number to the name given in LD_DEBUG_OUTPUT, so an older run's
      // trace would not be overwritten. Left there, it would be read with the new one and could
      // report a module that this run never loaded.
      for (const QString& f : QDir(traces_.path()).entryList(QDir::Files))
        QFile::remove(traces_.path() + "/" + f);
      env.insert("LD_DEBUG", "files");
      env.insert("LD_DEBUG_OUTPUT", trace);
    }
    std::vector<std::string> env_octets;
    // QProcessEnvironment holds text, which cannot carry bytes that are not UTF-8; those come from
    // `env_octets_`. A name found there is left out here, because the same name twice in the block
    // would leave it to each reader which value counts.
    for (const QString& v : env.toStringList()) {
      if (!env_octets_.count(v.section('=', 0, 0).toStdString()))
        env_octets.push_back(v.toStdString());
    }
    for (const auto& [nom, valeur] : env_octets_) env_octets.push_back(nom + "=" + valeur);
    std::vector<char*> envp;
    // The pointers lead into the strings of `env_octets`, which must not change from here on. The
    // arrays are built before fork(): a test may have other threads running (QuitRequest does),
    // and the child may then make only plain system calls until execve.
    for (std::string& v : env_octets) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::vector<std::string> args{QUORVINE_BINARY};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string dossier = maison_.path().toStdString();

    int sortie[2], erreur[2];
    // With O_CLOEXEC the program keeps just the copies that dup2 makes as 1 and 2. One more
    // writing end left open somewhere would keep the reader from seeing the end of the output.
    EXPECT_EQ(::pipe2(sortie, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(erreur, O_CLOEXEC), 0);
    if (sortie_non_bloquante_) {
      // One page that the program cannot wait on: its writes fail as soon as it is full.
      EXPECT_GT(::fcntl(sortie[1], F_SETPIPE_SZ, 4096), 0);
      EXPECT_EQ(::fcntl(sortie[1], F_SETFL, ::fcntl(sortie[1], F_GETFL) | O_NONBLOCK), 0);
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::dup2(sortie[1], 1);
      if (sortie_vers_ != nullptr) {
        const int fd = ::open(sortie_vers_, O_WRONLY);
        // The codes 124 to 127 name the step that failed before the program started: 124 the size
        // limit, 125 opening the output, 126 entering the home, 127 the start itself. _exit leaves
        // without running the test process's exit handlers or flushing its copied buffers.
        if (fd < 0) ::_exit(125);
        ::dup2(fd, 1);
      }
      ::dup2(erreur[1], 2);
      if (fermer_sortie) ::close(1);
      // Set in the child, the limit passes through execve to the program and leaves the test
      // process free to write its own larger files. A write beyond it brings SIGXFSZ, which ends a
      // program that does not handle it.
      if (limite_ecriture_ > 0) {
        const rlimit limite{limite_ecriture_, limite_ecriture_};
        if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) ::_exit(124);
      }
      const int vide = ::open("/dev/null", O_RDONLY);
      ::dup2(vide, 0);
      if (::chdir(dossier.c_str()) != 0) ::_exit(126);
      ::execve(argv[0], argv.data(), envp.data());
      ::_exit(127);
    }
    ::close(sortie[1]);
    ::close(erreur[1]);
    issue r;
    // Both pipes are watched together: reading one to its end first could leave the program
    // blocked on the other once that is full, with neither side moving.
    pollfd fds[2] = {{sortie[0], POLLIN, 0}, {erreur[0], POLLIN, 0}};
    int ouverts = 2;
    // A non-blocking standard output is read only once the program has ended: the reader is
    // always behind, so the write that finds the page full fails whatever the machine's load.
    if (sortie_non_bloquante_) {
      fds[0].fd = -1;
      --ouverts;
    }
    while (ouverts > 0) {
      if (::poll(fds, 2, 60000) <= 0) break;
      for (int k = 0; k < 2; ++k) {
        // read would block on a pipe with nothing to give. A pipe closed by the program does
        // report an event; its read returns 0 and the descriptor becomes -1, which poll passes
        // over.
        if (fds[k].fd < 0 || fds[k].revents == 0) continue;
        char tampon[65536];
        const ssize_t n = ::read(fds[k].fd, tampon, sizeof tampon);
        if (n <= 0) {
          ::close(fds[k].fd);
          fds[k].fd = -1;
          --ouverts;
        } else {
          (k == 0 ? r.sortie : r.erreur).append(tampon, static_cast<std::size_t>(n));
        }
      }
    }
    int statut = 0;
    ::waitpid(pid, &statut, 0);
    if (sortie_non_bloquante_) {
      char tampon[65536];
      ssize_t n;
      // What the program wrote stays in the pipe after its end. O_NONBLOCK was set on the writing
      // end alone, so these reads are ordinary ones, and with the writing ends closed they finish
      // with 0.
      while ((n = ::read(sortie[0], tampon, sizeof tampon)) > 0)
        r.sortie.append(tampon, static_cast<std::size_t>(n));
      ::close(sortie[0]);
    }
    r.statut = WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
    r.fichiers = releve();
    if (!qt && !fermer_sortie) {
      for (const QString& f : QDir(traces_.path()).entryList(QDir::Files)) {
        if (lit(traces_.path() + "/" + f).contains("libquorvine_programme.so"))
          r.module_charge = true;
      }
    }
    return r;
  }

  // The case run both ways; `rapide`: the executable is to answer it alone (not checked when
  // standard output is closed). The two runs' issues.
  std::pair<issue, issue> compare(const std::string& nom, const std::vector<octets_t>& arguments,
                                  bool rapide, const preparation& prepare = base,
                                  bool fermer_sortie = false) {
    SCOPED_TRACE(nom);
    // Each run gets a home emptied and prepared anew, so that nothing the first run wrote helps or
    // hinders the second. `prepare` is therefore called twice and must give the same state both
    // times.
    vide();
    prepare(maison_.path());
    const issue a = lance(arguments, false, fermer_sortie);
    vide();
    prepare(maison_.path());
    const issue b = lance(arguments, true, fermer_sortie);
    if (!fermer_sortie) {
      // Equal results alone would also come from a case quietly handed over, or from one answered
      // alone that ought not to be; this ties each case to its path.
      EXPECT_EQ(a.module_charge, !rapide);
    }
    EXPECT_EQ(a.statut, b.statut);
    EXPECT_EQ(a.sortie, b.sortie);
    EXPECT_EQ(a.erreur, b.erreur);
    for (const auto& [chemin, contenu] : a.fichiers) {
      const auto autre = b.fichiers.find(chemin);
      EXPECT_TRUE(autre != b.fichiers.end()) << chemin << " only with the first run";
      if (autre != b.fichiers.end()) {
        EXPECT_EQ(contenu, autre->second) << chemin;
      }
    }
    for (const auto& [chemin, contenu] : b.fichiers)
      EXPECT_TRUE(a.fichiers.count(chemin)) << chemin << " only with the second run";
    return {a, b};
  }

  QTemporaryDir maison_;
  // Apart from the home, so that the trace files do not turn up in releve() and get compared.
  QTemporaryDir traces_;
  QProcessEnvironment env_;
  // Variables given as bytes (not necessarily UTF-8), over `env_`.
  std::map<std::string, std::string> env_octets_;
  // Standard output: this file or device instead of the pipe read, or the pipe made
  // non-blocking.
  const char* sortie_vers_ = nullptr;
  bool sortie_non_bloquante_ = false;
  // The largest file the program may write (RLIMIT_FSIZE); 0: no limit.
  rlim_t limite_ecriture_ = 0;
};

const std::vector<const char*> codes_encodage = {"MR",  "WL1",  "U8",  "U8B",
                                                 "U16", "U16B", "U61", "U61B"};
// 10 and 13 are decimal codes, and 1310 is the pair CR LF; 2028 and 2029 are the hexadecimal code
// points U+2028 and U+2029, the line and paragraph separators.
const std::vector<const char*> codes_fin = {"10", "13", "1310", "2028", "2029"};

// 8 encodings by 5 line ends make 40 cases, of which 4 (the two 8-bit encodings with 2028 or 2029)
// must be handed over. The values include an empty one and a character that takes two units in
// UTF-16.
TEST_F(VoieRapide, EveryEncodingAndLineEnd) {
  for (const char* e : codes_encodage) {
    for (const char* f : codes_fin) {
      const bool huit_bits = std::string(e) == "MR" || std::string(e) == "WL1";
      // 2028 and 2029 cannot be written in an 8-bit code page: uninterpretable, handed over.
      const bool refuse = huit_bits && std::string(f).starts_with("202");
      compare(std::string(e) + " " + f,
              {"-s", e, f, "P1000", "978020137962", "", "a\xC3\xA9\xE2\x82\xAC", "12",
               "\xF0\x9F\x98\x80"},
              !refuse);
    }
  }
}

TEST_F(VoieRapide, EverySymbologyFamily) {
  const std::vector<std::vector<octets_t>> mots = {
      {"P0110", "978020137962", "97802013796", "9780201379620", "97802013796x"},
      {"P0210", "1234567", "12345670", "123"},
      {"P0300*", "ABC-123", "abc", "CODE 39"},
      {"P0310#", "CODE39", "$%"},
      {"P0410", "03600029145", "036000291452"},
      {"P0510", "123456", "0123456", "01234565"},
      {"P0600", "12345", "1234A"},
      {"P0710", "123456", "12345"},
      {"P0800", "Hello", "12345678", "aB\xE2\x82\xAC", "\xC3\xA9t\xC3\xA9"},
      {"P0900", "ABC", "abc"},
      {"P1100", "123456", "12345"},
      {"P1200",
       "\xC2\xA7\xC2\xA7"
       "10103400930000001",
       "0103400930000001", "(01)123"},
      {"P1300", "1340093000000", "12"},
      {"P1400AB", "12345", "A12"},
      {"P1400ab", "12345"},
      {"P1511", "1234", "12a"},
      {"P1600", "12345", "123456789"},
      {"P1700", "123456", "1234567"},
      {"P1800", "1234567", "123"},
      {"P19007", "123456", "1234567"},
      {"P19008", "1234567"},
      {"P2000978", "020137962", "02013796X"},
      {"P2000", "9780201379624", "020137962"},
      {"P2100", "123456", "0"},
      {"P2200", "1234567890123", "12"},
      {"P2300", "3400930000001", "1234567"},
  };
  for (const auto& mot : mots) {
    std::vector<octets_t> arguments{"-s", "U8", "1310"};
    arguments.insert(arguments.end(), mot.begin(), mot.end());
    compare(mot[0], arguments, true);
    arguments[1] = "WL1";
    compare(mot[0] + " WL1", arguments, true);
  }
}

TEST_F(VoieRapide, ArgumentText) {
  const octets_t nbsp = "\xC2\xA0";
  // Some literals are cut after a \x escape because such an escape takes in all the hexadecimal
  // digits that follow: "\xA732b" would be one escape, not the byte and the text 32b.
  const std::vector<std::pair<std::string, std::vector<octets_t>>> cas = {
      {"escapes",
       {"-s", "U8", "10", "P0800",
        "a\xC2\xA7"
        "32b",
        "\xC2\xA7"
        "34x\xC2\xA7"
        "34",
        "\xC2\xA7",
        "\xC2\xA7\xC2\xA7"
        "1AB",
        "\xC2\xA7\xC2\xA7"
        "32",
        "\xC2\xA7"
        "3",
        "x\xC2\xA7", "\xC2\xA7\xC2\xA7"}},
      {"blanks inside", {"-s U8 10 P0110 978020137962  978020137962"}},
      {"quotes and blanks at the ends", {"\"-s", "U8", "10", "P0110", "978020137962\" "}},
      {"no-break spaces at the ends", {nbsp + "-s", "U8", "10", "P0110", "978020137962" + nbsp}},
      {"grave accent before a blank", {"-s", "U8", "10", "P1000", "ab`", "c` d", "``"}},
      {"invalid UTF-8",
       {"-s", "U8", "10", "P1000",
        "\xFF\xFE"
        "12",
        "12\xE2\x82", "\xC3", "\xED\xA0\x80", "\xF4\x90\x80\x80z", "\xC2\xA7\xC2"}},
      {"invalid UTF-8, 8-bit output", {"-s", "MR", "13", "P1000", "\xE9t\xE9", "ok"}},
      {"invalid UTF-8 in a text split again",
       {"-s U8 10 P1000 \xFF\xE2 x\xC3",
        "\xE9 \xC2\xA7"
        "32"}},
      {"empty value", {"-s", "U8", "10", "P0110", "", "978020137962", ""}},
      {"no value", {"-s", "U8", "10", "P0110"}},
      {"count error", {"-s", "U16B", "10"}},
      {"encoding error", {"-s", "XX", "10", "P0110", "1"}},
      {"line-end error", {"-s", "U16B", "99", "P0110", "1"}},
      {"word error", {"-s", "U61", "10", "Z0110", "1", "", "2"}},
      {"word error, no value", {"-s", "U8", "10", "P9910"}},
      {"check digit above 1", {"-s", "U8", "10", "P0102", "1"}},
      {"long value", {"-s", "U8", "10", "P1000", std::string(70000, 'a')}},
  };
  for (const auto& [nom, arguments] : cas) compare(nom, arguments, true);
}

TEST_F(VoieRapide, ResultFile) {
  // Two files of number 12 lie in the results folder beforehand. For a request with that number
  // the runs must agree on what becomes of them, and for the other numbers on whether they stay as
  // they are.
  const auto resultat_ancien = avec([](const QString& m) {
    ecrit(m + "/Documents/Quorvine_Server/Results/Result_12.txt", "ancien");
    ecrit(m + "/Documents/Quorvine_Server/Results/Pre_12.txt", "reste");
  });
  const std::vector<std::pair<std::string, std::vector<octets_t>>> cas = {
      {"plain", {"-f", "12", "U8", "10", "P0110", "978020137962", "1"}},
      {"fraction", {"-f", "12.99", "U16B", "1310", "P0110", "978020137962"}},
      {"leading zeros", {"-f", "0007", "U61B", "2029", "P0110", "978020137962"}},
      {"largest", {"-f", "999999999.5", "MR", "13", "P0300*", "ABC"}},
      {"count error", {"-f", "5", "U8"}},
      {"encoding error", {"-f", "5", "XX", "10", "P0110", "1"}},
      {"word error", {"-f", "5", "U8", "10", "P", "1"}},
  };
  for (const auto& [nom, arguments] : cas) {
    compare(nom, arguments, true);
    compare(nom + ", older result", arguments, true, resultat_ancien);
  }
}

TEST_F(VoieRapide, InstructionFileInEveryEncoding) {
  using encodages::encodage_fichier;
  const encodage_fichier tous[] = {
      encodage_fichier::mr,  encodage_fichier::wl1,  encodage_fichier::u8,  encodage_fichier::u8b,
      encodage_fichier::u16, encodage_fichier::u16b, encodage_fichier::u61, encodage_fichier::u61b};
  const std::u16string_view fins[] = {u"\n", u"\r", u"\r\n", u"\u2028", u"\u2029"};
  for (const encodage_fichier e : tous) {
    for (const std::u16string_view fin : fins) {
      const QByteArray octets =
          instructions(e, fin, u" 42|P0110|978020137962||12|\u00E9\u00E8|978020137962|");
      // An 8-bit code page has no U+2028 or U+2029, and a '?' in the bytes shows that the line end
      // could not be written. `corps` has no '?' of its own, which this check relies on.
      if (octets.contains('?') && encodages::huit_bits(encodages::decrit(e).texte)) continue;
      compare(
          std::string(encodages::decrit(e).code) + " " + std::to_string(static_cast<int>(fin[0])),
          {"-p", "instructions.txt"}, true,
          avec([octets](const QString& m) { ecrit(m + "/instructions.txt", octets); }));
    }
  }
}

// Files longer than the pages read at a time: lines, line ends and characters of every width
// fall across the boundaries.
TEST_F(VoieRapide, LongInstructionFiles) {
  using encodages::encodage_fichier;
  std::u16string corps = u"9|P1000";
  const std::u16string_view valeurs[] = {u"978020137962", u"",       u"\u00E9t\u00E9",
                                         u"a\rb",         u"x\ny",   u"\u20AC12",
                                         u"\U0001F600z",  u"1234567"};
  // The 8 values come in turn, with a 'q' added at every seventh. As 7 and 8 share no factor, the
  // pattern repeats only after 56 values, and the same text keeps falling at other distances from
  // a page's start.
  for (int i = 0; i < 30000; ++i) {
    corps += u'|';
    corps += valeurs[i % 8];
    if (i % 7 == 0) corps += u'q';
  }
  for (const encodage_fichier e : {encodage_fichier::mr, encodage_fichier::u8,
                                   encodage_fichier::u16b, encodage_fichier::u61}) {
    for (const std::u16string_view fin :
         {std::u16string_view(u"\r\n"), std::u16string_view(u"\n"), std::u16string_view(u"\r")}) {
      const QByteArray octets = instructions(e, fin, corps);
      compare(std::string(encodages::decrit(e).code) + " " + std::to_string(fin.size()) +
                  std::to_string(static_cast<int>(fin[0])),
              {"-p", "i.txt"}, true,
              avec([octets](const QString& m) { ecrit(m + "/i.txt", octets); }));
    }
  }
}

TEST_F(VoieRapide, InstructionFiles) {
  using encodages::encodage_fichier;
  // Writes the bytes into the usual home under `nom`. The name is held as a pointer, so it must be
  // a literal or outlive the preparation.
  const auto fichier = [](const QByteArray& octets, const char* nom = "i.txt") {
    return avec([octets, nom](const QString& m) { ecrit(m + "/" + nom, octets); });
  };
  const QByteArray simple = instructions(encodage_fichier::u8, u"\n", u"7|P0110|978020137962");
  struct cas_p {
    std::string nom;
    std::vector<octets_t> arguments;
    bool rapide;
    preparation prepare;
  };
  // Requests whose header, number and word line can be read are answered alone, even when the word
  // is wrong. Those whose file is missing, empty, cut short or not a request, or whose results
  // folder is absent or a link, are to be handed over.
  const std::vector<cas_p> cas = {
      {"word error",
       {"-p", "i.txt"},
       true,
       fichier(instructions(encodage_fichier::u8, u"\r\n", u"7|P99|1||2"))},
      {"ninth check digit",
       {"-p", "i.txt"},
       true,
       fichier(instructions(encodage_fichier::u8, u"\n", u"7|P0119|978020137962"))},
      {"process number with a fraction and a sign",
       {"-p", "i.txt"},
       true,
       fichier(instructions(encodage_fichier::wl1, u"\n", u"+7.9x|P0110|978020137962"))},
      {"mixed line ends",
       {"-p", "i.txt"},
       true,
       fichier("\xC2\xA7Quorvine\r\n7\r\nP0110\n978020137962\r978020137962\r\n\r\n")},
      {"invalid UTF-8 lines",
       {"-p", "i.txt"},
       true,
       fichier("\xC2\xA7Quorvine\n7\nP1000\n\xFF\xE2\x82\nab\xC3")},
      {"odd UTF-16 byte",
       {"-p", "i.txt"},
       true,
       fichier(instructions(encodage_fichier::u16, u"\n", u"7|P1000|ab\xD800") + "x")},
      {"absolute path", {"-p", "ABSOLU"}, true, fichier(simple)},
      {"path with blanks and dots",
       {"-p", "./a b/../a b//i.txt"},
       true,
       fichier(simple, "a b/i.txt")},
      {"path that is not UTF-8", {"-p", "\xE9t\xE9 b.txt"}, true, avec([simple](const QString& m) {
         // The file is made with plain system calls on bytes: a QString would turn the lone byte
         // E9 into U+FFFD, and a file of another name would be made.
         const QByteArray nom = QFile::encodeName(m) + "/\xE9t\xE9 b.txt";
         const int fd = ::open(nom.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
         ASSERT_GE(fd, 0);
         ASSERT_EQ(::write(fd, simple.constData(), size_t(simple.size())), simple.size());
         ::close(fd);
       })},
      {"given through a link", {"-p", "lien"}, true, avec([simple](const QString& m) {
         ecrit(m + "/i.txt", simple);
         QFile::link(m + "/i.txt", m + "/lien");
       })},
      {"missing", {"-p", "absent.txt"}, false, base},
      {"a folder", {"-p", "Documents"}, false, base},
      {"empty", {"-p", "i.txt"}, false, fichier("")},
      {"no header", {"-p", "i.txt"}, false, fichier("Quorvine\n7\nP0110\n1")},
      {"no line end after the header", {"-p", "i.txt"}, false, fichier("\xC2\xA7Quorvine 7")},
      {"bad process number",
       {"-p", "i.txt"},
       false,
       fichier(instructions(encodage_fichier::u8, u"\n", u"0|P0110|1"))},
      {"truncated",
       {"-p", "i.txt"},
       false,
       fichier(instructions(encodage_fichier::u8, u"\n", u"7|P0110"))},
      {"an internal message", {"-p", "i.txt"}, false, fichier("QuorvineQuit")},
      {"a saved state",
       {"-p", "i.txt"},
       false,
       fichier("<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine></quorvine>")},
      {"no results folder",
       {"-p", "i.txt"},
       false,
       [simple](const QString& m) {
         base(m);
         QDir(m + "/Documents/Quorvine_Server/Results").removeRecursively();
         ecrit(m + "/i.txt", simple);
       }},
      {"a link in place of the results folder",
       {"-p", "i.txt"},
       false,
       [simple](const QString& m) {
         base(m);
         QDir(m + "/Documents/Quorvine_Server/Results").removeRecursively();
         QDir().mkpath(m + "/ailleurs");
         QFile::link(m + "/ailleurs", m + "/Documents/Quorvine_Server/Results");
         ecrit(m + "/i.txt", simple);
       }},
      {"-p alone", {"-p"}, false, base},
      {"file given alone", {"i.txt"}, false, fichier(simple)},
  };
  for (const cas_p& c : cas) {
    std::vector<octets_t> arguments = c.arguments;
    for (octets_t& a : arguments) {
      if (a == "ABSOLU") a = (maison_.path() + "/i.txt").toStdString();
    }
    compare(c.nom, arguments, c.rapide, c.prepare);
  }
}

TEST_F(VoieRapide, HandedOver) {
  const auto sans_rien = [](const QString&) {};
  const auto record = [](const QByteArray& octets, const char* nom = "Quorvine_6_0_server.prefs") {
    return [octets, nom](const QString& m) {
      ecrit(m + "/data/Quorvine/" + nom, octets);
      dossiers_serveur(m + "/Documents");
    };
  };
  const std::vector<octets_t> une = {"-s", "U8", "10", "P0110", "978020137962"};
  const std::vector<octets_t> fichier = {"-f", "3", "U8", "10", "P0110", "978020137962"};
  compare("fresh account", une, false, sans_rien);
  compare("fresh account, -f", fichier, false, sans_rien);
  compare("record of the wrong length", une, false, record(QByteArray(287, '\0')));
  compare("record with a wrong launch mode", une, false, record(enregistrement(4)));
  compare("record with a wrong display mode", une, false, record(enregistrement(5, 4)));
  compare("record of version 5.1", une, true,
          record(enregistrement(2, 3, 120, 7), "Quorvine_5_1_server.prefs"));
  compare("received command lines shown, no display", une, true,
          record(enregistrement(5, 0, 5, 1)));
  compare("no server folder, -f", fichier, false, [](const QString& m) {
    ecrit(m + "/data/Quorvine/Quorvine_6_0_server.prefs", enregistrement());
  });
  compare("uninterpretable", {"-s", "MR", "2029", "P0110", "1"}, false);
  compare("two parameters", {"-s", "U8"}, false);
  compare("switch alone", {"-s"}, false);
  compare("-f number refused", {"-f", "0", "U8", "10", "P0110", "1"}, false);
  compare("-f number spelled otherwise", {"-f", "1e3", "U8", "10", "P0110", "1"}, false);
  compare("-c", {"-c", "P0110", "978020137962"}, false);
  compare("unknown switch", {"-z"}, false);
  compare("byte-order mark in an argument", {"-s", "U8", "10", "P1000", "\xEF\xBB\xBFx"}, false);
  compare("standard output closed", une, false, base, true);
  compare("standard output closed, no value", {"-s", "U8", "10", "P0110"}, false, base, true);
}

// Requests beyond the limits (a line or a value of more than 100,000 characters, an instruction
// file of more than 16 MiB, sparse here) are refused by the Qt-based program, which the
// executable hands them to; up to the limits the executable answers them itself.
TEST_F(VoieRapide, RequestsBeyondTheLimits) {
  // `limite` sits exactly on the 100,000 characters and is still answered alone; `longue` has one
  // more and must be handed over. The cases on both sides fix the limit to the character.
  const octets_t limite(100'000, 'A');
  const octets_t longue = limite + "A";
  const auto fichier = [](const QByteArray& octets, qint64 taille = 0) {
    return avec([octets, taille](const QString& m) {
      ecrit(m + "/i.txt", octets);
      // 0 leaves the file as written. Growing it with resize adds zero bytes, normally without
      // storing them, so a file of 16 MiB costs next to nothing.
      if (taille != 0) {
        ASSERT_TRUE(QFile::resize(m + "/i.txt", taille));
      }
    });
  };
  const QByteArray entete = "\xC2\xA7Quorvine\n7\nP0800\nAB\n";
  const QByteArray q_limite = QByteArray::fromStdString(limite);
  const QByteArray q_longue = QByteArray::fromStdString(longue);
  compare("-p, a value at the limit", {"-p", "i.txt"}, true, fichier(entete + q_limite + "\nCD"));
  compare("-p, a value too long", {"-p", "i.txt"}, false, fichier(entete + q_longue + "\nCD"));
  compare("-p, the last value too long", {"-p", "i.txt"}, false, fichier(entete + q_longue));
  compare("-p, a word too long", {"-p", "i.txt"}, false,
          fichier("\xC2\xA7Quorvine\n7\nP0800" + q_longue + "\nAB"));
  compare("-p, a file too large", {"-p", "i.txt"}, false,
          fichier(entete, (qint64(16) << 20) + 1));
  compare("-s, a value at the limit", {"-s", "U8", "10", "P0800", "AB", limite}, true);
  // The report, on standard error and in the error log, echoes a value too long by its first
  // 100 characters, then gives the reason whole.
  const octets_t raison = "Une valeur compte plus de 100\u00A0000 caract\u00E8res.\n";
  for (const auto& [nom, arguments, montre] :
       {std::tuple{"-s, a value too long",
                   std::vector<octets_t>{"-s", "U8", "10", "P0800", longue, "CD"},
                   "U8 10 P0800 " + limite.substr(0, 100) + "... ...\n"},
        std::tuple{"-f, a value too long",
                   std::vector<octets_t>{"-f", "4", "U16", "1310", "P0800", longue},
                   "-f 4 U16 1310 P0800 " + limite.substr(0, 100) + "...\n"}}) {
    const issue refus = compare(nom, arguments, false).first;
    EXPECT_EQ(refus.statut, 1) << nom;
    EXPECT_TRUE(refus.erreur.ends_with(montre + "n'a pas pu \u00EAtre cr\u00E9\u00E9\u00A0!\n" +
                                       raison))
        << nom << ": " << refus.erreur.substr(0, 400);
    EXPECT_LT(refus.erreur.size(), 400u) << nom;
    const auto journal = refus.fichiers.find("/data/Quorvine/Quorvine_Server_New_Errors.txt");
    ASSERT_TRUE(journal != refus.fichiers.end()) << nom;
    // (its numbers read "0")
    EXPECT_TRUE(journal->second.contains(QByteArray(100, 'A') + "...")) << nom;
    EXPECT_LT(journal->second.size(), 1000) << nom;
  }
  // More bytes than the limit, fewer characters: answered, by the Qt-based program.
  octets_t accents;
  // 60,000 letters of two bytes make 120,000 bytes: a limit counted in bytes would refuse this
  // value, one counted in characters must not.
  for (int i = 0; i < 60'000; ++i) accents += "\xC3\xA9";
  compare("-s, two-byte characters", {"-s", "U8", "10", "P0800", accents}, false);
}

// A run killed while it writes its result file (here by the file size limit of its process)
// leaves nothing in the results folder, on either path.
TEST_F(VoieRapide, AKilledRunLeavesNothingInTheResults) {
  QByteArray requete = "\xC2\xA7Quorvine\n7\nP0800";
  std::vector<octets_t> lot = {"-f", "8", "U8", "10", "P0800"};
  for (int i = 0; i < 30'000; ++i) {
    requete += "\nAb3456Cd";
    lot.push_back("Ab3456Cd");
  }
  limite_ecriture_ = 64 * 1024;
  for (const bool qt : {false, true}) {
    for (const std::vector<octets_t>& arguments : {std::vector<octets_t>{"-p", "i.txt"}, lot}) {
      SCOPED_TRACE(arguments[0] + (qt ? " (Qt)" : ""));
      vide();
      base(maison_.path());
      ecrit(maison_.path() + "/i.txt", requete);
      const issue r = lance(arguments, qt);
      // Without the signal the run would not have been cut off at all, and the check of the folder
      // below would say nothing about a killed run.
      EXPECT_EQ(r.statut, 128 + SIGXFSZ) << r.erreur;
      EXPECT_EQ(QDir(maison_.path() + "/Documents/Quorvine_Server/Results")
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                QStringList());
    }
  }
  limite_ecriture_ = 0;
}

// A delivery to standard output that fails, at once or after some lines went out, gives the
// Qt-based program's report, status and error log entry, and never a line twice.
TEST_F(VoieRapide, FailedDelivery) {
  std::vector<octets_t> lot = {"-s", "U8", "10", "P0110"};
  // Steps of 7919 from 978000000000 reach 978158372081, so the values all differ and stay at 12
  // digits, and output sent a second time cannot pass for the lines of the next values.
  for (int i = 0; i < 20000; ++i) lot.push_back(std::to_string(978000000000 + i * 7919));
  // Each write to /dev/full fails for want of space, so nothing goes out. lance() opens it in
  // place of the pipe, whose output then reads empty.
  sortie_vers_ = "/dev/full";
  compare("standard output full", lot, false);
  compare("standard output full, one value", {"-s", "U8", "10", "P0110", "978020137962"}, false);
  vide();
  base(maison_.path());
  // Direct runs, for three outcomes of one request: nothing delivered, all delivered, and cut off
  // after the first page. The home is emptied and prepared before each, so that their files can be
  // compared.
  const issue pleine = lance(lot, false);
  sortie_vers_ = nullptr;
  vide();
  base(maison_.path());
  const issue complete = lance(lot, false);
  ASSERT_EQ(complete.statut, 0);
  ASSERT_GT(complete.sortie.size(), std::size_t(1) << 16);
  // The pipe holds one page and never waits, and its reader reads only once the program has
  // ended: the first page goes out, the write after it fails.
  sortie_non_bloquante_ = true;
  vide();
  base(maison_.path());
  const issue coupee = lance(lot, false);
  EXPECT_EQ(coupee.statut, pleine.statut);
  EXPECT_EQ(coupee.erreur, pleine.erreur);
  EXPECT_EQ(coupee.fichiers, pleine.fichiers);
  // What got through must be shorter than the whole output and its exact beginning: starting again
  // from the first line after the failure would break the match.
  EXPECT_LT(coupee.sortie.size(), complete.sortie.size());
  EXPECT_TRUE(complete.sortie.starts_with(coupee.sortie)) << "lines written again";
}

TEST_F(VoieRapide, DocumentsFolderFromUserDirs) {
  // The variable would name the folder by itself; without it the lookup turns to user-dirs.dirs in
  // the configuration folder, which SetUp() placed in the home.
  env_.remove("XDG_DOCUMENTS_DIR");
  // The server folders are made below `dossier`, the place the lookup should end at. Reaching
  // another place, the executable would find no results folder there, and the "-f" request would
  // not be answered alone.
  const auto prepare = [](const char* ligne, const char* dossier) {
    return [ligne, dossier](const QString& m) {
      ecrit(m + "/data/Quorvine/Quorvine_6_0_server.prefs", enregistrement());
      ecrit(m + "/config/user-dirs.dirs", ligne);
      dossiers_serveur(m + "/" + dossier);
    };
  };
  const std::vector<octets_t> fichier = {"-f", "3", "U8", "10", "P0110", "978020137962"};
  compare("quoted, $HOME", fichier, true,
          prepare("# x\r\n  XDG_DOCUMENTS_DIR=\"$HOME/Mes documents\"\t\r\n", "Mes documents"));
  // The relative "docs" must be passed over for the next line. That line's path has to be reduced
  // to D2 as text, since the preparation makes no folder x.
  compare("relative value skipped", fichier, true,
          prepare("XDG_DOCUMENTS_DIR=docs\nXDG_DOCUMENTS_DIR=$HOME/D2/./x/..\n", "D2"));
  compare("none: ~/Documents", fichier, true, prepare("XDG_MUSIC_DIR=\"$HOME/M\"", "Documents"));
  compare("not UTF-8", fichier, false, prepare("XDG_DOCUMENTS_DIR=\"$HOME/\xE9\"\n", "Documents"));
}

// Folders named by bytes that are not UTF-8, in the environment and in user-dirs.dirs: both runs
// make and use exactly the folders named, and nothing named with U+FFFD.
TEST_F(VoieRapide, FoldersNamedByBytesThatAreNotUtf8) {
  const std::string m = maison_.path().toStdString();
  const std::string donnees = "/d\xFF", documents = "/doc\xE9";
  env_octets_["XDG_DATA_HOME"] = m + donnees;
  env_octets_["XDG_DOCUMENTS_DIR"] = m + documents;
  // std::filesystem and std::ofstream take the path's bytes as they are on Linux, whereas a
  // QString could not hold them.
  const auto ecrit_octets = [](const std::string& chemin, const QByteArray& octets) {
    std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
    std::ofstream(chemin, std::ios::binary).write(octets.constData(), octets.size());
  };
  const preparation base_octets = [=](const QString& maison) {
    const std::string h = maison.toStdString();
    ecrit_octets(h + donnees + "/Quorvine/Quorvine_6_0_server.prefs", enregistrement());
    for (const char* d : {"/Instructions", "/Results", "/Errors"})
      std::filesystem::create_directories(h + documents + "/Quorvine_Server" + d);
  };
  const auto verifie = [](const std::pair<issue, issue>& runs, const std::string& attendu) {
    // compare() would be content with two runs wrong in the same way, so each is also checked for
    // the entry wanted. EF BF BD is U+FFFD in UTF-8, the character Qt puts for bytes it cannot
    // decode.
    for (const issue* r : {&runs.first, &runs.second}) {
      EXPECT_TRUE(r->fichiers.count(attendu)) << attendu;
      for (const auto& [chemin, contenu] : r->fichiers)
        EXPECT_EQ(chemin.find("\xEF\xBF\xBD"), std::string::npos) << chemin;
    }
  };
  const std::string resultat_3 = documents + "/Quorvine_Server/Results/Result_3.txt";
  const std::vector<octets_t> f = {"-f", "3", "U8", "10", "P0110", "978020137962"};
  verifie(compare("-f", f, true, base_octets), resultat_3);
  verifie(compare("-s", {"-s", "U8", "10", "P0110", "978020137962"}, true, base_octets),
          donnees + "/Quorvine/Quorvine_6_0_server.prefs");
  const QByteArray simple =
      instructions(encodages::encodage_fichier::u8, u"\n", u"7|P0110|978020137962");
  verifie(compare("-p", {"-p", "i.txt"}, true,
                  [&](const QString& maison) {
                    base_octets(maison);
                    ecrit(maison + "/i.txt", simple);
                  }),
          documents + "/Quorvine_Server/Results/Result_7.txt");
  verifie(compare("-q", {"-q"}, true, base_octets), documents + "/.fr.quorvine.quorvine_6_0.tmp.lock");
  // Nothing there yet: the Qt-based program makes the folders.
  verifie(compare("fresh account", f, false, [](const QString&) {}), resultat_3);
  // The documents folder from user-dirs.dirs.
  env_octets_.erase("XDG_DOCUMENTS_DIR");
  // Both places are cleared: with the bytes alone erased, lance() would pass on the value that
  // SetUp() put in `env_`.
  env_.remove("XDG_DOCUMENTS_DIR");
  const auto user_dirs = [&](const QString& maison) {
    base_octets(maison);
    ecrit(maison + "/config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/doc\xE9\"\n");
  };
  verifie(compare("user-dirs", f, true, user_dirs), resultat_3);
  verifie(compare("user-dirs, fresh account", f, false,
                  [](const QString& maison) {
                    ecrit(maison + "/config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=$HOME/doc\xE9\n");
                  }),
          resultat_3);
}

// "-q" with no instance running ends at once; with one, the message is left and the run waits
// for the instance to end, or gives up and says why.
TEST_F(VoieRapide, QuitRequest) {
  compare("no instance", {"-q"}, true);
  compare("no instance, no documents folder", {"-q"}, false, [](const QString& m) {
    ecrit(m + "/data/Quorvine/Quorvine_6_0_server.prefs", enregistrement());
  });

  // A stand-in instance holds the lock and ends when its message comes.
  std::atomic<bool> fin{false};
  std::vector<std::thread> instances;
  const QString message = maison_.path() +
                          "/Documents/Quorvine_Server/Instructions/"
                          "Quorvine_instruction_interne.txt";
  const auto instance = [&](bool repond) {
    return [&, repond](const QString& m) {
      base(m);
      const int fd = ::open((m + "/Documents/.fr.quorvine.quorvine_6_0.tmp.lock").toLocal8Bit(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
      ASSERT_GE(fd, 0);
      // The lock belongs to the open file, which a forked child shares. O_CLOEXEC closes the
      // child's copy when the program starts, so that closing `fd` in the thread frees the lock;
      // without it the program could wait on a lock it holds itself.
      ASSERT_EQ(::flock(fd, LOCK_EX), 0);
      instances.emplace_back([&, fd, repond] {
        while (!fin && !QFileInfo::exists(message)) QThread::msleep(5);
        // Taking the message away and then closing `fd` is how this instance answers: the request
        // finds the lock free and can end.
        if (repond) QFile::remove(message);
        // Without an answer the lock is kept until the request has given up.
        while (!repond && !fin && QFileInfo::exists(message)) QThread::msleep(5);
        ::close(fd);
      });
    };
  };
  compare("the instance quits", {"-q"}, true, instance(true));
  const auto note = [&](const QString& m) {
    instance(false)(m);
    ecrit(m + "/Documents/Quorvine_Server/.Quorvine_attente_utilisateur.txt",
          "\xEF\xBB\xBFQuitter ?\xFF ok");
  };
  compare("the instance waits for its user", {"-q"}, true, note);
  // Lets out a thread still waiting for a message that never came, so that join() returns.
  fin = true;
  for (std::thread& t : instances) t.join();
}

}  // namespace
