/*
 * Prepares how a received file is named in reports. The constructor splits the path once, and both
 * public prefix functions end in the same sentence builder, so a report opens alike from a requete
 * or from a bare path.
 */
#include "server/requete.h"

#include <QFileInfo>

#include "platform/fichiers.h"

namespace serveur {

namespace {

// Inserts the name as given, so callers clean it with serveur_nom_affichable first. Origins other
// than 0 and 2 take the operator wording, unknown values included.
QString prefixe_de(const QString& nom_affiche, int origine) {
  QString prefixe = QStringLiteral("Le fichier «\u00A0") + nom_affiche;
  switch (origine) {
    case 0: return prefixe + QStringLiteral("\u00A0», transmis par ligne de commande, ");
    case 2: return prefixe + QStringLiteral("\u00A0», trouvé dans le dossier des instructions, ");
    default: return prefixe + QStringLiteral("\u00A0», désigné par l'opérateur, ");
  }
}

}  // namespace

requete::requete(const QString& chemin_recu, int origine_recue)
    : chemin(chemin_recu),
      nom_affiche(serveur_nom_affichable(chemin_recu)),
      origine(origine_recue) {
  const QFileInfo info(chemin);
  dossier = info.path();
  nom = info.fileName();
}

QString requete::prefixe() const { return prefixe_de(nom_affiche, origine); }

QString serveur_nom_affichable(const QString& fichier) {
  // The bytes that a name keeps when it is not valid UTF-8 are shown as U+FFFD.
  QString nom = QFileInfo(platform::chemin_affichable(fichier)).fileName();
  // Replaces one character by one: "a\nb.txt" is shown as "a?b.txt".
  for (QChar& c : nom) {
    if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
        c.category() == QChar::Separator_Paragraph) {
      c = QLatin1Char('?');
    }
  }
  return nom;
}

QString serveur_prefixe_fichier(const QString& fichier, int origine) {
  return prefixe_de(serveur_nom_affichable(fichier), origine);
}

}  // namespace serveur
