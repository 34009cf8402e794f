/*
 * Hands the launch's version step its inputs, the version page's own check state, its checkbox and
 * the launch stage, and does nothing when the page is null or of another class.
 */
#include "version/windows/w_avertissement_version.h"

#include "version/pages/csp_version.h"
#include "version/verification_version.h"

namespace version {

void verification_version_au_lancement(ui::classe_page* page_version, std::int64_t& ecran_initial,
                                       std::int64_t& contenu_onglet_precedent) {
  auto* page = dynamic_cast<pages::csp_version*>(page_version);
  if (page == nullptr) return;
  version::etape_version_du_lancement(
      page->verification, page->cb_prevenir_une_fois->isChecked(),
      pages::port_liaison_lancement_version().get().stade_lancement(), ecran_initial,
      contenu_onglet_precedent);
}

}  // namespace version
