/*
 * Builds the program's menus once from a static table and lends the same QMenu objects to
 * whichever menu bar asks for them. The constructor walks the table, turns each row into a
 * separator or an action, and indexes it by name, so that later callers look up an item through
 * article() and act on it in every menu that shows it. Page rows take their name and caption from
 * the page declarations, which makes a page listed in two menus resolve to one action.
 */
#include "ui/main/menu_w_main.h"

namespace ui {

// The row keeps the declaration's name and caption pointers, and the name is the key by which the
// constructor recognises a page it has already met. Page rows are always auto-active.
article_menu article_de_page(numero_page page, const char* raccourci) {
  const declaration_page& d = declaration(page);
  return {d.article, d.legende, raccourci, true};
}

// Row order is display order, and it also numbers the separators named "menu_separation": the one
// before "menu_enregistrer_memo" is index 0, the one before "menu_quitter" index 1. Inserting
// another of that name shifts these indexes for callers of article().
const std::vector<table_menu>& tables_menus() {
  static const std::vector<table_menu> tables = {
      {"menu_fichier",
       "&Fichier",
       {
           article_de_page(numero_page::trans_fichier),
           article_de_page(numero_page::creer_fichier),
           {"menu_separation", "-", "", true},
           {"menu_enregistrer_memo", "Enregistrer l'état du logiciel sous…", "", true},
           {"menu_ouvrir_memo", "Restaurer un état enregistré du logiciel…", "", true},
           {"menu_separation", "-", "", true},
           {"menu_quitter", "&Quitter", "Ctrl+Q", true},
       }},
      {"menu_edition",
       "Édition",
       {
           {"EditCut", "Couper", "Ctrl+X", false},
           {"EditCopy", "&Copier", "Ctrl+C", false},
           {"EditPaste", "Coller", "Ctrl+V", false},
           {"EditClear", "Effacer", "", true},
           {"UntitledMenu0", "-", "", true},
           {"EditSelectAll", "Tout sélectionner", "Ctrl+A", false},
       }},
      {"menu_code_barres",
       "Code-barres",
       {
           article_de_page(numero_page::objectif_codage),
           article_de_page(numero_page::objectif_options),
           {"UntitledSeparator2", "-", "", true},
           article_de_page(numero_page::creer_un),
           {"UntitledSeparator1", "-", "", true},
           article_de_page(numero_page::trans_colonne),
           article_de_page(numero_page::trans_fichier),
           article_de_page(numero_page::creer_fichier),
       }},
      {"menu_serveur",
       "Serveur",
       {
           article_de_page(numero_page::serveur_parametrer),
           article_de_page(numero_page::serveur_programmer),
           {"UntitledSeparator3", "-", "", true},
           {"menu_serveur_dossiers", "Ouvrir les répertoires du serveur", "", true},
           {"menu_serveur_erreurs", "Ouvrir l'historique des erreurs", "", true},
           {"menu_serveur_documentation", "Ouvrir la documentation en ligne du serveur", "", true},
           {"UntitledSeparator4", "-", "", true},
           {"menu_serveur_executer", "Exécuter un fichier d'instructions", "", true},
       }},
      {"menu_gestion",
       "Gestion",
       {
           article_de_page(numero_page::polices_manu),
           article_de_page(numero_page::polices_auto),
           {"UntitledSeparator5", "-", "", true},
           article_de_page(numero_page::version),
       }},
      {"menu_aide",
       "Aide",
       {
           {"menu_formation", "Mode d'autoformation", "Ctrl+?", true},
           {"menu_aide_contextuelle", "Aide contextuelle", "", true},
           {"menu_documentation", "Consulter la documentation par Internet", "", true},
           {"UntitledSeparator", "-", "", true},
           article_de_page(numero_page::apropos, "Ctrl+i"),
       }},
  };
  return tables;
}

QKeySequence sequence_raccourci(const QString& texte) {
  if (texte.isEmpty()) return {};
  // "Ctrl+i" names the key I; Qt reads key names in capitals.
  QString t = texte;
  // The search starts one character before the end so that a final plus counts as the key:
  // "Ctrl++" splits after the first plus. "Ctrl+i" splits at position 4 and becomes "Ctrl+I".
  const qsizetype plus = t.lastIndexOf(QLatin1Char('+'), t.size() - 2);
  if (plus >= 0) t = t.left(plus + 1) + t.mid(plus + 1).toUpper();
  // Portable text keeps "Ctrl" readable whatever the user's language.
  return QKeySequence(t, QKeySequence::PortableText);
}

// The first call creates widgets, so the QApplication must already exist.
menu_w_main& menu_w_main::instance() {
  // Built once and kept for the whole run (the menus outlive every window that shows them).
  static menu_w_main* barre = new menu_w_main;
  return *barre;
}

menu_w_main::menu_w_main() {
  for (const table_menu& t : tables_menus()) {
    auto* menu = new QMenu(QString::fromUtf8(t.legende));
    menu->menuAction()->setObjectName(QString::fromUtf8(t.nom));
    par_nom_.insert(QString::fromUtf8(t.nom), menu->menuAction());
    for (const article_menu& a : t.articles) {
      const QString nom = QString::fromUtf8(a.nom);
      const QString legende = QString::fromUtf8(a.legende);
      if (legende == QLatin1String("-")) {
        QAction* s = menu->addSeparator();
        s->setObjectName(nom);
        // Separators sharing this name would overwrite one another in the name index, so they go
        // to a list and are reached by position.
        if (nom == QLatin1String("menu_separation")) {
          separations_.append(s);
        } else {
          par_nom_.insert(nom, s);
        }
        continue;
      }
      // A name already built (the two shared items) is the same action in this menu too.
      QAction* action = par_nom_.value(nom);
      // Name, shortcut and role are set only at the first occurrence; a shortcut given on a later
      // row of the same name is ignored.
      if (!action) {
        action = new QAction(legende, this);
        action->setObjectName(nom);
        action->setShortcut(sequence_raccourci(QString::fromUtf8(a.raccourci)));
        if (nom == QLatin1String("menu_quitter")) action->setMenuRole(QAction::QuitRole);
        if (nom == QLatin1String("menu_apropos")) action->setMenuRole(QAction::AboutRole);
        if (nom == QLatin1String("menu_formation") ||
            nom == QLatin1String("menu_aide_contextuelle")) {
          // Clicking an unmarked item arrives with coche true and is set back to false.
          // setChecked() does not emit triggered, so this cannot loop.
          action->setCheckable(true);
          // The mark shows a state of the program that the item's command changes and marks
          // (the window's handlers, connected later, run after this one): the flip Qt makes at
          // the click is undone first, so that one click makes one change.
          connect(action, &QAction::triggered, action,
                  [action](bool coche) { action->setChecked(!coche); });
        }
        par_nom_.insert(nom, action);
        articles_.append(action);
        if (a.auto_active) auto_actives_.append(action);
      }
      menu->addAction(action);
    }
    menus_.append(menu);
  }
}

// Clearing first lets the same bar be attached again without doubled menus. The bar does not own
// the menus, so neither clearing nor destroying it deletes them.
void menu_w_main::attache(QMenuBar& barre) const {
  barre.clear();
  for (QMenu* m : menus_) barre.addMenu(m);
}

// The index counts only for "menu_separation"; out of range, or for an unknown name, the result is
// null. A menu's own name gives the action that opens it.
QAction* menu_w_main::article(const QString& nom, int index) const {
  if (nom == QLatin1String("menu_separation")) {
    return index >= 0 && index < separations_.size() ? separations_[index] : nullptr;
  }
  return par_nom_.value(nom);
}

}  // namespace ui
