// The folders the program uses, after the XDG conventions. None of them is created here
// except where a function says so. The XDG folders are those of the rules of
// platform/natif/dossiers.h, as QString in the form of chemin_depuis_octets (platform/fichiers.h):
// bytes that are not valid UTF-8 are kept, so the files below these folders are reached through
// the functions of platform/fichiers.h and platform/descripteur.h, never Qt's file classes (which
// spell paths as UTF-8), and are shown through chemin_affichable.
#pragma once

#include <QString>

namespace platform {

// The program's folder of the user's application data: $XDG_DATA_HOME/Quorvine
// (default ~/.local/share/Quorvine).
QString dossier_donnees_application();

// Machine-wide settings folder: /etc/xdg/Quorvine (first entry of $XDG_CONFIG_DIRS).
QString dossier_machine();

// The user's documents folder: $XDG_DOCUMENTS_DIR (also read from user-dirs.dirs),
// else ~/Documents.
QString dossier_documents();

// Resources (font library, pictures): $QUORVINE_RESOURCES when set, else share/quorvine
// beside the binary's folder (<prefix>/bin/../share/quorvine; in the build tree,
// build/<kind>/share/quorvine).
QString dossier_ressources();

// Fonts folders for the computer and for the current user.
QString dossier_polices_ordinateur();   // /usr/local/share/fonts
QString dossier_polices_utilisateur();  // $XDG_DATA_HOME/fonts

}  // namespace platform
