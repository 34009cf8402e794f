#include "app/presse_papiers.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <unistd.h>
#include <QClipboard>
#include <QGuiApplication>
#include <cerrno>
#include <csignal>

#include "app/signaux.h"
#include "server/fichiers_clients.h"

extern char** environ;

namespace app {

namespace {

// How long a run waits for the keeper to take the clipboard.
constexpr int attente_garde_ms = 10000;

bool ecrit_tout(int fd, const QByteArray& octets) {
  const char* p = octets.constData();
  qsizetype reste = octets.size();
  while (reste > 0) {
    const ssize_t n = ::write(fd, p, size_t(reste));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    reste -= n;
  }
  return true;
}

QByteArray lit_tout(int fd) {
  QByteArray octets;
  char tampon[65536];
  for (;;) {
    const ssize_t n = ::read(fd, tampon, sizeof tampon);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return octets;
    octets.append(tampon, n);
  }
}

bool affichage_disponible() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Starts the keeper with its standard input and output on `entree` and `sortie`, its standard
// error on /dev/null, in a session of its own; -1 on failure.
pid_t lance_garde(int entree, int sortie) {
  const QByteArray programme = serveur::chemin_executable().toLocal8Bit();
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributs;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributs);
  posix_spawn_file_actions_adddup2(&actions, entree, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, sortie, STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  sigset_t defauts;
  sigemptyset(&defauts);
  for (const int s : {SIGPIPE, SIGINT, SIGTERM, SIGIO}) sigaddset(&defauts, s);
  sigset_t aucun;
  sigemptyset(&aucun);
  posix_spawnattr_setsigdefault(&attributs, &defauts);
  posix_spawnattr_setsigmask(&attributs, &aucun);
  posix_spawnattr_setflags(&attributs,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  char* argv[] = {const_cast<char*>(programme.constData()),
                  const_cast<char*>(option_garde_presse_papiers), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, programme.constData(), &actions, &attributs, argv, environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributs);
  return pid;
}

}  // namespace

bool livre_presse_papiers(const QString& texte) {
  if (!affichage_disponible()) return false;
  int vers_garde[2], depuis_garde[2];
  if (::pipe2(vers_garde, O_CLOEXEC) != 0) return false;
  if (::pipe2(depuis_garde, O_CLOEXEC) != 0) {
    ::close(vers_garde[0]);
    ::close(vers_garde[1]);
    return false;
  }
  const pid_t pid = lance_garde(vers_garde[0], depuis_garde[1]);
  ::close(vers_garde[0]);
  ::close(depuis_garde[1]);
  bool tenu = false;
  if (pid > 0 && ecrit_tout(vers_garde[1], texte.toUtf8())) {
    ::close(vers_garde[1]);
    vers_garde[1] = -1;
    pollfd attente{depuis_garde[0], POLLIN, 0};
    char reponse = 0;
    tenu = ::poll(&attente, 1, attente_garde_ms) > 0 && ::read(depuis_garde[0], &reponse, 1) == 1 &&
           reponse == '1';
  }
  if (vers_garde[1] >= 0) ::close(vers_garde[1]);
  ::close(depuis_garde[0]);
  if (pid > 0 && !tenu) ::kill(pid, SIGTERM);
  return tenu;
}

int garde_presse_papiers(int argc, char** argv) {
  const QString texte = QString::fromUtf8(lit_tout(STDIN_FILENO));
  QGuiApplication application(argc, argv);
  QClipboard* presse_papiers = QGuiApplication::clipboard();
  presse_papiers->setText(texte, QClipboard::Clipboard);
  // Only the X11 and Wayland platforms share a clipboard with other programs; on any other
  // (offscreen, minimal, a frame buffer) the text would stay inside this process and be lost.
  const QString plateforme = QGuiApplication::platformName();
  const bool partage =
      plateforme == QLatin1String("xcb") || plateforme.startsWith(QLatin1String("wayland"));
  if (!partage || !presse_papiers->ownsClipboard()) return 1;
  ecrit_tout(STDOUT_FILENO, QByteArrayLiteral("1"));
  const int vide = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (vide >= 0) {
    ::dup2(vide, STDOUT_FILENO);
    ::close(vide);
  }
  QObject::connect(presse_papiers, &QClipboard::changed, &application,
                   [presse_papiers](QClipboard::Mode mode) {
                     if (mode == QClipboard::Clipboard && !presse_papiers->ownsClipboard())
                       QCoreApplication::quit();
                   });
  quitte_sur_signaux();
  return application.exec();
}

}  // namespace app
