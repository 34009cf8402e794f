// The user's trash (freedesktop.org trash: $XDG_DATA_HOME/Trash, or the trash of the file's own
// mount point for files on another device).
#pragma once

#include <QString>

namespace platform {

// The home trash folder, $XDG_DATA_HOME/Trash (default ~/.local/share/Trash). Not created here.
QString dossier_poubelle();

// Moves one file into the trash, with the record that lets a file manager put it back.
// The trash keeps the file's name, adding a number when an item of that name is already there.
bool met_a_la_poubelle(const QString& chemin);

}  // namespace platform
