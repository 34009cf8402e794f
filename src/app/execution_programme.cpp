#include "app/execution_programme.h"

#include <csignal>
#include <cstring>
#include <exception>
#include <optional>

#include "app/application.h"
#include "app/implementations.h"
#include "app/ligne_de_commande.h"
#include "app/sorties_processus.h"
#include "platform/natif/affichage.h"
#include "platform/natif/dossiers.h"
#include "server/fichiers_clients.h"
#include "server/instance_unique.h"
#include "server/preferences_serveur.h"
#include "settings/types_fichiers.h"

namespace app {

bool affichage_present() {
  const platform::natif::sonde_affichage s = platform::natif::sonde();
  // A display named that cannot be opened (a stale DISPLAY of a closed session): the run goes on
  // without it, and says so once.
  static bool dit = false;
  if (!s.present && s.annonce && !dit) {
    dit = true;
    const QString nom = QString::fromLocal8Bit(s.nom_injoignable.c_str());
    ecrit_erreur_standard(
        QStringLiteral("Quorvine : l'affichage ") +
        (nom.isEmpty() ? QString() : QStringLiteral("«\u00A0") + nom + QStringLiteral("\u00A0» ")) +
        QStringLiteral("n'a pas pu être ouvert\u00A0; Quorvine fonctionne sans affichage."));
  }
  return s.present;
}

bool lancement_graphique(const QString& texte, std::optional<serveur::lecture_reglages>& lus) {
  if (!platform::natif::affichage_annonce()) return false;
  static const QStringList fenetres = {QStringLiteral("-a"), QStringLiteral("-r"),
                                       QStringLiteral("-w"), QStringLiteral("-o"),
                                       QStringLiteral("-@")};
  bool graphique =
      texte.isEmpty() || fenetres.contains(texte) || !texte.startsWith(QLatin1Char('-'));
  if (!graphique) {
    // Any other command line is shown in its window when the server settings ask for it: they
    // are read here, once, for the opening.
    lus = serveur::serveur_lit_reglages_lancement();
    graphique = lus->origine != serveur::origine_reglages::refuses &&
                lus->reglages.afficher_ligne_commande != 0;
  }
  // The display is tried only for a run that would show windows.
  return graphique && affichage_present();
}

QString ligne_recue(int argc, char** argv) {
  QString ligne = serveur::chemin_executable();
  for (int i = 1; i < argc; ++i) ligne += QLatin1Char(' ') + QString::fromLocal8Bit(argv[i]);
  return ligne;
}

bool lancement_graphique(int argc, char** argv, std::optional<serveur::lecture_reglages>& lus) {
  // Without a display named the arguments need not be read at all.
  return platform::natif::affichage_annonce() &&
         lancement_graphique(lc_texte_arguments(argc, argv), lus);
}

namespace {
// The status that termine_boucle_principale asked the run to end with.
std::optional<int> fin_demandee;
}  // namespace

void termine_boucle_principale(int statut) {
  fin_demandee = statut;
  QCoreApplication::exit(statut);
}

int execute_programme(int argc, char** argv, const options_execution& options) {
  fin_demandee.reset();
  bibliotheque::types_fichiers_init();
  const QString texte_arguments = lc_texte_arguments(argc, argv);
  // The instant forms never serve: they run without the application object, whose set-up is
  // a good part of the cost of a one-value run; everything they use works without it.
  const bool instantane =
      argc > 1 && (std::strcmp(argv[1], "-s") == 0 || std::strcmp(argv[1], "-f") == 0 ||
                   std::strcmp(argv[1], "-c") == 0);
  std::unique_ptr<QCoreApplication> application;
  if (!instantane || options.application_des_l_ouverture) {
    application = options.cree_application(argc, argv);
    // Only a run with windows can show the command line it received; a headless instant run
    // does not pay for composing it.
    acces::objet_application().lc_ligne_recue = ligne_recue(argc, argv);
  }
  std::optional<implementations> impl(std::in_place);
  if (options.ports_interface) {
    impl->enregistre_interface(options.ports_interface());
  }
  if (options.apres_implementations) options.apres_implementations();
  sorties_processus sorties;

  int statut = statut_succes;
  try {
    const issue_ouverture issue = ouverture(
        texte_arguments, sorties, options.reglages_lus ? &*options.reglages_lus : nullptr);
    statut = issue.statut;
    // A run that did not reach the lock is no start under way any more (the opening lifts the
    // mark once it has tried the lock).
    serveur::instance_unique_leve_marque();
    if (issue.serveur) {
      if (!application) application = options.cree_application(argc, argv);
      // A loop that ran during the opening took the request to end, which the loop about to
      // start would never see.
      statut = fin_demandee ? *fin_demandee : application->exec();
    }
  } catch (const std::exception& e) {
    ecrit_erreur_standard(QStringLiteral("Quorvine : ") + QString::fromLocal8Bit(e.what()));
    statut = statut_echec;
  }
  // Every path stops the polling thread and releases the single-instance lock.
  statut = quitte(statut);
  impl->retire_interface();
  if (options.avant_fin_application) options.avant_fin_application();
  impl.reset();
  return statut;
}

}  // namespace app
