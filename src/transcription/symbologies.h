// The symbologies: their code, and the one table that says, symbology by symbology, what every
// part of the program needs to know of it (its names, its family, its encoder, its options, its
// check character, its fonts and sizes, its place in the fonts page's list, its catalogue texts).
// A new symbology is one enumerator and one row here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace transcription {

// The symbology code. Its numbers are those of the settings, the command line, the instruction
// files and the parameter word; numbers from outside become a code through
// symbologie_depuis_numero only.
enum class symbologie : std::int64_t {
  ean_13 = 1,
  ean_8 = 2,
  code_39 = 3,
  upc_a = 4,
  upc_e = 5,
  code_2de5_non_entrelace = 6,
  code_2de5_entrelace = 7,
  code_128_optimise = 8,
  code_128_jeu_a = 9,
  code_128_jeu_b = 10,
  code_128_jeu_c = 11,
  ean_128 = 12,
  itf_14 = 13,
  codabar = 14,
  msi = 15,
  code_s = 16,
  cip_39 = 17,
  cip_hr = 18,
  pzn = 19,
  isbn = 20,
  italian_pharmacode = 21,
  apb = 22,
  cip_128 = 23,
};

inline constexpr symbologie premiere_symbologie = symbologie::ean_13;
inline constexpr symbologie derniere_symbologie = symbologie::cip_128;
inline constexpr std::size_t nombre_symbologies = static_cast<std::size_t>(derniere_symbologie) -
                                                  static_cast<std::size_t>(premiere_symbologie) + 1;

// The number of a code, as it is stored and shown.
constexpr std::int64_t numero(symbologie s) { return static_cast<std::int64_t>(s); }

// The code of a number from outside; nothing for a number that is no symbology.
constexpr std::optional<symbologie> symbologie_depuis_numero(std::int64_t n) {
  if (n < numero(premiere_symbologie) || n > numero(derniere_symbologie)) return std::nullopt;
  return static_cast<symbologie>(n);
}

// ---- What an encoder receives and gives ------------------------------------------------------
struct entree_transcription {
  std::u32string_view information;  // the value, one char32_t per character, never changed
  bool demande_reserves = false;
  std::int64_t nb_car_controle = 0;
  // The special options (Code 39 and Codabar start-stop, PZN and ISBN tags). The GS1-128
  // encoder empties it, then writes in it the faulty identifier and its data.
  std::u32string& chaine_speciale;
  // For a caller that reads `resultat` alone: the encoders that can skip the readable texts do.
  bool resultat_seul = false;
};

// Why a value is refused. The numbers are the error codes that the results and the interface
// module give (retour_code_erreur, transcrit_codage): they never change.
enum class erreur_transcription : std::int64_t {
  aucune = 0,
  nombre_caracteres = 1,         // the number of characters
  caractere_invalide = 2,        // a character the symbology does not take (at the position)
  parametre = 3,                 // a transcription parameter (its number as the position)
  caractere_controle = 4,        // the check character does not match the value
  cas_particulier_invalide = 5,  // the symbology's particular case (cas_particulier)
  // GS1-128: the application identifier or its data, from the element's first character.
  gs1_identifiant_errone = 6,     // wrong, unknown or not digits
  gs1_identifiant_incomplet = 7,  // incomplete or unknown
  gs1_donnee_non_numerique = 8,   // data not digits
  gs1_date_aamm = 9,              // data not a YYMM date
  gs1_date_aammjj = 10,           // data not a YYMMDD date
  gs1_longueur = 11,              // data of the wrong length
  gs1_longueur_non_limitee = 12,  // data of the wrong length or not ended by an FNC1
  gs1_format = 13,                // data of the wrong format
};

// The error code, as it is given.
constexpr std::int64_t numero(erreur_transcription e) { return static_cast<std::int64_t>(e); }

// Where an encoder writes: the caller's strings, written in place, so that a caller that keeps
// them from value to value lends the same buffers every time and no string is moved or made.
struct resultat_transcription {
  std::u32string& resultat;  // the font string
  std::u32string& reelle;    // the information really encoded
  std::u32string& legende;
  std::u32string& checksum;  // the check characters shown apart
  // Working space of the encoders that need one (the Code 128 and GS1-128 elements); it means
  // nothing between calls.
  std::u32string& travail;
  std::int64_t code_erreur = 0;         // numero(erreur_transcription) (texts in the transcriber)
  std::int64_t emplacement_erreur = 0;  // 1-based position of the faulty character, 0 if none
};

