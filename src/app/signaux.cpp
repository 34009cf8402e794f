/*
 * Turns SIGTERM and SIGINT into an ordinary quit: the handler writes one byte to a pipe, and a
 * notifier in the event loop reads it and quits there.
 */
#include "app/signaux.h"

#include <fcntl.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace app {

namespace {

int tube[2] = {-1, -1};

void sur_signal(int) {
  // Little more than a write is allowed in a signal handler. When the pipe is full the byte is
  // lost harmlessly, since unread ones already wake the loop.
  const char c = 1;
  [[maybe_unused]] const ssize_t n = ::write(tube[1], &c, 1);
}

}  // namespace

void quitte_sur_signaux() {
  if (QCoreApplication::instance() == nullptr || tube[0] >= 0 ||
      ::pipe2(tube, O_CLOEXEC | O_NONBLOCK) != 0)
    return;
  auto* notificateur =
      new QSocketNotifier(tube[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notificateur, &QSocketNotifier::activated, QCoreApplication::instance(), [] {
    char c;
    // Empties the pipe, or the notifier would fire again. The non-blocking read ends the loop.
    while (::read(tube[0], &c, 1) > 0) {
    }
    QCoreApplication::quit();
  });
  struct sigaction action {};
  action.sa_handler = sur_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGINT, &action, nullptr);
}

}  // namespace app
