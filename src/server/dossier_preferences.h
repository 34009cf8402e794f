// The program's folder of the user's application data ($XDG_DATA_HOME/Quorvine), checked for
// one use. Empty when the folder cannot serve that use. Shows no message.
#pragma once

#include <QString>

namespace serveur {

enum class usage_dossier_preferences {
  lecture,    // must exist, be a folder and be readable
  ecriture,   // created (readable and writable by its owner only) when missing; must be writable
};

QString dossier_preferences(usage_dossier_preferences usage);

}  // namespace serveur
