/*
 * Chooses the folder a file dialog opens in and provides the machine-wide data folder. One shared
 * record holds the remembered folders; get_dossier tests them afresh at each call, since a folder
 * may have vanished meanwhile, and falls back to the documents folder.
 */
#include "settings/dossiers_choisis.h"

#include <QDir>
#include <QFileInfo>

#include "platform/dossiers.h"
#include "platform/fichiers.h"

namespace bibliotheque {

namespace {

bool utilisable(const QString& dossier, bool pour_lire) {
  if (dossier.isEmpty() || dossier_pseudo_fichiers(dossier)) return false;
  return platform::est_dossier(dossier) &&
         (pour_lire ? platform::lisible(dossier) : platform::inscriptible(dossier));
}

}  // namespace

bool dossier_pseudo_fichiers(const QString& dossier) {
  if (dossier.isEmpty()) return false;
  const QFileInfo info(dossier);
  const QString canonique = info.canonicalFilePath();
  // A path that does not exist has no canonical form, so its cleaned absolute form is compared
  // instead.
  const QString chemin = canonique.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonique;
  for (const QLatin1String racine :
       {QLatin1String("/proc"), QLatin1String("/sys"), QLatin1String("/dev")}) {
    // The added slash keeps a sibling such as "/devel" from matching "/dev".
    if (chemin == racine || chemin.startsWith(racine + QLatin1Char('/'))) return true;
  }
  return false;
}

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
  // An unknown use leaves the text empty, which utilisable refuses.
  if (utilisable(dossier, lecture)) return dossier;
  if ((lecture || ecriture) && utilisable(memoire.courant, false)) return memoire.courant;
  return platform::dossier_documents();
}

QString dossier_donnees_programme() {
  const QString dossier = platform::dossier_machine();
  if (platform::est_dossier(dossier)) return dossier;
  // When something other than a folder holds this path, nothing is created and the result is
  // empty.
  if (platform::existe(dossier) || !platform::cree_dossiers(dossier)) return {};
  return dossier;
}

}  // namespace bibliotheque
