#include "app/sorties_processus.h"

#include "app/presse_papiers.h"
#include "platform/descripteur.h"
#include "server/dossiers_serveur.h"
#include "server/fichiers_essais.h"
#include "server/resultats.h"

namespace app {

namespace {

bool sortie_standard_fermee = false;

}  // namespace

void note_descripteurs_fermes(int fermes) {
  sortie_standard_fermee = (fermes & (1 << platform::sortie_standard)) != 0;
}

void ecrit_erreur_standard(const QString& texte) {
  platform::ecrit_tout(platform::erreur_standard, (texte + QLatin1Char('\n')).toUtf8());
}

bool sorties_processus::sortie_standard(const QByteArray& octets) {
  return !sortie_standard_fermee && platform::ecrit_tout(platform::sortie_standard, octets);
}

bool sorties_processus::fichier_resultat(qint64 numero_processus, const QByteArray& octets) {
  const QString resultats = serveur::serveur_fi_dossier_resultats(serveur::mode_dossier::traite);
  if (resultats.isEmpty()) return false;
  const QString nom_final = serveur::nom_fichier_resultat(numero_processus);
  const QString pre = resultats + QLatin1Char('/') + serveur::nom_fichier_pre(numero_processus);
  return serveur::fi_detruit_essais(resultats + QLatin1Char('/') + nom_final, 100) &&
         serveur::fi_ecrit_octets_essais(pre, octets, 100) &&
         serveur::fi_renomme_essais(pre, nom_final, 100);
}

bool sorties_processus::presse_papiers(const QString& texte) { return livre_presse_papiers(texte); }

void sorties_processus::erreur_standard(const QString& texte) { ecrit_erreur_standard(texte); }

void sorties_processus::ferme_sortie_standard() {
  // /dev/null takes the place of standard output: a reader sees its end, and no file opened
  // later can receive what would still be written there.
  platform::remplace_par_vide(platform::sortie_standard);
}

}  // namespace app
