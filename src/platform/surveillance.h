// The pause of a polling thread: it sleeps a given time, ends early when another thread wakes it
// and, when asked, when a file is closed after writing in, or moved into, a watched folder.
#pragma once

#include <QString>

#include "platform/descripteur.h"

namespace platform {

class surveillance_dossier {
 public:
  // Opens the wake-up and the folder notifications. Without the first, pauses are plain sleeps;
  // without the second, arrivals do not end them.
  void ouvre();
  // Watches `dossier` too; watching a folder again does nothing, a folder made anew gets its
  // watch again.
  void surveille(const QString& dossier);
  // Sleeps `ms` or less (woken, or a file arrived when `sur_nouveau_fichier`).
  void attend(int ms, bool sur_nouveau_fichier);
  // Ends the current and the next pause at once; from any thread.
  void reveille();

 private:
  descripteur reveil_;
  descripteur notifications_;
};

}  // namespace platform
