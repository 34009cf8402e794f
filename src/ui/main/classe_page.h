// The base class of every page that the main window shows.
//
// How a page plugs in:
//  1. Derive from ui::classe_page (a QWidget sized by the page itself: a tab page is 640 × 400, a
//     full-window page 640 × 430) and build its controls in the constructor.
//  2. Declare the self-training texts: override init_formation_page() (message and help page of
//     step 0, the page itself) and init_formation_controles() (one ajout_controle_formation() per
//     control step, in visiting order). Put the page's own opening code in ouverture(); it runs
//     after the steps are known, once, when the host calls ouvre(). A page with a default or a
//     cancel button names them with definit_boutons_clavier().
//  3. Override the protocol operations the page takes part in (import_export_parametres,
//     maj_depuis, montrer, cacher, activer_interface, quitter, interface_active, the Edit items).
//     The defaults do nothing (or allow), which is what "the page is not asked" means: the hosts
//     call every page through this class. What the hosts ask of one page only is an interface of
//     ui/main/interfaces_pages.h that the page derives from too.
//  4. Declare it with one line of QUORVINE_PAGES in src/settings/declaration_pages.h (its
//     enumerator, number, kind, tab title, menu item and class) and include its header in
//     src/interface/fabriques_pages.cpp. A page with a menu item also gets the item's row in the
//     menus of src/ui/main/menu_w_main.cpp: article_de_page(numero_page::...).
//
// The hosts reach a page of a given class with dynamic_cast on w_main().page(numero_page::...)
// (acces::page_existante).
#pragma once

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/port.h"
#include "settings/motif_maj.h"
#include "settings/sens_echange.h"
#include "ui/main/etape_formation.h"
#include "ui/windows/w_secondaire.h"

namespace ui {

// The program-wide counter of programmatic updates of controls: change handlers do nothing while
// it is above zero. Main thread only. Raise it through garde_maj_interface, which lowers it again
// on every path, failures included.
std::int64_t& compteur_maj_interface();
class garde_maj_interface {
 public:
  garde_maj_interface() { ++compteur_maj_interface(); }
  ~garde_maj_interface() { --compteur_maj_interface(); }
  garde_maj_interface(const garde_maj_interface&) = delete;
  garde_maj_interface& operator=(const garde_maj_interface&) = delete;
};
inline bool maj_interface_en_cours() { return compteur_maj_interface() > 0; }

// What the pages' self-training needs of the self-training window, through its port
// (platform/port.h), which the window registers (ui::formation::lie_formation). Unregistered (and
// in headless runs), nothing is shown.
class liaison_formation_pages {
 public:
  virtual ~liaison_formation_pages() = default;
  // Which arrows the window offers: 0 none, 1 next only, 2 both, 3 previous only.
  virtual void fleches(int) {}
  // The message of the current step and its help page.
  virtual void message(const QString& message, const QString& url) {
    (void)message;
    (void)url;
  }
  // The window follows a page switch: 0 nothing, 1 selects the current page in its menu and
  // shows its step, 2 shows the step only. Nothing happens while the window is hidden.
  virtual void maj(int) {}
};
platform::port<liaison_formation_pages>& port_formation_pages();

class classe_page : public QWidget {
  Q_OBJECT
 public:
  explicit classe_page(QWidget* parent = nullptr);

  // The opening sequence: takes the holder's background, collects step 0 and the control steps,
  // applies the contextual help, then runs ouverture(). Runs once; later calls do nothing.
  void ouvre();
  bool ouverte() const { return ouverte_; }

  // Appends one step (the control may be null: a message-only step; `w` is the secondary window
  // that holds the control, null when it lies on the page). No check of any kind.
  void ajout_controle_formation(QWidget* controle, const QString& message, const QString& url,
                                w_secondaire* w = nullptr);
  // Appends one step for each of `etapes`, its control found by name on the page or in the
  // step's secondary window.
  void ajout_etapes_formation(const QList<etape_formation>& etapes);
  // Moves the current step ("+", "-", "" back to step 0, anything else keeps it) and shows it.
  void maj_formation(const QString& sens);
  // Sets or clears the tooltips of the page and of its step controls, after the main window's
  // "Aide contextuelle" check mark.
  void maj_aide_contextuelle();

  // The steps (parallel arrays, index 0 the page itself).
  const std::vector<QPointer<QWidget>>& controles_formation() const { return controles_; }
  const std::vector<QString>& messages_formation() const { return messages_; }
  const std::vector<QString>& tableau_urls_savoir_plus() const { return urls_; }
  const std::vector<QPointer<w_secondaire>>& w_secondaire_formation() const { return fenetres_; }
  std::int64_t stade_formation() const { return stade_; }
  // Sets the current step without showing it (a page that follows a link of its own).
  void definit_stade_formation(std::int64_t stade) { stade_ = stade; }

  // The button that Return presses on the page ("Coder"); null for none.
  QAbstractButton* bouton_defaut() const { return bouton_defaut_; }

  // The secondary window whose framed control the last step shown set (shared by all pages).
  static QPointer<w_secondaire>& w_secondaire_encadree();

  // The page protocol. Defaults: not asked.
  virtual void import_export_parametres(const QString& contexte, parametres::sens_echange sens) {
    (void)contexte, (void)sens;
  }
  virtual void maj_depuis(parametres::motif_maj origine) { (void)origine; }
  // Called by the tab container just after the page's tab became current.
  virtual void montrer() {}
  // Called by the main window as it leaves the page; `quoi` is empty for the pages that take no
  // argument, "w_detail" or "tout" for the single barcode page.
  virtual void cacher(const QString& quoi) { (void)quoi; }
  virtual void activer_interface(std::int64_t actif) { (void)actif; }
  // Asked before the program quits: may the page's running job be stopped? False refuses.
  virtual bool quitter() { return true; }
  // False while the page's input is disabled; the main window does not leave the single barcode
  // page then.
  virtual bool interface_active() const { return true; }
  // The main window's Edit items ("EditCopy", "EditPaste", "EditClear"...) while the page is the
  // current one: true when the page answers the item itself, `actif` then giving its state;
  // commande_edition runs it (true: handled). Defaults: left to the focused control.
  virtual bool etat_edition(const QString& nom, bool& actif) const {
    (void)nom, (void)actif;
    return false;
  }
  virtual bool commande_edition(const QString& nom) {
    (void)nom;
    return false;
  }

 protected:
  // Step 0: both arrive empty.
  virtual void init_formation_page(QString& message, QString& url) { (void)message, (void)url; }
  virtual void init_formation_controles() {}
  // The page's own opening code, run last by ouvre().
  virtual void ouverture() {}

  // The page's default button, which Return and Enter click, and its cancel button, which Escape
  // clicks, each only while it is enabled and shown. Null: that key goes on as on any widget.
  void definit_boutons_clavier(QAbstractButton* defaut, QAbstractButton* annulation);

  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool etape_utilisable(std::size_t i) const;
  std::int64_t dernier_index() const { return std::int64_t(controles_.size()) - 1; }

  std::vector<QPointer<QWidget>> controles_;
  std::vector<QString> messages_;
  std::vector<QString> urls_;
  std::vector<QPointer<w_secondaire>> fenetres_;
  QPointer<QAbstractButton> bouton_defaut_;
  QPointer<QAbstractButton> bouton_annulation_;
  std::int64_t stade_ = 0;
  bool ouverte_ = false;
};

}  // namespace ui
