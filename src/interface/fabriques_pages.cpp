/*
 * Turns the page declaration into a map from page number to a function that makes that page, and
 * stores it as the table the kit builds its pages from.
 */
#include "interface/fabriques_pages.h"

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

namespace interface {

std::map<ui::numero_page, ui::fabrique_page> fabriques_pages() {
  using ui::classe_page;
  using ui::numero_page;
  // The macro makes one {number, lambda} pair per declared page, so a new line in QUORVINE_PAGES
  // also needs its class header included above. Building the map constructs no page: that happens
  // when a factory is called.
  return {
#define QUORVINE_FABRIQUE_PAGE(nom, numero, genre, titre, article, legende, classe) \
  {numero_page::nom, [](QWidget* parent) -> classe_page* { return new classe(parent); }},
      QUORVINE_PAGES(QUORVINE_FABRIQUE_PAGE)
#undef QUORVINE_FABRIQUE_PAGE
  };
}

void enregistre_pages_programme() { ui::pages_programme() = fabriques_pages(); }

}  // namespace interface
