#include "settings/dossiers_choisis.h"

#include <QDir>
#include <QFileInfo>

#include "platform/dossiers.h"

namespace bibliotheque {

namespace {

bool utilisable(const QString& dossier, bool pour_lire) {
  if (dossier.isEmpty()) return false;
  const QFileInfo info(dossier);
  return info.isDir() && (pour_lire ? info.isReadable() : info.isWritable());
}

}  // namespace

dossiers_memorises& dossiers_choisis() {
  static dossiers_memorises dossiers;
  return dossiers;
}

QString get_dossier(const QString& usage) {
  const dossiers_memorises& memoire = dossiers_choisis();
  const bool lecture = usage == QStringLiteral("lecture");
  const bool ecriture = usage == QStringLiteral("ecriture");
  QString dossier;
  if (lecture) {
    dossier = memoire.lecture;
  } else if (ecriture) {
    dossier = memoire.ecriture;
  } else if (usage == QStringLiteral("courant")) {
    dossier = memoire.courant;
  }
  if (utilisable(dossier, lecture)) return dossier;
  if ((lecture || ecriture) && utilisable(memoire.courant, false)) return memoire.courant;
  return platform::dossier_documents();
}

QString dossier_donnees_programme() {
  const QString dossier = platform::dossier_machine();
  const QFileInfo info(dossier);
  if (info.isDir()) return dossier;
  if (info.exists() || !QDir().mkpath(dossier)) return {};
  return dossier;
}

}  // namespace bibliotheque
