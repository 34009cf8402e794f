// The user's trash, laid out as freedesktop.org desktops expect: $XDG_DATA_HOME/Trash with
// its "files" and "info" folders.
#pragma once

#include <QString>

namespace platform {

// The home trash folder, $XDG_DATA_HOME/Trash (default ~/.local/share/Trash). Not created here.
QString dossier_poubelle();

// Moves one file into the home trash, with the record that lets a file manager put it back.
// The trash keeps the file's name, adding a number when an item of that name is already there.
// Creates the trash (owner only) when missing. False, with errno set, when the file cannot be
// moved there (EXDEV for a file on another file system).
bool met_a_la_poubelle(const QString& chemin);

}  // namespace platform
