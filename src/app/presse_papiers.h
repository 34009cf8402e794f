// The clipboard of command-line runs.
//
// On X11 the clipboard's content lives in the program that put it there and is gone when that
// program ends. So "-c" hands its text to a keeper: the program started again as
// "quorvine --garde-presse-papiers", in a session of its own and detached from the caller's
// standard streams, takes the clipboard, tells the run that it holds the text, and stays in the
// background until another program takes the clipboard over (as clipboard tools do) or it is
// sent SIGTERM. Without a display (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM) there is no
// clipboard and the run fails; so it does on a platform that has no system clipboard shared
// between programs (any but X11 and Wayland: offscreen, minimal ...), where the text would be
// lost with the keeper.
#pragma once

#include <QString>

namespace app {

inline constexpr char option_garde_presse_papiers[] = "--garde-presse-papiers";

// Puts `texte` on the clipboard through the keeper; true once the keeper holds it.
bool livre_presse_papiers(const QString& texte);

// The keeper's own run: the UTF-8 text comes on standard input, "1" goes to standard output once
// the clipboard holds it. Returns the exit status.
int garde_presse_papiers(int argc, char** argv);

}  // namespace app
