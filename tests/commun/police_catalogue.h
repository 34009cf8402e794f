// The catalogue font of a name, for the tests that start from a font's name: its family prefix,
// size, letter and group.
#pragma once

#include <optional>
#include <string_view>

#include "fonts/catalogue_polices.h"

namespace essais {

// The catalogue font of that name (exact spelling), if there is one.
inline std::optional<fonts::police_catalogue> police_par_nom(std::string_view nom) {
  for (fonts::police_catalogue& p : fonts::polices_catalogue()) {
    if (p.nom == nom) return std::move(p);
  }
  return std::nullopt;
}

}  // namespace essais
