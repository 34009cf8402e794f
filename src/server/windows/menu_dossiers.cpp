/*
 * Turns the text chosen in a pop-up menu into an action: the text is looked up in the entry list,
 * and its index picks a folder to open or the interface to bring up. The online help page of the
 * server is opened from here too.
 */
#include "server/windows/menu_dossiers.h"

#include "server/dossiers_serveur.h"
#include "server/messages_instances.h"
#include "server/services.h"
#include "server/windows/outils_fenetres.h"
#include "settings/alerte.h"
#include "settings/bibliotheque.h"

namespace serveur::fenetres {

// The order counts: execute_entree_dossiers works from the index, 0 to 2 for the folders and 3 for
// the interface.
const QStringList entrees_menu_dossiers = {
    QStringLiteral("Ouvrir le dossier des fichiers d'instructions"),
    QStringLiteral("Ouvrir le dossier des fichiers de résultats"),
    QStringLiteral("Ouvrir le dossier des fichiers d'instructions erronés"),
    QStringLiteral("Afficher la fenêtre principale de Quorvine")};

void serveur_menu_dossiers(const QWidget& bouton) {
  execute_entree_dossiers(choisit_dans_menu(bouton, entrees_menu_dossiers));
}

void execute_entree_dossiers(const QString& entree) {
  const qsizetype i = entrees_menu_dossiers.indexOf(entree);
  // A menu closed without a choice gives an empty text, which equals no entry, so the index is -1.
  if (i < 0) return;
  if (i == 3) {
    if (serveur::port_application_serveur().get().lancement_reel() ==
        serveur::lancement_rapport_relance) {
      // Set before the launch below, so that code reading the mode during it sees the full one.
      serveur::port_application_serveur().get().definit_lancement_reel(
          serveur::lancement_toutes_fonctions);
      serveur::port_application_serveur().get().lancer_interface_operateur();
    } else {
      serveur::serveur_bascule_interface_par_timer();
    }
    return;
  }
  // The report is kept until the end: a problem is told after the chosen folder has been opened,
  // and does not prevent the opening as long as the path is not empty.
  const QString texte = serveur::serveur_verifie_dossiers();
  const QString dossier =
      i == 0   ? serveur::serveur_fi_dossier_instructions(serveur::mode_dossier::operateur)
      : i == 1 ? serveur::serveur_fi_dossier_resultats(serveur::mode_dossier::operateur)
               : serveur::serveur_fi_dossier_erreurs(serveur::mode_dossier::operateur);
  if (!dossier.isEmpty()) serveur::port_bureau_serveur().get().ouvre_dossier(dossier);
  if (!texte.isEmpty()) {
    bibliotheque::port_alerte().get().message(serveur::serveur_message_probleme_dossiers(texte),
                                              QString(), 0);
  }
}

void serveur_ouvre_documentation(const QString& ancre) {
  bibliotheque::ouvre_page_web(QStringLiteral("utiliser/serveur.html") +
                               (ancre.isEmpty() ? QString() : QLatin1Char('#') + ancre));
}

}  // namespace serveur::fenetres
