// What the server windows share: the link to the application object that launches them, their
// frame, their controls made to the layout's measures, the pop-up menus of their bevel buttons,
// and the placement kept within the screen.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/port.h"
#include "settings/declaration_pages.h"

namespace serveur::fenetres {

// What the windows ask of the application object beyond the server engine's ports, through its
// port (platform/port.h), which the interface module registers (interface/lancement_interface.cpp).
class liaison_lancement {
 public:
  virtual ~liaison_lancement() = default;
  // Closes the server-alone window's run and starts the full interface (nothing by default).
  virtual void serveur_seul_vers_toutes_fonctions() {}
  // Quits the program (by default: asks the engine's application to quit).
  virtual void quitter();
  // The main window's current page (none without it).
  virtual std::optional<ui::numero_page> contenu_courant() const;
  // Shows the self-training window (what the main window's services do for it, if anything).
  virtual void montrer_formation();
};
platform::port<liaison_lancement>& port_liaison_lancement();

// The server settings page's self-training step, which the documentation window moves after a
// topic it showed: the page registers itself for its lifetime (nothing while none is).
class etape_formation_serveur {
 public:
  virtual ~etape_formation_serveur() = default;
  virtual void maj_w_formation(int) {}
};
platform::port<etape_formation_serveur>& port_etape_formation_serveur();

// The page the full interface opens on, which a window asks for (the server settings); none until
// one does. Main thread only.
std::optional<ui::numero_page>& ecran_initial_demande();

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
