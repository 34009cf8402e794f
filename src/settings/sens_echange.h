// The direction of a settings exchange between the program and its stored settings.
#pragma once

namespace parametres {

enum class sens_echange {
  importe,             // the stored values are applied
  exporte,             // the values in force are stored
  detruit,             // the stored settings are removed
  version_precedente,  // a file of an earlier version is looked for
};

}  // namespace parametres
