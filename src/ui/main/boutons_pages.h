// The small menus that the pages' buttons share, so that a page only forwards a press: the help
// button (self-training mode, contextual help, online documentation and, on the single barcode
// and automatic font pages, the recentring of the output window), the state button (save the
// program's state to a state file or restore one), and the rows of the self-training window's
// page menu.
#pragma once

#include <QComboBox>
#include <QMenu>
#include <QPoint>
#include <QWidget>

namespace ui {

namespace formation {
class w_formation;
}

// The help button's menu, 4 pixels right of and below the button's top-left corner, popped up
// through the presentation (ui/presentation.h). `fenetre` is the page that holds the button.
void gere_bouton_aide(QWidget& bouton, const QWidget* fenetre);
// The state button's menu, at the same place.
void gere_bouton_enregistrer_restaurer(QWidget& bouton);
// Fills the self-training window's page menu, empty when it is called.
void w_formation_initialise(formation::w_formation& fenetre, QComboBox& menu);

}  // namespace ui
