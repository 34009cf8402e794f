#include <QCoreApplication>
#include <csignal>
#include <cstring>
#include <optional>

#include "app/application.h"
#include "app/implementations.h"
#include "app/ligne_de_commande.h"
#include "app/presse_papiers.h"
#include "app/sorties_processus.h"
#include "settings/types_fichiers.h"

int main(int argc, char** argv) {
  app::reserve_descripteurs_standard();
  // A reader that goes away makes writes fail (and the run report it) instead of killing us.
  std::signal(SIGPIPE, SIG_IGN);
  if (argc == 2 && std::strcmp(argv[1], app::option_garde_presse_papiers) == 0) {
    return app::garde_presse_papiers(argc, argv);
  }

  types_fichiers::types_fichiers_init();
  const QString texte_arguments = app::lc_texte_arguments(argc, argv);
  QCoreApplication application(argc, argv);
  std::optional<app::implementations> implementations(std::in_place);
  app::sorties_processus sorties;

  int statut = app::statut_succes;
  try {
    const app::issue_ouverture issue = app::ouverture(texte_arguments, sorties);
    statut = issue.statut;
    if (issue.serveur) statut = application.exec();
  } catch (const std::exception& e) {
    app::ecrit_erreur_standard(QStringLiteral("Quorvine : ") + QString::fromLocal8Bit(e.what()));
    statut = app::statut_echec;
  }
  statut = app::quitte(statut);
  implementations.reset();
  return statut;
}
