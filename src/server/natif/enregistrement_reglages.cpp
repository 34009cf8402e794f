/*
 * Turns the settings to and from a fixed-size record whose fields are consecutive eight-byte
 * big-endian integers; ranges are checked on reading only.
 */
#include "server/natif/enregistrement_reglages.h"

#include <cstring>

namespace serveur::natif {

// Nothing bounds the index here: the caller must hold 8 * indice + 8 bytes.
std::int64_t champ(const unsigned char* octets, int indice) {
  std::uint64_t valeur = 0;
  for (int k = 0; k < 8; ++k) valeur = (valeur << 8) | octets[8 * indice + k];
  return static_cast<std::int64_t>(valeur);
}

bool lancement_valide(std::int64_t lancement) {
  return lancement == 5 || lancement == 3 || lancement == 2;
}

bool affichage_valide(std::int64_t mode) { return mode >= 0 && mode <= 3; }

std::int64_t nb_conservees(std::int64_t lu) { return lu < 0 || lu > 99 ? 5 : lu; }

// The size is tested before any field is read. A wrong launch or display mode rejects the record,
// while the other two fields fall back to 5 and 0.
bool lit_enregistrement(const unsigned char* octets, std::size_t taille, champs_reglages& champs) {
  if (taille != taille_enregistrement) return false;
  const std::int64_t lancement = champ(octets, 0);
  const std::int64_t affichage = champ(octets, 1);
  if (!lancement_valide(lancement) || !affichage_valide(affichage)) return false;
  const std::int64_t ligne = champ(octets, 4);
  champs = {lancement, affichage, nb_conservees(champ(octets, 2)),
            ligne < 0 || ligne > 1 ? 0 : ligne};
  return true;
}

void ecrit_enregistrement(const champs_reglages& champs, unsigned char* octets) {
  std::memset(octets, 0, taille_enregistrement);
  // Field 3 is written as zero and is not read back; it keeps the last setting at index 4.
  const std::int64_t valeurs[] = {champs.lancement, champs.affichage, champs.nb_erreurs_conservees,
                                  0, champs.afficher_ligne_commande};
  for (int i = 0; i < 5; ++i) {
    auto v = static_cast<std::uint64_t>(valeurs[i]);
    for (int k = 7; k >= 0; --k) {
      octets[8 * i + k] = static_cast<unsigned char>(v & 0xFF);
      v >>= 8;
    }
  }
}

}  // namespace serveur::natif
