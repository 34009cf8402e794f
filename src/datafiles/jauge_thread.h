// The progress gauge of a long job and the job's worker thread, without its picture: the job
// runner, its thread, its flags and its question protocol. The widget that shows the gauge
// (ui/controls/jauge_thread_widget.h) follows its two change signals.
//
// A page embeds one gauge, puts its job in `Run` (which runs in the worker thread) and reacts to
// `Timer` (interface thread, at every tick). The worker never touches the interface: it posts
// progress, messages and questions into the gauge, which hands them to the interface thread by
// a queued call; for a message or a question the worker then blocks on a semaphore until the
// interface thread has shown it and stored the answer in reponse().
//
// Calling order of an owner page:
//   1. interface thread: set `maximum` (at least 1, or sans_decompte), call commencer();
//   2. worker, in Run: for each unit, leave when arret_premature_demande is set, do the unit,
//      add 1 to `valeur` (or write `pourcentage` when the job does not count), call
//      execute_ou_non_timer_graphique(0, false); on a failure the user must decide, call
//      affiche_annuler_poursuivre and go on only on "Poursuivre";
//   3. worker, at the end: show the report (affiche_ok, affiche_ok_annuler or affiche_ok_visu),
//      set the page's final stage, call lance_timer_final(), return;
//   4. interface thread: the Timer handler sees the final stage and calls terminer().
//
// A worker is never killed: stopping sets arret_premature_demande, answers a pending question
// as if its window had been closed, and joins the thread. Starting a new job while the previous
// worker lives, destroying the gauge and quitting the application all stop that way. An owner
// whose job uses the owner's own members calls arrete_et_attend() first thing in its destructor,
// since its members go before its child gauge does.
//
// The worker runs with its nice value raised by 5, so that long jobs leave the interface fluid.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <semaphore>
#include <thread>

#include "settings/chronometre.h"

class QTimer;

namespace datafiles {

class jauge_thread : public QObject {
  Q_OBJECT

 public:
  // `maximum` value of a job that does not count its units: the worker writes `pourcentage`.
  static constexpr std::int64_t sans_decompte = std::numeric_limits<std::int64_t>::max();

  explicit jauge_thread(QObject* parent = nullptr);
  ~jauge_thread() override;

  // The job, run in the worker thread 100 ms after commencer(). commencer() takes a copy, so
  // the owner may set it again for its next job at any time.
  std::function<void()> Run;

  std::atomic<std::int64_t> maximum{0};
  std::atomic<std::int64_t> valeur{0};
  std::atomic<std::int64_t> pourcentage{0};
  std::atomic<bool> arret_premature_demande{false};
  std::atomic<std::int64_t> nb_calculs_realises{0};
  // Paused while a message or question is up. Read by the owner once the job has ended.
  bibliotheque::chronometre chrono;

  // Answer to the last message or question: "OK", "Annuler", "Poursuivre", or the empty text
  // (question closed without a button, or still unanswered).
  QString reponse() const;

  // --- worker thread ---
  // Each posts its request and blocks until the interface thread has answered it.
  void affiche_annuler_poursuivre(const QString& message);
  void affiche_ok(const QString& message);
  void affiche_ok_annuler(const QString& message);
  void affiche_ok_visu(const QString& message, const QString& fichier);
  // Posts a display refresh when `intervalle` calls (>= 1) have passed or the percentage has
  // changed; then sleeps 1 ms when `ceder`. Returns true when a refresh was posted.
  bool execute_ou_non_timer_graphique(std::int64_t intervalle, bool ceder);
  // Shows the final percentage (100, or the real one after an early stop), raises Timer once
  // more and blocks until that tick is over.
  void lance_timer_final();
  // Holds the worker back once every intervalle + 2 calls, until more than `pause_ms` have
  // passed since the end of the previous wait. Returns true when it waited.
  static bool execute_ou_non_regulation_vitesse(std::int64_t intervalle, std::int64_t pause_ms);

  // --- interface thread ---
  void commencer();
  // True from commencer() until Run has returned, also while a question is up.
  bool run_en_cours() const;
  // Disables the ticks and hides the gauge.
  void terminer();
  // Stops the running job cooperatively and waits for its worker to end.
  void arrete_et_attend();

  // Whether the gauge is to be seen (false until the first commencer()), and the percentage it
  // shows (0 to 100 on the bar; the figure as computed).
  bool jauge_visible() const { return visible_; }
  void set_jauge_visible(bool visible);
  std::int64_t pourcentage_affiche() const { return pourcentage_affiche_; }

 signals:
  void Timer();
  void Open();
  // The shown percentage, or the visibility, changed (interface thread).
  void pourcentage_change();
  void visibilite_change();

 protected:
  // Opens the folder that holds `fichier` in the system's file browser.
  virtual void ouvre_dossier_du_fichier(const QString& fichier);

 private:
  enum : std::int64_t {
    progression = 0,
    annuler_poursuivre = 1,
    ok = 2,
    ok_annuler = 3,
    ok_visu = 5
  };

  void timer_associe_Action();
  void thread_associe_Run();
  void affecte_pourcentage();
  void affecte_reponse(const QString& texte);
  void attendre_w_alerte() const;
  void arme_timer();
  // Posts a message or question: clears the answer, pauses the stopwatch, waits for the message
  // window to be free, then posts and waits.
  void poste_question(std::int64_t type, const QString& message, const QString& fichier);
  // Posts a request that the worker waits for; returns once it has been answered.
  void poste_et_attend(std::int64_t type, const QString& message, const QString& fichier);
  // Shows a request on the interface thread and returns its answer.
  QString traite_demande(std::int64_t type, const QString& message, const QString& fichier);
  // Answers the pending request as if its window had been closed, and wakes the worker.
  void libere_demande_en_attente();
  static QString reponse_d_arret(std::int64_t type);

  void montre_pourcentage(std::int64_t p);

  QTimer* timer_associe_ = nullptr;
  std::thread thread_associe_;
  const std::thread::id fil_interface_;
  std::function<void()> travail_;  // the running job's copy of Run

  std::atomic<bool> en_cours_{false};
  std::atomic<bool> arret_force_{false};
  std::atomic<bool> tick_demande_{false};
  bool minuterie_active_ = false;         // interface thread only
  std::int64_t pourcentage_affiche_ = 0;  // interface thread only
  bool visible_ = false;                  // interface thread only

  // The request last posted and its answer, shared by the two threads.
  mutable std::mutex mutex_;
  std::int64_t action_type_ = progression;
  QString action_message_;
  QString action_fi_;
  QString reponse_;
  bool demande_en_attente_ = false;  // a worker waits for the request numbered numero_demande_
  std::uint64_t numero_demande_ = 0;
  // The request whose question the interface is asking now (0: none), read and written by the
  // interface thread alone: a tick that comes while its window is open does not ask it again.
  std::uint64_t demande_posee_ = 0;
  std::counting_semaphore<> reprise_{0};
};

// The yields of a job's worker to the other threads: one once 2 ms have passed since the last,
// the clock being looked at every 1024 units only. The worker runs at a lowered priority, so the
// scheduler keeps the interface fluid; a yield every few hundred microseconds would cost a fast
// job much of its time on a loaded machine, where each yield gives the processor away.
class cession_reguliere {
 public:
  void unite_faite() {
    if (++compte_ % 1024 == 0) cede_si_temps();
  }

 private:
  void cede_si_temps();
  std::int64_t compte_ = 0;
  std::chrono::steady_clock::time_point derniere_ = std::chrono::steady_clock::now();
};

}  // namespace datafiles
