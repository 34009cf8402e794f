// The classes of the pages the program has, by page: the kit's registry of page factories, which
// the interface module fills from the page declaration (declaration_pages.h, the one list where a
// page is declared) before it builds a window (interface/fabriques_pages.h).
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <map>

#include "settings/declaration_pages.h"

namespace ui {

class classe_page;

using fabrique_page = std::function<classe_page*(QWidget* parent)>;

// The pages the program builds, empty until the interface module registers them. Tests may add
// or remove entries (the window built next takes them); a page without an entry has no tab, and
// its menu item is disabled.
std::map<numero_page, fabrique_page>& pages_programme();
bool page_existe(numero_page page);

// The tab title of a tab page ("" for a full-window page).
QString titre_onglet(numero_page page);
// The titles of the pages whose title is neither their menu text nor their tab title, which the
// links to them on other pages say too.
inline const QString titre_creer_un = QStringLiteral("Créer un code-barres");
inline const QString titre_trans_fichier = QStringLiteral("Transcrire un fichier de données");
inline const QString titre_creer_fichier = QStringLiteral("Créer un fichier de données variables");

}  // namespace ui
