#include "pages/symbology/actions_pages.h"

#include <QMenu>

#include "ui/main/w_main.h"
#include "ui/windows/etat_application.h"

namespace pages {

void montre_page(std::int64_t numero) { ui::acces::w_main().montrer(numero, 1); }

std::function<QAction*(QMenu& menu, QPoint ecran)>& choix_menu_aide() {
  static std::function<QAction*(QMenu&, QPoint)> choix = [](QMenu& menu, QPoint ecran) {
    return menu.exec(ecran);
  };
  return choix;
}

QPoint coin_ecran(const QWidget* controle) { return controle->mapToGlobal(QPoint(0, 0)); }

void bt_aide_MouseDown(QWidget* bouton) {
  ui::w_main& w = ui::acces::w_main();
  QMenu menu;
  QAction* formation = menu.addAction(QStringLiteral("Mode d'autoformation"));
  formation->setCheckable(true);
  formation->setChecked(ui::formation_visible());
  QAction* contextuelle = menu.addAction(QStringLiteral("Aide contextuelle"));
  contextuelle->setCheckable(true);
  contextuelle->setChecked(w.aide_contextuelle());
  QAction* documentation =
      menu.addAction(QStringLiteral("Consulter la documentation par Internet"));
  QAction* choix = choix_menu_aide()(menu, coin_ecran(bouton) + QPoint(4, 4));
  if (choix == formation) {
    w.gere_menu_formation();
  } else if (choix == contextuelle) {
    w.gere_menu_aide_contextuelle();
  } else if (choix == documentation) {
    w.gere_menu_documentation();
  }
}

}  // namespace pages
