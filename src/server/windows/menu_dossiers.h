// The folders menu of the server error windows' "Afficher" button, and the server's online help.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace serveur::fenetres {

extern const QStringList entrees_menu_dossiers;

// Pops the menu up at `bouton` and carries out the entry chosen: the three first open the
// Instructions, Results or Errors folder (checking and creating the folders first, and telling the
// operator of the problems found); the last brings the interface forward, or, in a relaunch that
// shows a start-up report, starts the full interface.
void serveur_menu_dossiers(const QWidget& bouton);
// What an entry of that menu does.
void execute_entree_dossiers(const QString& entree);

// Opens the online page of the server function, at `ancre` when it is not empty.
void serveur_ouvre_documentation(const QString& ancre);

}  // namespace serveur::fenetres
