#include "ui/main/formation_logique.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "settings/bibliotheque.h"

namespace ui {

deplacement_formation deplace_formation(const std::vector<bool>& utilisables, std::int64_t stade,
                                        const QString& sens) {
  const std::int64_t n = std::int64_t(utilisables.size()) - 1;
  if (n <= 0) return {stade, fleches_aucune};
  // A current step outside the steps (it cannot happen through this walk) starts from step 0.
  if (stade < 0 || stade > n) stade = 0;
  if (sens.isEmpty()) return {0, fleches_suivante};
  const bool arriere = sens == QLatin1String("-");
  if (sens == QLatin1String("+")) {
    if (stade < n) ++stade;
  } else if (arriere) {
    if (stade > 0) --stade;
  }
  // Step 0 is always usable, whatever the table says, so the search ends.
  while (stade != 0 && !utilisables[std::size_t(stade)]) {
    if (stade == n) {
      stade = 0;
    } else if (arriere) {
      --stade;
    } else {
      ++stade;
    }
  }
  return {stade, stade == 0 ? fleches_suivante : (stade == n ? fleches_precedente : fleches_deux)};
}

affichage_formation affichage_etape(const QString& message, const QString& url, int fleches) {
  affichage_formation a;
  if (fleches == fleches_suivante) {
    // On the first of several steps the user is shown how to go on; the link waits for a step.
    a.texte = message + bibliotheque::fins_de_ligne(2) +
              QStringLiteral("Naviguez avec les flèches ci-dessous\u00A0!");
    a.lien_visible = false;
  } else {
    a.texte = message;
    a.lien_visible = !url.isEmpty();
  }
  switch (fleches) {
    case fleches_aucune:
      a.moins_actif = false;
      a.plus_actif = false;
      break;
    case fleches_suivante:
      a.moins_actif = false;
      a.plus_actif = true;
      break;
    case fleches_deux:
      a.moins_actif = true;
      a.plus_actif = true;
      break;
    case fleches_precedente:
      a.moins_actif = true;
      a.plus_actif = false;
      break;
    default: break;
  }
  return a;
}

namespace {

std::int64_t aire_commune_rectangles(const QRect& a, const QRect& b) {
  const QRect c = a.intersected(b);
  return c.isEmpty() ? 0 : std::int64_t(c.width()) * c.height();
}

}  // namespace

QPoint place_w_formation(const QRect& m, const QSize& w, const QRect& a, const QRect& occupee) {
  // Whatever the main window's place, the window stays inside the available area of that
  // screen; when it is larger than the area its top-left corner stays visible.
  const auto garde = [&](QPoint p) {
    return QPoint(std::max(a.left(), std::min(p.x(), a.left() + a.width() - w.width())),
                  std::max(a.top(), std::min(p.y(), a.top() + a.height() - w.height())));
  };
  const auto couvre = [&](QPoint p, const QRect& autre) {
    return aire_commune_rectangles(QRect(p, w), autre);
  };
  const auto libre = [&](QPoint p) {
    return a.contains(QRect(p, w)) && couvre(p, m) == 0 && couvre(p, occupee) == 0;
  };
  // Beside the main window, top-aligned with it: on its left, else on its right.
  const int gauche = m.left() - 10 - w.width();
  if (a.left() < gauche) return garde({gauche, m.top()});
  const QPoint droite = garde({m.left() + m.width() + 10, m.top()});
  if (droite.x() + w.width() < a.left() + a.width() && libre(droite)) return droite;
  // Else above or below it, on the side with more room, as near to it as that room allows.
  int haut = 0;
  const int bas_disponible = a.top() + a.height();
  const int place_dessous = bas_disponible - (m.top() + m.height());
  const int place_dessus = m.top() - a.top();
  if (place_dessous < place_dessus) {
    haut = a.top() + 32;
    if (haut + w.height() + 10 < m.top() - 42) haut = m.top() - 42 - w.height() - 10;
  } else {
    haut = bas_disponible - w.height() - 10;
    if (m.top() + m.height() + 10 < haut - 22) haut = m.top() + m.height() + 32;
  }
  const QPoint dessus_dessous = garde({a.left() + 10, haut});
  if (libre(dessus_dessous)) return dessus_dessous;
  // No free place on this screen: of that place and the two sides of the area, the one that
  // covers least of the main window, then of the other window; the first of equals.
  const QPoint candidats[] = {dessus_dessous, garde({a.left() + 10, m.top()}),
                              garde({a.left() + a.width() - 10 - w.width(), m.top()})};
  QPoint meilleur = candidats[0];
  const auto poids = [&](QPoint p) { return std::pair(couvre(p, m), couvre(p, occupee)); };
  for (const QPoint& c : candidats) {
    if (poids(c) < poids(meilleur)) meilleur = c;
  }
  return meilleur;
}

QString texte_menu_page(numero_page page) { return QString::fromUtf8(declaration(page).legende); }

const std::vector<ligne_menu_formation>& lignes_menu_formation() {
  static const std::vector<ligne_menu_formation> lignes = {
      {texte_menu_page(numero_page::objectif_codage), numero_page::objectif_codage},
      {texte_menu_page(numero_page::objectif_options), numero_page::objectif_options},
      {texte_separateur_menu, std::nullopt},
      {texte_menu_page(numero_page::creer_un), numero_page::creer_un},
      {texte_menu_page(numero_page::trans_colonne), numero_page::trans_colonne},
      {texte_menu_page(numero_page::trans_fichier), numero_page::trans_fichier},
      {texte_menu_page(numero_page::creer_fichier), numero_page::creer_fichier},
      {texte_separateur_menu, std::nullopt},
      {QString::fromUtf8(declaration(numero_page::serveur_parametrer).titre_onglet),
       numero_page::serveur_parametrer},
      {texte_menu_page(numero_page::serveur_parametrer), numero_page::serveur_parametrer},
      {texte_menu_page(numero_page::serveur_programmer), numero_page::serveur_programmer},
      {texte_separateur_menu, std::nullopt},
      {texte_menu_page(numero_page::polices_manu), numero_page::polices_manu},
      {texte_menu_page(numero_page::polices_auto), numero_page::polices_auto},
      {texte_separateur_menu, std::nullopt},
      {titre_formation_memo, numero_page::formation_memo},
      {texte_separateur_menu, std::nullopt},
      {texte_menu_page(numero_page::version), numero_page::version},
      {texte_separateur_menu, std::nullopt},
      {texte_documentation, std::nullopt},
      {texte_separateur_menu, std::nullopt},
      {texte_quitter_formation, std::nullopt},
  };
  return lignes;
}

int ligne_de_la_page(const std::vector<ligne_menu_formation>& lignes, numero_page page) {
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    if (lignes[i].page == page) return int(i);
  }
  return -1;
}

}  // namespace ui
