#include "app/application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/execution_programme.h"
#include "app/interface_operateur.h"
#include "app/ligne_de_commande.h"
#include "app/sorties_processus.h"
#include "platform/fichiers.h"
#include "platform/processus.h"
#include "server/attente_utilisateur.h"
#include "server/dossiers_serveur.h"
#include "server/fichiers_clients.h"
#include "server/instance_unique.h"
#include "server/journal_erreurs.h"
#include "server/messages_instances.h"
#include "server/natif/demande_arret.h"
#include "server/preferences_serveur.h"
#include "server/rapport_relance.h"
#include "server/scrutation.h"
#include "server/services.h"
#include "server/textes_serveur.h"
#include "server/traitement.h"
#include "settings/alerte.h"
#include "settings/parametres.h"

namespace app {

namespace {

using serveur::fin_de_ligne_systeme;

const QString& fl = fin_de_ligne_systeme;

const QString prefs_non_importees = QStringLiteral(
    "Quorvine n'a pas pu importer au lancement les paramètres de sa fonction serveur.");
// What follows it: the session's server settings, and what became of the launch.
const QString parametres_par_defaut = QStringLiteral(
    "Des paramètres par défaut ont été appliqués à la fonction serveur pour la session courante.");
const QString ligne_ignoree =
    QStringLiteral("Les paramètres de la ligne de commande ont été ignorés.");
const QString fichier_non_execute = QStringLiteral("Le fichier en lancement n'a pas été exécuté.");

// What a quit says when the polling thread did not stop in time: the run ends without it.
const QString scrutation_non_terminee = QStringLiteral(
    "Quorvine : la scrutation ne s'est pas terminée à temps ; le fichier en cours sera repris au "
    "prochain lancement.");

// How long the quit waits for the polling thread.
constexpr auto attente_fin_scrutation = std::chrono::seconds(10);

// Writes the server settings record. Without its windows the program says on standard error
// that it failed (the old record, or none, is left as it was); the run goes on with the settings
// in force.
void exporte_reglages(sorties_lancement& s) {
  if (serveur::serveur_import_export_prefs(parametres::sens_echange::exporte)) return;
  s.erreur_standard(QStringLiteral(
      "Quorvine n'a pas pu enregistrer les paramètres de sa fonction serveur\u00A0!"));
}

// Step 2 of the opening: the server settings record, else the machine-wide copy. On a fresh
// account, where neither exists, the default settings are written and used, so that a client's
// first command line is run; a record that exists but is invalid is still refused.
void importe_reglages(const serveur::lecture_reglages& l, sorties_lancement& s) {
  serveur::serveur_applique_reglages(l.reglages);
  acces::objet_application().preferences_serveur_acquises =
      l.origine != serveur::origine_reglages::refuses;
  if (l.origine == serveur::origine_reglages::copie_machine ||
      l.origine == serveur::origine_reglages::par_defaut) {
    exporte_reglages(s);
  }
}

// Why a path of the command line names no file; empty when it names one. Links are followed, as
// everywhere on this system. The path keeps the bytes of a name that is not valid UTF-8.
QString defaut_du_chemin(const QString& chemin) {
  const platform::genre_entree genre = platform::genre_suivi(chemin);
  if (chemin.isEmpty() || genre == platform::genre_entree::inconnu)
    return QStringLiteral("n'est pas le chemin d'un fichier.");
  if (genre == platform::genre_entree::dossier)
    return QStringLiteral("est le chemin d'un répertoire et non d'un fichier.");
  return {};
}

struct execution {
  bool lignes_en_erreur = false;
  int statut_rapport = statut_echec;        // the status of a run that ends with a report
  int statut_sans_rapport = statut_succes;  // the status of one that ends without ("-q")
};

// Step 7: what the command line asks for.
execution execute_ligne_de_commande(const decoupage_ligne_de_commande& d, sorties_lancement& s) {
  objet_application& a = acces::objet_application();
  const parametres_ligne_de_commande& p = a.lc_parametres;
  execution e;
  if (d.indice_fichier >= 0) {
    const QString& texte = p[d.indice_fichier];
    const QString defaut = defaut_du_chemin(texte);
    if (!defaut.isEmpty()) {
      const QString affiche = platform::chemin_affichable(texte);
      a.lc_rapport_erreur.ecrit(
          d.indice_fichier == 0 ? texte_parametre_trouve + fl + affiche + fl +
                                      QStringLiteral("mais ce paramètre ") + defaut
                                : texte_parametres_trouves + fl + QStringLiteral(" -p ") + affiche +
                                      fl + QStringLiteral("mais la seconde partie ") + defaut);
      return e;
    }
    const QString chemin = platform::chemin_absolu(texte);
    const bool lancement = a.lancement_reel == serveur::lancement_fichier;
    const serveur::issue_traitement issue = serveur::serveur_traite_fi(
        chemin, lancement ? serveur::origine_lancement : serveur::origine_ligne_de_commande);
    a.lc_rapport_erreur.ecrit(issue.message);
    e.lignes_en_erreur = issue.lignes_en_erreur;
    if (lancement) {
      if (!issue.message.isEmpty()) {
        serveur::etat().serveur_mode_affichage_erreurs =
            serveur::mode_affichage_erreurs::message_simplifie;
      } else if (!a.fi_lecture_lancement.est_vide()) {
        a.lancement_reel = serveur::etat().lancement_selon_preferences_operateur.load();
      }
    }
    return e;
  }
  if (p.size() == 1) {
    const int statut = lc_execute_un_parametre(s);
    (a.lc_rapport_erreur.est_vide() ? e.statut_sans_rapport : e.statut_rapport) = statut;
  } else if (p.size() == 2) {
    a.lc_rapport_erreur.ecrit(lc_compose_message_erreur(p));
    e.statut_rapport = statut_non_interpretable;
  } else {
    const issue_instantanee issue = lc_execute_instantane(p, s);
    a.lc_rapport_erreur.ecrit(issue.rapport);
    e.lignes_en_erreur = issue.lignes_en_erreur;
    if (issue.non_interpretable) e.statut_rapport = statut_non_interpretable;
  }
  return e;
}

// Step 8: the end of a command-line run or of a launch file.
issue_ouverture fin_de_ligne_de_commande(const execution& e, sorties_lancement& s) {
  objet_application& a = acces::objet_application();
  QString rapport = a.lc_rapport_erreur.lit();
  if (rapport.isEmpty()) {
    if (e.statut_sans_rapport != statut_succes) return {false, e.statut_sans_rapport};
    return {false, e.lignes_en_erreur ? statut_lignes_en_erreur : statut_succes};
  }
  // A clipboard client must not take what the clipboard held for its results.
  if (a.lc_parametres.value(0) == QLatin1String("-c")) s.presse_papiers(QString());
  s.ferme_sortie_standard();
  const QString affichage = serveur::serveur_compose_rapport_erreur(rapport);
  a.lc_rapport_erreur.ecrit(affichage);
  QString non_remis;  // why the running instance did not get the report
  if (serveur::etat().serveur_mode_affichage_erreurs.load() !=
          serveur::mode_affichage_erreurs::journal_seul &&
      !affichage.isEmpty()) {
    const QByteArray message = serveur::message_erre + affichage.toUtf8();
    const serveur::natif::issue_message issue =
        serveur::instance_unique_mutex(serveur::mode_mutex::teste)
            ? serveur::serveur_ecrit_instruction_interne(message, serveur::mode_dossier::open)
            : serveur::natif::issue_message::sans_instance;
    if (issue == serveur::natif::issue_message::sans_instance) {
      // No running instance shows it: a relaunch of the program does, in its error windows.
      // Without a display it could show nothing, and none is started.
      if (affichage_present()) relancer_par_shell(relancer_par_shell_prepare_export());
    } else if (issue != serveur::natif::issue_message::remis) {
      non_remis = serveur::serveur_message_non_remis(message, issue);
    }
  }
  // Standard error carries the report to whoever started the program, in every case.
  s.erreur_standard(rapport);
  if (!non_remis.isEmpty()) s.erreur_standard(non_remis);
  return {false, e.statut_rapport};
}

// "-q": the running instance is asked to quit; the run ends once it has.
int demande_arret(sorties_lancement& s) {
  // An instance that is starting has not taken the lock yet: its start is waited for, so that
  // the request reaches it once it serves (or finds that it did not stay).
  const bool demarrages_finis = serveur::instance_unique_attend_demarrages(
      std::chrono::steady_clock::now() + serveur::natif::attente_fin_instance);
  if (!serveur::instance_unique_mutex(serveur::mode_mutex::teste)) {
    if (const QString defaut = serveur::instance_unique_defaut(); !defaut.isEmpty()) {
      s.erreur_standard(defaut);
      return statut_echec;
    }
    if (demarrages_finis) return statut_succes;
    s.erreur_standard(QStringLiteral(
        "Quorvine : une instance en cours de lancement ne s'est pas arrêtée (elle n'a pas fini "
        "de démarrer)\u00A0!"));
    return statut_echec;
  }
  // Its turn may wait for a message before it. A message or a question on the running
  // instance's screen holds it (its quit could not write the preferences, say): that is what the
  // caller is told.
  const serveur::natif::issue_arret issue = serveur::serveur_demande_arret_instance();
  if (issue.ecriture_impossible) {
    const long pid = serveur::instance_unique_detenteur();
    s.erreur_standard(
        QStringLiteral("Quorvine : la demande d'arrêt n'a pas pu être déposée dans le dossier des "
                       "instructions (disque plein ou dossier protégé en écriture\u00A0?)\u00A0!") +
        fl +
        QStringLiteral("L'instance en cours s'arrête aussi par le signal SIGTERM\u00A0: kill ") +
        (pid > 0 ? QString::number(pid) : QStringLiteral("<numéro de son processus>")) +
        QStringLiteral("."));
    return statut_echec;
  }
  if (issue.arretee) return statut_succes;
  s.erreur_standard(QString::fromStdString(issue.rapport));
  return statut_echec;
}

sorties_lancement* sorties_courantes = nullptr;

// Set while this run holds the lock and may poll, until quitte.
std::atomic<bool> en_service{false};

// Stops the polling thread and releases the lock. False when the thread did not stop in time,
// which is said: the process must then end without running its static destructors.
bool arrete_service() {
  const bool arrete = serveur::serveur_arrete_thread_scrutation(attente_fin_scrutation);
  serveur::instance_unique_mutex(serveur::mode_mutex::libere);
  if (!arrete) {
    ecrit_erreur_standard(scrutation_non_terminee);
    std::fflush(nullptr);
  }
  return arrete;
}

// exit() called from under the run (the toolkit calls it when its connection to the display
// breaks): the polling thread is stopped before the program's static objects go, and the lock
// released, as quitte does.
void fin_par_exit() {
  if (en_service.exchange(false) && !arrete_service()) std::_Exit(EXIT_FAILURE);
}

}  // namespace

app::objet_application& acces::objet_application() {
  static app::objet_application objet;
  return objet;
}

namespace {
platform::port<interface_operateur, sans_interface_operateur> interface_enregistree;
}  // namespace

platform::port<interface_operateur, sans_interface_operateur>& port_interface_operateur() {
  return interface_enregistree;
}

bool relancer_par_shell_prepare_import() {
  // The failing run names its own report file; a relaunch by hand reads "erreur.txt".
  QString rapport;
  const bool lu = serveur::serveur_lit_rapport_relance(
      qEnvironmentVariable(serveur::variable_rapport_relance), rapport);
  if (lu) acces::objet_application().lc_rapport_erreur.ecrit(rapport);
  return lu;
}

QString relancer_par_shell_prepare_export() {
  return serveur::serveur_ecrit_rapport_relance(acces::objet_application().lc_rapport_erreur.lit());
}

bool relancer_par_shell(const QString& nom_rapport) {
  if (nom_rapport.isEmpty()) return false;
  // The relaunched process finds its report by the name handed in its environment; its standard
  // streams are /dev/null, so that it never holds the pipes of whoever started this run.
  qputenv(serveur::variable_rapport_relance, nom_rapport.toUtf8());
  QFile vide(QStringLiteral("/dev/null"));
  const int pid = vide.open(QIODevice::ReadWrite)
                      ? platform::lance_detache(serveur::chemin_executable().toLocal8Bit(), "-@",
                                                vide.handle(), vide.handle())
                      : -1;
  qunsetenv(serveur::variable_rapport_relance);
  return pid > 0;
}

int lc_execute_un_parametre(sorties_lancement& s) {
  objet_application& a = acces::objet_application();
  const QString& p0 = a.lc_parametres[0];
  if (p0 == QLatin1String("-@")) {
    a.lancement_reel = relancer_par_shell_prepare_import()
                           ? serveur::lancement_rapport_relance
                           : serveur::lancement_relance_sans_rapport;
  } else if (p0 == QLatin1String("-o")) {
    a.lancement_reel = serveur::lancement_serveur_seul;
  } else if (p0 == QLatin1String("-w")) {
    a.lancement_reel = serveur::lancement_choix_minute;
  } else if (p0 == QLatin1String("-a")) {
    a.lancement_reel = serveur::lancement_toutes_fonctions;
  } else if (p0 == QLatin1String("-r")) {
    a.lancement_reel = serveur::etat().lancement_selon_preferences_operateur.load();
  } else if (p0 == QLatin1String("-q")) {
    return demande_arret(s);
  } else {
    a.lc_rapport_erreur.ecrit(lc_compose_message_erreur(a.lc_parametres));
    return statut_non_interpretable;
  }
  return statut_succes;
}

issue_ouverture ouverture(const QString& texte_arguments, sorties_lancement& s,
                          const serveur::lecture_reglages* reglages_lus) {
  objet_application& a = acces::objet_application();
  sorties_courantes = &s;
  a.stade_lancement = bibliotheque::stade_de_lancement::ouverture;
  importe_reglages(reglages_lus ? *reglages_lus : serveur::serveur_lit_reglages_lancement(), s);

  const decoupage_ligne_de_commande d = lc_decoupe(texte_arguments);
  a.lancement_reel = d.lancement_reel;
  a.lc_parametres = d.parametres;
  // Step 5: the received command line in its window, when the settings ask for it and the run
  // has its windows (never for the program's own relaunch). Headless, nothing is shown.
  if (serveur::etat().serveur_afficher_ligne_commande.load() != 0 &&
      !texte_arguments.startsWith(QLatin1String("-@")) && port_interface_operateur().enregistre()) {
    QStringList parametres = a.lc_parametres.liste();
    for (QString& parametre : parametres) parametre = platform::chemin_affichable(parametre);
    if (port_interface_operateur().get().montre_ligne_commande(a.lc_ligne_recue, parametres)) {
      a.stade_lancement = bibliotheque::stade_de_lancement::ligne_de_commande_quittee;
      return {false, statut_succes};
    }
  }

  execution e;
  if (a.lc_parametres.isEmpty()) {
    a.lancement_reel = a.preferences_serveur_acquises
                           ? serveur::etat().lancement_selon_preferences_operateur.load()
                           : serveur::mode_lancement::aucun;
  } else if (!a.preferences_serveur_acquises) {
    // An invalid record: the command line is not run. The full interface would start with
    // defaults and a warning; this run reports and ends.
    if (texte_arguments.startsWith(QLatin1Char('-'))) {
      const QString rapport = prefs_non_importees + fl + ligne_ignoree;
      serveur::etat().serveur_mode_affichage_erreurs =
          serveur::mode_affichage_erreurs::journal_seul;
      serveur::serveur_compose_rapport_erreur(rapport);
      serveur::etat().serveur_mode_affichage_erreurs =
          serveur::mode_affichage_erreurs::fenetre_minutee;
      serveur::etat().lancement_selon_preferences_operateur = serveur::mode_lancement::aucun;
      a.lancement_reel = serveur::mode_lancement::aucun;
      s.erreur_standard(rapport);
    } else {
      s.erreur_standard(prefs_non_importees + fl + fl + parametres_par_defaut + fl + fl +
                        fichier_non_execute);
    }
    return {false, statut_echec};
  } else {
    e = execute_ligne_de_commande(d, s);
  }

  const serveur::mode_lancement mode = a.lancement_reel;
  if (mode == serveur::lancement_ligne_de_commande || mode == serveur::lancement_fichier) {
    return fin_de_ligne_de_commande(e, s);
  }
  if (mode == serveur::lancement_relance_sans_rapport) return {false, statut_succes};

  const bool instance = serveur::instance_unique_mutex(serveur::mode_mutex::prend);
  // The start is over for a quit request: from now on it finds this instance by its lock.
  serveur::instance_unique_leve_marque();
  if (!instance) {
    // A lock file that cannot be used is no running instance: the launch fails and says why.
    if (const QString defaut = serveur::instance_unique_defaut(); !defaut.isEmpty()) {
      s.erreur_standard(defaut);
      if (port_interface_operateur().enregistre())
        bibliotheque::port_alerte().get().message(defaut, QString(), 0);
      return {false, statut_echec};
    }
    QByteArray message;
    if (a.lc_parametres.isEmpty()) {
      message = serveur::message_mont;
    } else if (!a.fi_lecture_lancement.est_vide()) {
      message = serveur::message_etat +
                platform::octets_du_chemin(QDir::toNativeSeparators(a.fi_lecture_lancement.lit()));
    }
    const serveur::natif::issue_message issue =
        message.isEmpty()
            ? serveur::natif::issue_message::remis
            : serveur::serveur_ecrit_instruction_interne(message, serveur::mode_dossier::open);
    if (issue != serveur::natif::issue_message::remis &&
        issue != serveur::natif::issue_message::sans_instance) {
      const QString non_remis = serveur::serveur_message_non_remis(message, issue);
      s.erreur_standard(non_remis);
      if (port_interface_operateur().enregistre())
        bibliotheque::port_alerte().get().message(non_remis, QString(), 0);
    }
    return {false, statut_succes};
  }

  en_service = true;
  static const bool fin_inscrite = std::atexit(fin_par_exit) == 0;
  (void)fin_inscrite;
  // From here on the run holds the lock and may serve: SIGTERM, SIGINT and SIGHUP quit it
  // cleanly, the way "-q" does (the launch choice's wait, the interface's quit protocol, the
  // headless loop).
  platform::quitte_sur_signaux([] {
    serveur::port_application_serveur().get().quitter_par_timer();
    // A window that the quit shows (a message about what it could not save, a question) does not
    // hold a stop signal: once the quit is under way and waits on such a window, the run ends.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
          if (port_interface_operateur().enregistre() &&
              port_interface_operateur().get().quitte_en_cours())
            termine_boucle_principale(statut_succes);
        },
        Qt::QueuedConnection);
  });
  serveur::serveur_verifie_dossiers();
  // A note left by an instance that died while it showed a message is no longer true.
  serveur::serveur_note_attente_utilisateur(QString());
  serveur::serveur_fi_paths(serveur::mode_fi_paths::init);
  if (mode != serveur::mode_lancement::aucun) serveur::serveur_lance_thread_scrutation();
  const QString rapport = a.lc_rapport_erreur.lit();
  if (rapport.isEmpty()) return lancer_interface_operateur(s);
  // The relaunch that shows a start-up report. With its windows the run goes on until the
  // operator closes them (or the history's countdown ends); headless the report goes to standard
  // error and the run ends.
  a.stade_lancement = bibliotheque::stade_de_lancement::rapport_de_lancement;
  if (port_interface_operateur().enregistre()) {
    port_interface_operateur().get().montre_rapport_relance(rapport);
    return {true, statut_succes};
  }
  serveur::serveur_affiche_erreur(rapport);
  return {false, statut_succes};
}

