// The single running instance: a lock shared by every process of the user, held by the running
// instance from its start-up to its quit (the system frees it when the process ends). Its file
// lies beside the server folder it guards, in the documents folder, so every process that would
// serve the same "Quorvine_Server" folder meets it whatever environment it was started from.
#pragma once

#include <QString>

namespace serveur {

// The lock's name: "fr.quorvine." + "quorvine_6_0.tmp".
QString nom_mutex_instance_unique();
// The folder of the lock's file: the documents folder that holds the server folder (created
// when missing).
QString dossier_mutex_instance_unique();

// What instance_unique_mutex does.
enum class mode_mutex : int {
  // Take the lock and keep it; true when this process holds it afterwards.
  prend = 0,
  // True when another process holds it (a test never leaves the lock taken); a failure to test
  // counts as another instance running.
  teste = 1,
  // Release it; true.
  libere = 2,
};

// Any other value does nothing and gives false. Never waits.
bool instance_unique_mutex(mode_mutex mode);

}  // namespace serveur
