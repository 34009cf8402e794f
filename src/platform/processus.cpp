/*
 * Starts a detached child, waits for a byte on a descriptor, lowers a thread's priority and turns
 * termination signals into an orderly quit. For the signals, sur_signal only writes a byte to the
 * pipe tube_signaux, and a QSocketNotifier on its read end calls the chosen function from the
 * event loop, where ordinary code may run.
 */
#include "platform/processus.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <csignal>

extern char** environ;

namespace platform {

bool ouvre_tube(tube& t) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  t.lecture = descripteur(fds[0]);
  t.ecriture = descripteur(fds[1]);
  return true;
}

int lance_detache(const QByteArray& programme, const char* option, int entree, int sortie) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributs;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributs);
  // dup2 leaves close-on-exec off on the copies, so the child keeps its standard input and output
  // while the pipe ends made by ouvre_tube close at exec.
  posix_spawn_file_actions_adddup2(&actions, entree, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, sortie, STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  sigset_t defauts;
  sigemptyset(&defauts);
  // Ignored signals and the signal mask are inherited through exec; without this reset the child
  // could start deaf to SIGTERM, which termine sends.
  for (const int s : {SIGPIPE, SIGINT, SIGTERM, SIGIO}) sigaddset(&defauts, s);
  sigset_t aucun;
  sigemptyset(&aucun);
  posix_spawnattr_setsigdefault(&attributs, &defauts);
  posix_spawnattr_setsigmask(&attributs, &aucun);
  posix_spawnattr_setflags(&attributs,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  char* argv[] = {const_cast<char*>(programme.constData()), const_cast<char*>(option), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, programme.constData(), &actions, &attributs, argv, environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributs);
  return pid;
}

void termine(int pid) { ::kill(pid, SIGTERM); }

bool attend_octet(int fd, int ms, char& octet) {
  pollfd attente{fd, POLLIN, 0};
  // A closed pipe wakes poll too; read then returns 0 and the result is false, as after a timeout.
  return ::poll(&attente, 1, ms) > 0 && ::read(fd, &octet, 1) == 1;
}

void baisse_priorite_du_fil(int increment) {
  const auto tid = static_cast<id_t>(syscall(SYS_gettid));
  // getpriority may rightly return -1, so only errno, cleared beforehand, tells an error. The new
  // value is capped at 19: 15 plus 10 gives 19.
  errno = 0;
  const int gentillesse = getpriority(PRIO_PROCESS, tid);
  if (errno == 0) setpriority(PRIO_PROCESS, tid, std::min(19, gentillesse + increment));
}

namespace {

int tube_signaux[2] = {-1, -1};

void sur_signal(int) {
  const char c = 1;
  [[maybe_unused]] const ssize_t n = ::write(tube_signaux[1], &c, 1);
}

}  // namespace

void quitte_sur_signaux() { quitte_sur_signaux(&QCoreApplication::quit); }

void quitte_sur_signaux(void (*quitte)()) {
  // The pipe is made before any handler is installed, since the handler writes to it. A call after
  // a successful one returns here, so the first quitte stays in force.
  if (quitte == nullptr || QCoreApplication::instance() == nullptr || tube_signaux[0] >= 0 ||
      ::pipe2(tube_signaux, O_CLOEXEC | O_NONBLOCK) != 0)
    return;
  auto* notificateur =
      new QSocketNotifier(tube_signaux[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notificateur, &QSocketNotifier::activated, QCoreApplication::instance(),
                   [quitte] {
                     char c;
                     // Empties the pipe, so that signals that piled up lead to one call of quitte.
                     // The read end is non-blocking, which ends the loop once nothing is left.
                     while (::read(tube_signaux[0], &c, 1) > 0) {
                     }
                     quitte();
                   });
  struct sigaction action {};
  action.sa_handler = sur_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGINT, &action, nullptr);
  // A hang-up (the terminal closed, the session ended) quits the same way, unless the program
  // was started to ignore it (nohup).
  struct sigaction raccrochage {};
  if (::sigaction(SIGHUP, nullptr, &raccrochage) != 0 || raccrochage.sa_handler != SIG_IGN)
    ::sigaction(SIGHUP, &action, nullptr);
}

}  // namespace platform
