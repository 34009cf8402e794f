/*
 * Carries a run's output to standard output, standard error, the clipboard or a result file, and
 * reports by a boolean whether a delivery succeeded. The closed state of standard output, noted at
 * the start of the run, is consulted at each write to it, so it has to be recorded before the
 * first one.
 */
#include "app/sorties_processus.h"

#include "app/presse_papiers.h"
#include "platform/descripteur.h"
#include "server/dossiers_serveur.h"
#include "server/fichiers_essais.h"
#include "server/natif/protocole.h"
#include "server/resultats.h"

namespace app {

namespace {

bool sortie_standard_fermee = false;

}  // namespace

void note_descripteurs_fermes(int fermes) {
  // With standard output as descriptor 1 the mask is 2: a value of 3 gives true, a value of 1
  // gives false.
  sortie_standard_fermee = (fermes & (1 << platform::sortie_standard)) != 0;
}

void ecrit_erreur_standard(const QString& texte) {
  platform::ecrit_tout(platform::erreur_standard, (texte + QLatin1Char('\n')).toUtf8());
}

bool sorties_processus::sortie_standard(const QByteArray& octets) {
  // The flag is tested first, so nothing is written when the caller had closed the descriptor,
  // even if something else now occupies it.
  return !sortie_standard_fermee && platform::ecrit_tout(platform::sortie_standard, octets);
}

bool sorties_processus::fichier_resultat(qint64 numero_processus, const QByteArray& octets) {
  const QString resultats = serveur::serveur_fi_dossier_resultats(serveur::mode_dossier::traite);
  // Without a results folder the delivery fails before any file is touched.
  if (resultats.isEmpty()) return false;
  struct etapes {
    // A reference is enough, because the steps are used only during the call below.
    const QByteArray& octets;
    QString chemin(const QString& dossier, const std::string& nom) const {
      return dossier + QLatin1Char('/') + QString::fromStdString(nom);
    }
    bool detruit(const QString& final_) const { return serveur::fi_detruit_essais(final_, 100); }
    bool ecrit(const QString& pre) const { return serveur::fi_ecrit_octets_essais(pre, octets, 100); }
    bool renomme(const QString& pre, const QString& final_) const {
      // The rename takes a bare name, not a path: "/r/Result_5.txt" becomes "Result_5.txt".
      return serveur::fi_renomme_essais(pre, final_.sliced(final_.lastIndexOf(QLatin1Char('/')) + 1),
                                        100);
    }
  };
  return serveur::natif::publie_resultat(resultats, numero_processus, etapes{octets});
}

bool sorties_processus::presse_papiers(const QString& texte) { return livre_presse_papiers(texte); }

void sorties_processus::erreur_standard(const QString& texte) { ecrit_erreur_standard(texte); }

void sorties_processus::ferme_sortie_standard() {
  // /dev/null takes the place of standard output: a reader sees its end, and no file opened
  // later can receive what would still be written there.
  platform::remplace_par_vide(platform::sortie_standard);
}

}  // namespace app
