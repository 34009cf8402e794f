#include "ui/main/pages_programme.h"

#include "pages/create_file/csp_creer_fichier.h"
#include "ui/main/classe_page.h"
#include "version/pages/csp_version.h"

namespace ui {

std::map<std::int64_t, fabrique_page>& pages_programme() {
  // One line per page: {number, [](QWidget* parent) -> classe_page* { return new page(parent); }}.
  static std::map<std::int64_t, fabrique_page> pages = {
      {5,
       [](QWidget* parent) -> classe_page* {
         return new creer_fichier::csp_creer_fichier(parent);
       }},
      {11, [](QWidget* parent) -> classe_page* { return new csp_version(parent); }},
  };
  return pages;
}

bool page_existe(std::int64_t numero) { return pages_programme().count(numero) > 0; }

QString titre_onglet(std::int64_t numero) {
  for (const page_onglet& p : pages_onglets) {
    if (p.numero == numero) return QString::fromUtf8(p.titre);
  }
  return {};
}

}  // namespace ui
