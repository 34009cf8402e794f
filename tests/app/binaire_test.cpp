// Command-line runs of the real program: "-s", "-f", "-c", "-p", a file given alone, "-@", and
// the server settings record they depend on.
#include <sys/resource.h>
#include <unistd.h>
#include <QClipboard>
#include <QGuiApplication>
#include <csignal>
#include <cstdio>

#include "programme.h"
#include "serveur_x.h"

namespace {

// Started again with QV_SONDE_PRESSE_PAPIERS set, this program only prints the clipboard's text
// of its display and ends, before any test runs: another program reading the clipboard.
const bool sonde = [] {
  if (!qEnvironmentVariableIsSet("QV_SONDE_PRESSE_PAPIERS")) return false;
  int argc = 1;
  char nom[] = "sonde";
  char* argv[] = {nom, nullptr};
  QGuiApplication application(argc, argv);
  const QByteArray texte = QGuiApplication::clipboard()->text().toUtf8();
  std::fwrite(texte.constData(), 1, size_t(texte.size()), stdout);
  std::fflush(stdout);
  _exit(0);
}();

const QByteArray ean = "9:HSKCKB=X\\^[WY:>";  // 978020137962 with quiet zones
const QByteArray nbsp = "\xC2\xA0";

QByteArray utf16le(const QByteArray& utf8) {
  const QString t = QString::fromUtf8(utf8);
  QByteArray o;
  for (const QChar c : t) {
    o += char(c.unicode() & 0xFF);
    o += char(c.unicode() >> 8);
  }
  return o;
}

using LigneDeCommande = Programme;

TEST_F(LigneDeCommande, StandardOutputOnAFreshAccount) {
  sortie s = lance({"-s", "U8", "10", "P0110", "978020137962"});
  EXPECT_EQ(s.code, 0);
  EXPECT_EQ(s.out, ean);
  EXPECT_EQ(s.err, QByteArray());
  // The default record was written and is used from now on.
  EXPECT_EQ(QFileInfo(chemin("data/Quorvine/Quorvine_6_0_server.prefs")).size(), 288);

  s = lance({"-s", "XX", "10", "P0110", "1"});
  EXPECT_EQ(s.code, 3);  // delivered, with an error line
  EXPECT_EQ(s.out, "Erreur : param\xC3\xA8tre d'encodage de la ligne de commande invalide");

  s = lance({"-s", "U8"});
  EXPECT_EQ(s.code, 2);
  EXPECT_EQ(s.out, QByteArray());
  EXPECT_TRUE(s.err.startsWith(
      "Les param\xC3\xA8tres de ligne de commande suivants ont \xC3\xA9t\xC3\xA9 trouv\xC3\xA9s"));

  s = lance({"-z"});
  EXPECT_EQ(s.code, 2);
  EXPECT_EQ(s.out, QByteArray());
  EXPECT_TRUE(s.err.contains("mais n'a pas pu"));

  // Standard output closed by the caller: the run fails, even with nothing to write, and the
  // results land in none of the files the program opens.
  for (const QStringList& arguments : {QStringList{"-s", "U8", "10", "P0110"},
                                       QStringList{"-s", "U8", "10", "P0110", "978020137962"}}) {
    QProcess p;
    p.setProcessEnvironment(env_);
    p.start("/bin/sh", QStringList{"-c", "exec \"$0\" \"$@\" >&-", QUORVINE_BINARY} + arguments);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1) << arguments.join(' ').toStdString();
    EXPECT_TRUE(
        p.readAllStandardError().startsWith("Le fichier de r\xC3\xA9sultats correspondant"));
  }
  EXPECT_EQ(QFileInfo(chemin("data/Quorvine/Quorvine_6_0_server.prefs")).size(), 288);
  EXPECT_FALSE(lit(chemin("data/Quorvine/Quorvine_Server_New_Errors.txt")).contains(ean));
}

