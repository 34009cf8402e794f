// What the server windows share: the link to the application object that launches them, their
// frame, their controls made to the layout's measures, the pop-up menus of their bevel buttons,
// and the placement kept within the screen.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "settings/declaration_pages.h"

namespace serveur::fenetres {

// What the windows ask of the application object beyond the server engine's ports; the launch of
// the interface fills it in. Every member left empty does nothing (or, for `quitter`, asks the
// engine's application to quit).
struct liaison_lancement {
  // The page the full interface opens on; none until a window asks for one (the server settings).
  std::optional<ui::numero_page> ecran_initial;
  // Closes the server-alone window's run and starts the full interface.
  std::function<void()> serveur_seul_vers_toutes_fonctions;
  // Starts the operator interface for lancement_reel (the relaunch's folders menu sets it to 5).
  std::function<void()> lancer_interface_operateur;
  // Quits the program.
  std::function<void()> quitter;
  // The main window's current page, the server settings page's self-training step, and showing
  // the self-training window.
  std::function<std::optional<ui::numero_page>()> contenu_courant;
  std::function<void(int)> maj_w_formation;
  std::function<void()> montrer_formation;
};
liaison_lancement& liaison();

// The application object's quit, from the windows.
void quitter_depuis_operateur();

inline const QColor couleur_titre{140, 7, 54};
inline const QColor fond_fenetre{241, 241, 241};

// Title "Quorvine Serveur", the client size, the background colour.
void prepare_fenetre(QWidget& w, int largeur, int hauteur, const QColor& fond = fond_fenetre);
// The window kind that stays in front of every application's windows; no close box.
void rend_flottante_globale(QWidget& w, bool minimisable);
QLabel* logo(QWidget* parent);
QLabel* label(QWidget* parent, const QString& texte, QRect r, int taille, bool gras,
              const QColor& couleur = Qt::black);
QPushButton* bouton(QWidget* parent, const QString& texte, QRect r, bool defaut = false);
// A bevel button with a menu arrow at its right; its menu is built when it is pressed.
QPushButton* bouton_menu(QWidget* parent, const QString& texte, QRect r);

// Pops a menu of `entrees` up 4 pixels right of and below `controle`'s top-left corner on the
// screen and returns the chosen entry's text (empty: none).
QString choisit_dans_menu(const QWidget& controle, const QStringList& entrees);

// Moves `w` to `position`, kept inside the available area of the screen that holds it.
void place_dans_ecran(QWidget& w, QPoint position);
// The available area of the screen that holds `w` (the primary screen when none does).
QRect zone_disponible(const QWidget& w);

}  // namespace serveur::fenetres

namespace serveur::fenetres {

// Controls that keep their distances to some edges of a resizable window: each control's place
// is given for the window's design size and follows the window's real size.
class ancrages {
 public:
  explicit ancrages(QSize design) : design_(design) {}
  void ajoute(QWidget* controle, Qt::Edges bords);
  // Changes a control's place in design coordinates.
  void definit(QWidget* controle, QRect r);
  QRect design(const QWidget* controle) const;
  void applique(QSize taille);

 private:
  struct ancrage {
    QWidget* controle;
    QRect r;
    Qt::Edges bords;
  };
  QSize design_;
  QSize taille_;
  std::vector<ancrage> controles_;
};

}  // namespace serveur::fenetres
