/*
 * Turns a server fault into a report, a log entry and a window on the main thread. Moving a faulty
 * file to the errors folder sets or clears the blocked flag in the shared state, and composing
 * reads that flag to choose between a short text and a logged entry, so a report on a move has to
 * be composed after the move. The first character of the composed text then picks the window that
 * shows it.
 */
#include "server/journal_erreurs.h"
#include "platform/fichiers.h"

#include <QFileInfo>
#include <atomic>
#include <cerrno>

#include "platform/descripteur.h"
#include "server/dossiers_serveur.h"
#include "server/etat_serveur.h"
#include "server/fichiers_essais.h"
#include "server/fil_principal.h"
#include "server/services.h"
#include "server/textes_serveur.h"
#include "settings/bibliotheque.h"
#include "settings/mutex_multi_try.h"
#include "settings/parametres.h"

namespace serveur {

namespace {

const QString& fl = fin_de_ligne_systeme;

QString fichier_journal(parametres::sens_echange sens, const char* nom) {
  const QString dossier = parametres::dossier_preferences(sens);
  // An empty folder gives an empty path, not "/" plus the name, so callers can test the result for
  // emptiness.
  if (dossier.isEmpty()) return {};
  return dossier + QLatin1Char('/') + QLatin1String(nom);
}

void ajoute_au_journal(const QString& entree) {
  const QString chemin = serveur_fi_erreurs_nouvelles(parametres::sens_echange::exporte);
  if (chemin.isEmpty()) return;
  // The lock lies beside the log it guards.
  bibliotheque::mutex_multi_try verrou(serveur_nom_mutex_erreurs, QFileInfo(chemin).path());
  if (!verrou.TryEnterProgressif(200)) return;
  platform::descripteur fd = platform::ouvre_en_ajout(chemin, 0600);
  if (!fd) return;
  platform::ecrit_tout(fd.get(), (entree + fl).toUtf8());  // on failure the entry is lost
  // Closed before the lock is left, so that the next holder never works on the log while this
  // descriptor is still open.
  fd.ferme();
  verrou.Leave();
}

std::atomic<bool> erreur_simple_en_attente{false};

}  // namespace

QString serveur_fi_erreurs_nouvelles(parametres::sens_echange sens) {
  return fichier_journal(sens, "Quorvine_Server_New_Errors.txt");
}

QString serveur_fi_erreurs(parametres::sens_echange sens) {
  return fichier_journal(sens, "Quorvine_Server_Errors.txt");
}

// The numbers are not padded: 9:05:03 gives "9h 5mn 3s". Any launch mode other than the command
// line is worded as folder polling.
QString serveur_entete_entree(const QDateTime& moment, mode_lancement lancement_reel) {
  const QTime t = moment.time();
  QString origine = lancement_reel == lancement_ligne_de_commande
                        ? QStringLiteral("Serveur VERSION en ligne de commande")
                        : QStringLiteral("Serveur VERSION par scrutation de dossier");
  origine.replace(QStringLiteral("VERSION"), version_courte);
  return QLatin1Char('@') + bibliotheque::date_en_toutes_lettres(moment.date()) +
         QStringLiteral(" - ") + QString::number(t.hour()) + QStringLiteral("h ") +
         QString::number(t.minute()) + QStringLiteral("mn ") + QString::number(t.second()) +
         QStringLiteral("s - ") + origine;
}

QString serveur_compose_rapport_erreur(const QString& rapport) {
  const mode_lancement lancement = port_application_serveur().get().lancement_reel();
  const mode_affichage_erreurs mode = etat().serveur_mode_affichage_erreurs.load();
  const bool bloque = etat().serveur_bloque.load();
  // A blocked server skips this branch whatever the mode, so its reports are logged and shown in
  // full.
  if ((mode == mode_affichage_erreurs::message_simplifie || lancement == lancement_fichier) &&
      !bloque) {
    const QChar lettre = lancement == lancement_ligne_de_commande ? QLatin1Char('L')
                         : lancement == lancement_fichier         ? QLatin1Char('D')
                                                                  : QLatin1Char('S');
    return lettre + rapport;
  }
  QString entree = serveur_entete_entree(QDateTime::currentDateTime(), lancement) + fl + rapport;
  if (bloque) {
    const QString principal = etat().serveur_erreur_dossier_principal.lit();
    const QString sous_dossier = etat().serveur_erreur_sous_dossier.lit();
    if (!principal.isEmpty() || !sous_dossier.isEmpty()) {
      // Heading and reasons each start on a new line. With both reasons the entry ends in heading,
      // main folder, subfolder; with the subfolder reason alone it follows the heading directly,
      // without a blank line.
      entree += fl + QStringLiteral("Raison(s) potentielle(s)\u00A0:") + fl;
      if (!principal.isEmpty()) {
        entree += principal;
        if (!sous_dossier.isEmpty()) entree += fl + sous_dossier;
      } else {
        entree += sous_dossier;
      }
      // Emptied once they are in the entry, so that the next blocked report does not repeat them
      // unless they are noted again.
      etat().serveur_erreur_dossier_principal.vide();
      etat().serveur_erreur_sous_dossier.vide();
    }
  }
  ajoute_au_journal(entree);
  if (mode == mode_affichage_erreurs::journal_seul && !bloque) return {};
  return entree;
}

void serveur_affiche_erreur(const QString& texte) {
  if (texte.isEmpty()) return;
  if (texte.startsWith(QLatin1Char('@'))) {
    // The list's display mode is set from the current error mode before the window is asked for.
    etat().serveur_mode_affichage_liste = etat().serveur_mode_affichage_erreurs.load();
    serveur_montre_erreurs_liste_par_timer(texte);
  } else {
    // Stored before the request, because the main thread reads the text from the shared state when
    // it runs.
    etat().serveur_message_a_afficher.ecrit(texte);
    serveur_montre_erreur_simple_par_timer();
  }
}

void serveur_montre_erreurs_liste_par_timer(const QString& entree) {
  // The entry is captured by value, since the caller's string may be gone when the main thread
  // runs this. No waiting flag is passed, unlike for the single error, so one entry does not stand
  // in for another.
  sur_fil_principal([entree] { port_fenetre_erreurs_liste().get().montre_erreurs_liste(entree); });
}

void serveur_montre_erreur_simple_par_timer() {
  sur_fil_principal(
      [] {
        // The text is read here and not at the request, so merged requests show the last text
        // stored.
        port_fenetre_erreur_simple().get().montre_erreur_simple(
            etat().serveur_message_a_afficher.lit());
      },
      &erreur_simple_en_attente);
}

bool serveur_range_dans_erreurs(const QString& fichier, const QString& nom) {
  const QString erreurs = serveur_fi_dossier_erreurs(mode_dossier::traite);
  if (erreurs.isEmpty()) return false;
  // The target is worked out as the move will name it: "a.txt" with an empty `nom` gives "a.txt"
  // in the errors folder. An item already there is removed first to free the name.
  const QString cible =
      erreurs + QLatin1Char('/') + (nom.isEmpty() ? QFileInfo(fichier).fileName() : nom);
  if (platform::existe_sans_suivre(cible)) fi_detruit_essais(cible, 250);
  return fi_deplace_essais(fichier, erreurs, 250, nom);
}

QString serveur_deplace_vers_erreurs(const requete& demande, const QString& raison) {
  const bool deplace = serveur_range_dans_erreurs(demande.chemin, demande.nom);
  // Set on both outcomes: one failed move blocks the server, and the next successful one unblocks
  // it.
  etat().serveur_bloque = !deplace;
  QString rapport = demande.prefixe() + raison + fl;
  if (!deplace) {
    return rapport + phrase_non_range_dans_erreurs + fl + phrase_blocage;
  }
  // The folder reasons are dropped only after a successful move; after a failed one they stay for
  // serveur_compose_rapport_erreur to add to the entry.
  etat().serveur_erreur_dossier_principal.vide();
  etat().serveur_erreur_sous_dossier.vide();
  return rapport + phrase_range_dans_erreurs;
}

QString serveur_deplace_vers_erreurs(const QString& fichier, const QString& raison) {
  return serveur_deplace_vers_erreurs(requete(fichier, 2), raison);
}

}  // namespace serveur
