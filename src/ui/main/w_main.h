// The main window: it holds every page of the page declaration (the tab pages in the tab
// container, the full-window pages itself), switches between them through montrer() with the
// leave checks of the page shown, broadcasts changes to the pages, saves and restores its own
// settings, carries the menu bar and runs its commands, keeps the secondary windows in step when it
// is minimised and restored, and asks the application to quit from its close box.
//
// One instance, reached through acces::w_main(), created (hidden, about page current) on first
// use. The application shows it.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QMimeData>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "settings/parametres.h"
#include "transcription/symbologies.h"
#include "ui/main/cp_onglets.h"
#include "ui/windows/etat_application.h"

namespace ui {

class classe_page;
class menu_w_main;

// Where the main window goes on the available area `disponible` of its screen, given the widths
// of the self-training window (left of it), its own and the local output window's (right of it).
// Wide area (room for the three side by side with margins of 10): the three are centred, the main
// window in the middle slot; the top is left to the default placement. Narrow area: the main
// window leaves room for the output window on the right, at least 10 from the left edge, 52 below
// the top. Both rules measure from the area's own left edge.
struct placement_fenetre {
  int gauche = 0;
  std::optional<int> haut;
};
placement_fenetre place_w_main(const QRect& disponible, int largeur_formation, int largeur_main,
                               int largeur_sortie_locale);
// The self-training window's fixed width: the main window is placed beside it without building
// it, which the start would otherwise do before its first picture.
inline constexpr int largeur_w_formation = 300;
// The self-training window's height of design and its lowest (secondary windows placed together
// on a small screen).
inline constexpr int hauteur_w_formation = 430;
inline constexpr int hauteur_mini_w_formation = 230;

// The secondary windows that follow the main window's minimisation, each through its port
// (ui::lien_fenetre), which the window registers: the self-training window as lie_formation ties
// it in, the details window when it is first made, the two output windows as they are reached
// while none is registered, the server documentation window as the launch ties the server windows
// in, unless one is registered already (unregistered, or a null window: the window does not exist
// in this program yet). A window's "minimisee" is its Qt property of
// that name.
platform::port<lien_fenetre>& port_w_formation();
platform::port<lien_fenetre>& port_w_sortie_globale();
platform::port<lien_fenetre>& port_w_sortie_locale();
platform::port<lien_fenetre>& port_w_details();
platform::port<lien_fenetre>& port_w_serveur_documentation();

// What the window asks of the application around it, through its port (platform/port.h), which
// the interface module registers with its seams (interface/lancement_interface.cpp).
// Unregistered, each request does nothing.
class services_w_main {
 public:
  virtual ~services_w_main() = default;
  // The application's quit request (the close box, "Quitter").
  virtual void quitter_depuis_operateur() {}
  // Opens a page of the online documentation (path under the documentation site).
  virtual void ouvre_page_web(const QString& page) { (void)page; }
  // A state file dropped on the window.
  virtual void restaure_etat(const QString& fichier) { (void)fichier; }
};
platform::port<services_w_main>& port_services_w_main();

// The menu's server commands, through their port, which the server windows register as the
// launch ties them in (serveur::fenetres::enregistre_fenetres_serveur), unless some are
// registered already. Unregistered, they do nothing, and the help menu's documentation item
// opens the general documentation on the server pages too.
class commandes_serveur {
 public:
  virtual ~commandes_serveur() = default;
  virtual void montre_dossiers() {}
  virtual void montre_erreurs() {}
  virtual void ouvre_documentation() {}
};
platform::port<commandes_serveur>& port_commandes_serveur();

// The state files (".quorvine") among dropped items.
QStringList fichiers_etat_deposes(const QMimeData* donnees);

// Lends the main window's keyboard to `fenetre`, a secondary window with a menu bar of its own:
// while it is active, the shortcuts of the main window's items work in it (but for the menu
// "Édition", whose commands act on the focused control and which such a window has of its own),
// and the Alt+letter of a menu brings the main window forward with that menu open.
void prete_clavier_w_main(QWidget& fenetre);

class w_main : public QMainWindow, public hote_onglets, public parametres::interface_programme {
  Q_OBJECT
 public:
  using entier = std::int64_t;

  // Which pages the window builds as it opens: all of them, or the launch page alone, so that
  // the launch can show it at once and build the others behind it (ouvre_page_suivante).
  enum class pages_a_l_ouverture { toutes, lancement_seule };
  explicit w_main(pages_a_l_ouverture pages = pages_a_l_ouverture::toutes);
  ~w_main() override;

  // The page shown first, while the program starts.
  static constexpr numero_page page_lancement = numero_page::apropos;
  // Builds the next page that a window opened on its launch page alone still lacks, in the
  // order of the full opening, and leaves the window as that opening does (the same pages, the
  // launch page above the others, the menus brought up to date): false once nothing is left.
  bool ouvre_page_suivante();

