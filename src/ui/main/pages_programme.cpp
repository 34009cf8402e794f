/*
 * Keeps one shared map of page factories; tab titles come from the declarations instead.
 */
#include "ui/main/pages_programme.h"

namespace ui {

std::map<numero_page, fabrique_page>& pages_programme() {
  static std::map<numero_page, fabrique_page> pages;
  return pages;
}

// Tests the key alone: an entry holding an empty function still counts.
bool page_existe(numero_page page) { return pages_programme().count(page) > 0; }

QString titre_onglet(numero_page page) { return QString::fromUtf8(declaration(page).titre_onglet); }

}  // namespace ui
