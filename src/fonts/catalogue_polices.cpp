/*
 * Builds the catalogue of barcode fonts by joining a compact table of symbologies, legend rows and
 * folder numbers with the prefixes, letters and sizes of the symbology table. The joined rows are
 * made once, at the first request, and the listing and lookup functions all read that one copy.
 * polices_catalogue expands rows into one entry per size, and rangee_de goes back from a symbology
 * and legend row to the catalogue row.
 */
#include "fonts/catalogue_polices.h"

#include "transcription/symbologies.h"

namespace fonts {
namespace catalogue_polices {

using transcription::symbologie;

// A row of the catalogue: a symbology whose fonts it holds, the legend row of that symbology's
// fonts (0: no legend), and the number of its font folder on the fonts page. Its group is the
// symbology's family; its prefix, letter and sizes are those of the symbology table.
struct definition_rangee {
  symbologie codage;
  std::size_t ligne;
  int dossier;
};

// The rows of a group follow one another.
constexpr std::array<definition_rangee, 21> definitions = {{
    {.codage = symbologie::code_128_jeu_a, .ligne = 1, .dossier = 33},
    {.codage = symbologie::code_128_jeu_b, .ligne = 1, .dossier = 34},
    {.codage = symbologie::code_128_jeu_c, .ligne = 1, .dossier = 35},
    {.codage = symbologie::code_128_optimise, .ligne = 0, .dossier = 36},
    {.codage = symbologie::ean_128, .ligne = 0, .dossier = 37},
    {.codage = symbologie::code_39, .ligne = 1, .dossier = 21},
    {.codage = symbologie::code_39, .ligne = 0, .dossier = 22},
    {.codage = symbologie::codabar, .ligne = 1, .dossier = 24},
    {.codage = symbologie::codabar, .ligne = 0, .dossier = 25},
    {.codage = symbologie::code_2de5_entrelace, .ligne = 1, .dossier = 28},
    {.codage = symbologie::code_2de5_entrelace, .ligne = 0, .dossier = 29},
    {.codage = symbologie::itf_14, .ligne = 0, .dossier = 32},
    {.codage = symbologie::code_2de5_non_entrelace, .ligne = 1, .dossier = 30},
    {.codage = symbologie::code_2de5_non_entrelace, .ligne = 0, .dossier = 31},
    {.codage = symbologie::ean_13, .ligne = 3, .dossier = 19},
    {.codage = symbologie::ean_13, .ligne = 1, .dossier = 18},
    {.codage = symbologie::ean_13, .ligne = 0, .dossier = 20},
    {.codage = symbologie::ean_13, .ligne = 2, .dossier = 17},
    {.codage = symbologie::msi, .ligne = 1, .dossier = 26},
    {.codage = symbologie::msi, .ligne = 0, .dossier = 27},
    {.codage = symbologie::upc_a, .ligne = 1, .dossier = 23},
}};

struct catalogue_construit {
  std::array<std::string, definitions.size()> prefixes;  // the family prefix and "T"
  std::array<rangee_catalogue, definitions.size()> rangees;
};

const catalogue_construit& construit() {
  // A local static is built at the first call, once even if several threads arrive together, and
  // lives until the program ends; the span and pointers given out by the functions below rely on
  // that.
  static const catalogue_construit c = [] {
    catalogue_construit r;
    for (std::size_t i = 0; i < definitions.size(); ++i) {
      const definition_rangee& d = definitions[i];
      const transcription::fiche_symbologie& f = transcription::fiche(d.codage);
      const transcription::polices_symbologie& p = f.polices;
      r.prefixes[i] = std::string(p.prefixe) + 'T';
      // Row 0 takes the sizes without legend and rows 1 to 3 those with one, so the ean_13 rows 3,
      // 1 and 2 share their sizes and differ by letter.
      r.rangees[i] = {groupe(f.famille), r.prefixes[i], p.lettres[d.ligne],
                      d.ligne == 0 ? p.corps_sans : p.corps_avec, d.dossier};
    }
    return r;
  }();
  return c;
}

police_catalogue police(const rangee_catalogue& rangee, std::int64_t taille) {
  return {nom_police(rangee.prefixe, taille, rangee.lettre), rangee.prefixe, taille, rangee.lettre,
          rangee.groupe};
}

}  // namespace catalogue_polices

std::span<const rangee_catalogue> rangees_catalogue() {
  return catalogue_polices::construit().rangees;
}

// Joins the parts without a separator: "C128T", 24 and 'A' give "C128T24A". The prefix must
// already end with its "T".
std::string nom_police(std::string_view prefixe, std::int64_t taille, char lettre) {
  std::string nom(prefixe);
  nom += std::to_string(taille);
  nom += lettre;
  return nom;
}

std::vector<police_catalogue> polices_catalogue(std::int64_t famille) {
  std::vector<police_catalogue> resultat;
  for (const rangee_catalogue& rangee : catalogue_polices::construit().rangees) {
    // -1 selects every group; a number that no row carries gives an empty list. Fonts come in
    // table order, then in the order of the row's sizes.
    if (famille != -1 && famille != rangee.groupe) continue;
    for (std::int64_t taille : rangee.tailles)
      resultat.push_back(catalogue_polices::police(rangee, taille));
  }
  return resultat;
}

const rangee_catalogue* rangee_de(transcription::symbologie s, std::size_t ligne) {
  const transcription::polices_symbologie& p = transcription::fiche(s).polices;
  // The bound is tested before the letter is read, so a row past the end gives null, as does a
  // letter of 0.
  if (ligne >= p.lettres.size() || p.lettres[ligne] == 0) return nullptr;
  for (const rangee_catalogue& rangee : catalogue_polices::construit().rangees) {
    // The row's prefix must be the symbology's plus exactly one character, the "T" added in
    // construit: "C39" accepts "C39T" but not "C39XT". The symbology itself is not compared, so
    // two that share prefix and letter get the same row, the first in table order.
    if (rangee.lettre == p.lettres[ligne] && rangee.prefixe.size() == p.prefixe.size() + 1 &&
        rangee.prefixe.starts_with(p.prefixe))
      return &rangee;
  }
  return nullptr;
}

}  // namespace fonts
