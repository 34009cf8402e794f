// Module state of the server engine, shared by the main thread and the polling thread.
// Numbers and flags are atomics; texts are read and written whole under a lock.
#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <mutex>

#include "settings/stade_lancement.h"

namespace serveur {

class texte_partage {
 public:
  QString lit() const {
    std::lock_guard<std::mutex> garde(verrou_);
    return texte_;
  }
  void ecrit(const QString& texte) {
    std::lock_guard<std::mutex> garde(verrou_);
    texte_ = texte;
  }
  void vide() { ecrit(QString()); }
  bool est_vide() const { return lit().isEmpty(); }

 private:
  mutable std::mutex verrou_;
  QString texte_;
};

// How the server shows its errors; the values are those of the settings record.
enum class mode_affichage_erreurs : std::int64_t {
  fenetre_minutee = 0,     // a window that closes itself after a countdown
  fenetre_permanente = 1,  // a window that stays until it is closed
  journal_seul = 2,        // the error log only
  message_simplifie = 3,   // a short message, no log entry shown
};

// The launch modes of the application object (settings/stade_lancement.h), which the server
// settings record and the error log keep.
using bibliotheque::mode_lancement;
inline constexpr mode_lancement lancement_ligne_de_commande = mode_lancement::ligne_de_commande;
inline constexpr mode_lancement lancement_serveur_seul = mode_lancement::serveur_seul;
inline constexpr mode_lancement lancement_choix_minute = mode_lancement::choix_minute;
inline constexpr mode_lancement lancement_toutes_fonctions = mode_lancement::toutes_fonctions;
inline constexpr mode_lancement lancement_fichier = mode_lancement::fichier;
inline constexpr mode_lancement lancement_rapport_relance = mode_lancement::rapport_relance;
inline constexpr mode_lancement lancement_relance_sans_rapport =
    mode_lancement::relance_sans_rapport;

// The whole shared state of the server engine: one object for the program, reached through
// etat(); the tests put it back as a fresh start with reinitialise().
class etat_serveur {
 public:
  // Last problems found with the main server folder and with a sub-folder, as French text for the
  // operator and the error log; empty when none was recorded.
  texte_partage serveur_erreur_dossier_principal;
  texte_partage serveur_erreur_sous_dossier;

  // The settings of the server settings record.
  // Launch mode of the next launches: 5 all functions, 3 server alone with a timed window at
  // launch, 2 server alone without a window; 0 (or -1) when no valid mode was saved. The
  // application object reads it from here.
  std::atomic<mode_lancement> lancement_selon_preferences_operateur{mode_lancement::aucun};
  // Error display.
  std::atomic<mode_affichage_erreurs> serveur_mode_affichage_erreurs{
      mode_affichage_erreurs::fenetre_minutee};
  // Number of seen errors kept in the error history, 0 to 99.
  std::atomic<std::int64_t> serveur_nb_erreurs_conservees{5};
  // 1: a received command line is shown; 0: it is not.
  std::atomic<std::int64_t> serveur_afficher_ligne_commande{0};

  // The polling thread. serveur_arret_demande asks it to stop after its current cycle;
  // serveur_thread_actif is true from its start until its body has ended, whatever ended it.
  std::atomic<bool> serveur_arret_demande{false};
  std::atomic<bool> serveur_thread_actif{false};
  // The server is blocked: the polling thread only sleeps until the operator unblocks it.
  std::atomic<bool> serveur_bloque{false};
  // When this process took the single-instance lock, in nanoseconds since 1970 by the clock that
  // stamps file times; 0 while it has not.
  std::atomic<std::int64_t> serveur_debut_instance_ns{0};

  // The single-error text waiting for the main thread: origin letter followed by the report.
  texte_partage serveur_message_a_afficher;
  // Display mode handed to the error-history window at its next showing.
  std::atomic<mode_affichage_erreurs> serveur_mode_affichage_liste{
      mode_affichage_erreurs::fenetre_minutee};
  // Path of a state file received from a later instance.
  texte_partage serveur_fi_etat_a_restaurer;

  // Every member back to its value at the start of the program.
  void reinitialise();
};

etat_serveur& etat();

// The named lock that guards the two error-log files, shared by every process of the program.
inline const QString serveur_nom_mutex_erreurs = QStringLiteral("Mutex_serveur_depot_erreur");

}  // namespace serveur
