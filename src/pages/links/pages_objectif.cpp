/*
 * Looks up the symbology and options pages afresh in the main window; callers must test the result
 * for null before using it.
 */
#include "pages/links/pages_objectif.h"

#include "settings/declaration_pages.h"
#include "ui/main/classe_page.h"
#include "ui/main/w_main.h"

namespace pages::liaisons {

page_codage* page_codage_existante() {
  return ui::acces::page_existante<page_codage>(ui::numero_page::objectif_codage);
}

page_options* page_options_existante() {
  return ui::acces::page_existante<page_options>(ui::numero_page::objectif_options);
}

}  // namespace pages::liaisons
