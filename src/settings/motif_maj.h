// Why the main window tells its pages to bring themselves up to date (`maj_depuis`).
#pragma once

#include <QString>

namespace parametres {

enum class motif_maj {
  init,          // the settings were set up from nothing (no preferences file)
  pref,          // the preferences were read back at the start
  etat,          // a state file was restored
  codage,        // the symbology changed
  options,       // an option of the symbology changed
  police,        // the installed fonts changed
  saisie,        // a text typed on the file creation page changed (that page's own update)
  page,          // a control of the symbology page changed (that page's own update)
  formation,     // the self-training window was shown or hidden
  quit,          // the program is about to end
  popup_ean128,  // the GS1-128 menu of the single barcode page changed (that page's own update)
};

// The motif's name, as diagnostics show it (the sizing's motif of the same update,
// dimensionnement::motif_de, bears the same name).
inline QString texte_motif(motif_maj m) {
  switch (m) {
    case motif_maj::init: return QStringLiteral("init");
    case motif_maj::pref: return QStringLiteral("pref");
    case motif_maj::etat: return QStringLiteral("etat");
    case motif_maj::codage: return QStringLiteral("codage");
    case motif_maj::options: return QStringLiteral("options");
    case motif_maj::police: return QStringLiteral("police");
    case motif_maj::saisie: return QStringLiteral("saisie");
    case motif_maj::page: return QStringLiteral("page");
    case motif_maj::formation: return QStringLiteral("formation");
    case motif_maj::quit: return QStringLiteral("quit");
    case motif_maj::popup_ean128: return QStringLiteral("popup_ean128");
  }
  return QString();
}

}  // namespace parametres
