/*
 * Pins the tab strip's layout arithmetic on plain numbers, with no widget or display, each test
 * standing alone. Facing codes 0 and 1 lay the tabs along x, 2 and 3 along y; the separator lies
 * at the bottom, top, left and right edge for 0 to 3. The sample sizes agree across tests: tabs 21
 * thick plus a separator of 6 make a strip of 27, and neighbours overlap by 10. A code outside 0
 * to 3 yields false, an empty optional or a fallback from the caller, depending on the function.
 */
#include "ui/tabbar/onglets_logique.h"

#include <gtest/gtest.h>

namespace {

using namespace ui::onglets;

TEST(DispositionOnglets, LengthRuleNeverLengthensAndNeverGoesUnderEighty) {
  struct cas {
    entier optimum, demande, attendu;
  };
  // A request of zero or less means no request: the natural length comes back untouched, even 60.
  // A positive one is capped at the natural length, then raised to 80, so 60 asked 100 gives 80.
  for (const cas& c : {cas{140, 500, 140}, cas{140, 100, 100}, cas{140, 50, 80}, cas{140, 0, 140},
                       cas{140, -5, 140}, cas{60, 100, 80}, cas{60, 0, 60}, cas{60, 70, 80}}) {
    EXPECT_EQ(longueur_retenue(c.optimum, c.demande), c.attendu)
        << c.optimum << " asked " << c.demande;
  }
}

TEST(DispositionOnglets, NaturalLengthAndCaptionRoomAddTheSameMargins) {
  EXPECT_EQ(longueur_optimale(10, false, 0, 10, 0), 27);
  EXPECT_EQ(longueur_optimale(10, true, 12, 10, 50), 10 + 16 + 7 + 12 + 10 + 50);
  // At the natural length the caption's room is exactly the caption's width.
  EXPECT_EQ(largeur_legende(longueur_optimale(10, true, 12, 10, 50), 10, true, 12, 10), 50);
  // The margins take 10 + 16 + 7 + 12 + 10 = 55, so the room is -35 here: it is not clamped at
  // zero.
  EXPECT_EQ(largeur_legende(20, 10, true, 12, 10), 20 - 55);
}

TEST(DispositionOnglets, TabsOverlapByTheRightOutline) {
  // Each start is the previous start plus its length less the overlap: 150 - 10 = 140, then 140 +
  // 120 - 10 = 250. The next free place follows the same rule, 250 + 200 - 10 = 440, but is 0
  // without tabs, not -10.
  const placement p = fix_locations({150, 120, 200}, 10);
  EXPECT_EQ(p.debuts, (std::vector<entier>{0, 140, 250}));
  EXPECT_EQ(p.suivant, 440);
  EXPECT_EQ(fix_locations({}, 10).suivant, 0);
}

// Only the end along the tabs' axis counts, and touching the edge still fits: 200 + 100 = 300
// passes, 201 + 100 fails. The other coordinate is ignored, hence the 500s.
TEST(DispositionOnglets, FitTestAlongTheStripsAxis) {
  struct cas {
    entier facing, x, y, w, h;
    bool attendu;
  };
  // Strip 300 × 27 (horizontal) or 27 × 300 (vertical).
  for (const cas& c :
       {cas{0, 200, 0, 100, 21, true}, cas{0, 201, 0, 100, 21, false},
        cas{1, 0, 500, 300, 21, true}, cas{2, 500, 200, 21, 100, true},
        cas{3, 0, 201, 21, 100, false}, cas{4, 0, 0, 1, 1, false}, cas{-1, 0, 0, 1, 1, false}}) {
    const bool vertical = c.facing == 2 || c.facing == 3;
    EXPECT_EQ(tab_fits(c.facing, c.x, c.y, c.w, c.h, vertical ? 27 : 300, vertical ? 300 : 27),
              c.attendu)
        << "facing " << c.facing << " at " << c.x << "," << c.y;
  }
}

TEST(DispositionOnglets, SpareRoomIsSpreadRoundedOverAllTabs) {
  EXPECT_EQ(part_par_onglet(-25, 4), -6);
  EXPECT_EQ(part_par_onglet(1, 4), 0);
  EXPECT_EQ(part_par_onglet(10, 4), 3);    // 2.5: halves away from zero
  EXPECT_EQ(part_par_onglet(-10, 4), -3);  // −2.5
  // No tabs must give 0 rather than divide by zero.
  EXPECT_EQ(part_par_onglet(7, 0), 0);
}

TEST(DispositionOnglets, LastAdjustedTabIsClampedToTheTabsThatExist) {
  EXPECT_EQ(dernier_ajuste(3, true, 5), 2);
  EXPECT_EQ(dernier_ajuste(0, true, 5), -1);
  EXPECT_EQ(dernier_ajuste(3, false, 5), 4);
  // A hidden index left over from a larger strip (after a clear, or removals while hidden).
  EXPECT_EQ(dernier_ajuste(9, true, 3), 2);
  EXPECT_EQ(dernier_ajuste(9, true, 0), -1);
}

TEST(DispositionOnglets, SlideStepIsASeventhTruncated) {
  EXPECT_EQ(pas_glissement(20, 0), 2);
  // Under seven pixels the step is 0, so repeating it alone would never reach the target.
  EXPECT_EQ(pas_glissement(6, 0), 0);
  EXPECT_EQ(pas_glissement(0, 20), -2);
  EXPECT_EQ(pas_glissement(160, 90), 10);
  EXPECT_EQ(cible_retrait(0, 500, 100, 10), 0);
  // The start of the previous tab plus its length less the overlap, 140 + 120 - 10; index 0 goes
  // to 0 whatever the other arguments.
  EXPECT_EQ(cible_retrait(2, 140, 120, 10), 250);
}

TEST(DispositionOnglets, SelectionTargetWrapsAround) {
  struct cas {
    entier v, valeur, nombre;
    std::optional<entier> attendu;
  };
  // Nothing to do is decided on the raw index, before wrapping: -1 with 3 selected of 4 still
  // gives 3. Wrapping is no modulo: 9 of 4 gives 0, -7 gives the last.
  for (const cas& c : {cas{2, 1, 4, 2}, cas{1, 1, 4, std::nullopt}, cas{4, 0, 4, 0},
                       cas{9, 3, 4, 0}, cas{-1, 3, 4, 3}, cas{-7, 0, 4, 3},
                       cas{-1, -1, 0, std::nullopt}, cas{-2, -1, 0, -1}, cas{0, -1, 0, 0}}) {
    EXPECT_EQ(cible_valeur(c.v, c.valeur, c.nombre), c.attendu)
        << "v " << c.v << " selected " << c.valeur << " of " << c.nombre;
  }
}

TEST(DispositionOnglets, DrawIndexFindsTheTabOrGivesTheBack) {
  EXPECT_EQ(draw_index({2, 0, 1}, 1), 2);
  EXPECT_EQ(draw_index({2, 0, 1}, 2), 0);
  // An absent index also gives 0, so the result alone cannot tell it from a tab found at the back.
  EXPECT_EQ(draw_index({2, 0, 1}, 7), 0);
  EXPECT_EQ(draw_index({}, 0), 0);
}

TEST(DispositionOnglets, MoreTabsButtonPlaceByFacing) {
  EXPECT_EQ(position_bouton(0, 636, 27, 15, 6, 99), (point{619, 2}));
  EXPECT_EQ(position_bouton(1, 636, 27, 15, 6, 99), (point{619, 10}));
  EXPECT_EQ(position_bouton(2, 27, 300, 15, 6, 99), (point{10, 283}));
  EXPECT_EQ(position_bouton(3, 27, 300, 15, 6, 99), (point{27 - 18 - 6, 283}));
  // An unknown facing still computes x, 636 - 15 - 2 = 619, and keeps the y passed last.
  EXPECT_EQ(position_bouton(5, 636, 27, 15, 6, 99), (point{619, 99}));
}

TEST(DispositionOnglets, SeparatorAndItsEdgeLinesByFacing) {
  const auto nord = separateur(0, 300, 27, 4, 6);
  ASSERT_TRUE(nord);
  EXPECT_EQ(nord->destination, (rectangle{0, 21, 300, 6}));
  EXPECT_EQ(nord->premiere, (ligne{0, 27, 0, 21}));  // starts one pixel below the strip
  EXPECT_EQ(nord->seconde, (ligne{299, 27, 299, 21}));
  const auto sud = separateur(1, 300, 27, 4, 6);
  EXPECT_EQ(sud->destination, (rectangle{0, 0, 300, 6}));
  EXPECT_EQ(sud->seconde, (ligne{299, 0, 299, 5}));
  const auto est = separateur(2, 27, 300, 6, 4);
  EXPECT_EQ(est->destination, (rectangle{0, 0, 6, 300}));
  EXPECT_EQ(est->seconde, (ligne{0, 299, 5, 299}));
  const auto ouest = separateur(3, 27, 300, 6, 4);
  EXPECT_EQ(ouest->destination, (rectangle{21, 0, 6, 300}));
  EXPECT_EQ(ouest->premiere, (ligne{27, 0, 21, 0}));  // starts one pixel right of the strip
  EXPECT_FALSE(separateur(4, 300, 27, 4, 6));
}

TEST(DispositionOnglets, FrontTabSeparatorPieceByFacing) {
  // The piece is one pixel short at each end of the tab: it starts at 100 + 1 and spans 120 - 2.
  EXPECT_EQ(piece_separateur(0, 100, 0, 120, 21, 300, 27, 4, 6), (rectangle{101, 21, 118, 6}));
  EXPECT_EQ(piece_separateur(1, 100, 6, 120, 21, 300, 27, 4, 6), (rectangle{101, 0, 118, 6}));
  EXPECT_EQ(piece_separateur(2, 6, 100, 21, 120, 27, 300, 6, 4), (rectangle{0, 101, 6, 118}));
  EXPECT_EQ(piece_separateur(3, 0, 100, 21, 120, 27, 300, 6, 4), (rectangle{21, 101, 6, 118}));
  EXPECT_FALSE(piece_separateur(-1, 0, 0, 1, 1, 1, 1, 1, 1));
}

TEST(DispositionOnglets, CloseBoxPlaceByFacing) {
  EXPECT_EQ(position_case(0, 140, 21, 12, 12, 10), (point{118, 5}));  // 5.5 truncated
  EXPECT_EQ(position_case(1, 140, 21, 12, 12, 10), (point{118, 5}));
  EXPECT_EQ(position_case(2, 140, 21, 12, 12, 10), (point{4, 118}));  // 4.5 truncated
  // Facing 3 puts the box at the near end, just past the margin of 10; the others use the far end,
  // 140 - 10 - 12 = 118.
  EXPECT_EQ(position_case(3, 140, 21, 12, 12, 10), (point{5, 10}));
}

TEST(DispositionOnglets, TurnedFaceCentres) {
  EXPECT_DOUBLE_EQ(centre_face(2, 21, 101).x, 9.5);
  EXPECT_DOUBLE_EQ(centre_face(2, 21, 101).y, 50.5);
  EXPECT_DOUBLE_EQ(centre_face(3, 21, 101).x, 10.5);
  EXPECT_DOUBLE_EQ(centre_face(3, 21, 101).y, 48.5);
}

TEST(DispositionOnglets, FittingAPictureIntoABox) {
  struct cas {
    entier sw, sh;
    bool reduite;
    double x, y;
    entier w, h;
  };
  // Pictures that fit are centred unscaled, half pixels kept. Larger ones keep their proportions,
  // with sizes cut to whole pixels: 50 and 100 come out as 15, not 16, and their offset stays 0.
  for (const cas& c : {cas{12, 10, false, 2, 3, 12, 10}, cas{11, 16, false, 2.5, 0, 11, 16},
                       cas{16, 16, false, 0, 0, 16, 16}, cas{20, 10, true, 0, 4, 16, 8},
                       cas{32, 32, true, 0, 0, 16, 16}, cas{17, 17, true, 0, 0, 16, 16},
                       cas{50, 50, true, 0, 0, 15, 15}, cas{100, 100, true, 0, 0, 15, 15},
                       cas{10, 40, true, 6, 0, 4, 16}}) {
    const adaptation a = adapte(c.sw, c.sh, 16, 16);
    EXPECT_EQ(a.reduite, c.reduite) << c.sw << "x" << c.sh;
    EXPECT_DOUBLE_EQ(a.x, c.x) << c.sw << "x" << c.sh;
    EXPECT_DOUBLE_EQ(a.y, c.y) << c.sw << "x" << c.sh;
    EXPECT_EQ(a.largeur, c.w) << c.sw << "x" << c.sh;
    EXPECT_EQ(a.hauteur, c.h) << c.sw << "x" << c.sh;
  }
}

TEST(DispositionOnglets, NewTabPlaceByFacing) {
  EXPECT_EQ(place_nouvel_onglet(0, 130, 6, 6, {7, 7}), (point{130, 0}));
  // The unequal 6 and 5 show that facing 1 takes y from the third argument; the next line shows
  // that facing 2 takes x from the fourth.
  EXPECT_EQ(place_nouvel_onglet(1, 130, 6, 5, {7, 7}), (point{130, 6}));
  EXPECT_EQ(place_nouvel_onglet(2, 130, 4, 6, {7, 7}), (point{6, 130}));
  EXPECT_EQ(place_nouvel_onglet(3, 130, 6, 6, {7, 7}), (point{0, 130}));
  EXPECT_EQ(place_nouvel_onglet(9, 130, 6, 6, {7, 7}), (point{7, 7}));
  EXPECT_EQ(epaisseur_bande(21, 6), 27);
}

}  // namespace
