// The menu bar of the secondary windows whose only command is copying: one menu "Édition" with
// one item "&Copier" on Ctrl+C. The menu and its action are created once and shared: each window
// gets a bar of its own (a Qt menu bar belongs to one window) that shows the shared menu.
//
// "&Copier" copies in the window whose menu was used (by the shortcut: the active window): the
// window's own copy handler when it has registered one, else the selection of its focused text
// control.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>

namespace ui {

struct menu_copier {
  QMenu* menu_edition = nullptr;
  QAction* EditCopy = nullptr;
};
// The shared menu and item, created at the first call.
const menu_copier& menu_copier_windows();
// A menu bar for `fenetre` that carries the shared menu.
QMenuBar* barre_menu_copier(QWidget* fenetre);
// The copy command of `fenetre` in place of the focused control's copy (output windows).
void definit_copie_fenetre(QWidget* fenetre, std::function<void()> copie);

}  // namespace ui
