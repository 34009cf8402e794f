#include "ui/main/pages_programme.h"

#include "pages/create_file/csp_creer_fichier.h"
#include "pages/symbology/csp_objectif_codage.h"
#include "pages/symbology/csp_objectif_options_1D.h"
#include "ui/main/classe_page.h"
#include "version/pages/csp_version.h"

namespace ui {

std::map<std::int64_t, fabrique_page>& pages_programme() {
  // One line per page: {number, [](QWidget* parent) -> classe_page* { return new page(parent); }}.
  static std::map<std::int64_t, fabrique_page> pages = {
      {0, [](QWidget* parent) -> classe_page* { return new ::pages::csp_objectif_codage(parent); }},
      {1,
       [](QWidget* parent) -> classe_page* {
         return new ::pages::csp_objectif_options_1D(parent);
       }},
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
