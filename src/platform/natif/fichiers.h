// File operations written against the system alone (no Qt), with the rules of the Qt-based
// platform/fichiers.h and platform/ecriture_sans_lien.h. Paths are bytes as the system spells
// them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::natif {

// What a path names.
enum class genre { rien, fichier, dossier, lien, autre };
// The entry itself (a link is a link) / what it leads to (a link is followed; rien when nothing
// is there, a dangling link included).
genre genre_sans_suivre(const std::string& chemin);
genre genre_suivi(const std::string& chemin);
// access(): `mode` of R_OK, W_OK, X_OK.
bool accessible(const std::string& chemin, int mode);

// How a read went.
enum class lecture {
  absente,  // nothing to read there (it does not exist, or may not be opened)
  autre,    // not a regular file, or a read error
  lue,      // the regular file's bytes (at most `maximum`) are in `contenu`
};
// `complet`, when given, tells whether the file's size at the end of the read was the size read.
lecture lit_fichier_regulier(const std::string& chemin, std::string& contenu,
                             std::size_t maximum = SIZE_MAX, bool* complet = nullptr);

// Deletes the entry (a link itself); true when it is gone or was never there.
bool detruit_fichier(const std::string& chemin);

// Renames `de` to `vers` only when no entry of that name exists (never replaces); errno set on
// failure (EEXIST when the name is taken).
bool renomme_sans_remplacer(const char* de, const char* vers);

// The name of the fresh file of an atomic write of `chemin`: "." + its name + "." + the base-36
// digits of `alea` + ".tmp", in its folder.
std::string nom_temporaire(const std::string& dossier, std::string_view nom, std::uint64_t alea);
// A random 64-bit number from the system.
std::uint64_t alea_systeme();

// Writes `octets` as the whole content of `chemin` through a fresh file of the same folder
// (created exclusively, never through a link), renamed onto `chemin`: a link at `chemin` is
// replaced itself, a reader sees the old file or the whole new one. Not flushed to the disk. On
// failure nothing is left behind and `chemin` is as it was.
bool ecrit_sans_suivre_lien(const std::string& chemin, std::string_view octets);

}  // namespace platform::natif
