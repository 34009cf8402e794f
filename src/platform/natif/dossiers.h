// The program's folders after the XDG conventions, decided from the environment (and the user's
// user-dirs.dirs) with the standard library alone: the one set of rules that both the executable
// and the Qt-based layers follow (platform/dossiers.h gives the same folders as QString). And the
// display test of the program. None of the folders is created here.
//
// Paths are the bytes of the environment (and of user-dirs.dirs) as they stand, valid UTF-8 or
// not, so that a folder is the one its variable names; only a leading byte-order mark goes. A
// value that is empty or relative is ignored, as XDG asks; one that begins with ":" counts as
// absolute (the Qt-based layers read it as a resource path), as does one that begins with "/".
#pragma once

#include <optional>
#include <string>

namespace platform::natif {

// The user's home "~": HOME, else (HOME unset or empty, as a service or a command run with an
// emptied environment leaves it) the home of the account in the password database; nothing when
// neither names one. A folder made from an unknown home is empty: unknown, never a folder at the
// root of the file system.
std::optional<std::string> dossier_personnel();

// $XDG_DATA_HOME/Quorvine (default ~/.local/share/Quorvine).
std::string donnees_application();

// $XDG_DOCUMENTS_DIR, else the first absolute XDG_DOCUMENTS_DIR of the regular file
// $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config/user-dirs.dirs; read as text whose bytes are
// kept, CRs dropped, blanks trimmed at the lines' ends, "$HOME" at a value's start expanded), else
// ~/Documents.
std::string documents();

// Machine-wide settings folder: the first entry of $XDG_CONFIG_DIRS, /Quorvine
// (default /etc/xdg/Quorvine).
std::string configuration_machine();

// The user's fonts folder: $XDG_DATA_HOME/fonts (default ~/.local/share/fonts).
std::string polices_utilisateur();

// donnees_application() and documents() for the executable, which reads its folders through the
// system: nothing when the folder is one the system cannot name as it stands (unknown, a resource
// path of the Qt-based layers, a path holding a NUL), which is left to the Qt-based program.
std::optional<std::string> dossier_donnees_application();
std::optional<std::string> dossier_documents();

// True when the environment names a display: DISPLAY, WAYLAND_DISPLAY or a platform chosen in
// QT_QPA_PLATFORM, the offscreen and minimal platforms being no display. Whether it can be
// opened is affichage_present's (platform/natif/affichage.h).
bool affichage_annonce();

}  // namespace platform::natif
