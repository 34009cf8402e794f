// The file dialogs of the program: a file to open, a file to write, a folder to write into. Each
// opens Qt's dialog (through ui::port_presentation()) in the folder remembered for its use
// ("courant", "lecture", "ecriture"), offers the program's file types as filters, refuses a choice
// that cannot be read or written with a French message, and remembers the folder of a good choice
// for the next dialog.
#pragma once

#include <QString>

#include "settings/types_fichiers.h"

class QWidget;

namespace ui {

// What a dialog is asked to show; the answer is the chosen path, empty when cancelled.
struct demande_dialogue {
  enum genre_dialogue { ouvrir, enregistrer, dossier } genre = ouvrir;
  QString titre;
  QString invite;
  QString dossier_initial;
  QString filtre;  // empty: every file
  QString nom_suggere;
  QString bouton;  // empty: the dialog's own caption
};

// The file to open, or "" when cancelled or refused.
QString get_read_fichier(QWidget* parent, const bibliotheque::type_fichier* type,
                         const QString& usage, const QString& invite);
// The file to write, or "".
QString get_save_fichier(QWidget* parent, const bibliotheque::type_fichier& type,
                         const QString& usage, const QString& nom_suggere);
// The folder to write into, or "".
QString get_save_folder(QWidget* parent, const QString& usage, const QString& bouton,
                        const QString& invite, const QString& refus);

// The texts of the refusals, as shown.
QString texte_fichier_interdit_lecture();
QString texte_dossier_protege();
QString texte_fichier_protege();

}  // namespace ui
