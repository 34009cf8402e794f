// The byte layout and the validity rules of the server settings record (see
// server/preferences_serveur.h), written with the standard library alone: the Qt-based settings
// and the command-line forms that run without Qt read it through these.
#pragma once

#include <cstddef>
#include <cstdint>

namespace serveur::natif {

// The user's record, in the program's folder of the user's application data, and the record of
// version 5.1 that is read when it is missing.
inline constexpr char nom_enregistrement[] = "Quorvine_6_0_server.prefs";
inline constexpr char nom_enregistrement_5_1[] = "Quorvine_5_1_server.prefs";

inline constexpr std::size_t taille_enregistrement = 288;
// The five fields that are read.
inline constexpr std::size_t taille_champs_lus = 40;

// The settings as the record keeps them (launch mode, error display mode, errors kept, show a
// received command line).
struct champs_reglages {
  std::int64_t lancement = 0;
  std::int64_t affichage = 0;
  std::int64_t nb_erreurs_conservees = 5;
  std::int64_t afficher_ligne_commande = 0;
};

// Field `indice` (0 to 4) of a record's bytes: a signed 64-bit big-endian integer.
std::int64_t champ(const unsigned char* octets, int indice);

bool lancement_valide(std::int64_t lancement);  // 5, 3 or 2
bool affichage_valide(std::int64_t mode);       // 0 to 3
// The number of errors kept: 5 for a value outside 0 to 99.
std::int64_t nb_conservees(std::int64_t lu);

// Reads a user's record of `taille` bytes; false when it is rejected (`champs` untouched).
bool lit_enregistrement(const unsigned char* octets, std::size_t taille, champs_reglages& champs);

// The user's record of `champs`: taille_enregistrement bytes.
void ecrit_enregistrement(const champs_reglages& champs, unsigned char* octets);

}  // namespace serveur::natif
