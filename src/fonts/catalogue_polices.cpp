#include "fonts/catalogue_polices.h"

#include "transcription/symbologies.h"

namespace fonts {
namespace {

// The size ladders of the symbology table.
constexpr const auto& tailles_legende = transcription::corps_avec_legende;
constexpr const auto& tailles_sans_legende = transcription::corps_sans_legende;
constexpr const auto& tailles_gs1_128 = transcription::corps_ean_128;
constexpr const auto& tailles_itf14 = transcription::corps_itf_14;
constexpr const auto& tailles_ean_legende = transcription::corps_ean_avec_legende;
constexpr const auto& tailles_ean_sans_legende = transcription::corps_ean_sans_legende;

constexpr std::array<rangee_catalogue, 21> catalogue = {{
    {groupe_code128, "C128T", 'A', tailles_legende},
    {groupe_code128, "C128T", 'B', tailles_legende},
    {groupe_code128, "C128T", 'C', tailles_legende},
    {groupe_code128, "C128T", 'N', tailles_sans_legende},
    {groupe_code128, "Ean128T", 'N', tailles_gs1_128},
    {groupe_code39, "C39T", 'L', tailles_legende},
    {groupe_code39, "C39T", 'N', tailles_sans_legende},
    {groupe_codabar, "CodT", 'L', tailles_legende},
    {groupe_codabar, "CodT", 'N', tailles_sans_legende},
    {groupe_2de5, "E25T", 'L', tailles_legende},
    {groupe_2de5, "E25T", 'N', tailles_sans_legende},
    {groupe_2de5, "ItfT", 'N', tailles_itf14},
    {groupe_2de5, "S25T", 'L', tailles_legende},
    {groupe_2de5, "S25T", 'N', tailles_sans_legende},
    {groupe_ean, "EanT", 'G', tailles_ean_legende},
    {groupe_ean, "EanT", 'L', tailles_ean_legende},
    {groupe_ean, "EanT", 'N', tailles_ean_sans_legende},
    {groupe_ean, "EanT", 'R', tailles_ean_legende},
    {groupe_msi, "MsiT", 'L', tailles_legende},
    {groupe_msi, "MsiT", 'N', tailles_sans_legende},
    {groupe_upc, "UpcT", 'L', tailles_ean_legende},
}};

constexpr std::int64_t ordre_groupes[] = {
    groupe_code128, groupe_code39, groupe_codabar, groupe_2de5, groupe_ean, groupe_msi, groupe_upc};

police_catalogue police(const rangee_catalogue& rangee, std::int64_t taille) {
  return {nom_police(rangee.prefixe, taille, rangee.lettre), rangee.prefixe, taille, rangee.lettre,
          rangee.groupe};
}

}  // namespace

std::span<const rangee_catalogue> rangees_catalogue() { return catalogue; }

std::string nom_police(std::string_view prefixe, std::int64_t taille, char lettre) {
  std::string nom(prefixe);
  nom += std::to_string(taille);
  nom += lettre;
  return nom;
}

std::vector<police_catalogue> polices_catalogue(std::int64_t famille) {
  std::vector<police_catalogue> resultat;
  for (std::int64_t groupe : ordre_groupes) {
    if (famille != -1 && famille != groupe) continue;
    for (const rangee_catalogue& rangee : catalogue) {
      if (rangee.groupe != groupe) continue;
      for (std::int64_t taille : rangee.tailles) resultat.push_back(police(rangee, taille));
    }
  }
  return resultat;
}

std::optional<police_catalogue> police_par_nom(std::string_view nom) {
  for (const rangee_catalogue& rangee : catalogue) {
    if (nom.empty() || !nom.starts_with(rangee.prefixe) || nom.back() != rangee.lettre) continue;
    for (std::int64_t taille : rangee.tailles) {
      if (nom_police(rangee.prefixe, taille, rangee.lettre) == nom) return police(rangee, taille);
    }
  }
  return std::nullopt;
}

}  // namespace fonts
