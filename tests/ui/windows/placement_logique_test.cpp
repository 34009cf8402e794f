#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ui/main/formation_logique.h"
#include "ui/windows/placement_logique.h"

namespace {

using ui::disposition;
using ui::fenetre_a_placer;
using ui::principale_a_eviter;

std::string texte(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

// The main window's frame (642 x 470, its page 60 below its top and 1 in from its left) on the
// single barcode page: the controls the user needs (the value field's left half, where the value
// shows, and the pages' command row with "Coder"), and its other controls (title bar, menus and
// tabs, the links, the print row, the font group, "Aide" and "Enregistrer ou restaurer").
principale_a_eviter principale_en(QPoint coin) {
  const auto page = [coin](int x, int y, int l, int h) {
    return QRect(coin + QPoint(1 + x, 60 + y), QSize(l, h));
  };
  return {QRect(coin, QSize(642, 470)),
          {page(12, 138, 307, 22), page(379, 358, 251, 52)},
          {QRect(coin, QSize(642, 60)), page(450, 10, 180, 80), page(12, 190, 618, 25),
           page(12, 230, 608, 110), page(20, 360, 280, 22)}};
}

// The self-training window (302 x 451, 251 at its lowest) and the output window (352 x 470, no
// lower than 258 nor narrower than 316, which show their texts whole).
const fenetre_a_placer formation_a_gauche(const QRect& m) {
  return {QSize(302, 451), 251, QPoint(m.x() - 312, m.y())};
}
const fenetre_a_placer sortie_a_droite(const QRect& m) {
  return {QSize(352, 470), 258, QPoint(m.x() + m.width() + 10, m.y()), 316};
}

// The self-training window as it opens first: beside the main window where the screen has room
// for it (ui::place_w_formation), else by the rule of the secondary windows; then the output
// window, which may make it lower or move it off the controls the user needs.
disposition ouvre_les_deux(const principale_a_eviter& m, const QRect& a) {
  const fenetre_a_placer f = formation_a_gauche(m.cadre);
  QRect formation(ui::place_w_formation(m.cadre, f.taille, a), f.taille);
  if (formation.intersects(m.cadre)) formation = ui::place_fenetre(m, a, f);
  return ui::dispose_avec(m, a, formation, 451, 251, sortie_a_droite(m.cadre));
}

bool couvre(const QRect& r, const std::vector<QRect>& zones) {
  return std::any_of(zones.begin(), zones.end(), [&](const QRect& z) { return r.intersects(z); });
}

// Alone beside a main window with room on both sides: the output window on its right,
// top-aligned, whole; with room on its left only, there; with room below only, under it (as
// near its preferred place as it can: against the screen's right edge).
TEST(placement_fenetres, une_fenetre_seule_a_cote_de_la_principale) {
  struct cas {
    const char* nom;
    QPoint principale;
    QRect ecran;
    QRect attendu;
  } table[] = {
      {"droite", {100, 50}, {0, 0, 1600, 1000}, {752, 50, 352, 470}},
      {"gauche", {900, 50}, {0, 0, 1600, 1000}, {538, 50, 352, 470}},
      {"dessous", {10, 0}, {0, 0, 800, 1000}, {448, 480, 352, 470}},
  };
  for (const cas& c : table) {
    const principale_a_eviter m = principale_en(c.principale);
    const QRect r = ui::place_fenetre(m, c.ecran, sortie_a_droite(m.cadre));
    EXPECT_EQ(r, c.attendu) << c.nom << ": " << texte(r);
  }
}

// The screens that users have (1024 x 600 to 1600 x 1000 at the scales 1, 1.5 and 2, in the
// program's pixels), the main window where the start puts it (room for the output window on its
// right where the screen has it, 52 below the top), the self-training window opened first, then
// the output window. Both lie on the screen, never narrower or lower than their texts need, and
// cover neither the value field nor the command row wherever the main window leaves room for
// them; where the screen's height has room for both at their lowest beside or below those
// controls, neither covers the other.
TEST(placement_fenetres, les_deux_fenetres_sur_les_ecrans_des_utilisateurs) {
  for (const QSize ecran :
       {QSize(1024, 600), QSize(1280, 800), QSize(1366, 768), QSize(1600, 1000)}) {
    for (const double echelle : {1.0, 1.5, 2.0}) {
      const QRect a(0, 0, static_cast<int>(ecran.width() / echelle),
                    static_cast<int>(ecran.height() / echelle));
      const QPoint coin(std::max(10, a.width() - 10 - 352 - 10 - 642),
                        std::clamp(a.height() - 470, 0, 52));
      const principale_a_eviter m = principale_en(coin);
      const disposition d = ouvre_les_deux(m, a);
      const std::string nom = std::to_string(ecran.width()) + "x" + std::to_string(ecran.height()) +
                              " x" + std::to_string(echelle) + ": formation " + texte(d.montree) +
                              ", sortie " + texte(d.nouvelle);
      EXPECT_EQ(d.montree.width(), 302) << nom;
      EXPECT_GE(d.nouvelle.width(), 316) << nom;
      EXPECT_LE(d.nouvelle.width(), 352) << nom;
      EXPECT_GE(d.montree.height(), std::min(251, a.height())) << nom;
      EXPECT_GE(d.nouvelle.height(), std::min(258, a.height())) << nom;
      // The main window fits on the screen: the windows lie on it and leave its controls clear.
      if (a.height() >= 470) {
        EXPECT_TRUE(a.contains(d.montree)) << nom;
        EXPECT_TRUE(a.contains(d.nouvelle)) << nom;
        EXPECT_FALSE(couvre(d.montree, m.a_garder)) << nom;
        EXPECT_FALSE(couvre(d.nouvelle, m.a_garder)) << nom;
      }
      if (a.width() >= 1024) {
        EXPECT_FALSE(d.montree.intersects(d.nouvelle)) << nom;
      }
    }
  }
}

// Where the main window leaves room on its right for one window only: the output window goes
// under the self-training window in that strip, made lower (its canvas keeps room for a result's
// line) where the screen's height allows; on 1024 x 600, the self-training window is made lower
// too, its guide's text scrolling, rather than either covers the other or the main window.
TEST(placement_fenetres, les_deux_fenetres_l_une_sous_l_autre_a_cote_de_la_principale) {
  struct cas {
    QRect ecran;
    QPoint principale;
    QRect formation, sortie;
  } table[] = {
      {{0, 0, 1024, 600}, {10, 52}, {662, 52, 302, 280}, {662, 342, 352, 258}},
      {{0, 0, 1280, 800}, {266, 52}, {918, 52, 302, 451}, {918, 513, 352, 287}},
  };
  for (const cas& c : table) {
    const principale_a_eviter m = principale_en(c.principale);
    const disposition d = ouvre_les_deux(m, c.ecran);
    EXPECT_EQ(d.montree, c.formation) << texte(d.montree);
    EXPECT_EQ(d.nouvelle, c.sortie) << texte(d.nouvelle);
    EXPECT_FALSE(d.nouvelle.intersects(m.cadre));
  }
}

// Where nothing is free (the main window nearly as large as the screen), the self-training
// window shown over "Coder" is moved off it, and neither window covers the value field.
TEST(placement_fenetres, la_fenetre_montree_quitte_les_controles_a_garder) {
  const QRect ecran(0, 0, 800, 500);
  const principale_a_eviter m = principale_en({9, 1});
  const QRect sur_coder(498, 30, 302, 451);
  const disposition d = ui::dispose_avec(m, ecran, sur_coder, 451, 251, sortie_a_droite(m.cadre));
  EXPECT_TRUE(ecran.contains(d.montree)) << texte(d.montree);
  EXPECT_TRUE(ecran.contains(d.nouvelle)) << texte(d.nouvelle);
  EXPECT_FALSE(couvre(d.montree, m.a_garder)) << texte(d.montree);
  EXPECT_FALSE(couvre(d.nouvelle, m.a_garder)) << texte(d.nouvelle);
}

}  // namespace
