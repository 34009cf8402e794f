// The menu bar of the main window: six French menus built once, one QAction per item name, shared
// by every window that carries the same bar (a window attaches the same menus to its own
// QMenuBar). Items are found by name; an item name that stands in two menus ("Transcrire ou
// enrichir un fichier existant", "Créer un nouveau fichier de données variables") is one action
// shown in both, so both run the same command.
#pragma once

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QString>

#include <vector>

#include "settings/declaration_pages.h"

namespace ui {

// One row of a menu's table.
struct article_menu {
  const char* nom;
  const char* legende;  // "-" for a separator
  const char* raccourci;
  bool auto_active;
};
// The row of the item that opens a page: its name and text are the page's declaration.
article_menu article_de_page(numero_page page, const char* raccourci = "");
struct table_menu {
  const char* nom;
  const char* legende;
  std::vector<article_menu> articles;
};
// The six menus, left to right, with their items top to bottom.
const std::vector<table_menu>& tables_menus();
// The key sequence of a shortcut text of the tables ("Ctrl+Q", "Ctrl+?", "Ctrl+i").
QKeySequence sequence_raccourci(const QString& texte);

class menu_w_main : public QObject {
  Q_OBJECT
 public:
  // The shared bar, built on first request.
  static menu_w_main& instance();

  // Puts the six menus into a window's bar (clearing what it held).
  void attache(QMenuBar& barre) const;
  const QList<QMenu*>& menus() const { return menus_; }
  // The item of a name (titles included); `index` picks one of the two separators named
  // "menu_separation". Null when the bar has no such item.
  QAction* article(const QString& nom, int index = -1) const;
  // Every item action (titles and separators aside), once each.
  const QList<QAction*>& actions_articles() const { return articles_; }
  bool auto_active(const QAction* a) const { return auto_actives_.contains(a); }

 private:
  menu_w_main();
  QList<QMenu*> menus_;
  QHash<QString, QAction*> par_nom_;
  QList<QAction*> separations_;
  QList<QAction*> articles_;
  QList<const QAction*> auto_actives_;
};

}  // namespace ui
