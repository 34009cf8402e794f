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
// The rights of the calling process on `chemin` (access()): `droits` of those below.
inline constexpr int droit_lecture = 4, droit_ecriture = 2, droit_passage = 1;
bool accessible(const std::string& chemin, int droits);

// How a read went.
enum class lecture {
  absente,  // nothing to read there (it does not exist, or may not be opened)
  autre,    // not a regular file, or a read error
  lue,      // the regular file's bytes (at most `maximum`) are in `contenu`
};
lecture lit_fichier_regulier(const std::string& chemin, std::string& contenu,
                             std::size_t maximum = SIZE_MAX);

// Opens the regular file `chemin` for reading, links followed, without waiting (a pipe does not
// block): -1 when it cannot be opened or is not a regular file.
int ouvre_fichier_regulier(const std::string& chemin);
// True when the file open on `descripteur` is `taille` bytes long / at most `maximum` bytes long.
bool taille_egale(int descripteur, std::uint64_t taille);
bool taille_au_plus(int descripteur, std::uint64_t maximum);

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

// A fresh file for an atomic write of `chemin`: created exclusively in the same folder, never
// through a link, under nom_temporaire. Its descriptor (-1, errno set, on failure) and its name in
// `temporaire`.
int ouvre_temporaire(const std::string& chemin, std::string& temporaire);
// Closes the fresh file and, when `garde`, gives it the name `chemin` (replacing what bears it);
// on failure, or without `garde`, it is removed. True when `chemin` bears it.
bool termine_temporaire(int descripteur, const std::string& temporaire, const std::string& chemin,
                        bool garde);

// A new file that is to bear the name `chemin` once it is complete, written where no reader
// looks: a file without a name in the folder of `chemin` where its file system has them (a
// process killed while it writes leaves nothing behind, and no other process can mistake it for
// one of its own), else a fresh file as ouvre_temporaire makes.
struct fichier_en_cours {
  int descripteur = -1;     // -1 (errno set) when it could not be made
  std::string temporaire;  // its name while it is written; empty while it has none
};
fichier_en_cours ouvre_en_cours(const std::string& chemin);
// Closes it and, when `garde`, gives it the name `chemin` (replacing what bears it); on failure,
// or without `garde`, nothing of it is left. True when `chemin` bears it.
bool termine_en_cours(fichier_en_cours& fichier, const std::string& chemin, bool garde);

// Writes `octets` as the whole content of `chemin` through a fresh file of the same folder
// (created exclusively, never through a link), renamed onto `chemin`: a link at `chemin` is
// replaced itself, a reader sees the old file or the whole new one (ouvre_en_cours). Not flushed
// to the disk. On failure nothing is left behind and `chemin` is as it was.
bool ecrit_sans_suivre_lien(const std::string& chemin, std::string_view octets);

}  // namespace platform::natif