namespace {

// The full interface, in a run that has it (the interface module): the dispatch for
// the operator's launch (5) and for a launch without a mode, which imposes it.
issue_ouverture lance_interface_complete(sorties_lancement& s) {
  objet_application& a = acces::objet_application();
  const bool imposee = a.lancement_reel.load() != serveur::lancement_toutes_fonctions;
  if (imposee) {
    serveur::etat().lancement_selon_preferences_operateur = serveur::lancement_toutes_fonctions;
    a.lancement_reel = serveur::lancement_toutes_fonctions;
  }
  port_interface_operateur().get().lancement_toutes_fonctions_en_tempo_apropos();
  if (imposee && !a.lc_parametres.isEmpty() && !a.preferences_serveur_acquises) {
    const bool ligne = a.lc_parametres.value(0).startsWith(QLatin1Char('-'));
    port_interface_operateur().get().avertissement(
        ligne ? serveur::nom_serveur + fl + serveur::titre_erreur_ligne_commande
              : QStringLiteral("Quorvine") + fl + serveur::titre_erreur_execution_fichier,
        prefs_non_importees + fl + fl + parametres_par_defaut + fl + fl +
            (ligne ? ligne_ignoree : fichier_non_execute));
  }
  exporte_reglages(s);
  if (imposee) serveur::serveur_lance_thread_scrutation();
  return {true, statut_succes};
}

// The dispatch of a run that has its windows: the launch choice (modal) in launch mode 3, which
// leaves mode 5 or 2; the server-alone window in mode 2; the full interface otherwise.
issue_ouverture lance_interface_fenetres(sorties_lancement& s) {
  objet_application& a = acces::objet_application();
  interface_operateur& i = port_interface_operateur().get();
  if (a.lancement_reel.load() == serveur::lancement_choix_minute) {
    a.stade_lancement = bibliotheque::stade_de_lancement::serveur_lance;
    const serveur::mode_lancement choisi = i.montre_choix_lancement();
    // A quit request ("-q") came while the window waited: the run ends.
    if (choisi == serveur::mode_lancement::aucun) return {false, statut_succes};
    a.lancement_reel = choisi;
  }
  if (a.lancement_reel.load() == serveur::lancement_serveur_seul) {
    a.stade_lancement = bibliotheque::stade_de_lancement::serveur_seul_en_preparation;
    const QString etat = a.fi_lecture_lancement.lit();
    i.montre_serveur_seul(!etat.isEmpty());
    a.stade_lancement = bibliotheque::stade_de_lancement::serveur_lance;
    if (!etat.isEmpty()) {
      a.fi_lecture_lancement.ecrit(QString());
      serveur::serveur_traite_fi(etat, serveur::origine_restauration);
    }
    return {true, statut_succes};
  }
  return lance_interface_complete(s);
}

}  // namespace

