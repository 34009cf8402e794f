/*
 * Loads a font from the library into the application and gives its family name.
 * famille_police_application remembers each answer, so the database and the temporary folder are
 * used once per name.
 */
#include "output/windows/w_polices_application.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QTemporaryDir>

#include "fonts/bibliotheque_polices.h"

namespace sortie {

// nullopt means that no temporary folder could be made; an empty string, that extraction, reading
// or registration failed.
std::optional<QString> charge_police_bibliotheque(const QString& nom, sqlite3* base) {
  // The library hands its fonts out as files: extract into a private temporary folder.
  QTemporaryDir dossier;
  if (!dossier.isValid()) return std::nullopt;
  QString famille;
  const QString chemin = dossier.filePath(QStringLiteral("police.ttf"));
  if (fonts::database_polices_extraire(nom.toStdString(), base, chemin.toStdString())) {
    QFile fichier(chemin);
    if (fichier.open(QIODevice::ReadOnly)) {
      // Registered from memory, since the folder and its file are deleted on return. A refused
      // font gives no family, so famille stays empty.
      const int id = QFontDatabase::addApplicationFontFromData(fichier.readAll());
      const QStringList familles = QFontDatabase::applicationFontFamilies(id);
      if (!familles.isEmpty()) famille = familles.first();
    }
  }
  return famille;
}

QString famille_police_application(const QString& nom) {
  static QHash<QString, QString> chargees;
  const QString cle = nom.toLower();
  if (const auto trouvee = chargees.constFind(cle); trouvee != chargees.cend()) return *trouvee;
  QString famille;
  if (!nom.isEmpty()) {
    if (fonts::base_polices base = fonts::database_polices_ouvrir(false, false)) {
      famille = charge_police_bibliotheque(nom, base.get()).value_or(QString());
    }
  }
  // Failures are remembered too, as an empty family. The key is lower-case, so names differing
  // only in case share one entry.
  chargees.insert(cle, famille);
  return famille;
}

}  // namespace sortie
