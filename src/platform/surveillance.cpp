/*
 * Puts a polling thread to sleep in poll() on an eventfd that other threads write to and, on
 * request, on an inotify descriptor fed by the watched folders.
 */
#include "platform/surveillance.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/fichiers.h"

namespace platform {

namespace {

// Stops at the first read that gives nothing, so `fd` must be non-blocking or the loop would hang.
void vide(int fd) {
  char tampon[4096];
  while (fd >= 0 && ::read(fd, tampon, sizeof tampon) > 0) {
  }
}

}  // namespace

void surveillance_dossier::ouvre() {
  reveil_ = descripteur(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
  notifications_ = descripteur(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK));
}

void surveillance_dossier::surveille(const QString& dossier) {
  if (!notifications_) return;
  ::inotify_add_watch(notifications_.get(), octets_du_chemin(dossier).constData(),
                      IN_CLOSE_WRITE | IN_MOVED_TO);
}

void surveillance_dossier::attend(int ms, bool sur_nouveau_fichier) {
  if (!reveil_) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  pollfd fds[2] = {{reveil_.get(), POLLIN, 0}, {notifications_.get(), POLLIN, 0}};
  const nfds_t nombre = sur_nouveau_fichier && notifications_ ? 2 : 1;
  if (::poll(fds, nombre, ms) > 0 && nombre == 2 && (fds[1].revents & POLLIN)) {
    // Unread events would keep the descriptor readable and end the next such pause at once, for a
    // file already announced.
    vide(notifications_.get());
  }
}

void surveillance_dossier::reveille() {
  if (!reveil_) return;
  const std::uint64_t un = 1;
  [[maybe_unused]] const ssize_t n = ::write(reveil_.get(), &un, sizeof un);
}

}  // namespace platform