issue_ouverture lancer_interface_operateur(sorties_lancement& s) {
  objet_application& a = acces::objet_application();
  if (port_interface_operateur().enregistre()) return lance_interface_fenetres(s);
  if (!a.fi_lecture_lancement.est_vide()) {
    s.erreur_standard(
        QStringLiteral("Quorvine : la restauration de l'état «\u00A0") +
        platform::chemin_affichable(a.fi_lecture_lancement.lit()) +
        QStringLiteral("\u00A0» demande l'interface opérateur, qui n'est pas disponible dans cette "
                       "version\u00A0!"));
    return {false, statut_echec};
  }
  switch (a.lancement_reel.load()) {
    case serveur::lancement_choix_minute:  // the launch choice needs its window: the server runs
                                           // alone
      a.lancement_reel = serveur::lancement_serveur_seul;
      break;
    case serveur::lancement_serveur_seul: break;
    case serveur::lancement_toutes_fonctions: exporte_reglages(s); break;
    default:  // no launch mode: all functions
      serveur::etat().lancement_selon_preferences_operateur = serveur::lancement_toutes_fonctions;
      a.lancement_reel = serveur::lancement_toutes_fonctions;
      exporte_reglages(s);
      serveur::serveur_lance_thread_scrutation();
      break;
  }
  a.stade_lancement = bibliotheque::stade_de_lancement::serveur_lance;
  return {true, statut_succes};
}

int quitte(int statut) {
  en_service = false;
  if (!arrete_service()) std::quick_exit(statut);
  return statut;
}

sorties_lancement* sorties_de_l_ouverture() { return sorties_courantes; }

}  // namespace app
