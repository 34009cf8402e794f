// The font library: the program's barcode fonts, kept as TrueType files in one SQLite
// database encrypted with SQLCipher, "library_A.bin" in the resources folder. Its table `t`
// holds one row per font: `n` the font name (such as C128T24A), `d` the TrueType file.
// The build writes the library (tools/fonts); the program only reads it.
//
// The key is a build setting (CMake cache variable QUORVINE_FONT_LIBRARY_KEY), shared by
// the build step that writes the library and by this module.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace fonts {

inline constexpr std::string_view nom_fichier_bibliotheque = "library_A.bin";

// Failure codes of database_polices_ouvrir.
inline constexpr std::int64_t ouverture_dossier_absent = -1;  // no resources folder
inline constexpr std::int64_t ouverture_illisible = -2;   // missing file, wrong key, damaged file
inline constexpr std::int64_t ouverture_suppression = 2;  // creating: the old file stays
inline constexpr std::int64_t ouverture_creation = 3;     // creating: the new file fails

// Failure codes of database_polices_extraire.
inline constexpr std::int64_t extraction_requete = 1;   // the database refused the query
inline constexpr std::int64_t extraction_fichier = 2;   // the file reports an error once written
inline constexpr std::int64_t extraction_ecriture = 3;  // input/output failure while writing
inline constexpr std::int64_t extraction_colonnes = 4;  // the rows do not have exactly n and d
inline constexpr std::int64_t extraction_absente = 5;   // no font of that name

// What the user is shown when the library cannot be opened (code -2), with its two buttons,
// and for code -1.
inline constexpr std::string_view texte_defaut_installation =
    "Un défaut d'installation de Quorvine a été détecté.\n\n"
    "Téléchargez sa dernière version puis recommencez l'installation.";
inline constexpr std::string_view bouton_annuler = "Annuler";
inline constexpr std::string_view bouton_telecharger = "Télécharger la dernière version";
inline constexpr std::string_view page_telechargement = "telecharger.html#quorvine";
inline constexpr std::string_view texte_erreur_fichier =
    "Une erreur est survenue pendant une opération sur un fichier\u00A0!\n\nL'opération est annulée.";

struct fermeture_base {
  void operator()(sqlite3* base) const noexcept;
};
// An open library connection; closed when it goes.
using base_polices = std::unique_ptr<sqlite3, fermeture_base>;

// The library key of this build.
std::string_view cle_bibliotheque();

// Opens the library file `fichier` with `cle`; with `creer`, deletes the file first and makes
// a new empty database there, opened for writing. Without `creer` the file is opened read-only
// and probed, since a wrong key only shows at the first read. On failure the result is empty
// and `code` says why (codes above); on success `code` is 0.
base_polices ouvre_base_polices(const std::filesystem::path& fichier, std::string_view cle,
                                bool creer, std::int64_t& code);

// Opens "library_A.bin" of the resources folder with the program's key. When it fails and
// `creer` or `avertir` is set, the user is told why through the message window (code -1: a
// message; code -2: a question whose second button opens the download page); codes 2 and 3
// are only traced. With either flag set, call it on the interface thread.
base_polices database_polices_ouvrir(const std::filesystem::path& dossier_ressources, bool creer,
                                     bool avertir, std::int64_t* code = nullptr);

// The same in the program's resources folder (platform::dossier_ressources).
base_polices database_polices_ouvrir(bool creer, bool avertir, std::int64_t* code = nullptr);

// Writes the TrueType file of the font `nom` to `fichier`, replacing what is there: the
// bytes go to a temporary file of the same folder, which is flushed, given the mode 0644
// and renamed. The name is a bound parameter of the query. True when the file was written;
// otherwise false, nothing is left at `fichier` by this call, and `code` says why.
bool database_polices_extraire(std::string_view nom, sqlite3* base,
                               const std::filesystem::path& fichier, std::int64_t* code = nullptr);

}  // namespace fonts
