// The bulk uninstall when the program closes, without its window: which fonts are gathered, the
// current font spared on request, and whether anything is to be done with what progress maximum.
// The progress window (w_polices) drives these steps and shows them.
#pragma once

#include <QString>
#include <cstdint>

#include "fonts/polices_fonctions.h"

namespace fonts {

inline constexpr char16_t message_desinstallation_fermeture[] =
    u"Conformément au choix réalisé dans l'onglet\u00A0«\u00A0Gérer les polices code-barres "
    u"automatiquement\u00A0», des polices code-barres sont en cours de désinstallation. Merci de "
    u"patienter\u00A0!";

// Empties `fiche`, gathers the installed fonts of the whole catalogue (following the install
// mode) and, with `garder_courante`, takes the first entry named `police_courante` out of it.
void collecte_desinstallation_tout(const polices_fonctions& module, fiche_polices& fiche,
                                   bool garder_courante, const QString& police_courante);

// Whether the record asks for any work in `mode`, and the progress maximum. In mode 2 the
// computer's fonts cannot be removed: when user fonts remain their counters are set to 0, and
// when none remain nothing is done. Nothing at all in mode 1 (or 0).
struct plan_desinstallation {
  bool agir = false;
  std::int64_t maximum = 0;
};
plan_desinstallation planifie_desinstallation(fiche_polices& fiche, std::int64_t mode);

}  // namespace fonts
