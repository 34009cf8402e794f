// The reading side of the server error log (journal_erreurs.h): moving the entries of the
// new-errors file into the seen-errors file, cutting the log down to its most recent entries, and
// emptying it. Every function here but the pure ones works on the two files while its caller
// holds the log lock (serveur_nom_mutex_erreurs); serveur_purge_journal takes it itself.
//
// Lines are read as written by the engine (UTF-8, LF); a CR before the LF is dropped too, so a log
// edited on another system reads the same. A line that begins with "@" opens an entry; lines
// before the first one belong to no entry.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "settings/mutex_multi_try.h"

namespace serveur {

// The log lock, kept beside the log it guards; nothing to take when the program's folder of the
// user's application data cannot be had.
std::unique_ptr<bibliotheque::mutex_multi_try> verrou_journal();

// The lines of a log file's bytes; a final line end gives no empty last line.
QStringList lignes_journal(const QByteArray& octets);
// The bytes of those lines, each followed by the platform line end.
QByteArray octets_journal(const QStringList& lignes);

// The number of entries (head lines) among `lignes`.
int nombre_entrees(const QStringList& lignes);
// The lines of the `garder` most recent entries, from the head line of the first kept entry to the
// end; nothing (no change to make) when there are no more than `garder` entries. With `garder` 0
// and at least one entry, the empty list: the file is to be removed.
std::optional<QStringList> lignes_gardees(const QStringList& lignes, int garder);

// The lines of the seen-errors file; empty when it is missing or unreadable.
QStringList lit_erreurs_vues();

// Moves what the new-errors file holds to the end of the seen-errors file and returns the moved
// lines; nothing when there was nothing to move or when the move failed. The move is all or
// nothing: the new seen-errors file is written whole under a temporary name and renamed over the
// old one, and only then is the new-errors file removed, so that a failure on the way leaves both
// files as they were and the next refresh moves the same lines once. Caller holds the lock.
std::optional<QStringList> deplace_nouvelles_erreurs();

// Cuts a log file down to its `garder` most recent entries (removes it for 0); a file that holds
// no more is left untouched. The rewrite is atomic. Caller holds the lock.
void purge_fichier_journal(const QString& chemin, int garder);

// Removes the seen-errors file. Caller holds the lock.
void supprime_erreurs_vues();

// Cuts the new-errors file to the number of errors kept (serveur_nb_erreurs_conservees, at least
// `minimum`), taking the lock for a few tries: the running instance does it when it starts and
// when it stops, whatever the display mode, so that a log that no window ever reads stays small.
void serveur_purge_journal(int minimum);

}  // namespace serveur
