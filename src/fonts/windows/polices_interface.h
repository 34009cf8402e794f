// What the interface gives the font management at start-up: the system font environment over
// fontconfig and FreeType, and the refresh of the program's own font database (Qt's) after an
// install or an uninstall. Kept with the windows so that only the interface links fontconfig and
// FreeType.
#pragma once

#include <QStringList>

#include "fonts/polices_fonctions.h"

namespace fonts {

// Gives `module` what it lacks of: the fontconfig environment, the refresh of Qt's font
// database, the export's folder dialog, the opening of a folder and the main window's
// maj_depuis. Call once the application object exists.
void prepare_polices_interface(polices_fonctions& module);

// Qt's font database after files changed in the managed folders: an added file whose family
// Qt does not know yet is added to the application's fonts; a removed file that was added so
// is taken out again. Fonts loaded from the font library are left alone.
void maj_base_polices_qt(const QStringList& ajoutes, const QStringList& retires);

// The folder dialog of the export, over the main window, starting in the remembered folder
// "courant"; the empty text when cancelled or refused.
QString choisit_dossier_export();

}  // namespace fonts
