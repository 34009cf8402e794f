// The arithmetic of the drawn tab strip, without widgets or pictures: how long a tab is, where the
// tabs stand, which fit, how spare room is spread over them, how they slide after a removal, where
// the strip's separator, more-tabs button and a tab's close box go, and how a picture is fitted
// into a box. The widgets (CustomTabPanelTabs, CustomTab) call these and only apply the results.
//
// Facing codes: 0 the strip lies above its page panel, 1 below it, 2 right of it, 3 left of it.
// Facings 0 and 1 lay the tabs out along the strip's width (their x), 2 and 3 along its height.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace ui::onglets {

using entier = std::int64_t;

// Facings 0 and 1.
bool horizontal(entier facing);
// Facings 0 to 3: the only ones that build, place and draw anything.
bool facing_connu(entier facing);

// Shortest length a tab takes once a positive length is asked of it.
inline constexpr entier longueur_minimale = 80;

// The length a tab is built at: its optimum for a request of 0 or less; otherwise the request,
// never longer than the optimum and never shorter than 80 pixels.
entier longueur_retenue(entier optimum, entier demande);

// Natural length of a tab along its strip: the two end outlines, 16 for an icon of any size,
// 7 fixed pixels, the close box's width and the caption's measured width.
entier longueur_optimale(entier largeur_bord_gauche, bool avec_icone, entier largeur_case,
                         entier largeur_bord_droit, entier largeur_texte);

// Room left for the caption in a tab of length `longueur` (may be 0 or less).
entier largeur_legende(entier longueur, entier largeur_bord_gauche, bool avec_icone,
                       entier largeur_case, entier largeur_bord_droit);

// Where each tab starts along the strip: the first at 0, each next one `recouvrement` pixels
// before the end of the previous one; `suivant` is where a further tab would start.
struct placement {
  std::vector<entier> debuts;
  entier suivant = 0;
};
placement fix_locations(const std::vector<entier>& longueurs, entier recouvrement);

// True when a tab at (x, y) of that size ends inside a strip of width W and height H, along the
// strip's axis; always False for an unknown facing. The more-tabs button's room is not counted.
bool tab_fits(entier facing, entier x, entier y, entier largeur, entier hauteur, entier W,
              entier H);

// The last tab whose length the resize spreads room over: the tab before the first hidden one
// while the more-tabs button is visible, else the last tab. Clamped to the last tab, because the
// hidden index is only refreshed by a paint and may be stale (after a clear, or removals made
// while the strip could not paint). −1 when no tab is to be adjusted.
entier dernier_ajuste(entier index_cache, bool bouton_visible, entier nombre);

// The share of spare room each tab gets: reste ÷ nombre rounded to the nearest whole number,
// halves away from zero; 0 without tabs.
entier part_par_onglet(entier reste, entier nombre);

// The step of each of the seven frames of the slide that brings tabs starting at `depart` to
// `cible`: (depart − cible) ÷ 7 truncated toward zero.
inline constexpr int images_glissement = 7;
entier pas_glissement(entier depart, entier cible);

// Where the tabs after a removed one must start: 0 when the first tab went, otherwise the end of
// the tab now before them less the overlap.
entier cible_retrait(entier index_retire, entier debut_precedent, entier longueur_precedent,
                     entier recouvrement);

// The tab that setting the selection to v aims at, given the current selection and the number of
// tabs: v itself when it is a tab other than the selected one, the first tab for a v past the
// end, the last tab (−1 without tabs) for a negative v. Empty when nothing is to be done: v is
// already the selected tab, or v is −1 on a strip without tabs.
std::optional<entier> cible_valeur(entier v, entier valeur, entier nombre);

// Position in the drawing order of the tab whose index is `index`, searched from the back; 0 when
// no tab has it. `index_par_position` lists the tabs' indices in drawing order.
entier draw_index(const std::vector<entier>& index_par_position, entier index);

// Where a front tab that does not fit at its place is shown instead: ending just before the
// more-tabs button (which stands `reserve` pixels from the strip's end), never before 0.
entier debut_mis_en_vue(entier longueur_bande, entier longueur_onglet, entier reserve);

struct point {
  entier x = 0;
  entier y = 0;
  bool operator==(const point&) const = default;
};
struct rectangle {
  entier x = 0, y = 0, largeur = 0, hauteur = 0;
  bool operator==(const rectangle&) const = default;
};
struct ligne {
  entier x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const ligne&) const = default;
};

// The strip's thickness: the tab background's height plus the separator's height.
entier epaisseur_bande(entier hauteur_fond, entier hauteur_separateur);

// Top-left corner of a newly appended tab: `suivant` along the strip, and across it clear of the
// separator (drawn above the tabs in facing 1 and left of them in facing 2). An unknown facing
// keeps the tab where it was.
point place_nouvel_onglet(entier facing, entier suivant, entier hauteur_separateur_s,
                          entier largeur_separateur_e, point actuelle);

// The separator of the strip (its picture of sw × sh stretched into `destination`) and its two
// edge lines, drawn in #AAAAAA with both end points. Empty for an unknown facing.
struct trace_separateur {
  rectangle destination;
  ligne premiere, seconde;
};
std::optional<trace_separateur> separateur(entier facing, entier W, entier H, entier sw, entier sh);

// Position of the more-tabs button of a strip W × H: 17 pixels from the right edge; at the top in
// facing 0, at the bottom in the others; in facing 3 also left of that facing's separator. An
// unknown facing keeps the button's current y.
point position_bouton(entier facing, entier W, entier H, entier hauteur_bouton,
                      entier largeur_separateur_w, entier y_actuel);

// The piece of separator that the front tab (at x, y, of size largeur × hauteur) draws over the
// strip's separator, on a context gW × gH, for a piece picture pw × ph. Empty for an unknown
// facing.
std::optional<rectangle> piece_separateur(entier facing, entier x, entier y, entier largeur,
                                          entier hauteur, entier gW, entier gH, entier pw,
                                          entier ph);

// The close box's offset inside a tab of length L and thickness T, for a close box picture
// largeur_case × hauteur_case and a right outline largeur_bord_droit wide.
point position_case(entier facing, entier L, entier T, entier largeur_case, entier hauteur_case,
                    entier largeur_bord_droit);

// Centre about which a vertical tab's face (composed lying, L wide and T high) is turned.
struct centre {
  double x = 0;
  double y = 0;
};
centre centre_face(entier facing, entier T, entier L);

// How a source picture sw × sh is fitted into a box largeur × hauteur: unscaled and centred to
// the half pixel when it fits; otherwise scaled by the smaller of the two ratios, held in single
// precision, its drawn size and place truncated to whole pixels.
struct adaptation {
  bool reduite = false;
  double x = 0;
  double y = 0;
  entier largeur = 0;
  entier hauteur = 0;
};
adaptation adapte(entier sw, entier sh, entier largeur, entier hauteur);

}  // namespace ui::onglets
