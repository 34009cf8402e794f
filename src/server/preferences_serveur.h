// The server settings record: four settings of the server function in a fixed-size record of
// signed 64-bit big-endian integers, read at every start-up and written whenever one changes.
//   offset 0   launch mode of the next launches (5, 3 or 2; 1 stands for 5 in the machine copy)
//   offset 8   error display mode, 0 to 3
//   offset 16  number of seen errors kept, 0 to 99
//   offset 24  reserved (written 0)
//   offset 32  show a received command line, 0 or 1
//   offset 40  zero bytes up to offset 96, then a reserved region (written 0) up to 288
// The user's record "Quorvine_6_0_server.prefs" (application-data folder) is exactly 288 bytes;
// the machine-wide copy "Quorvine_6_0_server.bin" (/etc/xdg/Quorvine) is any multiple of 8 of
// at least 288 bytes and is only ever read.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>

#include "server/etat_serveur.h"
#include "settings/sens_echange.h"

namespace serveur {

struct reglages_serveur {
  mode_lancement lancement = mode_lancement::aucun;
  serveur::mode_affichage_erreurs mode_affichage_erreurs =
      serveur::mode_affichage_erreurs::fenetre_minutee;
  std::int64_t nb_erreurs_conservees = 5;
  std::int64_t afficher_ligne_commande = 0;
};

constexpr qsizetype taille_prefs_serveur = 288;  // natif::taille_enregistrement

// The user's record for these settings, 288 bytes.
QByteArray serveur_prefs_en_octets(const reglages_serveur& reglages);

// Reads a user's record. False when it is rejected: `reglages` then holds the defaults
// (launch mode 0, error display 0, five errors kept, command lines not shown).
bool serveur_prefs_depuis_octets(QByteArrayView octets, reglages_serveur& reglages);

// Reads the machine-wide copy, of which `debut` holds the first bytes (at least 40) and `taille`
// is the length. False when it is not valid: with a wrong length `reglages` is left unchanged;
// with a wrong launch or display mode both become 0 and the other two settings keep the values
// read.
bool serveur_prefs_partagees_depuis_octets(QByteArrayView debut, qint64 taille,
                                           reglages_serveur& reglages);

// The settings in force (etat_serveur.h).
reglages_serveur serveur_reglages_courants();
void serveur_applique_reglages(const reglages_serveur& reglages);

// Importing reads the user's record into the settings in force ("Quorvine_6_0_server.prefs",
// else the record of version 5.1, "Quorvine_5_1_server.prefs"); false when there is none (the
// settings are left unchanged) or when it is rejected (the settings take the defaults).
// Exporting writes the settings in force into the user's record, atomically; false on failure,
// after a message when the full operator interface runs.
// Any other direction does nothing and gives false.
bool serveur_import_export_prefs(parametres::sens_echange sens);

// True when a record exists that import or the machine-wide reading would look at (valid or not):
// false on a fresh account.
bool serveur_prefs_presentes();

// Where the settings of a start-up come from.
enum class origine_reglages {
  enregistrement,  // the user's record
  copie_machine,   // the machine-wide copy, the user's record being missing or rejected
  par_defaut,      // neither exists (a fresh account): reglages_par_defaut
  refuses,         // a record exists, but neither it nor the machine-wide copy is valid
};
struct lecture_reglages {
  origine_reglages origine = origine_reglages::refuses;
  // The settings the start-up goes on with: those read, or the defaults of a rejected record.
  reglages_serveur reglages;
};

// The start-up's reading of the server settings, as import, then the machine-wide reading, then
// the defaults of a fresh account would leave them over the settings in force; nothing is
// applied or written.
lecture_reglages serveur_lit_reglages_lancement();

// The settings a fresh account starts with: all functions, errors shown in a timed window, five
// errors kept, command lines not shown.
inline constexpr reglages_serveur reglages_par_defaut{
    lancement_toutes_fonctions, mode_affichage_erreurs::fenetre_minutee, 5, 0};

}  // namespace serveur
