#include "server/messages_instances.h"

#include <QFile>
#include <QFileInfo>
#include <atomic>

#include "platform/ecriture_sans_lien.h"
#include "platform/fichiers.h"
#include "server/etat_serveur.h"
#include "server/fil_principal.h"
#include "server/journal_erreurs.h"
#include "server/services.h"
#include "server/textes_serveur.h"
#include "settings/alerte.h"
#include "settings/types_fichiers.h"

namespace serveur {

namespace {
std::atomic<bool> restauration_en_attente{false};
std::atomic<bool> bascule_en_attente{false};
}  // namespace

bool serveur_ecrit_instruction_interne(const QByteArray& message, mode_dossier mode) {
  const QString instructions = serveur_fi_dossier_instructions(mode);
  if (instructions.isEmpty()) return false;
  const QString temporaire = instructions + QLatin1Char('/') + QLatin1String(natif::nom_instruction_interne_temporaire);
  if (!platform::ecrit_sans_suivre_lien(temporaire, message)) return false;
  return platform::renomme_sans_remplacer(
      temporaire, instructions + QLatin1Char('/') + nom_instruction_interne);
}

void serveur_retire_instruction_interne(const QByteArray& message, mode_dossier mode) {
  const QString instructions = serveur_fi_dossier_instructions(mode);
  if (instructions.isEmpty()) return;
  const QString chemin = instructions + QLatin1Char('/') + nom_instruction_interne;
  QFile attente;
  if (!platform::ouvre_en_lecture(attente, chemin) || attente.read(message.size() + 1) != message)
    return;
  attente.close();
  platform::detruit_fichier(chemin);
}

void serveur_restaure_etat_par_timer() {
  sur_fil_principal(
      [] {
        const QString chemin = etat().serveur_fi_etat_a_restaurer.lit();
        const bool existe =
            !chemin.isEmpty() && platform::genre_suivi(chemin) == platform::genre_entree::fichier;
        if (port_application_serveur().get().lancement_reel() == lancement_rapport_relance) {
          port_application_serveur().get().definit_fi_lecture_lancement(existe ? chemin
                                                                               : QString());
          port_application_serveur().get().definit_lancement_reel(lancement_toutes_fonctions);
          port_application_serveur().get().lancer_interface_operateur();
        } else if (existe) {
          serveur_bascule_interface_par_timer();
          serveur_restaure_etat(chemin);
        }
      },
      &restauration_en_attente);
}

QString serveur_question_restauration(const QString& fichier, bool fenetre_affichee,
                                      mode_lancement lancement_reel) {
  // A saved state by its type, which the file-type set tells from the extension.
  const bool etat = bibliotheque::type_fichier_etat().liste_extensions().contains(
      QLatin1Char('.') + QFileInfo(fichier).suffix());
  QString question;
  if (!fenetre_affichee) {
    question = QStringLiteral("Quorvine") +
               (lancement_reel == lancement_toutes_fonctions
                    ? QStringLiteral(" est actuellement en exécution masquée.")
                    : QStringLiteral(" est actuellement lancé en mode serveur seul.")) +
               fin_de_ligne_systeme + fin_de_ligne_systeme;
  }
  if (etat) {
    return question +
           (fenetre_affichee
                ? QStringLiteral(
                      "Voulez-vous restaurer un état de Quorvine préalablement enregistré\u00A0?")
                : QStringLiteral(
                      "Voulez-vous restaurer un de ses états préalablement enregistré\u00A0?"));
  }
  return question + QStringLiteral("Le fichier «\u00A0") + serveur_nom_affichable(fichier) +
         QStringLiteral(
             "\u00A0» semble mémoriser un état de Quorvine préalablement enregistré.\n\n"
             "Voulez-vous tenter de restaurer cet état\u00A0?");
}

void serveur_restaure_etat(const QString& fichier) {
  const QString question =
      serveur_question_restauration(fichier, port_application_serveur().get().fenetre_affichee(),
                                    port_application_serveur().get().lancement_reel());
  if (bibliotheque::port_alerte().get().proposition_ok_annuler(question, false, QString(), 0)) {
    port_application_serveur().get().restaure_etat(fichier);
  }
}

void serveur_bascule_interface_par_timer() {
  sur_fil_principal([] { port_application_serveur().get().bascule_interface(); },
                    &bascule_en_attente);
}

}  // namespace serveur
