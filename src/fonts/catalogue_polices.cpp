#include "fonts/catalogue_polices.h"

#include "transcription/symbologies.h"

namespace fonts {
namespace catalogue_polices {

using transcription::symbologie;

// A row of the catalogue: a symbology whose fonts it holds, and the legend row of that
// symbology's fonts (0: no legend). Its prefix, letter and sizes are those of the symbology table.
struct definition_rangee {
  std::int64_t groupe;
  symbologie codage;
  std::size_t ligne;
};

constexpr std::array<definition_rangee, 21> definitions = {{
    {groupe_code128, symbologie::code_128_jeu_a, 1},
    {groupe_code128, symbologie::code_128_jeu_b, 1},
    {groupe_code128, symbologie::code_128_jeu_c, 1},
    {groupe_code128, symbologie::code_128_optimise, 0},
    {groupe_code128, symbologie::ean_128, 0},
    {groupe_code39, symbologie::code_39, 1},
    {groupe_code39, symbologie::code_39, 0},
    {groupe_codabar, symbologie::codabar, 1},
    {groupe_codabar, symbologie::codabar, 0},
    {groupe_2de5, symbologie::code_2de5_entrelace, 1},
    {groupe_2de5, symbologie::code_2de5_entrelace, 0},
    {groupe_2de5, symbologie::itf_14, 0},
    {groupe_2de5, symbologie::code_2de5_non_entrelace, 1},
    {groupe_2de5, symbologie::code_2de5_non_entrelace, 0},
    {groupe_ean, symbologie::ean_13, 3},
    {groupe_ean, symbologie::ean_13, 1},
    {groupe_ean, symbologie::ean_13, 0},
    {groupe_ean, symbologie::ean_13, 2},
    {groupe_msi, symbologie::msi, 1},
    {groupe_msi, symbologie::msi, 0},
    {groupe_upc, symbologie::upc_a, 1},
}};

struct catalogue_construit {
  std::array<std::string, definitions.size()> prefixes;  // the family prefix and "T"
  std::array<rangee_catalogue, definitions.size()> rangees;
};

const catalogue_construit& construit() {
  static const catalogue_construit c = [] {
    catalogue_construit r;
    for (std::size_t i = 0; i < definitions.size(); ++i) {
      const definition_rangee& d = definitions[i];
      const transcription::polices_symbologie& p = transcription::fiche(d.codage).polices;
      r.prefixes[i] = std::string(p.prefixe) + 'T';
      r.rangees[i] = {d.groupe, r.prefixes[i], p.lettres[d.ligne],
                      d.ligne == 0 ? p.corps_sans : p.corps_avec};
    }
    return r;
  }();
  return c;
}

constexpr std::int64_t ordre_groupes[] = {
    groupe_code128, groupe_code39, groupe_codabar, groupe_2de5, groupe_ean, groupe_msi, groupe_upc};

police_catalogue police(const rangee_catalogue& rangee, std::int64_t taille) {
  return {nom_police(rangee.prefixe, taille, rangee.lettre), rangee.prefixe, taille, rangee.lettre,
          rangee.groupe};
}

}  // namespace catalogue_polices

std::span<const rangee_catalogue> rangees_catalogue() {
  return catalogue_polices::construit().rangees;
}

std::string nom_police(std::string_view prefixe, std::int64_t taille, char lettre) {
  std::string nom(prefixe);
  nom += std::to_string(taille);
  nom += lettre;
  return nom;
}

std::vector<police_catalogue> polices_catalogue(std::int64_t famille) {
  std::vector<police_catalogue> resultat;
  for (std::int64_t groupe : catalogue_polices::ordre_groupes) {
    if (famille != -1 && famille != groupe) continue;
    for (const rangee_catalogue& rangee : catalogue_polices::construit().rangees) {
      if (rangee.groupe != groupe) continue;
      for (std::int64_t taille : rangee.tailles)
        resultat.push_back(catalogue_polices::police(rangee, taille));
    }
  }
  return resultat;
}

std::optional<police_catalogue> police_par_nom(std::string_view nom) {
  for (const rangee_catalogue& rangee : catalogue_polices::construit().rangees) {
    if (nom.empty() || !nom.starts_with(rangee.prefixe) || nom.back() != rangee.lettre) continue;
    for (std::int64_t taille : rangee.tailles) {
      if (nom_police(rangee.prefixe, taille, rangee.lettre) == nom)
        return catalogue_polices::police(rangee, taille);
    }
  }
  return std::nullopt;
}

}  // namespace fonts
