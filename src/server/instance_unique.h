// The single running instance: a lock shared by every process of the user, held by the running
// instance from its start-up to its quit (the system frees it when the process ends). Its file
// lies beside the server folder it guards, in the documents folder, so every process that would
// serve the same "Quorvine_Server" folder meets it whatever environment it was started from.
#pragma once

#include <QString>
#include <chrono>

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
  // True when another process holds it (a test never leaves the lock taken). A lock file that
  // cannot be used (instance_unique_defaut) is no running instance: false.
  teste = 1,
  // Release it; true.
  libere = 2,
};

// Any other value does nothing and gives false. Never waits.
bool instance_unique_mutex(mode_mutex mode);

// The report, in French, when the last take or test found a lock file that cannot be used (a
// link, a folder, a pipe, a device, a file of another user or one that cannot be opened); empty
// when it could use it, held or not.
QString instance_unique_defaut();

// The start mark (platform/natif/verrou.h) that the executable took for a launch that may serve:
// kept until the opening has tried to take the lock, then lifted. Lifting without a mark does
// nothing.
void instance_unique_adopte_marque(int descripteur);
void instance_unique_leve_marque();
// The process that holds the lock, when the system tells it; -1 otherwise.
long instance_unique_detenteur();
// Waits until no other process is starting (holds a start mark), or until `limite`; true when
// none is.
bool instance_unique_attend_demarrages(std::chrono::steady_clock::time_point limite);

}  // namespace serveur
