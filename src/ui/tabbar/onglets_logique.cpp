/*
 * Computes the strip's geometry and selection targets as pure functions: each result depends on
 * the arguments alone, and no state is kept between calls. Lengths come first, then fix_locations
 * turns them into starts, and the remaining functions place or test single items from those
 * numbers. Positions run along x for facings 0 and 1 and along y for 2 and 3. Most switches on the
 * facing have a default that gives an empty result or keeps the present position.
 */
#include "ui/tabbar/onglets_logique.h"

#include <algorithm>
#include <cmath>

namespace ui::onglets {

bool horizontal(entier facing) { return facing == 0 || facing == 1; }

bool facing_connu(entier facing) { return facing >= 0 && facing <= 3; }

entier longueur_retenue(entier optimum, entier demande) {
  if (demande <= 0) return optimum;
  // The floor is applied last and so beats the optimum: with an optimum of 60, a request of 70
  // gives 80, while a request of 0 gives 60.
  return std::max(longueur_minimale, std::min(demande, optimum));
}

entier longueur_optimale(entier largeur_bord_gauche, bool avec_icone, entier largeur_case,
                         entier largeur_bord_droit, entier largeur_texte) {
  return largeur_bord_gauche + (avec_icone ? 16 : 0) + 7 + largeur_case + largeur_bord_droit +
         largeur_texte;
}

// Must subtract the same terms that longueur_optimale adds. With ends of 10, an icon and a close
// box of 12, the fixed part is 55, so a tab of 80 leaves 25 for its caption.
entier largeur_legende(entier longueur, entier largeur_bord_gauche, bool avec_icone,
                       entier largeur_case, entier largeur_bord_droit) {
  return longueur -
         (largeur_bord_gauche + (avec_icone ? 16 : 0) + 7 + largeur_case + largeur_bord_droit);
}

placement fix_locations(const std::vector<entier>& longueurs, entier recouvrement) {
  placement p;
  p.debuts.reserve(longueurs.size());
  for (entier longueur : longueurs) {
    p.debuts.push_back(p.suivant);
    // Lengths 100 and 80 with an overlap of 10 start at 0 and 90 and leave suivant at 160,
    // although the last tab ends at 170.
    p.suivant += longueur - recouvrement;
  }
  return p;
}

bool tab_fits(entier facing, entier x, entier y, entier largeur, entier hauteur, entier W,
              entier H) {
  // A tab that ends exactly on the edge still fits.
  if (horizontal(facing)) return x + largeur <= W;
  if (facing == 2 || facing == 3) return y + hauteur <= H;
  return false;
}

entier dernier_ajuste(entier index_cache, bool bouton_visible, entier nombre) {
  // With five tabs, a hidden index of 3 gives 2, a stale 8 is clamped to 4, and 0 gives −1.
  const entier k = bouton_visible ? index_cache - 1 : nombre - 1;
  return std::min(k, nombre - 1);
}

entier part_par_onglet(entier reste, entier nombre) {
  if (nombre <= 0) return 0;
  // Rounding means the shares need not add up to reste: 7 over two tabs gives 4 each, 8 in all.
  return static_cast<entier>(
      std::llround(static_cast<double>(reste) / static_cast<double>(nombre)));
}

entier pas_glissement(entier depart, entier cible) {
  // The step is positive when tabs move toward the start. From 100 to 10 it is 12, so seven steps
  // cover 84 of the 90 pixels and the remaining 6 are not in the step.
  return static_cast<entier>(std::trunc(static_cast<double>(depart - cible) / 7.0));
}

entier cible_retrait(entier index_retire, entier debut_precedent, entier longueur_precedent,
                     entier recouvrement) {
  if (index_retire == 0) return 0;
  // Same rule as in fix_locations, so the tabs close up to where a new placement would put them.
  return debut_precedent + longueur_precedent - recouvrement;
}

std::optional<entier> cible_valeur(entier v, entier valeur, entier nombre) {
  const entier dernier = nombre - 1;
  if (v >= 0 && v <= dernier) {
    if (v == valeur) return std::nullopt;
    return v;
  }
  // Out-of-range values wrap: with three tabs, 3 gives 0 and −1 gives 2. These results are not
  // compared with valeur, so the target may be the tab already selected.
  if (v > dernier) return 0;
  if (v == -1 && nombre == 0) return std::nullopt;
  return dernier;
}

// Scans upward from position 0 and returns the first match. A result of 0 can mean either the
// first position or no match, so callers cannot tell them apart.
entier draw_index(const std::vector<entier>& index_par_position, entier index) {
  for (std::size_t i = 0; i < index_par_position.size(); ++i) {
    if (index_par_position[i] == index) return static_cast<entier>(i);
  }
  return 0;
}

entier debut_mis_en_vue(entier longueur_bande, entier longueur_onglet, entier reserve) {
  return std::max<entier>(0, longueur_bande - reserve - longueur_onglet);
}

entier epaisseur_bande(entier hauteur_fond, entier hauteur_separateur) {
  return hauteur_fond + hauteur_separateur;
}

point place_nouvel_onglet(entier facing, entier suivant, entier hauteur_separateur_s,
                          entier largeur_separateur_e, point actuelle) {
  switch (facing) {
    case 0: return {suivant, 0};
    case 1: return {suivant, hauteur_separateur_s};
    case 2: return {largeur_separateur_e, suivant};
    case 3: return {0, suivant};
    default: return actuelle;
  }
}

std::optional<trace_separateur> separateur(entier facing, entier W, entier H, entier sw,
                                           entier sh) {
  // In facings 0 and 3 the edge lines start at H or W, one past the rectangle's last pixel, and
  // run to its inner edge; in 1 and 2 they stay within it.
  switch (facing) {
    case 0:
      return trace_separateur{{0, H - sh, W, sh}, {0, H, 0, H - sh}, {W - 1, H, W - 1, H - sh}};
    case 1: return trace_separateur{{0, 0, W, sh}, {0, 0, 0, sh - 1}, {W - 1, 0, W - 1, sh - 1}};
    case 2: return trace_separateur{{0, 0, sw, H}, {0, 0, sw - 1, 0}, {0, H - 1, sw - 1, H - 1}};
    case 3:
      return trace_separateur{{W - sw, 0, sw, H}, {W, 0, W - sw, 0}, {W, H - 1, W - sw, H - 1}};
    default: return std::nullopt;
  }
}

point position_bouton(entier facing, entier W, entier H, entier hauteur_bouton,
                      entier largeur_separateur_w, entier y_actuel) {
  point p{W - 17, y_actuel};
  switch (facing) {
    case 0: p.y = 2; break;
    case 1:
    case 2: p.y = H - hauteur_bouton - 2; break;
    case 3:
      p.y = H - hauteur_bouton - 2;
      // The extra pixel keeps a gap to the separator: with W = 27 and a separator of 6, x is 27 −
      // 17 − 7 = 3.
      p.x -= largeur_separateur_w + 1;
      break;
    default: break;
  }
  return p;
}

std::optional<rectangle> piece_separateur(entier facing, entier x, entier y, entier largeur,
                                          entier hauteur, entier gW, entier gH, entier pw,
                                          entier ph) {
  switch (facing) {
    // The piece is one pixel short at each end of the tab: a tab at 90 of length 80 gets pixels 91
    // to 168.
    case 0: return rectangle{x + 1, gH - ph, largeur - 2, ph};
    case 1: return rectangle{x + 1, 0, largeur - 2, ph};
    case 2: return rectangle{0, y + 1, pw, hauteur - 2};
    case 3: return rectangle{gW - pw, y + 1, pw, hauteur - 2};
    default: return std::nullopt;
  }
}

point position_case(entier facing, entier L, entier T, entier largeur_case, entier hauteur_case,
                    entier largeur_bord_droit) {
  if (horizontal(facing)) {
    // Across the tab, the 1 is added before truncation: T = 21 and a box of 12 give 4.5 + 1, cut
    // to 5.
    return {L - largeur_bord_droit - largeur_case,
            static_cast<entier>(std::trunc((T - hauteur_case) / 2.0 + 1))};
  }
  point p{static_cast<entier>(std::trunc((T - largeur_case) / 2.0)), 0};
  if (facing == 2) {
    p.y = L - largeur_bord_droit - largeur_case;
  } else {
    // In facing 3 the box sits near y = 0, one outline width in, instead of at the far end as in
    // facing 2.
    p.x += 1;
    p.y = largeur_bord_droit;
  }
  return p;
}

centre centre_face(entier facing, entier T, entier L) {
  // For T = 21 and L = 100, facing 2 gives (9.5, 50) and any other value (10.5, 48).
  if (facing == 2) return {T / 2.0 - 1, L / 2.0};
  return {T / 2.0, L / 2.0 - 2};
}

adaptation adapte(entier sw, entier sh, entier largeur, entier hauteur) {
  adaptation a;
  // A source of exactly the box's size counts as fitting. Halves are kept here: 12 in 21 starts at
  // 4.5.
  if (sw <= largeur && sh <= hauteur) {
    a.x = (largeur - sw) / 2.0;
    a.y = (hauteur - sh) / 2.0;
    a.largeur = sw;
    a.hauteur = sh;
    return a;
  }
  // The ratio is kept in single precision: 0.32 or 0.16 then lie just below their exact value
  // and the truncation of the drawn size drops a pixel, as the tables of this strip expect.
  const float ratio = static_cast<float>(
      std::min(static_cast<double>(largeur) / sw, static_cast<double>(hauteur) / sh));
  a.reduite = true;
  // For 50 × 20 in 16 × 16 the ratio is just under 0.32, so the width is cut to 15 and the height
  // to 6. The place is computed from these cut sizes, giving (0, 5).
  a.largeur = static_cast<entier>(std::trunc(static_cast<double>(sw) * static_cast<double>(ratio)));
  a.hauteur = static_cast<entier>(std::trunc(static_cast<double>(sh) * static_cast<double>(ratio)));
  a.x = static_cast<double>(static_cast<entier>(std::trunc((largeur - a.largeur) / 2.0)));
  a.y = static_cast<double>(static_cast<entier>(std::trunc((hauteur - a.hauteur) / 2.0)));
  return a;
}

}  // namespace ui::onglets
