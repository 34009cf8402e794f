// The file lock of platform/verrou_nomme.h, written against the system alone (no Qt).
#pragma once

#include <string>

namespace platform::natif {

// The lock file's name for a lock named `nom` when that name is short and made of harmless
// characters (letters, digits, "_", "-", "."), as platform::verrou_nomme spells it: "." + nom +
// ".lock"; empty for any other name.
std::string nom_fichier_verrou_simple(const std::string& nom);

// Takes the lock of the file `chemin` without waiting: the file is created owner-only and never
// through a link, a file that is not a regular file of the user is refused. The descriptor that
// holds the lock, or -1.
int prend_verrou(const std::string& chemin);
// Releases and closes what prend_verrou gave.
void libere_verrou(int descripteur);

}  // namespace platform::natif
