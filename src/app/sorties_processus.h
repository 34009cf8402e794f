// The outputs of the real process: standard output and standard error, the result files of "-f"
// in the server's results folder, and the clipboard.
#pragma once

#include "app/application.h"

namespace app {

// Writes `texte` and a line end to standard error, in UTF-8.
void ecrit_erreur_standard(const QString& texte);

// To be called first thing in the run with what platform::natif::reserve_descripteurs_standard
// found, which the executable's start did (bit `fd` set for each standard descriptor that the
// caller had closed): a closed standard output makes "-s" fail.
void note_descripteurs_fermes(int fermes);

class sorties_processus : public sorties_lancement {
 public:
  bool sortie_standard(const QByteArray& octets) override;
  // "Result_N.txt" in the results folder: any older file of that name is deleted first, the new
  // one is written as "Pre_N.txt" and then renamed, so a client never reads a partial or an old
  // answer under the final name.
  bool fichier_resultat(qint64 numero_processus, const QByteArray& octets) override;
  bool presse_papiers(const QString& texte) override;
  void erreur_standard(const QString& texte) override;
  void ferme_sortie_standard() override;
};

}  // namespace app
