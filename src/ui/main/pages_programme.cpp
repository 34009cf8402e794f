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

std::map<numero_page, fabrique_page>& pages_programme() {
  static std::map<numero_page, fabrique_page> pages = {
#define QUORVINE_FABRIQUE_PAGE(nom, numero, genre, titre, article, legende, classe) \
  {numero_page::nom, [](QWidget* parent) -> classe_page* { return new classe(parent); }},
      QUORVINE_PAGES(QUORVINE_FABRIQUE_PAGE)
#undef QUORVINE_FABRIQUE_PAGE
  };
  return pages;
}

bool page_existe(numero_page page) { return pages_programme().count(page) > 0; }

QString titre_onglet(numero_page page) { return QString::fromUtf8(declaration(page).titre_onglet); }

}  // namespace ui
