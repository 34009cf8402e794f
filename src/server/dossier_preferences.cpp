/*
 * Returns the application data folder only if it passes the check for the requested use, after
 * trying to create it when that use is writing.
 */
#include "server/dossier_preferences.h"

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dossiers.h"

namespace serveur {

QString dossier_preferences(usage_dossier_preferences usage) {
  const QString dossier = platform::dossier_donnees_application();
  const QByteArray chemin = dossier.toLocal8Bit();
  if (usage == usage_dossier_preferences::ecriture) {
    const QString parent = QFileInfo(dossier).path();
    if (!QFileInfo(parent).isDir()) QDir().mkpath(parent);
    // The result is not tested here because the checks below judge whatever folder is there,
    // whoever made it.
    if (!QFileInfo(dossier).exists()) ::mkdir(chemin.constData(), 0700);
    const QFileInfo info(dossier);
    if (!info.isDir() || ::access(chemin.constData(), W_OK | X_OK) != 0) return {};
    return dossier;
  }
  const QFileInfo info(dossier);
  if (!info.isDir() || ::access(chemin.constData(), R_OK | X_OK) != 0) return {};
  return dossier;
}

}  // namespace serveur
