/*
 * Stores a failing run's report under a fresh name, then lets the relaunched process read it back
 * once and delete it. The writer returns only the file name; the reader checks that name before
 * joining it to the preferences folder.
 */
#include "server/rapport_relance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <atomic>

#include "platform/fichiers.h"
#include "settings/parametres.h"

namespace serveur {

namespace {
std::atomic<int> numero_rapport{0};
}  // namespace

bool nom_rapport_relance_valide(const QString& nom) {
  // Accepts "erreur_4321_17.txt" but not "../erreur.txt": no slash fits the pattern, so the path
  // stays in the folder.
  static const QRegularExpression forme(
      QStringLiteral("^erreur(_[0-9]{1,10}_[0-9]{1,20})?\\.txt$"));
  return forme.match(nom).hasMatch();
}

QString serveur_ecrit_rapport_relance(const QString& rapport) {
  const QString dossier = parametres::dossier_preferences(parametres::sens_echange::exporte);
  if (dossier.isEmpty()) return {};
  const QString nom = QStringLiteral("erreur_%1_%2.txt")
                          .arg(QCoreApplication::applicationPid())
                          .arg(QDateTime::currentMSecsSinceEpoch() * 100 + numero_rapport++ % 100);
  if (platform::ecrit_par_renommage(dossier + QLatin1Char('/') + nom, rapport.toUtf8(),
                                    {0600, true}) != platform::etape_ecriture::reussie) {
    return {};
  }
  return nom;
}

bool serveur_lit_rapport_relance(const QString& nom, QString& rapport) {
  const QString choisi = nom.isEmpty() ? nom_rapport_relance_defaut : nom;
  if (!nom_rapport_relance_valide(choisi)) return false;
  const QString dossier = parametres::dossier_preferences(parametres::sens_echange::importe);
  if (dossier.isEmpty()) return false;
  const QString chemin = dossier + QLatin1Char('/') + choisi;
  QFile fichier;
  if (!platform::ouvre_en_lecture(fichier, chemin)) return false;
  QByteArray octets = fichier.readAll();
  // readAll does not report a failure itself, and close may reset the error, hence this order.
  const bool lu = fichier.error() == QFileDevice::NoError;
  fichier.close();
  if (!lu) return false;
  if (octets.startsWith("\xEF\xBB\xBF")) octets.remove(0, 3);
  rapport = QString::fromUtf8(octets);
  // Deleted even when empty; a failed read returns earlier and leaves the file.
  platform::detruit_fichier(chemin);
  return !rapport.isEmpty();
}

}  // namespace serveur
