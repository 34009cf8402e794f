// The polling server: a thread of its own that looks, again and again, into the "Instructions"
// folder and hands every file it finds there to serveur_traite_fi (origin 2).
//
// A pass lists the folder, skips names that begin with "." or "_" and sub-folders, moves links to
// "Errors", blocks the server on a locked file (immutable or append-only: it can be neither
// deleted nor moved) and processes every other file; each message that a file yields is logged
// and shown. Every pass that found the folder ends with a 10 ms pause, which a new file that is
// closed or renamed into the folder ends early (inotify; network shares send no event, so the
// polling goes on regardless). While the server is blocked the thread sleeps 100 ms cycles and
// processes nothing, but reads a later instance's quit request before each; while the folder is
// missing, 100 ms (1 s when the full interface runs beside the server).
//
// The thread is started at most once. A stop request is seen between two files and at the end
// of each cycle, and during a long transcription; the file being answered then stays in the
// folder for the next start.
#pragma once

#include <chrono>

namespace serveur {

// Starts the polling thread unless it was started already.
void serveur_lance_thread_scrutation();

// Asks the polling thread to stop and waits for it at most `limite`. True when it has ended (or
// never ran). False when it is still busy: it is then left to the end of the process, which must
// not wait for it (std::quick_exit); the files it was working on stay for the next start.
bool serveur_arrete_thread_scrutation(std::chrono::milliseconds limite);

// One pass over the "Instructions" folder, its pause included.
void serveur_scrute_dossier();

}  // namespace serveur
