// What the windows need of the application object: the window on display (against which
// secondary windows are placed), the window activated last, the launch mode, and the main window
// and the server-alone window through their ports; and the reactivation that brings the program's
// windows forward together. The application sets these when it builds its windows.
//
// A window's "minimisee" state is its Qt property of that name; a global floating window (never
// brought forward by the reactivation) carries the property "flottante_globale" set to true, and
// the main window and the server-alone window the property "fenetre_principale".
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/port.h"
#include "settings/stade_lancement.h"
#include "ui/windows/placement_logique.h"

namespace ui {

struct etat_application {
  // The window the program displays now; nullptr before any display and while minimised.
  QPointer<QWidget> w_affichee;
  // The program window activated last; emptied when the application is deactivated.
  QPointer<QWidget> fenetre_Win_active;
  // The full interface with the main window; any other mode: the server-alone window.
  bibliotheque::mode_lancement lancement_reel = bibliotheque::mode_lancement::toutes_fonctions;
};
namespace acces {
ui::etat_application& etat_application();
}  // namespace acces

// A window as the other windows reach it, through its port (platform/port.h), which the window
// registers: here the main window and the server-alone window, the main window as it is made, the
// server windows as the launch ties them in (serveur::fenetres::enregistre_fenetres_serveur); the
// secondary windows in ui/main/w_main.h. The window is made on first use; unregistered, there is
// none (nullptr).
class lien_fenetre {
 public:
  virtual ~lien_fenetre() = default;
  virtual QWidget* fenetre() const { return nullptr; }
};
platform::port<lien_fenetre>& port_w_main();
platform::port<lien_fenetre>& port_w_serveur_seul();

// The self-training window, as the other windows and the launch see it, through its port
// (platform/port.h), which the window registers (ui::formation::lie_formation). Unregistered: not
// visible, its box unticked, and the requests do nothing.
class liaison_formation {
 public:
  virtual ~liaison_formation() = default;
  virtual bool visible() const { return false; }
  // Its frame on screen while it is visible (empty otherwise): the other secondary windows
  // leave it clear as they are placed.
  virtual QRect cadre() const { return {}; }
  // The main window's frame and what of it the secondary windows leave clear as they are
  // placed: the controls the user needs now on its current page and its other controls.
  virtual principale_a_eviter principale() const { return {}; }
  // The window's full frame height and its lowest (its guide's text scrolling), then a new frame
  // for it on screen, of its width and of a height between those two.
  virtual int hauteur_pleine() const { return 0; }
  virtual int hauteur_mini() const { return 0; }
  virtual void definit_cadre(const QRect& cadre) { (void)cadre; }
  // Shows or hides the window.
  virtual void montrer() {}
  virtual void cacher() {}
  // Moves the current page's self-training one step ("-": back).
  virtual void maj_w_main(const QString& sens) { (void)sens; }
  // Refreshes the self-training window's own controls.
  virtual void maj_autres() {}
  // Brings the shown window forward with the keyboard; nothing while it is hidden.
  virtual void donne_clavier() {}
  // The window's box "do not show the welcome page at start" (unticked: the welcome page is the
  // start page).
  virtual bool ne_pas_afficher_accueil() const { return false; }
};
platform::port<liaison_formation>& port_liaison_formation();
bool formation_visible();
// F6 in `fenetre` gives the keyboard to the self-training window while it is shown: the steps'
// messages point the user at it, and a tool window is in no list of windows to switch to.
void touche_vers_formation(QWidget& fenetre);

// Brings every visible window of the program forward in its present order (the global floating
// ones aside), then puts the active window on top with the focus, and sets the window on display.
// A modal window that is open stays above them all and keeps the focus. `deja_active` is the window
// whose activation by the window manager asks for this, which has the keyboard already: it is not
// asked for it again (the window manager takes such a request as it comes, after what the user
// did meanwhile, and a minimise that followed the restore at once would be undone). Every other
// caller (another launch bringing the program forward) has the active window ask for it.
void reactive_toutes_fenetres(const QWidget* deja_active = nullptr);
// The activation handler the program's windows share, for `fenetre` just activated: it becomes
// the window activated last, and, when no program window was active before (the program comes
// back) and `ramene_les_autres`, it brings the others forward with it (reactive_toutes_fenetres).
void fenetre_activee(QWidget& fenetre, bool ramene_les_autres = true);

// The window that `fenetre`, a dialog or secondary window about to show, belongs to: the modal
// window open in front when there is one, else `souhaitee`'s window when it is shown, else, for a
// dialog (a modal window, a Qt dialog, or no window given), the program's active window, else
// the window on display; for another window the window on display first. Never `fenetre`
// itself, a window that belongs to it, a pop-up or a hidden window: nullptr when none is left.
QWidget* fenetre_servie(const QWidget* fenetre, QWidget* souhaitee = nullptr);
// Makes the top-level window `fenetre` belong to `servie`'s window (nullptr: to none) without
// making it its child: the window manager keeps it above that window and tells the user which
// window it serves.
void rattache_a(QWidget& fenetre, QWidget* servie);
// Watches every window of the application as it shows: a top-level window without a parent
// widget is made to belong to the window it serves (fenetre_servie), and a dialog or a modal
// window comes to the front and takes the keyboard. Left alone: the main windows (Qt property
// "fenetre_principale" set to true), the global floating windows, pop-ups and tooltips. The
// watcher belongs to the application; deleting it ends the watch.
QObject* installe_rattachement_fenetres();

}  // namespace ui
