/*
 * Finds the folders the program uses: the per-user and machine ones come from the native layer as
 * bytes turned into paths, the resources folder is worked out here.
 */
#include "platform/dossiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/fichiers.h"
#include "platform/natif/dossiers.h"

namespace platform {

QString dossier_donnees_application() { return chemin_depuis_octets(natif::donnees_application()); }

QString dossier_machine() { return chemin_depuis_octets(natif::configuration_machine()); }

QString dossier_documents() { return chemin_depuis_octets(natif::documents()); }

// A non-empty QUORVINE_RESOURCES wins; otherwise a binary in /opt/q/bin gives
// /opt/q/share/quorvine.
QString dossier_ressources() {
  const QString force = qEnvironmentVariable("QUORVINE_RESOURCES");
  if (!force.isEmpty()) return QDir::cleanPath(force);
  QString dossier_binaire;
  // applicationDirPath() needs an application object; before one exists, the /proc link locates
  // the executable.
  if (QCoreApplication::instance() != nullptr) {
    dossier_binaire = QCoreApplication::applicationDirPath();
  } else {
    dossier_binaire = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).absolutePath();
  }
  return QDir::cleanPath(dossier_binaire + "/../share/quorvine");
}

QString dossier_polices_ordinateur() { return QStringLiteral("/usr/local/share/fonts"); }

QString dossier_polices_utilisateur() { return chemin_depuis_octets(natif::polices_utilisateur()); }

}  // namespace platform
