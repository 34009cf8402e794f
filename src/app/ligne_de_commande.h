// The command line of the program, as the opening reads it.
//   (nothing)          the launch mode saved by the operator
//   -x ...             a command-line run: the text is split at every blank (two blanks in a row
//                      give an empty argument, so a blank is never part of an argument)
//   -p PATH            the instruction file PATH (blanks kept)
//   PATH               an instruction or saved state file given alone (blanks kept)
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "server/etat_serveur.h"

namespace app {

// The first line of a report on the command line's arguments, for one of them or several.
inline const QString texte_parametre_trouve =
    QStringLiteral("Le paramètre de ligne de commande suivant a été trouvé\u00A0:");
inline const QString texte_parametres_trouves =
    QStringLiteral("Les paramètres de ligne de commande suivants ont été trouvés\u00A0:");

// The argument text: the arguments after the program joined with single blanks, with blanks,
// double quotes and no-break spaces taken off both ends, and every "` " (grave accent, blank)
// written " ".
QString lc_texte_arguments(int argc, char** argv);

// The parameters of a command line (lc_parametres): one text and where each parameter lies in
// it, so that a run with tens of thousands of values holds one string, not one per value.
class parametres_ligne_de_commande {
 public:
  parametres_ligne_de_commande() = default;
  // The given parameters, as they are (a parameter may hold blanks).
  parametres_ligne_de_commande(const QStringList& parametres);  // NOLINT: a list is parameters
  // `texte` split at every blank.
  static parametres_ligne_de_commande decoupe(const QString& texte);

  qsizetype size() const { return static_cast<qsizetype>(debuts_.size()) - 1; }
  bool isEmpty() const { return size() <= 0; }
  // Parameter `i` (0 <= i < size()); the view lives as long as this object.
  QStringView vue(qsizetype i) const {
    return QStringView(texte_).sliced(debuts_[i], debuts_[i + 1] - 1 - debuts_[i]);
  }
  QString operator[](qsizetype i) const { return vue(i).toString(); }
  // Parameter `i`, or an empty text past the end.
  QString value(qsizetype i) const { return i >= 0 && i < size() ? (*this)[i] : QString(); }
  // Parameters `debut` to `debut + nombre - 1` (fewer past the end) joined by single blanks.
  QString joint(qsizetype debut, qsizetype nombre) const;
  QStringList liste() const;

 private:
  QString texte_;
  // Where each parameter begins, then one past the end of the text plus one: parameter i ends
  // one unit before parameter i + 1 begins (at the blank that separates them).
  std::vector<qsizetype> debuts_{0};
};

struct decoupage_ligne_de_commande {
  // ligne_de_commande for a text that begins with "-", fichier for a file path, else aucun.
  serveur::mode_lancement lancement_reel = serveur::mode_lancement::aucun;
  parametres_ligne_de_commande parametres;  // lc_parametres
  int indice_fichier =
      -1;  // the argument that names a file: -1 none, 0 a launch file, 1 after "-p"
};

decoupage_ligne_de_commande lc_decoupe(const QString& texte_arguments);

}  // namespace app
