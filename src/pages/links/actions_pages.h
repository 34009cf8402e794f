// What the symbology pages share with the other pages of the main window: the links that lead to
// a page, the help button's menu, and the screen corner that the pages' menus open from.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "settings/declaration_pages.h"

namespace ui {
class classe_page;
}

namespace pages::liaisons {

// A link to a page: the main window shows it (stage 1) after its leave checks.
void montre_page(ui::numero_page page);

// The help button's menu, 4 pixels right of and below the button's top-left corner: the
// self-training mode, the contextual help (each with its check mark) and the online
// documentation.
void bt_aide_MouseDown(QWidget* bouton);

// The screen position of a control's top-left corner.
QPoint coin_ecran(const QWidget* controle);

}  // namespace pages::liaisons
