// The tab container of the working pages (the tab pages of the page declaration): one drawn tab
// per open page in
// the program's tab strip, a page panel that shows the selected page, the set of open tabs kept
// in the preferences, and the relay of settings and change notices to the tab pages. It is no
// page itself. Every page switch goes through its host (the main window), which may refuse it.
#pragma once

#include <QList>
#include <QMenu>
#include <QStackedWidget>
#include <QStringList>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>

#include "settings/declaration_pages.h"
#include "settings/motif_maj.h"
#include "settings/sens_echange.h"
#include "ui/tabbar/CustomTabPanelTabs.h"

namespace ui {

class classe_page;

// What the container needs of the main window.
class hote_onglets {
 public:
  virtual ~hote_onglets() = default;
  // Switches to a page; may refuse.
  virtual void montrer(numero_page cible, std::int64_t stade) = 0;
  // The page shown after the call.
  virtual numero_page contenu_courant() const = 0;
  // The self-training window follows (stage as for montrer).
  virtual void maj_formation_fenetre(std::int64_t stade) = 0;
};

class cp_onglets : public QWidget {
  Q_OBJECT
 public:
  using entier = std::int64_t;

  explicit cp_onglets(hote_onglets& hote, QWidget* parent = nullptr);

  // Creates the registered tab pages, each in its own panel (run once, by the main window when
  // it embeds the container). No tab is created here.
  void ouvre();
  // The same one page at a time, in the order of the declaration: false once every page is
  // there (the launch builds them behind its splash, a page per turn of the event loop).
  bool ouvre_page_suivante();

  onglets::CustomTabPanelTabs* bt_onglets() const { return bt_onglets_; }
  QStackedWidget* pp_onglets() const { return pp_onglets_; }
  // A tab page; null for a full-window page or a page the program lacks.
  classe_page* page(numero_page page) const;

  // Shows a tab page, bringing its tab back in page order when it was closed.
  void montrer(numero_page page);
  void maj_cases_fermetures();
  void import_export_parametres(const QString& contexte, parametres::sens_echange sens);
  void maj_depuis(parametres::motif_maj origine);

  // The strip's events.
  void bt_onglets_TabChanged(entier position);
  void bt_onglets_TabRemoved(entier position);
  bool bt_onglets_CancelRemoveTab(entier position);
  void bt_onglets_MenuCustomTabQuorvine(entier x, entier y);

  const QList<numero_page>& tableau_contenus_courants() const { return contenus_courants_; }
  const QStringList& tableau_titres_courants() const { return titres_courants_; }
  const QStringList& tableau_tous_titres() const { return tous_titres_; }
  bool tab_changed_interne = false;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  entier position(numero_page page) const { return contenus_courants_.indexOf(page); }
  void relaie(std::initializer_list<numero_page> pages, parametres::motif_maj origine);

  hote_onglets& hote_;
  onglets::CustomTabPanelTabs* bt_onglets_ = nullptr;
  QStackedWidget* pp_onglets_ = nullptr;
  std::map<numero_page, classe_page*> pages_;
  QList<numero_page> contenus_courants_;
  QStringList titres_courants_;
  QStringList tous_titres_;
  QList<entier> session_precedente_;
  // The next line of the declaration that ouvre_page_suivante looks at.
  std::size_t declaration_suivante_ = 0;
};

}  // namespace ui
