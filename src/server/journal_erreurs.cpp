#include "server/journal_erreurs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFileInfo>
#include <atomic>
#include <cerrno>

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

QString fichier_journal(const QString& sens, const char* nom) {
  const QString dossier = parametres::dossier_preferences(sens);
  if (dossier.isEmpty()) return {};
  return dossier + QLatin1Char('/') + QLatin1String(nom);
}

void ajoute_au_journal(const QString& entree) {
  const QString chemin = serveur_fi_erreurs_nouvelles(QStringLiteral("export"));
  if (chemin.isEmpty()) return;
  // The lock lies beside the log it guards.
  bibliotheque::mutex_multi_try verrou(serveur_nom_mutex_erreurs, QFileInfo(chemin).path());
  if (!verrou.TryEnterProgressif(200)) return;
  const QByteArray nom = chemin.toLocal8Bit();
  const int fd =
      ::open(nom.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const QByteArray octets = (entree + fl).toUtf8();
  const char* p = octets.constData();
  qsizetype reste = octets.size();
  while (reste > 0) {
    const ssize_t n = ::write(fd, p, size_t(reste));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // the entry is lost
    p += n;
    reste -= n;
  }
  ::close(fd);
  verrou.Leave();
}

std::atomic<bool> erreur_simple_en_attente{false};

}  // namespace

QString serveur_fi_erreurs_nouvelles(const QString& sens) {
  return fichier_journal(sens, "Quorvine_Server_New_Errors.txt");
}

QString serveur_fi_erreurs(const QString& sens) {
  return fichier_journal(sens, "Quorvine_Server_Errors.txt");
}

QString serveur_entete_entree(const QDateTime& moment, std::int64_t lancement_reel) {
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
  const std::int64_t lancement = services().lancement_reel();
  const std::int64_t mode = serveur_mode_affichage_erreurs.load();
  const bool bloque = serveur_bloque.load();
  if ((mode == 3 || lancement == lancement_fichier) && !bloque) {
    const QChar lettre = lancement == lancement_ligne_de_commande ? QLatin1Char('L')
                         : lancement == lancement_fichier         ? QLatin1Char('D')
                                                                  : QLatin1Char('S');
    return lettre + rapport;
  }
  QString entree = serveur_entete_entree(QDateTime::currentDateTime(), lancement) + fl + rapport;
  if (bloque) {
    const QString principal = serveur_erreur_dossier_principal.lit();
    const QString sous_dossier = serveur_erreur_sous_dossier.lit();
    if (!principal.isEmpty() || !sous_dossier.isEmpty()) {
      entree += fl + QStringLiteral("Raison(s) potentielle(s)\u00A0:") + fl;
      if (!principal.isEmpty()) {
        entree += principal;
        if (!sous_dossier.isEmpty()) entree += fl + sous_dossier;
      } else {
        entree += sous_dossier;
      }
      serveur_erreur_dossier_principal.vide();
      serveur_erreur_sous_dossier.vide();
    }
  }
  ajoute_au_journal(entree);
  if (mode == 2 && !bloque) return {};
  return entree;
}

void serveur_affiche_erreur(const QString& texte) {
  if (texte.isEmpty()) return;
  if (texte.startsWith(QLatin1Char('@'))) {
    serveur_mode_affichage_liste = serveur_mode_affichage_erreurs.load();
    serveur_montre_erreurs_liste_par_timer(texte);
  } else {
    serveur_message_a_afficher.ecrit(texte);
    serveur_montre_erreur_simple_par_timer();
  }
}

void serveur_montre_erreurs_liste_par_timer(const QString& entree) {
  sur_fil_principal([entree] { services().montre_erreurs_liste(entree); });
}

void serveur_montre_erreur_simple_par_timer() {
  sur_fil_principal([] { services().montre_erreur_simple(serveur_message_a_afficher.lit()); },
                    &erreur_simple_en_attente);
}

QString serveur_prefixe_fichier(const QString& fichier, int origine) {
  QString prefixe = QStringLiteral("Le fichier «\u00A0") + QFileInfo(fichier).fileName();
  switch (origine) {
    case 0: return prefixe + QStringLiteral(" », transmis par ligne de commande, ");
    case 2: return prefixe + QStringLiteral("\u00A0», trouvé dans le dossier des instructions, ");
    default: return prefixe + QStringLiteral(" \u00A0», désigné par l'opérateur, ");
  }
}

bool serveur_range_dans_erreurs(const QString& fichier, const QString& nom) {
  const QString erreurs = serveur_fi_dossier_erreurs(mode_dossier::traite);
  if (erreurs.isEmpty()) return false;
  const QString cible =
      erreurs + QLatin1Char('/') + (nom.isEmpty() ? QFileInfo(fichier).fileName() : nom);
  struct stat st;
  if (::lstat(cible.toLocal8Bit().constData(), &st) == 0) fi_detruit_essais(cible, 250);
  return fi_deplace_essais(fichier, erreurs, 250, nom);
}

QString serveur_deplace_vers_erreurs(const QString& fichier, const QString& raison) {
  const bool deplace = serveur_range_dans_erreurs(fichier);
  serveur_bloque = !deplace;
  QString rapport = serveur_prefixe_fichier(fichier, 2) + raison + fl;
  if (!deplace) {
    return rapport +
           QStringLiteral("Il n'a pas pu être transféré dans le dossier des erreurs\u00A0!") + fl +
           phrase_blocage;
  }
  serveur_erreur_dossier_principal.vide();
  serveur_erreur_sous_dossier.vide();
  return rapport +
         QStringLiteral("Il a été transféré dans le dossier des fichiers d'instructions erronés.");
}

}  // namespace serveur
