/*
 * Moves the server settings between the shared state behind etat(), the user's record and the
 * machine-wide copy, with the byte layout left largely to the natif functions. An import decodes
 * the record into a local value and then stores it in the state; an export encodes the state and
 * writes the file atomically. The start-up reading tries the record, then the machine copy, then
 * the defaults, and only returns its result: a caller that wants it in force must pass it to
 * serveur_applique_reglages.
 */
#include "server/preferences_serveur.h"

#include <QFile>
#include <optional>

#include "platform/dossiers.h"
#include "platform/fichiers.h"
#include "server/etat_serveur.h"
#include "server/natif/enregistrement_reglages.h"
#include "server/services.h"
#include "server/textes_serveur.h"
#include "settings/alerte.h"
#include "settings/parametres.h"

namespace serveur {

namespace {

const QString nom_prefs = QString::fromLatin1(natif::nom_enregistrement);
const QString nom_prefs_5_1 = QString::fromLatin1(natif::nom_enregistrement_5_1);
const QString nom_copie_machine = QStringLiteral("Quorvine_6_0_server.bin");
constexpr qsizetype taille_lue = natif::taille_champs_lus;

// Passes on a bare pointer without the length, so the caller must check the size first. The index
// counts 8-byte fields: index 4 is the value at offset 32.
std::int64_t champ(QByteArrayView octets, int indice) {
  return natif::champ(reinterpret_cast<const unsigned char*>(octets.data()), indice);
}

bool lancement_valide(mode_lancement lancement) {
  return natif::lancement_valide(static_cast<std::int64_t>(lancement));
}
using natif::affichage_valide;
using natif::nb_conservees;

// Reads at most `maximum` bytes of a regular file; false when it cannot be opened or read.
bool lit_debut(const QString& chemin, qsizetype maximum, QByteArray& octets, qint64& taille) {
  if (!platform::est_fichier(chemin)) return false;
  QFile fichier;
  if (!platform::ouvre_en_lecture(fichier, chemin)) return false;
  taille = fichier.size();
  octets = fichier.read(maximum);
  // A short read is a failure: with a limit of 289, a 288-byte file must give 288 bytes and a
  // 1000-byte file 289.
  return octets.size() == qMin<qint64>(maximum, taille);
}

// The user's record that import reads: the current one, else (of the older versions' records)
// only the one of version 5.1; empty when there is none.
QString chemin_prefs(const QString& dossier) {
  // Existence alone decides, so a current record that turns out to be damaged or unreadable is
  // still chosen and the 5.1 record does not stand in for it.
  const QString chemin = dossier + QLatin1Char('/') + nom_prefs;
  if (platform::existe(chemin)) return chemin;
  const QString ancien = dossier + QLatin1Char('/') + nom_prefs_5_1;
  if (!platform::existe(ancien) || platform::est_dossier(ancien)) return {};
  return ancien;
}

QString chemin_copie_machine() {
  return platform::dossier_machine() + QLatin1Char('/') + nom_copie_machine;
}

// The user's record, read into `reglages`: nullopt when there is none (`reglages` unchanged),
// else whether it is valid (a rejected record leaves the defaults).
std::optional<bool> lit_enregistrement(reglages_serveur& reglages) {
  const QString dossier = parametres::dossier_preferences(parametres::sens_echange::importe);
  if (dossier.isEmpty()) return std::nullopt;
  const QString chemin = chemin_prefs(dossier);
  if (chemin.isEmpty()) return std::nullopt;
  // One byte more than a record is enough to tell a longer file.
  QByteArray octets;
  qint64 taille = 0;
  // An existing record that cannot be read is decoded as empty bytes and so treated as rejected;
  // nullopt is kept for the case where there is no record at all.
  if (!lit_debut(chemin, taille_prefs_serveur + 1, octets, taille)) octets.clear();
  return serveur_prefs_depuis_octets(octets, reglages);
}

// The machine-wide copy, read over `reglages`: nullopt when it cannot be read (`reglages`
// unchanged), else whether it is valid.
std::optional<bool> lit_copie_machine(reglages_serveur& reglages) {
  QByteArray octets;
  qint64 taille = 0;
  // Only the leading fields are loaded, but the whole file's length goes along with them because
  // the length rule applies to the full file.
  if (!lit_debut(chemin_copie_machine(), taille_lue, octets, taille)) return std::nullopt;
  return serveur_prefs_partagees_depuis_octets(octets, taille, reglages);
}

bool importe() {
  reglages_serveur reglages;
  const std::optional<bool> valide = lit_enregistrement(reglages);
  // Nothing has been stored in the state yet, so leaving here keeps the settings in force.
  if (!valide) return false;
  serveur_applique_reglages(reglages);
  return *valide;
}

bool exporte() {
  const QString dossier = parametres::dossier_preferences(parametres::sens_echange::exporte);
  if (dossier.isEmpty()) return false;
  // The name is the current one even when the settings came from a 5.1 record; chemin_prefs then
  // prefers this file in that folder.
  if (platform::ecrit_atomiquement(dossier + QLatin1Char('/') + nom_prefs,
                                   serveur_prefs_en_octets(serveur_reglages_courants()))) {
    return true;
  }
  if (port_application_serveur().get().stade_lancement() ==
      bibliotheque::stade_de_lancement::interface_complete) {
    bibliotheque::port_alerte().get().proposition_multi_boutons_titre(
        nom_serveur,
        QStringLiteral(
            "Quorvine n'a pas pu enregistrer les paramètres de sa fonction serveur\u00A0!\n\n"
            "Pour pallier au mieux à ce défaut, fermez la ou les instances de Quorvine qui sont "
            "ouvertes, relancez l'ordinateur puis relancez Quorvine."),
        QStringLiteral("OK"), QString(), QString(), QStringLiteral("prefs_serveur"));
  }
  return false;
}

}  // namespace

QByteArray serveur_prefs_en_octets(const reglages_serveur& reglages) {
  // The buffer gets its full size beforehand because the encoder receives only a pointer and
  // cannot grow it.
  QByteArray octets(taille_prefs_serveur, '\0');
  natif::ecrit_enregistrement({static_cast<std::int64_t>(reglages.lancement),
                               static_cast<std::int64_t>(reglages.mode_affichage_erreurs),
                               reglages.nb_erreurs_conservees, reglages.afficher_ligne_commande},
                              reinterpret_cast<unsigned char*>(octets.data()));
  return octets;
}

bool serveur_prefs_depuis_octets(QByteArrayView octets, reglages_serveur& reglages) {
  natif::champs_reglages champs;
  if (natif::lit_enregistrement(reinterpret_cast<const unsigned char*>(octets.data()),
                                static_cast<std::size_t>(octets.size()), champs)) {
    // The values follow the member order of reglages_serveur. The last two are both 64-bit
    // integers, so swapping them would still compile.
    reglages = {static_cast<mode_lancement>(champs.lancement),
                static_cast<mode_affichage_erreurs>(champs.affichage), champs.nb_erreurs_conservees,
                champs.afficher_ligne_commande};
    return true;
  }
  reglages = reglages_serveur{};  // the defaults of a rejected record
  return false;
}

bool serveur_prefs_partagees_depuis_octets(QByteArrayView octets, qint64 taille,
                                           reglages_serveur& reglages) {
  // Lengths 288 and 296 pass, 292 does not. The last test guards the champ() calls below, which
  // read up to offset 40.
  if (taille < taille_prefs_serveur || taille % 8 != 0 || octets.size() < taille_lue) return false;
  mode_lancement lancement;
  // The machine copy has its own launch codes, translated here; any code other than 1, 2 or 3
  // becomes aucun.
  switch (champ(octets, 0)) {
    case 1: lancement = lancement_toutes_fonctions; break;
    case 2: lancement = lancement_serveur_seul; break;
    case 3: lancement = lancement_choix_minute; break;
    default: lancement = mode_lancement::aucun; break;
  }
  const std::int64_t affichage = champ(octets, 1);
  // Stored before the modes are checked, so a refused copy still changes these two settings in
  // what serveur_lit_reglages_lancement returns. Field 3 is the reserved one and is skipped.
  reglages.nb_erreurs_conservees = nb_conservees(champ(octets, 2));
  reglages.afficher_ligne_commande = champ(octets, 4);
  if (!lancement_valide(lancement) || !affichage_valide(affichage)) {
    reglages.lancement = mode_lancement::aucun;
    reglages.mode_affichage_erreurs = mode_affichage_erreurs::fenetre_minutee;
    return false;
  }
  reglages.lancement = lancement;
  reglages.mode_affichage_erreurs = static_cast<mode_affichage_erreurs>(affichage);
  return true;
}

reglages_serveur serveur_reglages_courants() {
  // The four values are loaded one after the other, not as a single snapshot.
  return {etat().lancement_selon_preferences_operateur.load(),
          etat().serveur_mode_affichage_erreurs.load(), etat().serveur_nb_erreurs_conservees.load(),
          etat().serveur_afficher_ligne_commande.load()};
}

void serveur_applique_reglages(const reglages_serveur& reglages) {
  etat().lancement_selon_preferences_operateur = reglages.lancement;
  etat().serveur_mode_affichage_erreurs = reglages.mode_affichage_erreurs;
  etat().serveur_nb_erreurs_conservees = reglages.nb_erreurs_conservees;
  etat().serveur_afficher_ligne_commande = reglages.afficher_ligne_commande;
}

bool serveur_import_export_prefs(parametres::sens_echange sens) {
  switch (sens) {
    case parametres::sens_echange::importe: return importe();
    case parametres::sens_echange::exporte: return exporte();
    default: return false;
  }
}

bool serveur_prefs_presentes() {
  const QString dossier = platform::dossier_donnees_application();
  return !chemin_prefs(dossier).isEmpty() || platform::existe(chemin_copie_machine());
}

lecture_reglages serveur_lit_reglages_lancement() {
  lecture_reglages l;
  l.reglages = serveur_reglages_courants();
  // A missing and a rejected record both lead to the machine copy, but from different values: the
  // settings in force after a missing one, the defaults after a rejected one.
  const std::optional<bool> enregistrement = lit_enregistrement(l.reglages);
  if (enregistrement.value_or(false)) {
    l.origine = origine_reglages::enregistrement;
  } else if (lit_copie_machine(l.reglages).value_or(false)) {
    // Reached when neither source was valid. If a file exists all the same, the origin stays
    // refuses, as lecture_reglages initialises it.
    l.origine = origine_reglages::copie_machine;
  } else if (!serveur_prefs_presentes()) {
    l.origine = origine_reglages::par_defaut;
    // Differs from reglages_serveur{} in the launch mode alone: all functions here, aucun there.
    l.reglages = reglages_par_defaut;
  }
  return l;
}

}  // namespace serveur
