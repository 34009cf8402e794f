#include "server/resultats.h"

#include "server/textes_serveur.h"
#include "transcription/classe_objet_transcripteur.h"

namespace serveur {

QString nom_fichier_resultat(qint64 numero_process) {
  return QStringLiteral("Result_") + QString::number(numero_process) + QStringLiteral(".txt");
}

QString nom_fichier_pre(qint64 numero_process) {
  return QStringLiteral("Pre_") + QString::number(numero_process) + QStringLiteral(".txt");
}

std::optional<lignes_resultat> serveur_transcrit_valeurs(
    const std::optional<parametres_transcription>& parametres, const QStringList& valeurs,
    encodage_texte sortie, const std::atomic<bool>* arret) {
  lignes_resultat r;
  r.lignes.reserve(valeurs.size());
  if (!parametres) {
    for (const QString& valeur : valeurs) {
      r.lignes << (valeur.isEmpty() ? QString() : erreur_mot_parametre);
      r.en_erreur = r.en_erreur || !valeur.isEmpty();
    }
    return r;
  }
  transcription::classe_objet_transcripteur transcripteur;
  applique_parametres(*parametres, transcripteur);
  transcripteur.init_erreur_si_vierge = false;
  transcripteur.init_erreurs_simplifiees = true;
  qsizetype compte = 0;
  for (const QString& valeur : valeurs) {
    if (arret != nullptr && (++compte & 0xFF) == 0 && arret->load()) return std::nullopt;
    if (valeur.isEmpty()) {
      r.lignes << QString();
      continue;
    }
    if (!transcripteur.transcrit(valeur.toStdU32String())) r.en_erreur = true;
    QString ligne = QString::fromStdU32String(transcripteur.retour_chaine_resultat);
    if (!represente(ligne, sortie)) {
      ligne = QString::fromStdU32String(transcripteur.message_erreur_simplifie(2, 0));
      r.en_erreur = true;
    }
    r.lignes << ligne;
  }
  return r;
}

}  // namespace serveur
