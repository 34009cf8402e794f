// The page classes of the program, one for each line of the page declaration
// (settings/declaration_pages.h), registered as the kit's page factories
// (ui/main/pages_programme.h): the one place that names every page class.
#pragma once

#include <map>

#include "ui/main/pages_programme.h"

namespace interface {

// A factory for every declared page.
std::map<ui::numero_page, ui::fabrique_page> fabriques_pages();
// Makes them the pages the program builds (ui::pages_programme()), before any window is built.
void enregistre_pages_programme();

}  // namespace interface
