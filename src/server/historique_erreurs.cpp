#include "server/historique_erreurs.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/descripteur.h"
#include "platform/fichiers.h"
#include "server/etat_serveur.h"
#include "server/journal_erreurs.h"
#include "server/textes_serveur.h"

namespace serveur {

namespace {

bool est_entete(const QString& ligne) { return ligne.startsWith(QLatin1Char('@')); }

// The whole file, or nothing when it is missing, is not a regular file (a pipe there must not
// block the server) or cannot be read.
std::optional<QByteArray> lit_fichier(const QString& chemin) {
  if (chemin.isEmpty()) return std::nullopt;
  platform::descripteur fd = platform::ouvre_fichier_en_lecture(chemin);
  QFile fichier;
  if (!fd || !fichier.open(fd.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
    return std::nullopt;
  fd.libere();
  QByteArray octets = fichier.readAll();
  if (fichier.error() != QFileDevice::NoError) return std::nullopt;
  return octets;
}

// Atomic replacement, owner-only like the engine's appends.
bool remplace(const QString& chemin, const QByteArray& octets) {
  return platform::ecrit_par_renommage(chemin, octets, {0600, true}) ==
         platform::etape_ecriture::reussie;
}

}  // namespace

std::unique_ptr<bibliotheque::mutex_multi_try> verrou_journal() {
  const QString chemin = serveur_fi_erreurs_nouvelles(parametres::sens_echange::exporte);
  if (chemin.isEmpty()) return nullptr;
  return std::make_unique<bibliotheque::mutex_multi_try>(serveur_nom_mutex_erreurs,
                                                         QFileInfo(chemin).path());
}

QStringList lignes_journal(const QByteArray& octets) {
  QStringList lignes = QString::fromUtf8(octets).split(QLatin1Char('\n'));
  if (!lignes.isEmpty() && lignes.last().isEmpty()) lignes.removeLast();
  for (QString& ligne : lignes) {
    if (ligne.endsWith(QLatin1Char('\r'))) ligne.chop(1);
  }
  return lignes;
}

QByteArray octets_journal(const QStringList& lignes) {
  QByteArray octets;
  for (const QString& ligne : lignes) octets += (ligne + fin_de_ligne_systeme).toUtf8();
  return octets;
}

int nombre_entrees(const QStringList& lignes) {
  return static_cast<int>(std::count_if(lignes.begin(), lignes.end(), est_entete));
}

std::optional<QStringList> lignes_gardees(const QStringList& lignes, int garder) {
  const int n = nombre_entrees(lignes);
  if (garder >= n) return std::nullopt;
  if (garder <= 0) return QStringList();
  // The head line of the garder-th entry counted from the last.
  int entree = 0;
  for (qsizetype i = 0; i < lignes.size(); ++i) {
    if (est_entete(lignes[i]) && ++entree == n - garder + 1) return lignes.mid(i);
  }
  return std::nullopt;
}

QStringList lit_erreurs_vues() {
  const std::optional<QByteArray> octets =
      lit_fichier(serveur_fi_erreurs(parametres::sens_echange::exporte));
  return octets ? lignes_journal(*octets) : QStringList();
}

std::optional<QStringList> deplace_nouvelles_erreurs() {
  const QString nouvelles = serveur_fi_erreurs_nouvelles(parametres::sens_echange::exporte);
  const QString vues = serveur_fi_erreurs(parametres::sens_echange::exporte);
  if (nouvelles.isEmpty() || vues.isEmpty()) return std::nullopt;
  const std::optional<QByteArray> ajout = lit_fichier(nouvelles);
  if (!ajout) return std::nullopt;  // the usual case: no error since the last refresh
  const QStringList lignes = lignes_journal(*ajout);
  if (!lignes.isEmpty()) {
    // A seen-errors file that exists but cannot be read is not replaced: its entries would be
    // lost.
    std::optional<QByteArray> contenu = lit_fichier(vues);
    if (!contenu) {
      if (platform::existe_sans_suivre(vues)) return std::nullopt;
      contenu = QByteArray();
    }
    QByteArray octets = *contenu;
    if (!octets.isEmpty() && !octets.endsWith('\n')) octets += fin_de_ligne_systeme.toUtf8();
    if (!remplace(vues, octets + octets_journal(lignes))) return std::nullopt;
  }
  // Once the seen-errors file holds them, the moved lines must never be moved again: a file that
  // cannot be removed is emptied (never through a link).
  if (!platform::detruit_fichier(nouvelles)) platform::vide_fichier(nouvelles);
  return lignes;
}

void purge_fichier_journal(const QString& chemin, int garder) {
  const std::optional<QByteArray> octets = lit_fichier(chemin);
  if (!octets) return;
  const std::optional<QStringList> gardees = lignes_gardees(lignes_journal(*octets), garder);
  if (!gardees) return;
  if (gardees->isEmpty()) {
    platform::detruit_fichier(chemin);
  } else {
    remplace(chemin, octets_journal(*gardees));
  }
}

void supprime_erreurs_vues() {
  const QString vues = serveur_fi_erreurs(parametres::sens_echange::importe);
  if (!vues.isEmpty()) platform::detruit_fichier(vues);
}

void serveur_purge_journal(int minimum) {
  const QString nouvelles = serveur_fi_erreurs_nouvelles(parametres::sens_echange::exporte);
  if (nouvelles.isEmpty() || !platform::existe_sans_suivre(nouvelles)) return;
  const std::unique_ptr<bibliotheque::mutex_multi_try> verrou = verrou_journal();
  if (!verrou || !verrou->TryEnterProgressif(5)) return;
  const int garder = static_cast<int>(
      std::max<std::int64_t>(etat().serveur_nb_erreurs_conservees.load(), minimum));
  purge_fichier_journal(nouvelles, garder);
  verrou->Leave();
}

}  // namespace serveur
