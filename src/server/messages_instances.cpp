/*
 * Passes messages between processes as a single file in the instruction folder, and carries out
 * state restores and interface switches on the main thread. A sender writes the message under a
 * temporary name and renames it to the final one, with etapes_message supplying the steps and
 * natif::depose_message or natif::demande_arret driving them. Restores go through a question to
 * the user before the application port is called.
 */
#include "server/messages_instances.h"

#include <QFile>
#include <QFileInfo>
#include <atomic>

#include "platform/ecriture_sans_lien.h"
#include "platform/fichiers.h"
#include "platform/natif/verrou.h"
#include "server/attente_utilisateur.h"
#include "server/etat_serveur.h"
#include "server/fil_principal.h"
#include "server/instance_unique.h"
#include "server/journal_erreurs.h"
#include "server/services.h"
#include "server/textes_serveur.h"
#include "settings/alerte.h"
#include "settings/types_fichiers.h"

namespace serveur {

namespace {
// One flag per kind of request: a request made while one of its kind waits is merged with it. They
// must stay separate, since a restore in progress itself asks for an interface switch.
std::atomic<bool> restauration_en_attente{false};
std::atomic<bool> bascule_en_attente{false};
}  // namespace

namespace {

// The steps of natif::depose_message in the "Instructions" folder `instructions`.
struct etapes_message {
  // Both are references, so the message and the folder path must outlive this object.
  const QByteArray& message;
  const QString& instructions;
  // This initialiser and that of final_ read `instructions`, which must therefore stay declared
  // before them.
  QString temporaire =
      instructions + QLatin1Char('/') + QLatin1String(natif::nom_instruction_interne_temporaire);
  QString final_ = instructions + QLatin1Char('/') + nom_instruction_interne;
  // Stays -1 until reserve has run; the destructor passes it to libere_verrou in either case.
  int dossier = -1;

