// The interface's side of the font management: the system font environment over fontconfig and
// FreeType, and the windows and pages that the font operations reach through their port
// (liaisons_polices): the main window's refresh, the manual font page's progress and busy state,
// the progress window's bar, the program's folder dialog, the file manager and Qt's font
// database. Kept with the windows so that only the interface links fontconfig and FreeType.
#pragma once

#include <QStringList>

#include "fonts/polices_fonctions.h"

namespace fonts::fenetres {

// Gives `module` the fontconfig environment when it has none. Call once the application object
// exists.
void prepare_polices_interface(polices_fonctions& module);

// The interface's implementation of the port; the program registers it (app/implementations.h).
liaisons_polices& liaisons_polices_fenetres();

// Qt's font database after files changed in the managed folders: an added file whose family
// Qt does not know yet is added to the application's fonts; a removed file that was added so
// is taken out again. Fonts loaded from the font library are left alone.
void maj_base_polices_qt(const QStringList& ajoutes, const QStringList& retires);

// The folder dialog of the export, over the main window, starting in the remembered folder
// "courant"; the empty text when cancelled or refused.
QString choisit_dossier_export();

}  // namespace fonts::fenetres
