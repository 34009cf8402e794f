// A short name for each settings direction, for the tests' logs of the passes they see and for
// their failure messages.
#pragma once

#include <QString>

#include "settings/sens_echange.h"

namespace essais {

inline QString nom_sens(parametres::sens_echange sens) {
  switch (sens) {
    case parametres::sens_echange::importe: return QStringLiteral("import");
    case parametres::sens_echange::exporte: return QStringLiteral("export");
    case parametres::sens_echange::detruit: return QStringLiteral("detruit");
    case parametres::sens_echange::version_precedente: return QStringLiteral("version_precedente");
  }
  return {};
}

}  // namespace essais
