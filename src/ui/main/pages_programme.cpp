#include "ui/main/pages_programme.h"

#include "fonts/pages/csp_polices_auto.h"
#include "fonts/pages/csp_polices_manu.h"
#include "pages/column/csp_trans_colonne.h"
#include "pages/create_file/csp_creer_fichier.h"
#include "pages/file/csp_trans_fichier.h"
#include "pages/single/csp_creer_un.h"
#include "pages/symbology/csp_objectif_codage.h"
#include "pages/symbology/csp_objectif_options_1D.h"
#include "pages/welcome/cp_accueil.h"
#include "pages/welcome/cp_apropos.h"
#include "pages/welcome/cp_formation_memo.h"
#include "server/pages/cp_serveur_programmer.h"
#include "server/pages/csp_serveur_parametrer.h"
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
      {2, [](QWidget* parent) -> classe_page* { return new creer_un::csp_creer_un(parent); }},
      {3, [](QWidget* parent) -> classe_page* { return new colonne::csp_trans_colonne(parent); }},
      {4,
       [](QWidget* parent) -> classe_page* {
         return new trans_fichier::csp_trans_fichier(parent);
       }},
      {5,
       [](QWidget* parent) -> classe_page* {
         return new creer_fichier::csp_creer_fichier(parent);
       }},
      {6,
       [](QWidget* parent) -> classe_page* {
         return new serveur_pages::csp_serveur_parametrer(parent);
       }},
      {7,
       [](QWidget* parent) -> classe_page* { return new fonts::pages::csp_polices_manu(parent); }},
      {8,
       [](QWidget* parent) -> classe_page* { return new fonts::pages::csp_polices_auto(parent); }},
      {11, [](QWidget* parent) -> classe_page* { return new csp_version(parent); }},
      {12,
       [](QWidget* parent) -> classe_page* {
         return new serveur_pages::cp_serveur_programmer(parent);
       }},
      {13, [](QWidget* parent) -> classe_page* { return new cp_accueil(parent); }},
      {14, [](QWidget* parent) -> classe_page* { return new cp_apropos(parent); }},
      {15, [](QWidget* parent) -> classe_page* { return new cp_formation_memo(parent); }},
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
