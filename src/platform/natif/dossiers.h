// The folders of platform/dossiers.h and the display test of the program, written against the
// system alone (no Qt), with the same rules, for the command-line forms that run without Qt.
// Paths are UTF-8. Each function gives nothing when the environment holds what these rules leave
// to the Qt-based ones: a value that is not well-formed UTF-8 or that begins with a byte-order
// mark, a value that begins with ":" (a resource path for Qt), a user-dirs.dirs that is not a
// regular file of well-formed UTF-8.
#pragma once

#include <optional>
#include <string>

namespace platform::natif {

// $XDG_DATA_HOME/Quorvine (default ~/.local/share/Quorvine).
std::optional<std::string> dossier_donnees_application();

// $XDG_DOCUMENTS_DIR (also read from user-dirs.dirs), else ~/Documents.
std::optional<std::string> dossier_documents();

// True when a display is there: DISPLAY, WAYLAND_DISPLAY or a platform chosen in
// QT_QPA_PLATFORM, the offscreen and minimal platforms being no display.
bool affichage_present();

}  // namespace platform::natif
