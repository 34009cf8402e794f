/*
 * Hands a worker's progress and questions over to the interface thread and brings the answer back.
 * The worker fills one request slot under mutex_ and arms a one-shot timer by a queued call; when
 * it needs an answer it sleeps on reprise_ until timer_associe_Action has shown the request. Plain
 * refreshes use the same slot without waiting, so several can merge into one tick. The flag
 * demande_en_attente_ and the semaphore move together: whoever clears the flag under the lock also
 * releases. A stop raises arret_force_, frees the slot and then joins, in that order, so that the
 * join does not wait for a sleeping worker.
 */
#include "datafiles/jauge_thread.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <exception>
#include <thread>

#include "platform/processus.h"
#include "settings/alerte.h"
#include "settings/bureau.h"
#include "settings/debug.h"

namespace datafiles {

// ---------------------------------------------------------------------------------------------
// jauge_thread

namespace {

// Microseconds of the monotonic clock.
double maintenant() {
  using namespace std::chrono;
  return static_cast<double>(
      duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

// Pacing state shared by every gauge of the program.
std::atomic<std::int64_t> compteur_timer_graphique{0};
std::atomic<std::int64_t> dernier_pourcentage_poste{0};
std::atomic<std::int64_t> compteur_regulation{0};
std::atomic<double> fin_derniere_attente{0};

// These texts are both button labels and answers: a job that compares reponse() with "Poursuivre"
// depends on the exact spelling.
const QString texte_ok = QStringLiteral("OK");
const QString texte_annuler = QStringLiteral("Annuler");
const QString texte_poursuivre = QStringLiteral("Poursuivre");

}  // namespace

// Must run on the interface thread: the id kept here lets poste_et_attend recognise a request that
// it has to handle on the spot.
jauge_thread::jauge_thread(QObject* parent)
    : QObject(parent), fil_interface_(std::this_thread::get_id()) {
  timer_associe_ = new QTimer(this);
  timer_associe_->setSingleShot(true);
  timer_associe_->setInterval(1);
  connect(timer_associe_, &QTimer::timeout, this, &jauge_thread::timer_associe_Action);
  minuterie_active_ = true;

  // Quitting waits for the worker instead of abandoning it.
  if (QCoreApplication* application = QCoreApplication::instance()) {
    connect(application, &QCoreApplication::aboutToQuit, this, &jauge_thread::arrete_et_attend);
  }
  // Raised once the event loop runs, when the owner has connected its handlers.
  QMetaObject::invokeMethod(
      this, [this] { emit Open(); }, Qt::QueuedConnection);
}

// Destroying a std::thread that is still joinable would end the program.
jauge_thread::~jauge_thread() { arrete_et_attend(); }

QString jauge_thread::reponse() const {
  std::lock_guard<std::mutex> verrou(mutex_);
  return reponse_;
}

void jauge_thread::set_jauge_visible(bool visible) {
  visible_ = visible;
  emit visibilite_change();
}

void jauge_thread::montre_pourcentage(std::int64_t p) {
  pourcentage_affiche_ = p;
  emit pourcentage_change();
}

void jauge_thread::affecte_pourcentage() {
  // Without a count to divide by, the worker's own figure stays. The product is made in 128 bits
  // so that valeur * 100 cannot overflow, and the result is cut, not rounded: 2 units of 3 give
  // 66.67, stored as 66.
  const std::int64_t m = maximum.load();
  if (m <= 0 || m == sans_decompte) return;
  const double p = std::trunc(static_cast<double>(static_cast<__int128>(valeur.load()) * 100) /
                              static_cast<double>(m));
  pourcentage.store(static_cast<std::int64_t>(std::clamp(p, -9.2e18, 9.2e18)));
}

// --- worker side -----------------------------------------------------------------------------

void jauge_thread::arme_timer() {
  // One start is queued at a time: the flag stays set until timer_associe_Action clears it, so a
  // fast job does not flood the event loop. The start is queued because a QTimer has to be started
  // from its own thread.
  if (!tick_demande_.exchange(true)) {
    QMetaObject::invokeMethod(
        this, [this] { timer_associe_->start(); }, Qt::QueuedConnection);
  }
}

void jauge_thread::attendre_w_alerte() const {
  const bibliotheque::alerte& alerte = bibliotheque::port_alerte().get();
  while (alerte.occupee() && !arret_force_.load()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// A plain report counts as read and ok_annuler as refused. annuler_poursuivre gets the empty text,
// which differs from "Poursuivre", so a job that goes on only on that word ends.
QString jauge_thread::reponse_d_arret(std::int64_t type) {
  switch (type) {
    case ok:
    case ok_visu: return texte_ok;
    case ok_annuler: return texte_annuler;
    default: return QString();
  }
}

void jauge_thread::poste_et_attend(std::int64_t type, const QString& message,
                                   const QString& fichier) {
  {
    std::lock_guard<std::mutex> verrou(mutex_);
    // Tested under the lock that libere_demande_en_attente also takes: either the worker sees the
    // stop here, or the stop finds the request posted and frees it. Without the lock the worker
    // could fall asleep just as the interface thread joins it.
    if (arret_force_.load()) {
      if (type != progression) reponse_ = reponse_d_arret(type);
      return;
    }
    action_type_ = type;
    if (type != progression) {
      action_message_ = message;
      action_fi_ = fichier;
    }
    demande_en_attente_ = true;
    ++numero_demande_;
  }
  if (std::this_thread::get_id() == fil_interface_) {
    // Posted from the interface thread itself: handle it now rather than wait for ourselves.
    timer_associe_Action();
  } else {
    arme_timer();
  }
  // The semaphore keeps its count, so a release that comes before this line, as when the request
  // was handled just above, is not lost.
  reprise_.acquire();
}

void jauge_thread::poste_question(std::int64_t type, const QString& message,
                                  const QString& fichier) {
  {
    std::lock_guard<std::mutex> verrou(mutex_);
    reponse_.clear();
  }
  chrono.stop();
  attendre_w_alerte();
  poste_et_attend(type, message, fichier);
}

void jauge_thread::affiche_annuler_poursuivre(const QString& message) {
  poste_question(annuler_poursuivre, message, QString());
}

void jauge_thread::affiche_ok(const QString& message) { poste_question(ok, message, QString()); }

void jauge_thread::affiche_ok_annuler(const QString& message) {
  poste_question(ok_annuler, message, QString());
}

void jauge_thread::affiche_ok_visu(const QString& message, const QString& fichier) {
  poste_question(ok_visu, message, fichier);
}

bool jauge_thread::execute_ou_non_timer_graphique(std::int64_t intervalle, bool ceder) {
  bool du = false;
  // With intervalle 0 a change of percentage alone decides; with 5, the fifth call since the last
  // refresh is due in any case.
  if (intervalle >= 1) du = compteur_timer_graphique.fetch_add(1) + 1 >= intervalle;
  affecte_pourcentage();
  const std::int64_t p = pourcentage.load();
  if (!du && p == dernier_pourcentage_poste.load()) return false;
  compteur_timer_graphique.store(0);
  dernier_pourcentage_poste.store(p);
  {
    std::lock_guard<std::mutex> verrou(mutex_);
    // A waiting question keeps its type; otherwise the tick would take it for progress and release
    // the worker without an answer.
    if (!demande_en_attente_) action_type_ = progression;
  }
  arme_timer();
  if (ceder) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void jauge_thread::lance_timer_final() {
  if (arret_premature_demande.load()) {
    affecte_pourcentage();
  } else {
    // Written directly, so that a finished job shows 100 even without a count. The tick leaves it
    // alone, since it recomputes the percentage for the other request types only.
    pourcentage.store(100);
  }
  poste_et_attend(progression, QString(), QString());
}

bool jauge_thread::execute_ou_non_regulation_vitesse(std::int64_t intervalle,
                                                     std::int64_t pause_ms) {
  // The counter has to exceed intervalle: with 3, four calls bring it from 0 to 4 and the fifth
  // waits.
  if (!(intervalle < compteur_regulation.load())) {
    compteur_regulation.fetch_add(1);
    return false;
  }
  compteur_regulation.store(0);
  const double pause_us = static_cast<double>(pause_ms) * 1000.0;
  for (;;) {
    const double ecoule = maintenant() - fin_derniere_attente.load();
    if (ecoule > pause_us) break;
    // The remainder is cut to whole microseconds, so 1 is added to get past the pause.
    const auto reste = static_cast<std::int64_t>(pause_us - ecoule) + 1;
    std::this_thread::sleep_for(std::chrono::microseconds(reste));
  }
  fin_derniere_attente.store(maintenant());
  return true;
}

// --- interface side --------------------------------------------------------------------------

void jauge_thread::affecte_reponse(const QString& texte) {
  reponse_ = texte;
  chrono.restart();
}

QString jauge_thread::traite_demande(std::int64_t type, const QString& message,
                                     const QString& fichier) {
  // Runs without mutex_ held: a tick or a stop that arrives while the message window is open needs
  // the lock.
  bibliotheque::alerte& alerte = bibliotheque::port_alerte().get();
  switch (type) {
    case ok: alerte.message(message, QString(), 0); return texte_ok;
    case ok_visu: {
      // Without a message window nothing is shown and no folder is opened.
      if (!bibliotheque::port_alerte().enregistre()) return texte_ok;
      // Only the link opens the folder: a report closed without a choice (Escape, Return, Enter)
      // is dismissed like "OK", and brings up no file browser.
      const QString lien = QStringLiteral("Ouvrir le dossier du fichier obtenu");
      const QString choix = alerte.proposition_bouton_lien(message, texte_ok, lien, QString());
      if (choix == lien) ouvre_dossier_du_fichier(fichier);
      return texte_ok;
    }
    case annuler_poursuivre:
      return alerte.proposition_multi_boutons(message, texte_annuler, texte_poursuivre, QString(),
                                              QString());
    case ok_annuler:
      return alerte.proposition_ok_annuler(message, false, QString(), 0) ? texte_ok : texte_annuler;
    default: return QString();
  }
}

void jauge_thread::libere_demande_en_attente() {
  std::lock_guard<std::mutex> verrou(mutex_);
  // An extra release would let the next poste_et_attend return before its request was answered.
  if (!demande_en_attente_) return;
  if (action_type_ != progression) affecte_reponse(reponse_d_arret(action_type_));
  demande_en_attente_ = false;
  reprise_.release();
}

void jauge_thread::timer_associe_Action() {
  // Cleared before the request is read, so that a refresh posted from here on arms a new tick
  // instead of being missed.
  tick_demande_.store(false);
  std::int64_t type;
  QString message;
  QString fichier;
  bool attendue;
  std::uint64_t numero;
  {
    std::lock_guard<std::mutex> verrou(mutex_);
    type = action_type_;
    attendue = demande_en_attente_;
    numero = numero_demande_;
    if (attendue) {
      message = action_message_;
      fichier = action_fi_;
    }
  }
  if (!minuterie_active_) {
    // After terminer() nothing is shown any more, but no worker is left waiting.
    if (attendue) libere_demande_en_attente();
    return;
  }

  // A tick armed by the worker just as this request was posted can come while its question is
  // open (the message window runs its own event loop): the question is asked once.
  if (attendue && numero == demande_posee_) return;

  if (type != progression) affecte_pourcentage();
  const std::int64_t p = pourcentage.load();
  if (p != pourcentage_affiche_) montre_pourcentage(p);

  // A Timer handler or the message window's event loop may destroy the gauge; after that no member
  // may be touched.
  QPointer<jauge_thread> garde(this);
  emit Timer();
  if (garde.isNull() || !attendue) return;

  const bool avec_reponse = type != progression;
  demande_posee_ = numero;
  const QString choix = avec_reponse ? traite_demande(type, message, fichier) : QString();
  if (garde.isNull()) return;
  demande_posee_ = 0;

  std::lock_guard<std::mutex> verrou(mutex_);
  // The request may have been answered meanwhile by a stop; it is then not ours any more.
  if (!demande_en_attente_ || numero_demande_ != numero) return;
  if (avec_reponse) affecte_reponse(choix);
  demande_en_attente_ = false;
  reprise_.release();
}

void jauge_thread::thread_associe_Run() {
  // A low priority for the job: this thread's nice value goes up by 5.
  platform::baisse_priorite_du_fil(5);

  const double debut = maintenant();
  while (!arret_force_.load() && maintenant() - debut < 100000.0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!arret_force_.load() && travail_) {
    // An exception leaving the thread's function would end the whole program.
    try {
      travail_();
    } catch (const std::exception& e) {
      qWarning("jauge_thread: job ended by an exception: %s", e.what());
    } catch (...) {
      qWarning("jauge_thread: job ended by an unknown exception");
    }
  }
  en_cours_.store(false);
}

void jauge_thread::commencer() {
  valeur.store(0);
  pourcentage.store(0);
  nb_calculs_realises.store(0);
  montre_pourcentage(0);
  set_jauge_visible(true);

  // Also true for a worker that has finished but was not joined; assigning a new std::thread over
  // it would end the program.
  if (thread_associe_.joinable()) {
    if (run_en_cours()) {
      bibliotheque::debug(
          QStringLiteral("le thread précédent n'a pas été terminé, il va être arrêté"));
    }
    arrete_et_attend();
  }
  // Comes after the stop above, which may have set this flag for the previous job.
  arret_premature_demande.store(false);
  minuterie_active_ = true;
  chrono.start();
  en_cours_.store(true);
  travail_ = Run;
  thread_associe_ = std::thread([this] { thread_associe_Run(); });
}

bool jauge_thread::run_en_cours() const { return en_cours_.load(); }

void jauge_thread::terminer() {
  minuterie_active_ = false;
  timer_associe_->stop();
  set_jauge_visible(false);
}

void jauge_thread::arrete_et_attend() {
  if (!thread_associe_.joinable()) return;
  // A job that had already returned keeps its flag, so its owner still sees a complete run.
  if (en_cours_.load()) arret_premature_demande.store(true);
  arret_force_.store(true);
  libere_demande_en_attente();
  thread_associe_.join();
  // Lowered after the join; any earlier, the worker could miss it and wait on its next question.
  arret_force_.store(false);
  en_cours_.store(false);
}

void jauge_thread::ouvre_dossier_du_fichier(const QString& fichier) {
  bibliotheque::port_bureau().get().ouvre_chemin(QFileInfo(fichier).absolutePath());
}

void cession_reguliere::cede_si_temps() {
  const auto maintenant = std::chrono::steady_clock::now();
  if (maintenant - derniere_ < std::chrono::milliseconds(2)) return;
  std::this_thread::yield();
  // The time was taken before the yield, so the next 2 ms include what the yield itself took.
  derniere_ = maintenant;
}

}  // namespace datafiles
