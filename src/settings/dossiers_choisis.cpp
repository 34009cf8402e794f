#include "settings/dossiers_choisis.h"

#include "platform/dossiers.h"
#include "platform/fichiers.h"

namespace bibliotheque {

namespace {

bool utilisable(const QString& dossier, bool pour_lire) {
  if (dossier.isEmpty()) return false;
  return platform::est_dossier(dossier) &&
         (pour_lire ? platform::lisible(dossier) : platform::inscriptible(dossier));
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
  if (platform::est_dossier(dossier)) return dossier;
  if (platform::existe(dossier) || !platform::cree_dossiers(dossier)) return {};
  return dossier;
}

}  // namespace bibliotheque
