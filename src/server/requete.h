// One received file as the server handles it: made once as the file comes in
// (serveur_traite_fi) and handed to every step that answers, moves or reports it, so that each of
// them reads the same path, the same names and the same origin.
#pragma once

#include <QString>

namespace serveur {

struct requete {
  requete(const QString& chemin, int origine);

  QString chemin;             // the file as received
  QString dossier;            // the folder that holds it
  QString nom;                // its name in that folder
  QString nom_affiche;        // its name as reports show it (serveur_nom_affichable)
  int origine;                // where it comes from (origine_fichier, server/traitement.h)
  qint64 numero_process = 0;  // an instruction file's, once its header is read

  // "Le fichier « NAME », transmis par ligne de commande, " and its forms by origin
  // (serveur_prefixe_fichier).
  QString prefixe() const;
};

// The name of `fichier` as reports show it: its control characters (line ends above all, which
// would let a client forge log entries) and line separators each become "?".
QString serveur_nom_affichable(const QString& fichier);

// "Le fichier « NAME », transmis par ligne de commande, " and its forms by origin (0 command line,
// 2 polled folder, 1, 3 and 4 designated by the operator).
QString serveur_prefixe_fichier(const QString& fichier, int origine);

}  // namespace serveur
