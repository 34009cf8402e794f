/*
 * Supplies the default summary of the current symbology and the two ports through which pages
 * replace the default texts. Each port is a function-local static, so it exists as soon as someone
 * first asks for it, whatever the initialisation order.
 */
#include "pages/links/textes_objectif.h"

#include <optional>
#include <string_view>

#include "settings/codage_courant.h"
#include "transcription/symbologies.h"

namespace pages::liaisons {

QString mention_objectif::texte_mention_objectif() const {
  // The symbology's name as the file pages' menus show it.
  const std::optional<transcription::symbologie> s = transcription::symbologie_depuis_numero(
      transcription::numero(parametres::numero_codage.load()));
  if (!s) return QStringLiteral("Codage ");
  const std::string_view nom = transcription::nom_court(*s);
  // A string_view need not end with a null character, so its size is passed along.
  return QStringLiteral("Codage ") +
         QString::fromUtf8(nom.data(), static_cast<qsizetype>(nom.size()));
}

platform::port<mention_objectif>& port_mention_objectif() {
  static platform::port<mention_objectif> port;
  return port;
}

platform::port<description_caracteres_acceptables>& port_description_caracteres_acceptables() {
  static platform::port<description_caracteres_acceptables> port;
  return port;
}

}  // namespace pages::liaisons
