// The launch's version step on the main window's version page: the silent check of the published
// version and, when the user is to be told of a newer one, the warning (a launch that ends on the
// welcome page) or a launch that ends on the version tab.
#pragma once

#include <cstdint>

namespace ui {
class classe_page;
}

namespace version {

// Runs once during the launch of the full interface, after the preferences have been read and
// before the launch ends (stage below 4). `page_version` is the main window's page 11 (nothing
// happens when it is not the version page); `ecran_initial` is the page the launch ends on, and
// `contenu_onglet_precedent` the main window's last tab page: both may change.
void verification_version_au_lancement(ui::classe_page* page_version, std::int64_t& ecran_initial,
                                       std::int64_t& contenu_onglet_precedent);

}  // namespace version