TEST_F(LigneDeCommande, InvalidRecordRefusesTheCommandLine) {
  ecrit(chemin("data/Quorvine/Quorvine_6_0_server.prefs"), QByteArray(287, '\0'));
  const sortie s = lance({"-s", "U8", "10", "P0110", "978020137962"});
  EXPECT_EQ(s.code, 1);
  EXPECT_EQ(s.out, QByteArray());
  EXPECT_TRUE(s.err.contains("n'a pas pu importer au lancement"));
  EXPECT_TRUE(lit(chemin("data/Quorvine/Quorvine_Server_New_Errors.txt"))
                  .contains("Serveur 6.0 en ligne de commande"));
  EXPECT_EQ(QFileInfo(chemin("data/Quorvine/Quorvine_6_0_server.prefs")).size(), 287);
}

// A first run on a disk that takes no more bytes (a file-size limit of 0 fails writes the same
// way): no broken settings record is left, the run says so, and later runs are served.
TEST_F(LigneDeCommande, AFullDiskLeavesNoBrokenRecord) {
  QProcess p;
  p.setProcessEnvironment(env_);
  p.setChildProcessModifier([] {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit plein{0, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &plein);
  });
  p.start(QStringLiteral(QUORVINE_BINARY), {"-s", "U8", "10", "P0110", "978020137962"});
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0);  // the results were delivered
  EXPECT_EQ(p.readAllStandardOutput(), ean);
  EXPECT_TRUE(p.readAllStandardError().contains(
      "n'a pas pu enregistrer les param\xC3\xA8tres de sa fonction serveur"));
  EXPECT_FALSE(QFileInfo::exists(chemin("data/Quorvine/Quorvine_6_0_server.prefs")));

  const sortie s = lance({"-s", "U8", "10", "P0110", "978020137962"});
  EXPECT_EQ(s.code, 0);
  EXPECT_EQ(s.out, ean);
  EXPECT_EQ(QFileInfo(chemin("data/Quorvine/Quorvine_6_0_server.prefs")).size(), 288);
}

TEST_F(LigneDeCommande, ResultFile) {
  sortie s = lance({"-f", "12.9", "U16B", "1310", "P0110", "978020137962", "12"});
  EXPECT_EQ(s.code, 3);
  EXPECT_EQ(s.out, QByteArray());
  EXPECT_EQ(noms("Results"), QStringList{"Result_12.txt"});
  EXPECT_EQ(lit(serveur("Results/Result_12.txt")),
            "\xFF\xFE" + utf16le(ean + "\r\nErreur : nombre de caract\xC3\xA8res invalide"));

  s = lance({"-f", "12", "U8B", "10", "P0110"});  // replaces the earlier answer
  EXPECT_EQ(s.code, 0);
  EXPECT_EQ(lit(serveur("Results/Result_12.txt")), "\xEF\xBB\xBF");

  s = lance({"-f", "0", "U8", "10", "P0110", "1"});
  EXPECT_EQ(s.code, 2);

  QDir(serveur("Results")).removeRecursively();
  ecrit(serveur("Results"), "a file where the folder should be");
  s = lance({"-f", "7", "U8", "10", "P0110", "1"});
  EXPECT_EQ(s.code, 1);
  EXPECT_EQ(
      s.err,
      "Le fichier de r\xC3\xA9sultats correspondant aux param\xC3\xA8tres de ligne de commande" +
          nbsp + ":\n-f 7 U8 10 P0110 1\nn'a pas pu \xC3\xAAtre cr\xC3\xA9\xC3\xA9" + nbsp + "!\n");
}

// No system clipboard, on a platform without one or without any display: the run fails.
TEST_F(LigneDeCommande, ClipboardWithoutASystemClipboardFails) {
  for (const char* plateforme : {"offscreen", "minimal", ""}) {
    SCOPED_TRACE(plateforme);
    if (*plateforme != 0) {
      env_.insert("QT_QPA_PLATFORM", plateforme);
    } else {
      env_.remove("QT_QPA_PLATFORM");
    }
    const sortie s = lance({"-c", "P0110", "978020137962"});
    EXPECT_EQ(s.code, 1);
    EXPECT_EQ(s.out, QByteArray());
    EXPECT_TRUE(s.err.contains("-c P0110 978020137962\nn'a pas pu")) << s.err.toStdString();
  }
}

