// The file types the program declares: its own document type (saved states, instruction files)
// and the two text types its windows accept as dropped files; also the type offered for a
// delimited result file.
#pragma once

#include <QString>
#include <QStringList>

namespace bibliotheque {

struct type_fichier {
  QString nom;            // display name, also its text in dialog filters
  QString extensions;     // ".csv;.txt": leading points, separated by ";"
  QString code_type;      // four-character type code
  QString code_createur;  // four-character creator code
  QString type_mime;      // empty when none
  bool declare_par_le_programme = false;
  QString conforme_a;   // comma-separated general kinds
  QString identifiant;  // the system's identifier of the type

  // The extensions one by one (".quorvine").
  QStringList liste_extensions() const;
  // A file-dialog filter: "Quorvine (*.quorvine)".
  QString filtre() const;
};

// Creates the three declared types (once; later calls do nothing).
void types_fichiers_init();
// Accessors: each returns the same object for the whole run.
const type_fichier& type_fichier_etat();   // "Quorvine", ".quorvine"
const type_fichier& type_fichier_texte();  // "Generic Text", ".txt"
const type_fichier& type_fichier_csv();    // "CSV Text", ".csv"
// "Quorvine;Generic Text;CSV Text".
QString types_fichiers_tous();

// The type offered when a delimited result file is saved, by delimiter character code
// (9, 44, 59, 124; anything else gives "Texte " with ".txt;.csv").
type_fichier type_fichier_selon_delimiteur(int code_delimiteur);

}  // namespace bibliotheque
