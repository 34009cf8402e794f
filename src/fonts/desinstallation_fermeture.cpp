/*
 * Gathers the installed fonts for the closing uninstall, then judges from the record's counters
 * and the install mode whether work is due; planning reads those counters, so gathering comes
 * first.
 */
#include "fonts/desinstallation_fermeture.h"

namespace fonts {

void collecte_desinstallation_tout(const polices_fonctions& module, fiche_polices& fiche,
                                   bool garder_courante, const QString& police_courante) {
  fiche.raz();
  module.collecte_polices(fiche, -1);
  if (!garder_courante || police_courante.isEmpty()) return;
  const qsizetype i = fiche.noms.indexOf(police_courante);
  if (i < 0) return;
  fiche.noms.removeAt(i);
  // noms and statuts run in parallel, so the status at i is counted off before it is erased.
  fiche.compte(fiche.statuts[static_cast<std::size_t>(i)], -1);
  fiche.statuts.erase(fiche.statuts.begin() + i);
}

plan_desinstallation planifie_desinstallation(fiche_polices& fiche, std::int64_t mode) {
  if (mode != 2 && mode != 3 && mode != 4) return {};
  const std::int64_t ordi = fiche.nb_ordi + fiche.nb_ordi_QV;
  const std::int64_t util = fiche.nb_util + fiche.nb_util_QV;
  if (ordi + util == 0) return {};
  if (mode == 3 || mode == 4 || ordi == 0) return {true, ordi + util};
  if (util < 1) return {};
  fiche.nb_ordi = 0;
  fiche.nb_ordi_QV = 0;
  return {true, util};
}

}  // namespace fonts
