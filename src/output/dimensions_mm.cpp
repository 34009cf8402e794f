#include "output/dimensions_mm.h"

#include <algorithm>
#include <array>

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
  for (const rangee_itf& r : table_itf14)
    if (r.corps == corps) return &r;
  return nullptr;
}

constexpr double mm_par_point = 25.4 / 72.0;

}  // namespace

std::int64_t chiffres_supplement(const std::u32string& chaine) {
  return std::count_if(chaine.begin(), chaine.end(),
                       [](char32_t c) { return c >= U'a' && c <= U't'; });
}

std::int64_t supplement_selon_longueur(std::int64_t codage, std::int64_t n) {
  std::int64_t deux = 0;
  switch (codage) {
    case 1:
    case 20: deux = 14; break;
    case 2: deux = 9; break;
    case 4: deux = 13; break;
    case 5: deux = 8; break;
    default: return 0;
  }
  if (n >= deux + 2) return 5;
  if (n >= deux) return 2;
  return 0;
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
  if (d.codage == 13) return hauteur_itf14_mm(d.corps_reel);
  if (d.codage == 12) return d.facteur_taille > 60 ? 31.8 * d.facteur_taille / 100 : 20;
  return d.corps_reel * static_cast<double>(d.nb_lignes) * mm_par_point;
}

double largeur_code_barres_mm(const donnees_mm& d) {
  if (d.codage == 13) return largeur_itf14_mm(d.corps_reel);
  if (d.codage == 1 || d.codage == 20 || d.codage == 2 || d.codage == 4 || d.codage == 5)
    return largeur_ean_upc_mm(d);
  return static_cast<double>(d.largeur_resultat) * mm_par_point;
}

double largeur_ean_upc_mm(const donnees_mm& d) {
  const bool legende_ou_reserves = d.indice_legende > 0 || d.reserves;
  const std::int64_t c = d.supplement;
  const bool upc = d.codage == 4 || d.codage == 5;
  double m = 0;
  switch (d.codage) {
    case 1:
    case 20: m = legende_ou_reserves ? 106 : 95; break;
    case 2: m = legende_ou_reserves ? 74 : 67; break;
    case 4: m = 104; break;
    case 5: m = 60; break;
    default: return 0;
  }
  if (d.reserves || c > 0) m += upc ? 9 : 7;
  if (c == 2) m += 16;
  if (c == 5) m += 43;
  if (c > 0 && d.reserves) m += 5;
  return (d.facteur_taille * m) * 0.003302;
}

}  // namespace sortie
