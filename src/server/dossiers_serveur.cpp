/*
 * Finds, checks and, depending on the mode, creates the main server folder and its sub-folders,
 * and words the problems met. A sub-folder lookup first goes through serveur_fi_dossier_principal
 * and stops if that gives nothing. Problems are left in two shared slots of etat(), one for the
 * main folder and one for the sub-folders; a lookup empties its slot before it starts, so a text
 * must be read before the next lookup. serveur_verifie_dossiers runs the lookups in turn and
 * gathers their texts, which serveur_montre_dossiers shows to the operator.
 */
#include "server/dossiers_serveur.h"
#include "platform/fichiers.h"

#include <QDir>
#include <cerrno>

#include "platform/dossiers.h"
#include "server/etat_serveur.h"
#include "server/fichiers_clients.h"
#include "server/natif/protocole.h"
#include "server/services.h"
#include "server/textes_serveur.h"
#include "settings/alerte.h"

namespace serveur {

namespace {

// The two rights stay false for anything that is not a folder, so they tell something only once
// est_dossier is true.
struct etat_dossier {
  bool existe;
  bool est_dossier;
  bool lisible;
  bool inscriptible;
};

etat_dossier examine(const QString& chemin) {
  etat_dossier etat{platform::existe(chemin), platform::est_dossier(chemin), false, false};
  if (etat.est_dossier) {
    etat.lisible = platform::dossier_lisible(chemin);
    etat.inscriptible = platform::dossier_inscriptible(chemin);
  }
  return etat;
}

// A sub-folder is used only as the real folder it is: a link in its place (to a folder elsewhere,
// or to nothing) is not a folder, like a file there, so that nothing is ever read, written or
// moved through it; it is left as it is.
etat_dossier examine_sous_dossier(const QString& chemin) {
  platform::nature_entree nature;
  // Reported as existing, so that callers do not try to create a folder over the link, but not as
  // a folder, so that they take the same branch as for a file.
  if (platform::examine_entree(chemin, nature) && nature.genre == platform::genre_entree::lien)
    return {true, false, false, false};
  return examine(chemin);
}

// A new server folder is its owner's alone.
// Made for its owner alone; one that another process (a starting instance, a client) made
// meanwhile counts as made.
bool cree_dossier(const QString& chemin) {
  // errno is read right after the failed call; another call placed between the two could change
  // it.
  return platform::cree_dossier_prive(chemin) || (errno == EEXIST && platform::est_dossier(chemin));
}

// The problem texts; `de` names the folder ("principal du serveur", "des instructions", ...).
QString texte_creation(const QString& de, const QString& chemin) {
  return QStringLiteral("Le dossier ") + de +
         QStringLiteral(" n'a pas pu être créé sous le chemin\u00A0:\n«\u00A0") +
         QDir::toNativeSeparators(platform::chemin_affichable(chemin)) + QStringLiteral("\u00A0»");
}
QString texte_fichier(const QString& de) {
  return QStringLiteral("Le dossier ") + de +
         QStringLiteral(" est en réalité un fichier et non un répertoire\u00A0!");
}
QString texte_interdit(const QString& de, const QString& en) {
  return QStringLiteral("Le dossier ") + de + QStringLiteral(" est interdit en ") + en +
         QStringLiteral("\u00A0!");
}

const QString de_principal = QStringLiteral("principal du serveur");
const QString de_instructions = QStringLiteral("des instructions");

// Results and errors folders follow one algorithm.
QString sous_dossier_ecrit(mode_dossier mode, const QString& nom, const QString& de) {
  serveur::etat().serveur_erreur_sous_dossier.vide();
  const QString principal = serveur_fi_dossier_principal(mode);
  if (principal.isEmpty()) return {};
  const QString chemin = principal + QLatin1Char('/') + nom;
  etat_dossier etat = examine_sous_dossier(chemin);
  if (!etat.existe) {
    if (!cree_dossier(chemin))
      serveur::etat().serveur_erreur_sous_dossier.ecrit(texte_creation(de, chemin));
    // `etat` still describes the place before the creation, so it is taken again; otherwise the
    // new folder would fail the est_dossier test below.
    etat = examine_sous_dossier(chemin);
  }
  // The slot was emptied on entry, so a text here means that the creation failed. Without this
  // return, the missing folder would then be reported as being a file.
  if (!serveur::etat().serveur_erreur_sous_dossier.est_vide()) return {};
  if (!etat.est_dossier) {
    serveur::etat().serveur_erreur_sous_dossier.ecrit(texte_fichier(de));
    return {};
  }
  // The path is returned even so: a caller that gets one must not conclude that writing there will
  // succeed.
  if (!etat.inscriptible)
    serveur::etat().serveur_erreur_sous_dossier.ecrit(
        texte_interdit(de, QStringLiteral("écriture")));
  return chemin;
}

// The line end goes only between two texts, so a check that found nothing leaves no blank line.
void ajoute(QString& texte, const QString& ajout) {
  if (ajout.isEmpty()) return;
  if (!texte.isEmpty()) texte += fin_de_ligne_systeme;
  texte += ajout;
}

}  // namespace

// The mode decides how each obstacle ends. A missing folder stops a scan, while the other modes
// try to create it. Something that is not a folder stops every mode, but only `traite` and
// `operateur` record it. A folder without write permission is refused with a text for `operateur`
// and silently for `open`, while `scan` and `traite` still get its path.
QString serveur_fi_dossier_principal(mode_dossier mode) {
  serveur::etat().serveur_erreur_dossier_principal.vide();
  const QString documents = platform::dossier_documents();
  if (documents.isEmpty()) return {};
  const QString chemin = documents + QLatin1Char('/') + QLatin1String(natif::nom_dossier_principal);
  etat_dossier etat = examine(chemin);
  if (!etat.existe) {
    if (mode == mode_dossier::scan) return {};
    // A documents folder that does not exist yet is made the usual way (mkdir -p).
    if (!platform::est_dossier(documents)) platform::cree_dossiers(documents);
    if (!cree_dossier(chemin)) {
      if (mode == mode_dossier::traite) {
        serveur::etat().serveur_erreur_dossier_principal.ecrit(
            texte_creation(de_principal, documents));
      }
      return {};
    }
    // Reached only when the folder was missing at the first look, so a folder found in place does
    // not go through this call.
    serveur_fi_paths(mode_fi_paths::cree, chemin);
    // Needed because `etat` still says that nothing exists, which the next test would take for a
    // file.
    etat = examine(chemin);
  }
  if (!etat.est_dossier) {
    if (mode == mode_dossier::traite || mode == mode_dossier::operateur) {
      serveur::etat().serveur_erreur_dossier_principal.ecrit(texte_fichier(de_principal));
    }
    return {};
  }
  if (!etat.inscriptible) {
    if (mode == mode_dossier::operateur) {
      serveur::etat().serveur_erreur_dossier_principal.ecrit(
          texte_interdit(de_principal, QStringLiteral("écriture")));
      return {};
    }
    if (mode == mode_dossier::open) return {};
  }
  return chemin;
}

QString serveur_fi_dossier_instructions(mode_dossier mode) {
  serveur::etat().serveur_erreur_sous_dossier.vide();
  const QString principal = serveur_fi_dossier_principal(mode);
  if (principal.isEmpty()) return {};
  const QString chemin =
      principal + QLatin1Char('/') + QLatin1String(natif::nom_dossier_instructions);
  // These two modes get an empty path without any text in the slot; `traite` and `operateur` also
  // get the reason when the entry is not a folder or cannot be read.
  const bool silencieux = mode == mode_dossier::scan || mode == mode_dossier::open;
  etat_dossier etat = examine_sous_dossier(chemin);
  if (!etat.existe) {
    if (mode == mode_dossier::scan) return {};
    if (!cree_dossier(chemin)) {
      if (mode != mode_dossier::open)
        serveur::etat().serveur_erreur_sous_dossier.ecrit(texte_creation(de_instructions, chemin));
      return {};
    }
    etat = examine_sous_dossier(chemin);
  }
  if (!etat.est_dossier) {
    if (!silencieux)
      serveur::etat().serveur_erreur_sous_dossier.ecrit(texte_fichier(de_instructions));
    return {};
  }
  if (!etat.lisible) {
    if (!silencieux)
      serveur::etat().serveur_erreur_sous_dossier.ecrit(
          texte_interdit(de_instructions, QStringLiteral("lecture")));
    return {};
  }
  if (mode != mode_dossier::open && !etat.inscriptible) return {};
  return chemin;
}

QString serveur_fi_dossier_resultats(mode_dossier mode) {
  return sous_dossier_ecrit(mode, QLatin1String(natif::nom_dossier_resultats),
                            QStringLiteral("des résultats"));
}

QString serveur_fi_dossier_erreurs(mode_dossier mode) {
  return sous_dossier_ecrit(mode, QLatin1String(natif::nom_dossier_erreurs),
                            QStringLiteral("des erreurs"));
}

QString serveur_fi_resultat_operateur(const QString& numero_process) {
  // Eighteen digits at most, since 999999999999999999 fits in a signed 64-bit integer and some
  // 19-digit numbers do not; the conversion below therefore cannot overflow.
  if (numero_process.isEmpty() || numero_process.size() > 18) return {};
  for (const QChar c : numero_process) {
    // Compares with the ASCII digits themselves, which refuses signs, spaces and the digits of
    // other scripts.
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return {};
  }
  const QString resultats = serveur_fi_dossier_resultats(mode_dossier::operateur);
  if (resultats.isEmpty()) return {};
  return resultats + QLatin1Char('/') +
         QString::fromStdString(natif::nom_fichier_resultat(numero_process.toLongLong()));
}

QString serveur_verifie_dossiers() {
  // Every sub-folder lookup begins with the main folder, so without it the three checks below
  // could find nothing.
  if (serveur_fi_dossier_principal(mode_dossier::operateur).isEmpty()) {
    return serveur::etat().serveur_erreur_dossier_principal.lit();
  }
  serveur_fi_dossier_instructions(mode_dossier::operateur);
  // Read between two lookups because the next one empties the slot. If Results is read-only and
  // Errors is a file, `texte` is empty here, then holds the sentence about Results, then both
  // sentences with a line end between them.
  QString texte = serveur::etat().serveur_erreur_sous_dossier.lit();
  serveur_fi_dossier_resultats(mode_dossier::operateur);
  ajoute(texte, serveur::etat().serveur_erreur_sous_dossier.lit());
  serveur_fi_dossier_erreurs(mode_dossier::operateur);
  ajoute(texte, serveur::etat().serveur_erreur_sous_dossier.lit());
  const QString principal = serveur::etat().serveur_erreur_dossier_principal.lit();
  if (!texte.isEmpty() && !principal.isEmpty()) texte = principal + fin_de_ligne_systeme + texte;
  return texte;
}

QString serveur_message_probleme_dossiers(const QString& texte) {
  return QStringLiteral(
             "Attention\u00A0!\n\nUne ou plusieurs erreurs ou difficultés potentielles ont été détectées pendant la "
             "création ou la vérification des dossiers du serveur en scrutation\u00A0:") +
         fin_de_ligne_systeme + texte;
}

void serveur_montre_dossiers() {
  const QString texte = serveur_verifie_dossiers();
  // This second lookup empties the main folder's slot again, which is why the texts were gathered
  // first. The folder is opened even when a sub-folder has a problem.
  const QString principal = serveur_fi_dossier_principal(mode_dossier::operateur);
  if (!principal.isEmpty()) port_bureau_serveur().get().ouvre_dossier(principal);
  // Our folders are never hidden: nothing to do for the results and instructions folders.
  if (!texte.isEmpty()) {
    bibliotheque::port_alerte().get().message(serveur_message_probleme_dossiers(texte), QString(),
                                              0);
  }
}

}  // namespace serveur
