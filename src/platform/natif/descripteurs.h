// Descriptors, written against the system alone (no Qt): the one loop that writes a whole
// buffer, and the standard descriptors that a caller may have closed.
#pragma once

#include <cstddef>

namespace platform::natif {

// Writes every byte, going on after short writes and interruptions. False, with errno set, on
// the first real failure.
bool ecrit_tout(int fd, const char* octets, std::size_t taille);

// Reads at most `taille` bytes, going on after interruptions: the number read (0 at the end of
// the file), -1 on a read error.
long lit_octets(int fd, char* octets, std::size_t taille);
// Closes `fd`.
void ferme(int fd);

// The standard descriptors.
inline constexpr int sortie_standard = 1;
inline constexpr int erreur_standard = 2;

// True when `fd` is an open descriptor.
bool descripteur_ouvert(int fd);
// Puts /dev/null in the place of `fd` (opened for reading for standard input, for writing
// otherwise); nothing happens when /dev/null cannot be opened.
void remplace_par_vide(int fd);

// Standard input, output and error that the caller closed are taken by /dev/null, so that no file
// opened later gets their numbers. Returns the closed ones: bit `fd` set for each.
int reserve_descripteurs_standard();

}  // namespace platform::natif
