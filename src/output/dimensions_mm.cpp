/*
 * Converts the sizing state of one barcode to millimetres. Height and width each pick a rule by
 * the font template of the symbology: ITF 14 reads a table of nominal sizes, EAN-128 height and
 * EAN/UPC width follow the size factor, and the remaining cases convert a measure in points. A
 * result of 0 means that no size is known.
 */
#include "output/dimensions_mm.h"

#include <algorithm>
#include <array>

#include "transcription/symbologies.h"

namespace sortie {
namespace {

struct rangee_itf {
  double corps, largeur, hauteur;
};
constexpr std::array<rangee_itf, 7> table_itf14 = {{{75, 99, 29.4},
                                                    {84, 109, 31.9},
                                                    {96, 125, 35},
                                                    {108, 139, 38.3},
                                                    {120, 153.5, 41.4},
                                                    {132, 168, 44.6},
                                                    {144, 182.5, 47.8}}};

const rangee_itf* rangee(double corps) {
  // The comparison is exact, which suits whole nominal sizes: 96 finds its row, while 96.5 finds
  // none and ends as 0 mm.
  for (const rangee_itf& r : table_itf14)
    if (r.corps == corps) return &r;
  return nullptr;
}

constexpr double mm_par_point = 25.4 / 72.0;

using transcription::gabarit_polices;

bool gabarit_mm(transcription::symbologie codage, gabarit_polices g) {
  return transcription::gabarit(codage) == g;
}

}  // namespace

std::int64_t chiffres_supplement(const std::u32string& chaine) {
  return std::count_if(chaine.begin(), chaine.end(),
                       [](char32_t c) { return c >= U'a' && c <= U't'; });
}

double largeur_itf14_mm(double corps) {
  const rangee_itf* r = rangee(corps);
  return r ? r->largeur : 0;
}
double hauteur_itf14_mm(double corps) {
  const rangee_itf* r = rangee(corps);
  return r ? r->hauteur : 0;
}

double hauteur_code_barres_mm(const donnees_mm& d) {
  if (gabarit_mm(d.codage, gabarit_polices::itf_14)) return hauteur_itf14_mm(d.corps_reel);
  if (gabarit_mm(d.codage, gabarit_polices::ean_128))
    return d.facteur_taille > 60 ? 31.8 * d.facteur_taille / 100 : 20;
  // Lines stack with no extra spacing: a 36 point body on 2 lines is 72 points, so 25.4 mm.
  return d.corps_reel * static_cast<double>(d.nb_lignes) * mm_par_point;
}

double largeur_code_barres_mm(const donnees_mm& d) {
  if (gabarit_mm(d.codage, gabarit_polices::itf_14)) return largeur_itf14_mm(d.corps_reel);
  if (gabarit_mm(d.codage, gabarit_polices::ean) || gabarit_mm(d.codage, gabarit_polices::upc))
    return largeur_ean_upc_mm(d);
  return static_cast<double>(d.largeur_resultat) * mm_par_point;
}

double largeur_ean_upc_mm(const donnees_mm& d) {
  const bool legende_ou_reserves = d.indice_legende > 0 || d.reserves;
  const std::int64_t c = d.supplement;
  const bool upc = gabarit_mm(d.codage, gabarit_polices::upc);
  const transcription::fiche_symbologie* f = &transcription::fiche(d.codage);
  // Without a module count the width stays 0, instead of being made of the additions below alone.
  if (f->geometrie.modules_sans == 0) return 0;
  double m = legende_ou_reserves ? f->geometrie.modules_legende : f->geometrie.modules_sans;
  // The 9 or 7 modules are added once, even when both quiet zones and an add-on ask for them. An
  // EAN with quiet zones and a 5-digit add-on gains 7 + 43 + 5 = 55 modules.
  if (d.reserves || c > 0) m += upc ? 9 : 7;
  if (c == 2) m += 16;
  if (c == 5) m += 43;
  if (c > 0 && d.reserves) m += 5;
  // The factor is a percentage, so the constant is the 0.3302 mm module divided by 100: 100
  // modules at 80 % give 26.416 mm.
  return (d.facteur_taille * m) * 0.003302;
}

}  // namespace sortie