TEST_F(LigneDeCommande, ClipboardOutlivesTheRun) {
  ServeurX x;
  if (x.affichage().isEmpty()) GTEST_SKIP() << "no Xvfb";
  env_.insert("QT_QPA_PLATFORM", "xcb");
  env_.insert("DISPLAY", x.affichage());
  const auto lit_presse_papiers = [&] {
    QProcess sonde;
    QProcessEnvironment env = env_;
    env.insert("QV_SONDE_PRESSE_PAPIERS", "1");
    sonde.setProcessEnvironment(env);
    sonde.start(QFile::symLinkTarget("/proc/self/exe"), {});
    EXPECT_TRUE(sonde.waitForFinished(30000));
    return sonde.readAllStandardOutput();
  };
  EXPECT_EQ(lance({"-c", "P0110", "978020137962", "", "12"}).code, 3);
  EXPECT_EQ(lit_presse_papiers(), ean + "\n\nErreur : nombre de caract\xC3\xA8res invalide");
  // A later run takes the clipboard over; a failed one empties it.
  EXPECT_EQ(lance({"-c", "P0110", "978020137962"}).code, 0);
  EXPECT_EQ(lit_presse_papiers(), ean);
  EXPECT_EQ(lance({"-c", "P0110"}).code, 2);
  EXPECT_EQ(lit_presse_papiers(), QByteArray());
}

TEST_F(LigneDeCommande, InstructionFiles) {
  const QString demande = chemin("demande avec blancs.txt");
  ecrit(demande, "\xA7Quorvine\n5\nP0110\n978020137962");
  sortie s = lance({"-p", demande});
  EXPECT_EQ(s.code, 0);
  EXPECT_EQ(lit(serveur("Results/Result_5.txt")), ean);
  EXPECT_TRUE(QFileInfo::exists(demande));

  QFile::remove(serveur("Results/Result_5.txt"));
  s = lance({demande});  // given alone, as a file opened with the program
  EXPECT_EQ(s.code, 0);
  EXPECT_EQ(lit(serveur("Results/Result_5.txt")), ean);

  // A refused file, given either way: its name between guillemets and no-break spaces.
  const QString tronque = chemin("sp.txt");
  ecrit(tronque, "\xA7Quorvine\n3\nP0110");
  for (const auto& [arguments, origine] :
       {std::pair{QStringList{"-p", tronque}, QByteArray("transmis par ligne de commande")},
        std::pair{QStringList{tronque},
                  QByteArray("d\xC3\xA9sign\xC3\xA9 par l'op\xC3\xA9rateur")}}) {
    s = lance(arguments);
    EXPECT_EQ(s.code, 1);
    EXPECT_EQ(s.err, "Le fichier \xC2\xAB\xC2\xA0sp.txt\xC2\xA0\xC2\xBB, " + origine +
                         ", a \xC3\xA9t\xC3\xA9 tronqu\xC3\xA9.\nIl n'a pas pu \xC3\xAAtre "
                         "trait\xC3\xA9\xC2\xA0!\n");
  }

  s = lance({"-p", chemin("absent.txt")});
  EXPECT_EQ(s.code, 1);
  EXPECT_TRUE(s.err.endsWith("\n -p " + chemin("absent.txt").toUtf8() +
                             "\nmais la seconde partie n'est pas le chemin d'un fichier.\n"));

  s = lance({maison_.path()});
  EXPECT_EQ(s.code, 1);
  EXPECT_TRUE(s.err.endsWith(
      "\nmais ce param\xC3\xA8tre est le chemin d'un r\xC3\xA9pertoire et non d'un fichier.\n"));

  const QString etat = chemin("etat.quorvine");
  ecrit(etat, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine></quorvine>");
  s = lance({"-p", etat});
  EXPECT_EQ(s.code, 1);
  EXPECT_TRUE(
      s.err.contains("ne pr\xC3\xA9sente pas un ent\xC3\xAAte de fichier d'instructions valide"));
}

TEST_F(LigneDeCommande, RelaunchShowsItsReportOnce) {
  ecrit(chemin("data/Quorvine/erreur.txt"), "Lrapport de d\xC3\xA9marrage");
  sortie s = lance({"-@"});
  EXPECT_EQ(s.code, 0);
  EXPECT_EQ(s.err, "rapport de d\xC3\xA9marrage\n");
  EXPECT_FALSE(QFileInfo::exists(chemin("data/Quorvine/erreur.txt")));
  s = lance({"-@"});
  EXPECT_EQ(s.code, 0);
  EXPECT_EQ(s.err, QByteArray());
}

}  // namespace