using encodeur_symbologie = void (*)(const entree_transcription&, resultat_transcription&);

// ---- The table -------------------------------------------------------------------------------
// What the special options page shows for a symbology, and what it gives to its encoder.
enum class option_speciale : unsigned char {
  aucune,
  start_stop_code39,   // "*" or "#"
  start_stop_codabar,  // "AA" .. "DD", lower case when not shown
  isbn,                // header tag "978", "979" or ""
  pzn,                 // "7" or "8"
  fins_de_ligne,       // the line ends of a multi-line value (Code 128 optimised and set A)
  identifiants_gs1,    // the encoder reports the faulty application identifier
};

// How the check character goes.
enum class regle_controle : unsigned char {
  facultatif,         // added on request, shown apart
  ajoute_ou_verifie,  // always there, shown apart: checked when typed, else added
  interieur,          // inside the symbol, never shown
  aucun,              // none
};

// The font and size family.
enum class gabarit_polices : unsigned char {
  ean,      // Ean 13, Ean 8, ISBN
  upc,      // Upc-A, Upc-E
  itf_14,   // fixed sizes, quiet zones and frame imposed
  ean_128,  // its own font ladder
  courant,  // every other symbology
};

// Which special characters the interface lists as accepted for a symbology.
enum class expressions_symboliques : unsigned char {
  aucune,
  code_128_optimise,  // control characters, DEL and FNC1 .. FNC4
  code_128_jeu_a,     // control characters and FNC1 .. FNC4
  code_128_jeu_b,     // DEL and FNC1 .. FNC4
  code_128_jeu_c,     // FNC1
  ean_128,            // "§" before a bracket or a blank
};

// Which error 5 means for a symbology (its own particular case), named in the error texts.
enum class cas_particulier : unsigned char { aucun, cip_7, pzn, entete_isbn, italian_pharmacode };

// Which field delimiters a symbology's font strings may hold (the data-file writer asks).
enum class glyphes_delimiteurs : unsigned char {
  aucun,        // none
  ponctuation,  // ",", ";" and "|" (pair and set C glyphs)
  tous,         // every delimiter, tabulation included (multi-line values)
  ean,          // "," always, ";" with the quiet zones
};

// Whether a detail of the transcription (check characters, information really encoded, legend)
// can be shown.
enum class detail : unsigned char { non, oui, si_controle /* when the check character is asked */ };
struct details_symbologie {
  detail checksum;
  detail reel;
  detail legende;
};

// The nominal size ladders of the fonts, ascending.
inline constexpr std::array<std::int64_t, 6> corps_ean_avec_legende{30, 36, 48, 60, 72, 84};
inline constexpr std::array<std::int64_t, 6> corps_ean_sans_legende{18, 24, 36, 48, 60, 72};
inline constexpr std::array<std::int64_t, 7> corps_avec_legende{24, 30, 36, 48, 60, 72, 84};
inline constexpr std::array<std::int64_t, 7> corps_sans_legende{12, 18, 24, 36, 48, 60, 72};
inline constexpr std::array<std::int64_t, 7> corps_itf_14{75, 84, 96, 108, 120, 132, 144};
inline constexpr std::array<std::int64_t, 6> corps_ean_128{56, 57, 58, 59, 60, 90};

// The legend rows offered with a symbology's fonts.
enum class legendes_polices : unsigned char {
  ean,        // none, then the standard, reduced and reinforced automatic legends
  deux,       // none, and the automatic legend
  factice,    // a dummy row and the automatic legend; the menu cannot be used
  ajoutable,  // one row: a legend may be added with an ordinary font
  a_ajouter,  // one row: a legend must be added with an ordinary font
};

// The fonts of a symbology.
struct polices_symbologie {
  std::string_view prefixe;  // start of the font names: "Ean", "C39", "C128" ...
  legendes_polices legendes;
  // Font letter of each legend row of the single page's menu; 0: none.
  std::array<char, 4> lettres;
  std::span<const std::int64_t> corps_avec;  // nominal sizes with a legend
  std::span<const std::int64_t> corps_sans;  // nominal sizes without
};

// The family of a symbology: the groups of the font catalogue and the headings of the symbology
// page's family tree. The numbers are those of the font groups.
enum class famille_symbologie : std::int64_t {
  ean = 0,           // Ean 13, Ean 8, ISBN
  code_39 = 1,       // Code 39, CIP 39, PZN, Italian Pharmacode
  deux_de_cinq = 2,  // 2/5 non entrelacé, entrelacé, ITF 14, Code S, CIP HR
  code_128 = 3,      // Code 128, Ean 128 - GS1 128, CIP 128
  upc = 4,           // Upc-A, Upc-E
  codabar = 5,
  msi = 6,  // MSI, APB
};

