// Paths and their text, written against the system and the standard library alone (no Qt), for
// the command-line forms that run without it; the Qt-based files of src/platform use them where
// they say the same thing. Paths are bytes as the system spells them, text is UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::natif {

// True when `octets` is well-formed UTF-8.
bool utf8_valide(std::string_view octets);

// The text that the program's Qt-based layers make of bytes given as UTF-8 (the arguments, the
// environment, a note file): each well-formed sequence is its character, each byte of anything
// else one U+FFFD, and a byte-order mark at the very start is dropped.
std::string utf8_remplace(std::string_view octets);

// `chemin` without "." segments, without the segments that a ".." undoes, without doubled or
// final "/": "/a//b/./../c/" gives "/a/c", "/.." stays "/..", "" stays "", "a/.." gives ".".
std::string nettoie_chemin(std::string_view chemin);

// The absolute form of `chemin` against the current folder, cleaned (nettoie_chemin); nothing
// when the current folder cannot be read.
std::optional<std::string> chemin_absolu(std::string_view chemin);

}  // namespace platform::natif
