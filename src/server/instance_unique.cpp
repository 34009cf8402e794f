#include "server/instance_unique.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include <QDir>

#include "platform/dossiers.h"
#include "platform/fichiers.h"
#include "platform/natif/verrou.h"
#include "platform/verrou_nomme.h"
#include "server/etat_serveur.h"
#include "server/natif/protocole.h"
#include "server/textes_serveur.h"

namespace serveur {

namespace {
std::mutex garde;
std::unique_ptr<platform::verrou_nomme> tenu;  // the lock this process holds, if any
QString defaut;                                // why the last take or test could not use the lock
int marque = -1;                               // the start mark handed by the executable

// Why the lock file could not be created in its folder, and what the user can do about it.
struct defaut_dossier {
  const char* raison;
  const char* remede;
};
defaut_dossier texte_defaut_dossier(platform::natif::defaut_dossier_verrou d) {
  using platform::natif::defaut_dossier_verrou;
  switch (d) {
    case defaut_dossier_verrou::chemin_trop_long:
      return {"a un chemin trop long pour le système",
              "Désignez un dossier des documents de chemin plus court"};
    case defaut_dossier_verrou::pas_un_dossier:
      return {"n'est pas un dossier", "Remplacez-le par un dossier ou désignez-en un autre"};
    case defaut_dossier_verrou::absent: return {"n'existe pas et n'a pas pu être créé", "Créez-le"};
    case defaut_dossier_verrou::interdit:
      return {"est interdit en écriture", "Autorisez-y l'écriture"};
    default: return {"ne permet pas de l'y créer", "Vérifiez ce dossier"};
  }
}

// Notes what a take or a test met: the report of a lock file of no use, or nothing. A lock file
// that is there is blamed; one that could not be created, its folder.
void note_issue(const platform::verrou_nomme& essai) {
  if (essai.issue() != platform::natif::issue_verrou::inutilisable) {
    defaut.clear();
    return;
  }
  const std::string chemin = platform::octets_du_chemin(essai.chemin()).toStdString();
  const auto affichable = [](const QString& c) {
    return QDir::toNativeSeparators(platform::chemin_affichable(c));
  };
  const auto dossier = platform::natif::defaut_dossier_de_verrou(chemin);
  if (dossier == platform::natif::defaut_dossier_verrou::aucun) {
    defaut = QStringLiteral("Quorvine\u00A0: le verrou d'instance unique «\u00A0") +
             affichable(essai.chemin()) + QStringLiteral("\u00A0» est inutilisable, ") +
             QString::fromUtf8(platform::natif::raison_verrou_inutilisable(chemin)) +
             QStringLiteral(".") + fin_de_ligne_systeme +
             QStringLiteral("Supprimez-le, puis relancez Quorvine\u00A0!");
    return;
  }
  const defaut_dossier d = texte_defaut_dossier(dossier);
  const QString parent =
      essai.chemin().left(std::max<qsizetype>(essai.chemin().lastIndexOf(u'/'), 1));
  defaut = QStringLiteral(
               "Quorvine\u00A0: le verrou d'instance unique ne peut pas être créé, car "
               "le dossier des documents «\u00A0") +
           affichable(parent) + QStringLiteral("\u00A0» ") + QString::fromUtf8(d.raison) +
           QStringLiteral(".") + fin_de_ligne_systeme + QString::fromUtf8(d.remede) +
           QStringLiteral(", puis relancez Quorvine\u00A0!");
}

std::string chemin_verrou() {
  const platform::verrou_nomme v(nom_mutex_instance_unique(), dossier_mutex_instance_unique());
  return platform::octets_du_chemin(v.chemin()).toStdString();
}
}  // namespace

QString nom_mutex_instance_unique() { return QLatin1String(natif::nom_verrou_instance); }

QString dossier_mutex_instance_unique() {
  const QString documents = platform::dossier_documents();
  // A documents folder that does not exist yet is made the usual way, as the server does.
  if (!documents.isEmpty() && !platform::est_dossier(documents)) platform::cree_dossiers(documents);
  return documents;
}

bool instance_unique_mutex(mode_mutex mode) {
  std::lock_guard<std::mutex> verrou(garde);
  switch (mode) {
    case mode_mutex::prend: {
      if (tenu) return true;
      auto essai = std::make_unique<platform::verrou_nomme>(nom_mutex_instance_unique(),
                                                            dossier_mutex_instance_unique());
      const bool pris = essai->essaie();
      note_issue(*essai);
      if (!pris) return false;
      tenu = std::move(essai);
      // A message written from now on never bears an earlier time.
      etat().serveur_debut_instance_ns = platform::maintenant_horloge_fichiers_ns();
      return true;
    }
    case mode_mutex::teste: {
      if (tenu) return false;
      platform::verrou_nomme essai(nom_mutex_instance_unique(), dossier_mutex_instance_unique());
      const bool libre = essai.essaie();
      note_issue(essai);
      if (!libre) return essai.issue() == platform::natif::issue_verrou::tenu_ailleurs;
      essai.libere();
      return false;
    }
    case mode_mutex::libere: tenu.reset(); return true;
    default: return false;
  }
}

QString instance_unique_defaut() {
  std::lock_guard<std::mutex> verrou(garde);
  return defaut;
}

void instance_unique_adopte_marque(int descripteur) {
  std::lock_guard<std::mutex> verrou(garde);
  if (marque >= 0 && marque != descripteur) platform::natif::libere_verrou(marque);
  marque = descripteur;
}

void instance_unique_leve_marque() {
  std::lock_guard<std::mutex> verrou(garde);
  platform::natif::libere_verrou(marque);
  marque = -1;
}

long instance_unique_detenteur() { return platform::natif::detenteur_verrou(chemin_verrou()); }

bool instance_unique_attend_demarrages(std::chrono::steady_clock::time_point limite) {
  return platform::natif::attend_fin_demarrages(chemin_verrou(), limite);
}

}  // namespace serveur
