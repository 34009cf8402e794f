// Module state of the server engine, shared by the main thread and the polling thread.
// Numbers and flags are atomics; texts are read and written whole under a lock.
#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <mutex>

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

// Last problems found with the main server folder and with a sub-folder, as French text for the
// operator and the error log; empty when none was recorded.
inline texte_partage serveur_erreur_dossier_principal;
inline texte_partage serveur_erreur_sous_dossier;

// The settings of the server settings record.
// Launch mode of the next launches: 5 all functions, 3 server alone with a timed window at launch,
// 2 server alone without a window; 0 (or -1) when no valid mode was saved. The application object
// reads it from here.
inline std::atomic<std::int64_t> lancement_selon_preferences_operateur{0};
// Error display: 0 window with a countdown, 1 permanent window, 2 log only, 3 simplified message.
inline std::atomic<std::int64_t> serveur_mode_affichage_erreurs{0};
// Number of seen errors kept in the error history, 0 to 99.
inline std::atomic<std::int64_t> serveur_nb_erreurs_conservees{5};
// 1: a received command line is shown; 0: it is not.
inline std::atomic<std::int64_t> serveur_afficher_ligne_commande{0};

// The polling thread. serveur_arret_demande asks it to stop after its current cycle;
// serveur_thread_actif is true from its start until its body has ended, whatever ended it.
inline std::atomic<bool> serveur_arret_demande{false};
inline std::atomic<bool> serveur_thread_actif{false};
// The server is blocked: the polling thread only sleeps until the operator unblocks it.
inline std::atomic<bool> serveur_bloque{false};
// When this process took the single-instance lock, in nanoseconds since 1970 by the clock that
// stamps file times; 0 while it has not.
inline std::atomic<std::int64_t> serveur_debut_instance_ns{0};

// The single-error text waiting for the main thread: origin letter followed by the report.
inline texte_partage serveur_message_a_afficher;
// Display mode handed to the error-history window at its next showing.
inline std::atomic<std::int64_t> serveur_mode_affichage_liste{0};
// Path of a state file received from a later instance.
inline texte_partage serveur_fi_etat_a_restaurer;

// The named lock that guards the two error-log files, shared by every process of the program.
inline const QString serveur_nom_mutex_erreurs = QStringLiteral("Mutex_serveur_depot_erreur");

// The launch modes of the application object that the engine tells apart.
inline constexpr std::int64_t lancement_ligne_de_commande = 1;
inline constexpr std::int64_t lancement_serveur_seul = 2;
inline constexpr std::int64_t lancement_toutes_fonctions = 5;
inline constexpr std::int64_t lancement_fichier = 7;
inline constexpr std::int64_t lancement_rapport_relance = 8;

}  // namespace serveur
