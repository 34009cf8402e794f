// The direction of a settings exchange between the program and its stored settings.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace parametres {

enum class sens_echange {
  importe,             // "import": the stored values are applied
  exporte,             // "export": the values in force are stored
  detruit,             // "detruit": the stored settings are removed
  version_precedente,  // "version_precedente": a file of an earlier version is looked for
};

// The direction of its name ("import", "export", "detruit", "version_precedente"); nothing for
// any other text. For the callers that still name the direction in text.
inline std::optional<sens_echange> sens_selon_nom(QStringView nom) {
  if (nom == u"import") return sens_echange::importe;
  if (nom == u"export") return sens_echange::exporte;
  if (nom == u"detruit") return sens_echange::detruit;
  if (nom == u"version_precedente") return sens_echange::version_precedente;
  return std::nullopt;
}

// The name of a direction, as the interface's settings pass shows it.
inline QString nom_du_sens(sens_echange sens) {
  switch (sens) {
    case sens_echange::importe: return QStringLiteral("import");
    case sens_echange::exporte: return QStringLiteral("export");
    case sens_echange::detruit: return QStringLiteral("detruit");
    case sens_echange::version_precedente: return QStringLiteral("version_precedente");
  }
  return {};
}

}  // namespace parametres
