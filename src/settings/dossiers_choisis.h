// The folders the file dialogs remember for each use during a run ("courant", "lecture",
// "ecriture"), and the program's folder for data common to all users of the machine.
#pragma once

#include <QString>

namespace bibliotheque {

// Folders remembered during the run (empty at start, never saved). The file dialogs update them
// only for an accepted choice: a file accepted for reading moves `courant` and `lecture`; a file or
// a folder accepted for writing moves `courant` and `ecriture`. A refused choice moves nothing.
// Main thread only.
struct dossiers_memorises {
  QString courant;
  QString lecture;
  QString ecriture;
};
dossiers_memorises& dossiers_choisis();

// True for a folder of the kernel's pseudo file systems (/proc, /sys, /dev and what lies below,
// symbolic links resolved): their files are no documents, and reading some of them (/proc/kmsg)
// blocks for good. No dialog starts there and none is remembered.
bool dossier_pseudo_fichiers(const QString& dossier);

// The folder in which a dialog of that use opens: its remembered folder when it still exists and
// can be read ("lecture") or written (other uses) and lies outside the pseudo file systems; for
// "lecture" and "ecriture" else the current one; else the user's documents folder. Another use text
// goes straight to the documents folder.
QString get_dossier(const QString& usage);

// The folder for data common to all users of the machine (the machine-wide copy of the server
// settings lives there), created when missing; empty when it cannot be had.
QString dossier_donnees_programme();

}  // namespace bibliotheque
