// What the symbology pages tell the file pages of the current symbology, each through its port
// (platform/port.h): the options page registers itself as the summary of the symbology and its
// options, the symbology page as the description of what the symbology accepts, each for its
// lifetime. Main thread only.
#pragma once

#include <QString>

#include "platform/port.h"

namespace pages::liaisons {

// The summary shown by label_objectif (the options page's summary in the variant that names the
// special line-end syntax). Until the options page registers: "Codage " and the current
// symbology's name.
class mention_objectif {
 public:
  virtual ~mention_objectif() = default;
  virtual QString texte_mention_objectif() const;
};
platform::port<mention_objectif>& port_mention_objectif();

// The description of what the current symbology accepts, which the accepted-characters note
// begins with (the symbology page's description). Empty until that page registers.
class description_caracteres_acceptables {
 public:
  virtual ~description_caracteres_acceptables() = default;
  virtual QString texte_caracteres_acceptables() const { return {}; }
};
platform::port<description_caracteres_acceptables>& port_description_caracteres_acceptables();

}  // namespace pages::liaisons
