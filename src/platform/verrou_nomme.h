// A named lock shared by every process of the user (and every thread of this one): an
// exclusive flock() on a file of the lock folder. The kernel frees it when the process dies.
// Each object opens its own descriptor, so two objects of the same name exclude each other
// even inside one process.
#pragma once

#include <QString>

namespace platform {

class verrou_nomme {
 public:
  explicit verrou_nomme(const QString& nom);
  ~verrou_nomme();
  verrou_nomme(const verrou_nomme&) = delete;
  verrou_nomme& operator=(const verrou_nomme&) = delete;

  // Takes the lock without waiting; true when this object holds it afterwards.
  bool essaie();
  // Releases the lock if this object holds it.
  void libere();
  bool tenu() const { return descripteur_ >= 0; }
  const QString& chemin() const { return chemin_; }

 private:
  QString chemin_;
  int descripteur_ = -1;
};

}  // namespace platform
