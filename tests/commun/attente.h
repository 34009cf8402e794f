// The tests' waits for a condition that another thread or process brings about.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>

namespace essais {

// Waits for a condition, at most `limite_ms`, without running the events of this thread.
inline bool attend(const std::function<bool()>& condition, int limite_ms = 60000) {
  QElapsedTimer chrono;
  chrono.start();
  while (!condition()) {
    if (chrono.elapsed() > limite_ms) return false;
    QThread::msleep(5);
  }
  return true;
}

// Lets the interface thread run its events until `condition` holds; false after `limite_ms`.
inline bool attend_que(const std::function<bool()>& condition, int limite_ms = 60000) {
  QElapsedTimer chrono;
  chrono.start();
  while (!condition()) {
    if (chrono.elapsed() > limite_ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
  return true;
}

}  // namespace essais