// Where the fonts page's list by coding puts a symbology's fonts. With `sous_dossiers_de`, the
// symbology's folder opens into one sub-folder per legend row of the fonts of that symbology (the
// symbology itself, or the one whose folder it shares); without, it opens straight into the fonts
// of its legend row `ligne`.
struct rangement_polices {
  std::optional<symbologie> sous_dossiers_de = std::nullopt;
  std::size_t ligne = 0;
};

// The geometry of an EAN or UPC symbol.
struct symbole_ean_upc {
  int modules_legende = 0;  // modules across with a legend or quiet zones
  int modules_sans = 0;     // without either
};

struct fiche_symbologie {
  symbologie code;
  famille_symbologie famille;
  std::string_view nom;             // the name shown (catalogue, options, fonts), UTF-8
  std::string_view nom_court = {};  // the name in the file pages' menus when not `nom`, UTF-8
  encodeur_symbologie encodeur;
  option_speciale option;
  regle_controle controle;
  gabarit_polices gabarit;
  expressions_symboliques expressions;
  cas_particulier erreur_5;
  details_symbologie details;
  polices_symbologie polices;
  // The value lengths the single page lets through (empty: any), and a least length.
  std::span<const std::int64_t> longueurs = {};
  std::int64_t longueur_minimale = 0;
  symbole_ean_upc geometrie = {};     // EAN and UPC only
  bool complete_par_un_zero = false;  // an odd digit count is completed by a leading zero
  rangement_polices dossier_polices;
  glyphes_delimiteurs delimiteurs;
  // Position in the symbology page's catalogue, from 0; "Ean 14", a number format with a
  // catalogue row but no symbology, takes the one no row takes.
  int rang_catalogue;
  // Catalogue texts (UTF-8): example picture, help page, note under the picture, use, content.
  std::string_view image;
  std::string_view web;
  std::string_view note;
  std::string_view usage;
  std::string_view contenu;
};

// The rows in code order.
std::span<const fiche_symbologie, nombre_symbologies> symbologies();
// The row of a code.
const fiche_symbologie& fiche(symbologie s);

// The row of a number from outside; null for a number that is no symbology.
inline const fiche_symbologie* fiche_du_numero(std::int64_t n) {
  const std::optional<symbologie> s = symbologie_depuis_numero(n);
  return s ? &fiche(*s) : nullptr;
}

// Shorthands for the questions many parts ask.
inline std::string_view nom(symbologie s) { return fiche(s).nom; }
inline std::string_view nom_court(symbologie s) {
  const fiche_symbologie& f = fiche(s);
  return f.nom_court.empty() ? f.nom : f.nom_court;
}
inline gabarit_polices gabarit(symbologie s) { return fiche(s).gabarit; }
inline option_speciale option(symbologie s) { return fiche(s).option; }
inline regle_controle controle(symbologie s) { return fiche(s).controle; }
// Multi-line values (the line-ends option) are for Code 128 optimised and set A.
inline bool accepte_fins_de_ligne(symbologie s) {
  return option(s) == option_speciale::fins_de_ligne;
}
// Ean 13, Ean 8, ISBN, Upc-A and Upc-E: the add-on, guard-bar symbologies.
inline bool est_ean_upc(symbologie s) {
  return gabarit(s) == gabarit_polices::ean || gabarit(s) == gabarit_polices::upc;
}

// ITF 14 and GS1-128 (its own fonts): symbols sized by a size factor, to standard dimensions.
inline bool a_facteur_de_taille(symbologie s) {
  return gabarit(s) == gabarit_polices::itf_14 || gabarit(s) == gabarit_polices::ean_128;
}
// Whether a detail that `d` describes can be shown, with or without a check character asked.
constexpr bool detail_possible(detail d, bool controle) {
  return d == detail::oui || (d == detail::si_controle && controle);
}

// Runs the encoder of `s`. After a failure `resultat`, `reelle`, `legende` and `checksum` are
// empty; with `entree.resultat_seul` the last three always are. `checksum` is empty for the
// symbologies whose check character is inside the symbol or absent.
void transcrit(symbologie s, const entree_transcription& entree, resultat_transcription& sortie);

}  // namespace transcription
