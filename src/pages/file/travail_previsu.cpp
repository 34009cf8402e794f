/*
 * Reads the data file record by record into a mutex-protected queue that another thread can empty
 * in batches, then decides how the reading ended and which stage follows. The reading loop stops
 * at the end of the file, on an error or on a stop request, and the outcome is stored in the
 * caller's issue before the function returns.
 */
#include "pages/file/travail_previsu.h"

#include <chrono>
#include <thread>

#include "datafiles/ArrayInputStream.h"
#include "datafiles/jauge_thread.h"

namespace pages::trans_fichier {

void file_previsu::ajoute(QStringList enregistrement) {
  std::lock_guard<std::mutex> verrou(mutex_);
  enregistrements_.push_back(std::move(enregistrement));
}

QList<QStringList> file_previsu::prend_tout() {
  std::lock_guard<std::mutex> verrou(mutex_);
  QList<QStringList> tout;
  tout.reserve(static_cast<qsizetype>(enregistrements_.size()));
  // Moving the records out and clearing the queue under one lock means that a record added
  // meanwhile is neither lost nor taken twice.
  for (QStringList& e : enregistrements_) tout.append(std::move(e));
  enregistrements_.clear();
  return tout;
}

bool file_previsu::vide() const {
  std::lock_guard<std::mutex> verrou(mutex_);
  return enregistrements_.empty();
}

fin_lecture fin_de_lecture(bool erreur, bool arret_demande, enum_fin_previsu fin_demandee) {
  fin_lecture f;
  // An error wins over a stop request made at the same time. A reading cut short still leads to
  // the displayed stage, while a cancelled one goes back to rest.
  if (erreur) {
    f.fin = fin_previsu_erreur;
    f.colonnes_connues = false;
  } else if (arret_demande) {
    f.fin = fin_demandee;
    f.quantite_restreinte = true;
  } else {
    f.fin = fin_previsu_complete;
  }
  f.stade_suivant = (f.fin == fin_previsu_ecourtee || f.fin == fin_previsu_complete)
                        ? stade_previsu_affichee
                        : stade_repos;
  return f;
}

void previsu_thread(datafiles::ArrayInputStream& lecture, datafiles::jauge_thread& jauge,
                    file_previsu& file, const std::atomic<int>& fin_previsu, issue_previsu& issue,
                    int attente_ms) {
  std::int64_t lignes_octets_invalides = 0;
  while (!jauge.arret_premature_demande.load() && !lecture.eof && !lecture.erreur) {
    const std::int64_t invalides_avant = lecture.nb_sequences_invalides();
    QStringList champs = lecture.ReadArray_ListBox();
    // The read after the last line end, an over-long record given up, a failure: no row.
    if (lecture.sans_enregistrement) break;
    // Comparing the count before and after the read makes a record with five invalid sequences add
    // one, not five.
    if (lecture.nb_sequences_invalides() != invalides_avant) ++lignes_octets_invalides;
    file.ajoute(std::move(champs));
    const std::int64_t pc = lecture.Percent();
    if (jauge.pourcentage.load() != pc) jauge.pourcentage.store(pc);
    jauge.execute_ou_non_timer_graphique(1, true);
    std::this_thread::yield();
  }
  const bool erreur = lecture.erreur;
  // Closing can itself fail, so the error flag is read again below.
  if (!erreur) lecture.Close();
  const bool arret = jauge.arret_premature_demande.load();
  issue.fin = fin_de_lecture(erreur || lecture.erreur, arret,
                             static_cast<enum_fin_previsu>(fin_previsu.load()));
  issue.nb_colonnes_previsu = lecture.Nb_colonnes_maxi;
  issue.avertissement_codage =
      lignes_octets_invalides > 0
          ? message_octets_invalides(lecture.Encoding(), lignes_octets_invalides)
          : QString();
  if (issue.fin.fin == fin_previsu_erreur) {
    jauge.affiche_ok(rapport_initie() + message_erreur_lecture());
  } else if (arret) {
    // After a stop request the worker stays here for attente_ms, with the outcome already stored.
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(attente_ms);
    while (std::chrono::steady_clock::now() < fin) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
}

}  // namespace pages::trans_fichier
