// The program and a display it cannot have: a DISPLAY that names no reachable X server (a stale
// display of a closed ssh session, a cron job, a service) makes every launch run as it does
// without a display, saying so; an X server that ends under a running instance ends it without
// a crash, saying so, its lock released.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QtEndian>
#include <cstddef>
#include <cstring>

#include "programme.h"
#include "serveur_x.h"

namespace {

const QByteArray ean_13 = "9:HSKCKB=X\\^[WY:>";  // 978020137962 with quiet zones
const QByteArray non_ouvert = "n'a pas pu \xC3\xAAtre ouvert";

class AffichagePerdu : public Programme {
 protected:
  // The server settings record: launch mode 5, errors in their window, five kept, the received
  // command lines shown or not.
  void reglages(bool montre_ligne) {
    QByteArray octets(288, '\0');
    const qint64 champs[] = {5, 1, 5, 0, montre_ligne ? 1 : 0};
    for (int i = 0; i < 5; ++i) qToBigEndian<qint64>(champs[i], octets.data() + 8 * i);
    ecrit(chemin("data/Quorvine/Quorvine_6_0_server.prefs"), octets);
  }
  // A display number that no X server uses: neither its socket file nor its abstract socket
  // answers.
  static QString affichage_libre() {
    for (int n = 640; n < 700; ++n) {
      const QString fichier = QString("/tmp/.X11-unix/X%1").arg(n);
      if (QFileInfo::exists(fichier) || QFileInfo::exists(QString("/tmp/.X%1-lock").arg(n)))
        continue;
      const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_un a{};
      a.sun_family = AF_UNIX;
      const QByteArray nom = fichier.toLocal8Bit();
      std::memcpy(a.sun_path + 1, nom.constData(), size_t(nom.size()));
      const bool repond =
          ::connect(fd, reinterpret_cast<sockaddr*>(&a),
                    socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(nom.size()))) == 0;
      ::close(fd);
      if (!repond) return QString(":%1").arg(n);
    }
    return {};
  }
  QStringList rapports_de_relance() const {
    return QDir(chemin("data/Quorvine")).entryList({"erreur*"}, QDir::Files | QDir::Hidden);
  }
};

// Every launch form runs the headless server and says on standard error that the display could
// not be opened; a client's command line shown in its window by the settings gets its results
// instead; a failing command line leaves no report for a relaunch that cannot show it.
TEST_F(AffichagePerdu, ADisplayThatCannotBeOpenedIsNoDisplay) {
  const QString affichage = affichage_libre();
  ASSERT_FALSE(affichage.isEmpty());
  env_.insert("DISPLAY", affichage);
  env_.remove("QT_QPA_PLATFORM");
  reglages(false);
  for (const QStringList& lancement : {QStringList{}, {"-o"}, {"-w"}}) {
    SCOPED_TRACE(lancement.join(' ').toStdString());
    QProcess* p = demarre_serveur(lancement);
    ASSERT_EQ(p->state(), QProcess::Running) << p->readAll().toStdString();
    EXPECT_TRUE(attend([&] {
      p->waitForReadyRead(10);
      return p->peek(1 << 16).contains(non_ouvert);
    })) << p->peek(1 << 16).toStdString();
    EXPECT_TRUE(p->peek(1 << 16).contains(affichage.toUtf8()));
    arrete(p);
    if (HasFatalFailure()) return;
  }

  reglages(true);
  sortie s = lance({"-s", "U8", "10", "P0110", "978020137962"});
  EXPECT_EQ(s.code, 0) << s.err.toStdString();
  EXPECT_EQ(s.out, ean_13);
  EXPECT_TRUE(s.err.contains(non_ouvert)) << s.err.toStdString();
  s = lance({"-p", chemin("absent.txt")});
  EXPECT_EQ(s.code, 1);
  EXPECT_TRUE(s.err.contains("n'est pas le chemin d'un fichier")) << s.err.toStdString();
  EXPECT_EQ(rapports_de_relance(), QStringList());
}

// The X server ends under a running instance (the full interface, the server-alone window):
// the program ends with the status the toolkit gives it, without a crash, saying so in French
// after the toolkit's own line, and its lock is free.
TEST_F(AffichagePerdu, TheXServerEndingUnderTheProgramEndsItCleanly) {
  reglages(false);
  for (const QStringList& lancement : {QStringList{}, {"-o"}}) {
    SCOPED_TRACE(lancement.join(' ').toStdString());
    ServeurX x;
    if (x.affichage().isEmpty()) GTEST_SKIP() << "no Xvfb";
    env_.insert("DISPLAY", x.affichage());
    env_.insert("QT_QPA_PLATFORM", "xcb");
    QProcess* p = demarre_serveur(lancement);
    ASSERT_EQ(p->state(), QProcess::Running) << p->readAll().toStdString();
    // The polling thread runs: it answers a request.
    QFile::remove(serveur("Results/Result_4.txt"));
    ecrit(serveur("Instructions/_4.txt"), "\xA7Quorvine\n4\nP0110\n978020137962");
    ASSERT_TRUE(QFile::rename(serveur("Instructions/_4.txt"), serveur("Instructions/4.txt")));
    ASSERT_TRUE(attend([&] { return QFileInfo::exists(serveur("Results/Result_4.txt")); }))
        << p->readAll().toStdString();
    x.tue();
    ASSERT_TRUE(p->waitForFinished(60000)) << "the program did not end";
    const QByteArray dit = p->readAll();
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit) << dit.toStdString();
    EXPECT_EQ(p->exitCode(), 1);
    EXPECT_TRUE(
        dit.contains("Quorvine\xC2\xA0: la connexion \xC3\xA0 l'affichage \xC2\xAB\xC2\xA0" +
                     x.affichage().toUtf8() +
                     "\xC2\xA0\xC2\xBB a \xC3\xA9t\xC3\xA9 rompue\xC2\xA0; Quorvine "
                     "s'arr\xC3\xAAte.\n"))
        << dit.toStdString();
    EXPECT_TRUE(verrou_libre());
  }
}

}  // namespace
