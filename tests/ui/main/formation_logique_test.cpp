#include <gtest/gtest.h>

#include "ui/main/formation_logique.h"

namespace {

using ui::deplace_formation;

struct cas_deplacement {
  const char* nom;
  std::vector<bool> utilisables;
  std::int64_t stade;
  const char* sens;
  std::int64_t attendu;
  int fleches;
};

TEST(modele_formation, deplacements_entre_les_etapes) {
  const std::vector<bool> toutes(5, true);
  // Steps 1 to 4, step 3 hidden.
  const std::vector<bool> trois_cachee = {true, true, true, false, true};
  // The last step hidden.
  const std::vector<bool> derniere_cachee = {true, true, true, true, false};
  // Steps 2 to 4 hidden: from step 1 "+" passes over them all to step 0.
  const std::vector<bool> fin_cachee = {true, true, false, false, false};
  const cas_deplacement cas[] = {
      {"suivante", toutes, 1, "+", 2, 2},
      {"suivante depuis la page", toutes, 0, "+", 1, 2},
      {"suivante vers la derniere", toutes, 3, "+", 4, 3},
      {"pas de suivante apres la derniere", toutes, 4, "+", 4, 3},
      {"precedente", toutes, 2, "-", 1, 2},
      {"precedente vers la page", toutes, 1, "-", 0, 1},
      {"pas de precedente avant la page", toutes, 0, "-", 0, 1},
      {"rester", toutes, 2, "=", 2, 2},
      {"un autre mot reste", toutes, 3, "x", 3, 2},
      {"vide revient a la page", toutes, 3, "", 0, 1},
      {"vide ne regarde pas les etapes", trois_cachee, 3, "", 0, 1},
      {"suivante saute la cachee", trois_cachee, 2, "+", 4, 3},
      {"precedente saute la cachee", trois_cachee, 4, "-", 2, 2},
      {"rester sur une cachee avance", trois_cachee, 3, "=", 4, 3},
      {"derniere cachee ramene a la page", derniere_cachee, 3, "+", 0, 1},
      {"rester sur la derniere cachee", derniere_cachee, 4, "=", 0, 1},
      {"precedente depuis la derniere cachee", derniere_cachee, 4, "-", 3, 2},
      {"toute la fin cachee", fin_cachee, 1, "+", 0, 1},
      {"precedente saute jusqu'a la page", {true, false, false, true}, 3, "-", 0, 1},
      {"stade hors des etapes", toutes, 9, "=", 0, 1},
  };
  for (const cas_deplacement& c : cas) {
    const ui::deplacement_formation d =
        deplace_formation(c.utilisables, c.stade, QString::fromLatin1(c.sens));
    EXPECT_EQ(d.stade, c.attendu) << c.nom;
    EXPECT_EQ(d.fleches, c.fleches) << c.nom;
  }
}

TEST(modele_formation, une_page_a_une_seule_etape_garde_son_stade_sans_fleches) {
  for (const char* sens : {"+", "-", "=", ""}) {
    const ui::deplacement_formation d = deplace_formation({true}, 0, QString::fromLatin1(sens));
    EXPECT_EQ(d.stade, 0) << sens;
    EXPECT_EQ(d.fleches, ui::fleches_aucune) << sens;
  }
  // A page that has no step at all (never opened) gets no arrows either.
  EXPECT_EQ(deplace_formation({}, 0, "+").fleches, ui::fleches_aucune);
}

TEST(modele_formation, affichage_du_texte_du_lien_et_des_fleches) {
  const QString invite = QStringLiteral("\n\nNaviguez avec les flèches ci-dessous\u00A0!");
  struct cas {
    int fleches;
    const char* url;
    QString texte;
    bool lien;
    std::optional<bool> moins;
    std::optional<bool> plus;
  } table[] = {
      {0, "aide.html", "m", true, false, false},
      {0, "", "m", false, false, false},
      {1, "aide.html", QStringLiteral("m") + invite, false, false, true},
      {2, "aide.html", "m", true, true, true},
      {2, "", "m", false, true, true},
      {3, "aide.html", "m", true, true, false},
      {7, "", "m", false, std::nullopt, std::nullopt},
  };
  for (const cas& c : table) {
    const ui::affichage_formation a =
        ui::affichage_etape("m", QString::fromLatin1(c.url), c.fleches);
    EXPECT_EQ(a.texte, c.texte) << c.fleches;
    EXPECT_EQ(a.lien_visible, c.lien) << c.fleches << c.url;
    EXPECT_EQ(a.moins_actif, c.moins) << c.fleches;
    EXPECT_EQ(a.plus_actif, c.plus) << c.fleches;
  }
}

TEST(modele_formation, placement_a_gauche_au_dessus_ou_au_dessous) {
  const QSize w(300, 430);
  struct cas {
    const char* nom;
    QRect main;
    QRect dispo;
    QPoint attendu;
  } table[] = {
      // Room on the left: top-aligned with the main window, 10 to its left.
      {"a gauche", {400, 100, 640, 460}, {0, 0, 1600, 1000}, {90, 100}},
      // The area does not start at x = 0 (a second screen): still measured from its own edge.
      {"ecran de droite", {2000, 100, 640, 460}, {1600, 0, 1600, 1000}, {1690, 100}},
      // No room on the left, more room below: at the bottom of the area, moved up to 32 below
      // the main window.
      {"dessous, rapproche", {20, 10, 640, 460}, {0, 0, 800, 1200}, {10, 502}},
      // No room on the left, more room above: at the top, moved down to 52 above it.
      {"dessus, rapproche", {20, 700, 640, 460}, {0, 0, 800, 1200}, {10, 218}},
      // Above with little room: stays at the top edge (32 below it).
      {"dessus, serre", {20, 500, 640, 460}, {0, 0, 800, 1000}, {10, 32}},
      // Equal rooms count as below; little room: stays at the bottom edge.
      {"egalite", {20, 270, 640, 460}, {0, 0, 800, 1000}, {10, 560}},
      // Exactly at the area's left edge is not "strictly right of it": goes above or below.
      {"bord gauche exact", {310, 0, 640, 460}, {0, 0, 1000, 1000}, {10, 492}},
  };
  for (const cas& c : table) {
    EXPECT_EQ(ui::place_w_formation(c.main, w, c.dispo), c.attendu) << c.nom;
  }
}

TEST(modele_formation, placement_reste_dans_la_zone_disponible) {
  const QRect dispo(0, 0, 800, 600);
  const QSize w(300, 430);
  // The main window partly off the area's top: the window does not follow it out.
  const QPoint p = ui::place_w_formation({400, -300, 640, 460}, w, dispo);
  EXPECT_TRUE(dispo.contains(QRect(p, w))) << p.x() << "," << p.y();
  // The main window below the area: the window stays within its bottom edge.
  const QPoint q = ui::place_w_formation({400, 500, 640, 460}, w, dispo);
  EXPECT_TRUE(dispo.contains(QRect(q, w))) << q.x() << "," << q.y();
}

// Scaled screens, in the program's pixels: 1600 x 1000 at 1.5 and 2, 2560 x 1440 at 2, the main
// window where the start puts it, the window's frame with its title bar (300 x 470).
TEST(modele_formation, placement_sur_un_ecran_agrandi) {
  const QSize w(300, 470);
  struct cas {
    const char* nom;
    QRect main, dispo, sortie;
    QPoint attendu;
  } table[] = {
      // No room on the left, room on the right: beside it, on the right.
      {"x1,5 a droite", {56, 52, 640, 485}, {0, 0, 1066, 666}, {}, {706, 52}},
      {"x2 grand ecran a droite", {270, 52, 640, 485}, {0, 0, 1280, 720}, {}, {920, 52}},
      // The output window there: against the area's right edge, over the output window and off
      // the main window, rather than over the main window's page.
      {"x1,5 sortie a droite",
       {56, 52, 640, 485},
       {0, 0, 1066, 666},
       {706, 52, 352, 485},
       {756, 52}},
      // No free place at all: the place that covers least of the main window, on screen.
      {"x2", {10, 21, 642, 469}, {0, 0, 800, 500}, {}, {490, 21}},
  };
  for (const cas& c : table) {
    const QPoint p = ui::place_w_formation(c.main, w, c.dispo, c.sortie);
    EXPECT_EQ(p, c.attendu) << c.nom;
    EXPECT_TRUE(c.dispo.contains(QRect(p, w))) << c.nom;
  }
}

TEST(modele_formation, lignes_du_menu_et_ligne_de_la_page) {
  const auto& lignes = ui::lignes_menu_formation();
  ASSERT_EQ(lignes.size(), 22u);
  int separateurs = 0;
  for (const auto& l : lignes) {
    if (l.texte == QStringLiteral("\u00A0")) {
      ++separateurs;
      EXPECT_EQ(l.page, std::nullopt);
    }
  }
  EXPECT_EQ(separateurs, 7);
  EXPECT_EQ(lignes[21].texte, QStringLiteral("Quitter le mode d'autoformation"));
  // Page 6 selects its first row; the welcome and about pages have none.
  EXPECT_EQ(ui::ligne_de_la_page(lignes, ui::numero_page::serveur_parametrer), 8);
  EXPECT_EQ(ui::ligne_de_la_page(lignes, ui::numero_page::formation_memo), 15);
  EXPECT_EQ(ui::ligne_de_la_page(lignes, ui::numero_page::accueil), -1);
  EXPECT_EQ(ui::ligne_de_la_page(lignes, ui::numero_page::apropos), -1);
}

}  // namespace
