// A named lock shared by every process of the user (and every thread of this one): an
// exclusive flock() on a hidden file of the folder that holds what the lock guards. Keeping the
// file beside the guarded files, rather than in a folder of the session (runtime or temporary
// folder), makes two processes that work on the same files exclude each other whatever
// environment they were started from (cron, ssh, a terminal), while processes working on other
// files (another HOME or other XDG folders) do not meet. The kernel frees the lock when the
// process dies. Each object opens its own descriptor, so two objects of the same name exclude
// each other even inside one process.
#pragma once

#include <QString>

#include "platform/natif/verrou.h"

namespace platform {

class verrou_nomme {
 public:
  // `dossier`: the folder of the lock file, which must exist; `nom`: the lock's name, any text:
  // different names always give different files, of a length the file system accepts.
  verrou_nomme(const QString& nom, const QString& dossier);
  ~verrou_nomme();
  verrou_nomme(const verrou_nomme&) = delete;
  verrou_nomme& operator=(const verrou_nomme&) = delete;

  // Takes the lock without waiting; true when this object holds it afterwards. The lock file is
  // created owner-only and never through a link; a file that is not a regular file of the user
  // is refused (false).
  bool essaie();
  // What the last essaie() met: the lock taken, held by another, or a lock file of no use.
  natif::issue_verrou issue() const { return issue_; }
  // Releases the lock if this object holds it.
  void libere();
  bool tenu() const { return descripteur_ >= 0; }
  const QString& chemin() const { return chemin_; }

 private:
  QString chemin_;
  int descripteur_ = -1;
  natif::issue_verrou issue_ = natif::issue_verrou::pris;
};

}  // namespace platform
