// What the windows need of the application object: the window on display (against which
// secondary windows are placed), the window activated last, the launch mode, the main window and
// the server-alone window; and the reactivation that brings the program's windows forward
// together. The application sets these when it builds its windows.
//
// A window's "minimisee" state is its Qt property of that name; a global floating window (never
// brought forward by the reactivation) carries the property "flottante_globale" set to true.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "server/etat_serveur.h"

namespace ui {

struct etat_application {
  // The window the program displays now; nullptr before any display and while minimised.
  QPointer<QWidget> w_affichee;
  // The program window activated last; emptied when the application is deactivated.
  QPointer<QWidget> fenetre_Win_active;
  // The full interface with the main window; any other mode: the server-alone window.
  serveur::mode_lancement lancement_reel = serveur::mode_lancement::toutes_fonctions;
  // Accessors of the main window and the server-alone window (created on first use).
  std::function<QWidget*()> w_main;
  std::function<QWidget*()> w_serveur_seul;
};
etat_application& App();

// The self-training window, as the secondary windows see it. The default: not visible, and the
// two requests do nothing.
struct liaison_formation {
  std::function<bool()> visible;
  // Moves the current page's self-training one step ("-": back).
  std::function<void(const QString&)> maj_w_main;
  // Refreshes the self-training window's own controls.
  std::function<void()> maj_autres;
};
liaison_formation& w_formation();
bool formation_visible();

// Brings every visible window of the program forward in its present order (the global floating
// ones aside), then puts the active window on top with the focus, and sets the window on display.
// A modal window that is open stays above them all and keeps the focus.
void reactive_toutes_fenetres();
// Forces one window to the front of the desktop.
void reactive_une_fenetre(QWidget* fenetre);

}  // namespace ui
