#include "server/resultats.h"

#include <algorithm>
#include <cstring>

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
                                      encodages::codage sortie, QStringView fin_de_ligne,
                                      QByteArray& octets, const std::atomic<bool>* arret) {
  QByteArray separateur;
  datafiles::encode_texte(sortie, fin_de_ligne, separateur);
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
      datafiles::encode_texte(sortie, erreur_mot_parametre, octets);
      en_erreur = true;
    }
    return en_erreur;
  }
  transcription::classe_objet_transcripteur transcripteur;
  applique_parametres(*parametres, transcripteur);
  transcripteur.init_erreur_si_vierge = false;
  transcripteur.init_erreurs_simplifiees = true;
  // Only the font strings are written: a long value is not held three more times as its
  // readable texts.
  transcripteur.init_resultat_seul = true;
  // The lines are written straight into `octets`, grown ahead of the writing position and cut
  // to it at the end; a result line of the usual symbologies takes fewer than 32 bytes.
  qsizetype position = octets.size();
  octets.resize(position + estimation * 32);
  const auto place = [&](std::size_t points) {
    const auto voulu = position + separateur.size() +
                       static_cast<qsizetype>(encodages::octets_au_plus(sortie, points));
    if (voulu > octets.size()) octets.resize(std::max(voulu, octets.size() * 2));
  };
  qsizetype compte = 0;
  while (suivante(valeur)) {
    if (arret != nullptr && (++compte & 0xFF) == 0 && arret->load()) {
      octets.resize(position);
      return std::nullopt;
    }
    if (valeur.empty()) {
      place(0);
      if (!premiere) {
        std::memcpy(octets.data() + position, separateur.constData(), separateur.size());
        position += separateur.size();
      }
      premiere = false;
      continue;
    }
    if (!transcripteur.transcrit(valeur)) en_erreur = true;
    const std::u32string_view resultat = transcripteur.retour_chaine_resultat;
    place(0);
    if (!premiere) {
      std::memcpy(octets.data() + position, separateur.constData(), separateur.size());
      position += separateur.size();
    }
    premiere = false;
    const qsizetype debut_texte = position;
    // A long string is encoded a slice at a time, so that the room made ahead of the writing
    // stays near what the line takes rather than the most that its code points could take.
    constexpr std::size_t tranche = std::size_t(1) << 16;
    bool encodee = true;
    for (std::size_t k = 0; encodee && k < resultat.size(); k += tranche) {
      const std::u32string_view morceau = resultat.substr(k, tranche);
      place(morceau.size());
      char* fin = encodages::encode_points(sortie, morceau, octets.data() + position);
      encodee = fin != nullptr;
      if (encodee) position = fin - octets.constData();
    }
    if (encodee) continue;
    // Code points that are no Unicode characters are written as Qt turns them into text;
    // a character that the encoding lacks makes the line an invalid-character error.
    octets.resize(debut_texte);
    const QString texte = QString::fromStdU32String(transcripteur.retour_chaine_resultat);
    if (datafiles::representable(sortie, texte)) {
      datafiles::encode_texte(sortie, texte, octets);
    } else {
      datafiles::encode_texte(
          sortie, QString::fromStdU32String(transcripteur.message_erreur_simplifie(2, 0)), octets);
      en_erreur = true;
    }
    position = octets.size();
  }
  octets.resize(position);
  return en_erreur;
}

}  // namespace

std::optional<bool> serveur_transcrit_valeurs(
    const std::optional<parametres_transcription>& parametres, std::span<const QString> valeurs,
    encodages::codage sortie, QStringView fin_de_ligne, QByteArray& octets,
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
    const std::optional<parametres_transcription>& parametres,
    const std::function<bool(std::u32string&)>& suivante, qsizetype estimation,
    encodages::codage sortie, QStringView fin_de_ligne, QByteArray& octets,
    const std::atomic<bool>* arret) {
  return transcrit_valeurs(parametres, suivante, estimation, sortie, fin_de_ligne, octets, arret);
}

std::optional<bool> serveur_transcrit_valeurs(
    const std::optional<parametres_transcription>& parametres, lignes_recues valeurs,
    encodages::codage sortie, QStringView fin_de_ligne, QByteArray& octets,
    const std::atomic<bool>* arret) {
  // A value line takes a dozen bytes or more with its line end.
  const qsizetype estimation = valeurs.octets_restants() / 12 + 1;
  const auto suivante = [&valeurs](std::u32string& valeur) { return valeurs.suivante(valeur); };
  return transcrit_valeurs(parametres, suivante, estimation, sortie, fin_de_ligne, octets, arret);
}

}  // namespace serveur