  etapes_message(const QByteArray& m, const QString& i) : message(m), instructions(i) {}
  // Not copyable, because two copies would release the same folder lock twice.
  etapes_message(const etapes_message&) = delete;
  etapes_message& operator=(const etapes_message&) = delete;
  ~etapes_message() { platform::natif::libere_verrou(dossier); }
  bool reserve() {
    platform::natif::issue_verrou issue;
    dossier = platform::natif::prend_verrou_dossier(
        platform::octets_du_chemin(instructions).toStdString(), issue);
    // Only a lock held elsewhere counts as a refusal. When the folder lock cannot be used for
    // another reason, the deposit still goes ahead.
    return issue != platform::natif::issue_verrou::tenu_ailleurs;
  }
  bool ecrit() const { return platform::ecrit_sans_suivre_lien(temporaire, message); }
  // Does not replace: a message already waiting under the final name is kept, and this step
  // reports failure instead.
  bool renomme() const { return platform::renomme_sans_remplacer(temporaire, final_); }
  void retire() const { platform::detruit_fichier(temporaire); }
  // True only when another process holds the instance lock; if this process holds it, the test
  // gives false.
  static bool en_cours() { return instance_unique_mutex(mode_mutex::teste); }
  // The holder's process number if it is suspended, otherwise -1, which also covers a holder the
  // system does not tell.
  static long suspendu() {
    const long pid = instance_unique_detenteur();
    return platform::natif::processus_suspendu(pid) ? pid : -1;
  }
};

}  // namespace

natif::issue_message serveur_ecrit_instruction_interne(
    const QByteArray& message, mode_dossier mode, std::chrono::steady_clock::time_point echeance) {
  const QString instructions = serveur_fi_dossier_instructions(mode);
  if (instructions.isEmpty()) return natif::issue_message::ecriture_impossible;
  // The folder lock taken by the steps is released when this object goes out of scope, whatever
  // the outcome.
  etapes_message etapes(message, instructions);
  return natif::depose_message(etapes, echeance);
}

QString serveur_message_non_remis(const QByteArray& message, natif::issue_message issue) {
  QString texte = QStringLiteral("Quorvine\u00A0: ");
  // The opening is chosen by how the message starts; anything that is neither a report nor a saved
  // state is worded as a request to bring the instance to the front.
  if (message.startsWith(message_erre))
    texte += QStringLiteral("ce rapport n'a pas pu être transmis à l'instance en cours");
  else if (message.startsWith(message_etat))
    texte += QStringLiteral("l'état enregistré n'a pas pu être transmis à l'instance en cours");
  else
    texte += QStringLiteral("l'instance en cours n'a pas pu être ramenée au premier plan");
  if (issue == natif::issue_message::ecriture_impossible) {
    return texte + QStringLiteral(
                       ", le message n'a pas pu être déposé dans le dossier des instructions "
                       "(disque plein ou dossier protégé en écriture\u00A0?)\u00A0!");
  }
  // The holder is examined now, when the text is composed, and not when the deposit was tried. A
  // process resumed in between is therefore reported as busy.
  if (const long pid = etapes_message::suspendu(); pid > 0) {
    return texte + QStringLiteral(" (son processus est suspendu)\u00A0!") + fin_de_ligne_systeme +
           QString::fromStdString(natif::reprise_instance_suspendue(pid));
  }
  return texte + QStringLiteral(" (serveur occupé)\u00A0!");
}

// Without an instruction folder nothing is tried and the result says that writing was impossible.
// Otherwise the two functions passed along let the request withdraw its quit message and read what
// the running instance is waiting for from the user.
natif::issue_arret serveur_demande_arret_instance() {
  const QString instructions = serveur_fi_dossier_instructions(mode_dossier::operateur);
  if (instructions.isEmpty()) {
    natif::issue_arret issue;
    issue.ecriture_impossible = true;
    return issue;
  }
  etapes_message etapes(message_quit, instructions);
  return natif::demande_arret(
      etapes, [] { serveur_retire_instruction_interne(message_quit, mode_dossier::operateur); },
      [] { return serveur_lit_attente_utilisateur().toStdString(); });
}

void serveur_retire_instruction_interne(const QByteArray& message, mode_dossier mode) {
  const QString instructions = serveur_fi_dossier_instructions(mode);
  if (instructions.isEmpty()) return;
  const QString chemin = instructions + QLatin1Char('/') + nom_instruction_interne;
  QFile attente;
  // One byte more than the message is asked for, so that a longer file does not match: for a
  // 4-byte message, a 5-byte file that begins with it reads as 5 bytes and is left alone. A
  // different message waiting under the same name is thus kept.
  if (!platform::ouvre_en_lecture(attente, chemin) || attente.read(message.size() + 1) != message)
    return;
  // Closed before the removal, since some systems refuse to delete an open file.
  attente.close();
  platform::detruit_fichier(chemin);
}

void serveur_restaure_etat_par_timer() {
  sur_fil_principal(
      [] {
        // Read when the main thread runs this, so merged requests restore the last path stored.
        const QString chemin = etat().serveur_fi_etat_a_restaurer.lit();
        const bool existe =
            !chemin.isEmpty() && platform::genre_suivi(chemin) == platform::genre_entree::fichier;
        // In this launch mode the operator interface has not been started yet. The file to read
        // (none if it is missing) and the new launch mode are both set before the interface
        // starts, and it starts even without a file. In other modes a missing file means that
        // nothing happens.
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

// Builds the question from two facts: a hidden window adds a first paragraph saying how the
// program is running, and the extension decides whether the file is called a saved state or only
// seems to be one. The extension is what follows the last dot, so "a.b.c" is looked up as ".c".
// The local `etat` hides the function of that name here.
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
  // Reached for an extension outside the state type: the file is named and the user is asked
  // whether to try, rather than being refused.
  return question + QStringLiteral("Le fichier «\u00A0") + serveur_nom_affichable(fichier) +
         QStringLiteral(
             "\u00A0» semble mémoriser un état de Quorvine préalablement enregistré.\n\n"
             "Voulez-vous tenter de restaurer cet état\u00A0?");
}

void serveur_restaure_etat(const QString& fichier) {
  const QString question =
      serveur_question_restauration(fichier, port_application_serveur().get().fenetre_affichee(),
                                    port_application_serveur().get().lancement_reel());
  // Nothing is restored unless the user accepts; a refusal leaves the current state as it is.
  if (bibliotheque::port_alerte().get().proposition_ok_annuler(question, false, QString(), 0)) {
    port_application_serveur().get().restaure_etat(fichier);
  }
}

void serveur_bascule_interface_par_timer() {
  sur_fil_principal([] { port_application_serveur().get().bascule_interface(); },
                    &bascule_en_attente);
}

}  // namespace serveur
