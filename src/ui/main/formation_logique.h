// The self-training logic that needs no widget: the walk between a page's steps, what the
// self-training window shows for a step (its text, its link, its arrows), where the window goes
// the first time it is shown, and the rows of its page menu.
#pragma once

#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "settings/declaration_pages.h"

namespace ui {

// The arrow codes the pages hand to the self-training window.
inline constexpr int fleches_aucune = 0;      // the page has a single step
inline constexpr int fleches_suivante = 1;    // first step of several
inline constexpr int fleches_deux = 2;        // a step between the first and the last
inline constexpr int fleches_precedente = 3;  // last step

// Where a step move ends. `utilisables[i]` says whether step i can be shown (its control, and
// the window that holds it, are visible; a step without a control always can); index 0 is the
// page step. `sens`: "+" next step (none after the last), "-" previous step (none before the
// first), "" back to step 0 without looking at the steps, any other word stays. An unusable step
// is passed over in the direction of the move ("=" forwards); passing over the last step goes
// back to step 0, which is always usable. With a single step the current step does not change.
struct deplacement_formation {
  std::int64_t stade = 0;
  int fleches = fleches_aucune;
};
deplacement_formation deplace_formation(const std::vector<bool>& utilisables, std::int64_t stade,
                                        const QString& sens);

// What the window shows for the step it was handed.
struct affichage_formation {
  QString texte;
  bool lien_visible = false;
  // Enabled state of the two arrows; empty: left as they are (an unknown code).
  std::optional<bool> moins_actif;
  std::optional<bool> plus_actif;
};
affichage_formation affichage_etape(const QString& message, const QString& url, int fleches);

// The window's place the first time it is shown, given the main window's frame, the size of the
// window's frame, the available area of the main window's screen and the frame of another window
// on screen that it should leave clear (the output window; empty for none). The window lies
// within the area: beside the main window where it fits (left, else right), else above or below
// it; when no place covers neither window, the place among those and the area's two sides that
// covers least of the main window.
QPoint place_w_formation(const QRect& main, const QSize& formation, const QRect& disponible,
                         const QRect& occupee = {});

// One row of the page menu: its text and the page it opens (none: a separator or an action).
struct ligne_menu_formation {
  QString texte;
  std::optional<numero_page> page;
};
// The separator row's text: one no-break space.
inline const QString texte_separateur_menu = QStringLiteral("\u00A0");
inline const QString texte_documentation =
    QStringLiteral("Consulter la documentation par Internet");
// The items of the pages' help menus (with texte_documentation), and the welcome page's button,
// that show the self-training window and turn the contextual help on and off.
inline const QString texte_mode_formation = QStringLiteral("Mode d'autoformation");
inline const QString texte_aide_contextuelle = QStringLiteral("Aide contextuelle");
inline const QString texte_quitter_formation = QStringLiteral("Quitter le mode d'autoformation");
// The text of the menu item that opens `page` (its line of declaration_pages.h), which the
// page's title and the links to it on other pages say too.
QString texte_menu_page(numero_page page);
// The box of the self-training window and of the welcome page that keeps them from showing at the
// next start.
inline const QString texte_ne_pas_afficher = QStringLiteral("ne pas afficher au démarrage");
// The title of the page that saves the state in self-training mode, and its row.
inline const QString titre_formation_memo = QStringLiteral("Enregistrer l'état du logiciel");
// The rows in menu order.
const std::vector<ligne_menu_formation>& lignes_menu_formation();
// The first row that opens `page`, or -1.
int ligne_de_la_page(const std::vector<ligne_menu_formation>& lignes, numero_page page);

}  // namespace ui