  // A page; null for a page the program does not have.
  classe_page* page(numero_page page) const;
  classe_page* page_courante() const { return page(contenu_courant_); }
  // A page's interface of its own (interfaces_pages.h); null when the page is missing or has none.
  template <class Interface>
  Interface* interface_page(numero_page numero) const {
    return dynamic_cast<Interface*>(page(numero));
  }
  cp_onglets* p_onglets() const { return p_onglets_; }
  classe_page* p_serveur_programmer() const { return page(numero_page::serveur_programmer); }
  classe_page* p_accueil() const { return page(numero_page::accueil); }
  classe_page* p_formation_memo() const { return page(numero_page::formation_memo); }
  classe_page* p_apropos() const { return page(numero_page::apropos); }

  // hote_onglets
  void montrer(numero_page cible, entier stade) override;
  numero_page contenu_courant() const override { return contenu_courant_; }
  void maj_formation_fenetre(entier stade) override;

  // interface_programme
  bool aide_contextuelle() const override;
  void definit_aide_contextuelle(bool active) override;
  void maj_aide_contextuelle() override;
  void import_export_parametres(const QString& contexte, parametres::sens_echange sens) override;
  void maj_depuis(parametres::motif_maj origine) override;
  void annonce_nouvelle_version() override;
  QString choisit_fichier_a_enregistrer(const bibliotheque::type_fichier& type,
                                        const QString& usage, const QString& nom_suggere) override;
  QString choisit_fichier_a_lire(const QString& usage, const QString& invite) override;

  // Self-training and help.
  void maj_formation(const QString& sens);
  void gere_menu_formation();
  void gere_menu_aide_contextuelle();
  void gere_menu_documentation();

  // Minimise and restore.
  void restore_w_secondaires();
  void restore_depuis_minimisee();
  bool minimisee = false;

  numero_page contenu_onglet_precedent = numero_page::objectif_codage;
  // The symbology last broadcast to the pages; none before the first.
  std::optional<transcription::symbologie> memo_numero_quorvine;
  bool prepositionnee = false;
  // The menus may be enabled; false while a font operation runs.
  bool barre_menus_active = true;
  // Changes barre_menus_active and brings the menus up to date at once.
  void definit_barre_menus_active(bool active);

  // The menu bar's items by name.
  QAction* article(const QString& nom, int index = -1) const;
  // Runs the command bound to an item name; false when there is none or it did not end.
  bool commande(const QString& nom);
  // The menu-enabling pass: every action's state from the program's state.
  void maj_menus();

  // Gives the keyboard back to the control that had it last, when no control of the window has
  // it (the window itself holds it after a coding that handed it to the output window).
  void rend_clavier_au_controle();
  // Gives the keyboard to the first control of the page shown that takes it from Tab, when none
  // of its controls has it; the page itself when it has none (the about page).
  void donne_clavier_a_la_page(numero_page numero);
  // Set while a menu of this window's bar that another window opened (prete_clavier_w_main) is
  // shown; its end gives the keyboard back to the control.
  bool clavier_a_rendre = false;

  // True while the application quits: the next close request closes the window.
  bool application_quitte = false;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void ouverture(pages_a_l_ouverture pages);
  void cree_page_fenetre(numero_page numero);
  void lie_commandes();
  bool leave_check(numero_page& cible);
  void cache_page_quittee(numero_page cible);
  void montre_cible(numero_page cible);
  void evenement_minimise();
  void evenement_restaure();

  QWidget* centre_ = nullptr;
  cp_onglets* p_onglets_ = nullptr;
  // The full-window pages the program has.
  std::map<numero_page, classe_page*> pages_fenetre_;
  numero_page contenu_courant_ = page_lancement;
  bool pages_en_attente_ = false;
  QHash<QString, std::function<bool()>> commandes_;
  // A menu of the bar is open, or was until its chosen item has run, opened from this window's
  // own bar; the number of menu openings tells a later opening from the one a reset is for.
  bool menu_ouvert_ici_ = false;
  int ouvertures_menus_ = 0;
  // The control of this window that had the keyboard last (a page's field, button or list).
  QPointer<QWidget> dernier_controle_;
};

namespace acces {
// The main window, created hidden on first use (and again after it was destroyed).
ui::w_main& w_main();
// The window if it exists, without creating it.
ui::w_main* w_main_existante();
// A page of the existing window, as the class it is (or an interface it has); nullptr when there
// is no window or no such page.
template <class Page>
Page* page_existante(numero_page page) {
  ui::w_main* w = w_main_existante();
  return w != nullptr ? dynamic_cast<Page*>(w->page(page)) : nullptr;
}
}  // namespace acces

}  // namespace ui
