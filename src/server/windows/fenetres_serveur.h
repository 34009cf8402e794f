// The server windows as the rest of the program reaches them: their registration as the server
// engine's window ports, and one entry function for each window that a launch form shows.
// Everything here runs on the main thread of a widget application.
//
// Which launch shows what (the launch of the interface calls these):
//   - any launch whose parameters do not begin with "-@", while the show-command-line setting is
//     on: montre_ligne_commande, before the command line is acted on; "Quitter" ends the run;
//   - launch mode 3 ("-w", or "-r" and no argument with the stored mode 3):
//     montre_choix_lancement, then the route of the mode it leaves (5 or 2);
//   - launch mode 2 ("-o", or "-r" and no argument with the stored mode 2, or the choice above
//     ending in 2): montre_serveur_seul;
//   - launch mode 8 ("-@" whose report was read back): montre_rapport_relance;
//   - modes 5 ("-a", a first launch) and the others show no server window at launch.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "server/etat_serveur.h"
#include "server/services.h"

namespace serveur::fenetres {

// The error-history window, the single-error window and the desktop (file manager, clipboard)
// as the engine's ports (server/services.h). The program registers them
// (app/implementations.h).
serveur::services_serveur ports_fenetres_serveur();
// Ties the windows into the interface (the server-alone window, the main window's server
// commands) and has them do their quit handling when the application quits.
void enregistre_fenetres_serveur();

// The launch choice, modal; returns the launch mode it left with the application (5 or 2; 3 when
// it was closed by other means; 0 when the application was asked to quit while it was shown).
// When it asks for a start page, ecran_initial_demande() holds it.
serveur::mode_lancement montre_choix_lancement();
// The server-alone window: shown, then minimised at once unless a state file waits to be
// restored, in which case it stays on screen as the displayed window.
void montre_serveur_seul(bool etat_a_restaurer);
// The received command line (the whole line, the executable's path included) and the parameters
// drawn from it, modal; true when the operator chose "Quitter" or the application was asked to
// quit while it was shown.
bool montre_ligne_commande(const QString& ligne, const QStringList& parametres);
// The start-up report of the program's own relaunch, in the error windows; closing them, or the
// end of the history's countdown, quits the program.
void montre_rapport_relance(const QString& rapport);
// The documentation window at topic `numero`, from a link of the server settings page.
void montre_documentation(std::int64_t numero);

// The quit handling of the open server windows, then their closing.
void ferme_fenetres_serveur();
// At the end of the run, once the event loop has ended: deletes every top-level window left (the
// server windows, and closed ones whose deferred deletion the ended loop never ran).
void detruit_fenetres_restantes();

}  // namespace serveur::fenetres
