#include "server/resultats.h"

#include "datafiles/codage_texte.h"
#include "server/textes_serveur.h"
#include "transcription/classe_objet_transcripteur.h"

namespace serveur {

QString nom_fichier_resultat(qint64 numero_process) {
  return QStringLiteral("Result_") + QString::number(numero_process) + QStringLiteral(".txt");
}

QString nom_fichier_pre(qint64 numero_process) {
  return QStringLiteral("Pre_") + QString::number(numero_process) + QStringLiteral(".txt");
}

namespace {

// The result lines of the values that `suivante` gives one by one (false: no more), each as
// code points into the buffer it is given, `estimation` values expected.
template <class Source>
std::optional<bool> transcrit_valeurs(const std::optional<parametres_transcription>& parametres,
                                      Source&& suivante, qsizetype estimation,
                                      encodage_texte sortie, QStringView fin_de_ligne,
                                      QByteArray& octets, const std::atomic<bool>* arret) {
  QByteArray separateur;
  ajoute_texte(fin_de_ligne, sortie, separateur);
  bool en_erreur = false;
  bool premiere = true;
  auto nouvelle_ligne = [&] {
    if (!premiere) octets.append(separateur);
    premiere = false;
  };
  std::u32string valeur;
  if (!parametres) {
    while (suivante(valeur)) {
      nouvelle_ligne();
      if (valeur.empty()) continue;
      ajoute_texte(erreur_mot_parametre, sortie, octets);
      en_erreur = true;
    }
    return en_erreur;
  }
  transcription::classe_objet_transcripteur transcripteur;
  applique_parametres(*parametres, transcripteur);
  transcripteur.init_erreur_si_vierge = false;
  transcripteur.init_erreurs_simplifiees = true;
  // A result line of the usual symbologies takes fewer than 32 bytes.
  octets.reserve(octets.size() + estimation * 32);
  // The line end and the result go out in one encoding call: the line end in code points,
  // followed by the result, in a buffer reused from line to line.
  const std::u32string fin_points = fin_de_ligne.toString().toStdU32String();
  std::u32string ligne_points;
  qsizetype compte = 0;
  while (suivante(valeur)) {
    if (arret != nullptr && (++compte & 0xFF) == 0 && arret->load()) return std::nullopt;
    if (valeur.empty()) {
      nouvelle_ligne();
      continue;
    }
    if (!transcripteur.transcrit(valeur)) en_erreur = true;
    const std::u32string& resultat = transcripteur.retour_chaine_resultat;
    ligne_points.assign(premiere ? std::u32string_view() : std::u32string_view(fin_points));
    ligne_points.append(resultat);
    if (ajoute_points(ligne_points, sortie, octets)) {
      premiere = false;
      continue;
    }
    nouvelle_ligne();
    // Code points that are no Unicode characters are written as Qt turns them into text;
    // a character that the encoding lacks makes the line an invalid-character error.
    const QString ligne = QString::fromStdU32String(resultat);
    if (represente(ligne, sortie)) {
      ajoute_texte(ligne, sortie, octets);
    } else {
      ajoute_texte(QString::fromStdU32String(transcripteur.message_erreur_simplifie(2, 0)), sortie,
                   octets);
      en_erreur = true;
    }
  }
  return en_erreur;
}

}  // namespace

std::optional<bool> serveur_transcrit_valeurs(
    const std::optional<parametres_transcription>& parametres, std::span<const QString> valeurs,
    encodage_texte sortie, QStringView fin_de_ligne, QByteArray& octets,
    const std::atomic<bool>* arret) {
  std::size_t i = 0;
  const auto suivante = [&](std::u32string& valeur) {
    if (i >= valeurs.size()) return false;
    datafiles::points_de_texte(valeurs[i++], valeur);
    return true;
  };
  return transcrit_valeurs(parametres, suivante, static_cast<qsizetype>(valeurs.size()), sortie,
                           fin_de_ligne, octets, arret);
}

std::optional<bool> serveur_transcrit_valeurs(
    const std::optional<parametres_transcription>& parametres, lignes_recues valeurs,
    encodage_texte sortie, QStringView fin_de_ligne, QByteArray& octets,
    const std::atomic<bool>* arret) {
  // A value line takes a dozen bytes or more with its line end.
  const qsizetype estimation = valeurs.octets_restants() / 12 + 1;
  const auto suivante = [&valeurs](std::u32string& valeur) { return valeurs.suivante(valeur); };
  return transcrit_valeurs(parametres, suivante, estimation, sortie, fin_de_ligne, octets, arret);
}

}  // namespace serveur
