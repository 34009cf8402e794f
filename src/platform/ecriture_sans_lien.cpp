#include "platform/ecriture_sans_lien.h"

#include "platform/fichiers.h"

namespace platform {

bool ecrit_sans_suivre_lien(const QString& chemin, const QByteArray& octets, QString* erreur) {
  options_ecriture options;
  options.sur_disque = false;
  return ecrit_par_renommage(chemin, octets, options, erreur) == etape_ecriture::reussie;
}

}  // namespace platform
