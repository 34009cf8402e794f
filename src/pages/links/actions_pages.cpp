/*
 * Thin wrappers over the main window and Qt through which a page requests navigation, a widget's
 * screen corner or the help menu.
 */
#include "pages/links/actions_pages.h"

#include <QMenu>

#include "ui/main/boutons_pages.h"
#include "ui/main/w_main.h"
#include "ui/windows/etat_application.h"

namespace pages::liaisons {

void montre_page(ui::numero_page page) { ui::acces::w_main().montrer(page, 1); }

QPoint coin_ecran(const QWidget* controle) { return controle->mapToGlobal(QPoint(0, 0)); }

void bt_aide_MouseDown(QWidget* bouton) { ui::gere_bouton_aide(*bouton, nullptr); }

}  // namespace pages::liaisons
