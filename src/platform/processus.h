// Processes and threads: a pipe, a detached helper process, waiting for its one-byte answer,
// the calling thread's priority, and quitting on SIGTERM, SIGINT and SIGHUP.
#pragma once

#include <QByteArray>

#include "platform/descripteur.h"

namespace platform {

// Both ends close on exec.
struct tube {
  descripteur lecture;
  descripteur ecriture;
};
bool ouvre_tube(tube& t);

// Starts `programme` with the one argument `option`, its standard input and output on `entree`
// and `sortie`, its standard error on /dev/null, in a session of its own, with the default
// handling of SIGPIPE, SIGINT, SIGTERM and SIGIO and no signal blocked. The process number, or
// -1 on failure.
int lance_detache(const QByteArray& programme, const char* option, int entree, int sortie);
// Sends SIGTERM.
void termine(int pid);

// Waits at most `ms` for one byte on `fd`; true when it came, in `octet`.
bool attend_octet(int fd, int ms, char& octet);

// Raises the calling thread's nice value by `increment` (up to 19); nothing on failure.
void baisse_priorite_du_fil(int increment);

// SIGTERM, SIGINT and SIGHUP call `quitte` on the main thread, from whatever event loop runs
// there (a modal window's own wait too), so that the program quits as when it is told to;
// without an argument they end the application's event loop (QCoreApplication::quit). SIGHUP is
// left ignored when it was (a run under nohup). Call once the application object exists; later
// calls do nothing.
void quitte_sur_signaux(void (*quitte)());
void quitte_sur_signaux();

}  // namespace platform
