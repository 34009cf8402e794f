// The small menus that the pages' buttons share, so that a page only forwards a press: the help
// button (self-training mode, contextual help, online documentation and, on the single barcode
// and automatic font pages, the recentring of the output window), the state button (save the
// program's state to a state file or restore one), and the rows of the self-training window's
// page menu.
#pragma once

#include <QComboBox>
#include <QMenu>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "platform/port.h"

namespace ui {

namespace formation {
class w_formation;
}

// The texts of the state button and of its menu's items, and of the help menu's item that puts
// the output window back in its first place.
inline const QString texte_enregistrer_restaurer = QStringLiteral("Enregistrer ou restaurer");
inline const QString texte_enregistrer_etat =
    QStringLiteral("Enregistrer l'état du logiciel sous\u2026");
inline const QString texte_restaurer_etat =
    QStringLiteral("Restaurer un état enregistré du logiciel\u2026");
inline const QString texte_recentrer_sortie =
    QStringLiteral("Recentrer la fenêtre «\u00A0Information à imprimer\u00A0»");

// The link of a full-window page that goes back to the tab shown before it.
inline const QString texte_revenir_onglet = QStringLiteral("Revenir vers l'onglet précédent");

// The output window's return to its first place, which the help menu offers, through its port
// (platform/port.h), which the interface module registers; unregistered, the item does nothing.
class recentrage_sortie {
 public:
  virtual ~recentrage_sortie() = default;
  virtual void recentre() {}
};
platform::port<recentrage_sortie>& port_recentrage_sortie();

// The help button's menu, 4 pixels right of and below the button's top-left corner, popped up
// through the presentation (ui/presentation.h). `fenetre` is the page that holds the button.
void gere_bouton_aide(QWidget& bouton, const QWidget* fenetre);
// The state button's menu, at the same place.
void gere_bouton_enregistrer_restaurer(QWidget& bouton);
// Fills the self-training window's page menu, empty when it is called.
void w_formation_initialise(formation::w_formation& fenetre, QComboBox& menu);

}  // namespace ui
