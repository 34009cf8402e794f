// The command line of the program, as the opening reads it.
//   (nothing)          the launch mode saved by the operator
//   -x ...             a command-line run: the text is split at every blank (two blanks in a row
//                      give an empty argument, so a blank is never part of an argument)
//   -p PATH            the instruction file PATH (blanks kept)
//   PATH               an instruction or saved state file given alone (blanks kept)
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "server/etat_serveur.h"

namespace app {

// The argument text: the arguments after the program joined with single blanks, with blanks,
// double quotes and no-break spaces taken off both ends, and every "` " (grave accent, blank)
// written " ".
QString lc_texte_arguments(int argc, char** argv);

struct decoupage_ligne_de_commande {
  // ligne_de_commande for a text that begins with "-", fichier for a file path, else aucun.
  serveur::mode_lancement lancement_reel = serveur::mode_lancement::aucun;
  QStringList parametres;  // lc_parametres
  int indice_fichier =
      -1;  // the argument that names a file: -1 none, 0 a launch file, 1 after "-p"
};

decoupage_ligne_de_commande lc_decoupe(const QString& texte_arguments);

}  // namespace app
