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

}  // namespace serveur
