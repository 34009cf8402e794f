/*
 * Runs work on the application object's thread, directly or through its event queue, with an
 * optional flag that merges repeated requests.
 */
#include "server/fil_principal.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace serveur {

bool sur_le_fil_principal() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application == nullptr || QThread::currentThread() == application->thread();
}

void sur_fil_principal(std::function<void()> action, std::atomic<bool>* en_attente) {
  if (sur_le_fil_principal()) {
    action();
    return;
  }
  // exchange() sets the flag and reads its old value in one step, so of several threads asking
  // together just one queues the work.
  if (en_attente != nullptr && en_attente->exchange(true)) return;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [action = std::move(action), en_attente] {
        // Cleared before the action runs, so a request made during it is queued again rather than
        // lost.
        if (en_attente != nullptr) *en_attente = false;
        action();
      },
      Qt::QueuedConnection);
}

}  // namespace serveur
