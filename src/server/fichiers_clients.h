// The client files of the main server folder, which tell client software where the program is:
//   "Quorvine.version"   "6.0", UTF-8
//   "Quorvine.path_win"  the native path of the executable, Windows Latin 1
//   "Quorvine.path_u8"   the same, UTF-8
//   "Quorvine.path_u16"  the same, UTF-16 little-endian
// No byte-order mark, no line end. Each file is rewritten whole; a link planted at one of these
// names is replaced, never followed.
#pragma once

#include <QString>

#include "encodings/encodages.h"

namespace serveur {

enum class mode_fi_paths {
  init,      // writes the four files into the main folder found in mode "scan", if any
  cree,      // writes the four files into `dossier`, a main folder just created
  transmet,  // shows the paths of the three path files and offers to copy them; writes nothing
};

void serveur_fi_paths(mode_fi_paths mode, const QString& dossier = QString());

// Writes `texte` (the executable's native path when `texte` is empty) in `encodage` as the file
// `nom_fichier` of `dossier`. A failure leaves that file missing or as it was; nothing is
// reported.
void serveur_ecrit_fichier_texte(const QString& dossier, const QString& nom_fichier,
                                 const QString& texte, encodages::codage encodage);

// The text of "transmet": the full paths of the three path files of `dossier`.
QString serveur_texte_chemins_clients(const QString& dossier);

// The native path of the program's executable.
QString chemin_executable();

}  // namespace serveur
