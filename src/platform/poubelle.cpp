#include "platform/poubelle.h"

#include <QDir>
#include <QFile>

#include "platform/dossiers.h"

namespace platform {

QString dossier_poubelle() {
  // The trash sits beside our own data folder: $XDG_DATA_HOME/Trash.
  return QDir::cleanPath(dossier_donnees_application() + QStringLiteral("/../Trash"));
}

bool met_a_la_poubelle(const QString& chemin) { return QFile::moveToTrash(chemin); }

}  // namespace platform
