#include "ui/windows/placement_logique.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <tuple>
#include <utility>

namespace ui {
namespace {

std::int64_t aire_commune(const QRect& a, const QRect& b) {
  const QRect c = a.intersected(b);
  return c.isEmpty() ? 0 : std::int64_t(c.width()) * c.height();
}
std::int64_t aire_commune(const QRect& a, const std::vector<QRect>& liste) {
  std::int64_t s = 0;
  for (const QRect& b : liste) s += aire_commune(a, b);
  return s;
}
int bas(const QRect& r) { return r.y() + r.height(); }
int droite(const QRect& r) { return r.x() + r.width(); }

// The weight of a place, compared in order (the rule of the header, 2 to 6).
using poids =
    std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t>;

// The places worth weighing for a window: its corners beside, below or above the main window,
// the area's edges, the other windows and the controls to keep, 10 pixels from each; at each
// corner its full height and the heights that end 10 above what lies below it, never below its
// lowest. `hauts` adds top edges to try.
std::vector<QRect> candidats(const principale_a_eviter& p, const QRect& a,
                             const fenetre_a_placer& f, const std::vector<QRect>& obstacles,
                             const std::vector<int>& hauts) {
  std::set<std::tuple<int, int, int, int>> vus;
  std::vector<QRect> r;
  std::set<int> largeurs{f.taille.width()};
  if (f.largeur_mini > 0) largeurs.insert(std::min(f.largeur_mini, f.taille.width()));
  for (const int l : largeurs) {
    const int h = f.taille.height();
    const int mini = std::clamp(f.hauteur_mini, 1, std::max(1, h));
    const QRect& m = p.cadre;
    std::vector<QRect> bords = obstacles;
    bords.insert(bords.end(), p.a_garder.begin(), p.a_garder.end());
    bords.push_back(m);
    std::set<int> xs{a.x(), droite(a) - l, f.prefere.x()};
    std::set<int> ys{a.y(), bas(a) - h, bas(a) - mini, f.prefere.y()};
    for (const QRect& o : bords) {
      xs.insert({droite(o) + 10, o.x() - 10 - l, o.x()});
      ys.insert({bas(o) + 10, o.y() - 10 - h, o.y()});
    }
    ys.insert(hauts.begin(), hauts.end());
    for (int x0 : xs) {
      const int x = std::clamp(x0, a.x(), std::max(a.x(), droite(a) - l));
      for (int y0 : ys) {
        const int y = std::clamp(y0, a.y(), std::max(a.y(), bas(a) - mini));
        const int place = bas(a) - y;
        std::set<int> hauteurs{std::min(h, std::max(place, mini)), mini};
        for (const QRect& o : bords) {
          if (o.y() <= y || o.x() >= x + l || droite(o) <= x) continue;
          const int coupe = o.y() - 10 - y;
          if (coupe >= mini && coupe < h) hauteurs.insert(coupe);
        }
        for (int hh : hauteurs) {
          if (hh > std::max(place, mini)) continue;
          if (vus.insert({x, y, l, hh}).second) r.push_back(QRect(x, y, l, hh));
        }
      }
    }
  }
  return r;
}

// What a window gives up at that place: the rows and columns it lost.
std::int64_t perte(const fenetre_a_placer& f, const QRect& r) {
  return std::int64_t(f.taille.height() - r.height()) + (f.taille.width() - r.width());
}

// How far a place is from the window's preferred one: beside the main window, top-aligned with
// it, before any place above or below it, then the nearest.
std::int64_t eloignement(const QRect& m, const QRect& r, QPoint prefere) {
  const bool a_cote = r.y() == m.y() && (r.x() >= droite(m) || droite(r) <= m.x());
  return (a_cote ? 0 : 1'000'000) + std::abs(r.x() - prefere.x()) + std::abs(r.y() - prefere.y());
}

std::int64_t distance(QPoint a, QPoint b) {
  return std::abs(a.x() - b.x()) + std::abs(a.y() - b.y());
}

}  // namespace

QRect place_fenetre(const principale_a_eviter& p, const QRect& a, const fenetre_a_placer& f,
                    const std::vector<QRect>& autres) {
  const std::vector<QRect> places = candidats(p, a, f, autres, {});
  QRect meilleure = places.front();
  poids meilleur{};
  bool premier = true;
  for (const QRect& r : places) {
    const poids w{aire_commune(r, p.a_garder),
                  aire_commune(r, autres),
                  aire_commune(r, p.controles),
                  aire_commune(r, p.cadre),
                  perte(f, r),
                  eloignement(p.cadre, r, f.prefere)};
    if (premier || w < meilleur) {
      meilleur = w;
      meilleure = r;
      premier = false;
    }
  }
  return meilleure;
}

disposition dispose_avec(const principale_a_eviter& p, const QRect& a, const QRect& montree,
                         int hauteur_montree, int mini_montree, const fenetre_a_placer& f,
                         const std::vector<QRect>& autres) {
  // The shown window at full height where it is; where it covers a control the user needs it
  // is placed again first, as if alone.
  const fenetre_a_placer deja{QSize(montree.width(), hauteur_montree), mini_montree,
                              montree.topLeft()};
  QRect base(montree.topLeft(), deja.taille);
  if (aire_commune(base, p.a_garder) > 0) base = place_fenetre(p, a, deja, autres);
  if (bas(base) > bas(a)) base.setHeight(std::max(mini_montree, bas(a) - base.y()));
  const int mini = std::clamp(mini_montree, 1, base.height());
  // Its heights where it is: its own, and those that end 10 above a control to keep below it.
  std::set<int> hauteurs_base{base.height()};
  for (const QRect& z : p.a_garder) {
    if (z.y() <= base.y() || z.x() >= droite(base) || droite(z) <= base.x()) continue;
    const int coupe = z.y() - 10 - base.y();
    if (coupe >= mini && coupe < base.height()) hauteurs_base.insert(coupe);
  }
  // The new window's places: those beside the shown one too, at its full height or at its
  // lowest.
  std::vector<QRect> obstacles = autres;
  obstacles.push_back(base);
  const std::vector<QRect> places = candidats(p, a, f, obstacles, {base.y() + mini + 10});
  disposition meilleure{base, places.front()};
  poids meilleur{};
  bool premier = true;
  for (const QRect& n : places) {
    // The shown window at full height, or made lower to end 10 above the new one.
    std::set<int> hauteurs = hauteurs_base;
    if (n.y() > base.y() && n.x() < droite(base) && droite(n) > base.x()) {
      const int coupe = n.y() - 10 - base.y();
      if (coupe >= mini && coupe < base.height()) hauteurs.insert(coupe);
    }
    for (int hs : hauteurs) {
      const QRect s(base.topLeft(), QSize(base.width(), hs));
      const poids w{
          aire_commune(s, p.a_garder) + aire_commune(n, p.a_garder),
          aire_commune(s, n) + aire_commune(s, autres) + aire_commune(n, autres),
          aire_commune(s, p.controles) + aire_commune(n, p.controles),
          aire_commune(s, p.cadre) + aire_commune(n, p.cadre),
          2 * std::int64_t(hauteur_montree - hs) + perte(f, n),
          eloignement(p.cadre, n, f.prefere) + 4 * distance(s.topLeft(), montree.topLeft())};
      if (premier || w < meilleur) {
        meilleur = w;
        meilleure = {s, n};
        premier = false;
      }
    }
  }
  return meilleure;
}

}  // namespace ui
