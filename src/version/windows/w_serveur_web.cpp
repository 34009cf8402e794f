/*
 * Wraps the blocking fetch in a delayed wait window. A one-second single-shot timer, run by the
 * event loop that waits for the answer, shows the window; a repeating timer then moves the bar.
 * Both work from `ticks_initial`, set before the fetch and zeroed after it, so zero tells a late
 * handler that nothing is left to show.
 */
#include "version/windows/w_serveur_web.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <chrono>
#include <memory>

#include "ui/controls/polices.h"
#include "ui/windows/etat_application.h"
#include "version/gardes.h"
#include "version/recuperation_web.h"

namespace version {

namespace {

constexpr int largeur = 496;
constexpr int hauteur = 76;
constexpr int ticks_par_seconde = 60;

QWidget* fenetre_principale() { return ui::port_w_main().get().fenetre(); }

}  // namespace

std::int64_t ticks() {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  // Multiplying before dividing keeps the fraction of a second: 1550 ms gives 93 ticks, where
  // dividing first would give 60.
  return std::int64_t(ms) * ticks_par_seconde / 1000;
}

QPoint position_centree(const QRect& principale, const QSize& propre) {
  return {principale.left() + int((principale.width() - propre.width()) / 2.0),
          principale.top() + int((principale.height() - propre.height()) / 2.0)};
}

w_serveur_web::w_serveur_web()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("w_serveur_web"));
  setWindowTitle(QStringLiteral("Quorvine"));
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(largeur, hauteur);
  setAutoFillBackground(true);
  QPalette fond = palette();
  fond.setColor(QPalette::Window, QColor(0xF1, 0xF1, 0xF1));
  setPalette(fond);

  label_message = new QLabel(this);
  label_message->setObjectName(QStringLiteral("label_message"));
  label_message->setGeometry(11, 10, 474, 20);
  label_message->setFont(ui::police_standard(true));
  label_message->setTextFormat(Qt::PlainText);
  label_message->setAlignment(Qt::AlignCenter);
  label_message->setText(
      QStringLiteral("Acquisition Internet en cours\u00A0! Merci de patienter\u00A0!"));
  QPalette noir = label_message->palette();
  noir.setColor(QPalette::WindowText, Qt::black);
  label_message->setPalette(noir);

  pg_serveur_web = new QProgressBar(this);
  pg_serveur_web->setObjectName(QStringLiteral("pg_serveur_web"));
  pg_serveur_web->setGeometry(120, 36, 246, 20);
  pg_serveur_web->setRange(0, 0);
  pg_serveur_web->setValue(0);
  pg_serveur_web->setTextVisible(false);

  rafraichissement_.setInterval(1000 / ticks_par_seconde);
  connect(&rafraichissement_, &QTimer::timeout, this, &w_serveur_web::avance);
}

QByteArray w_serveur_web::get(const QString& url, bool montrer, std::int64_t delai) {
  // The event loop of a waiting fetch can lead back here. Returning before the guard below exists
  // keeps the nested call from zeroing the running fetch's `ticks_initial` and hiding its window.
  if (version::recuperation_en_cours()) return version::get_bloquant(url, delai);
  // With one second granted, the time would run out just as the window came up.
  const bool peut_montrer = montrer && delai > 1;
  std::unique_ptr<QTimer> minuterie;
  if (peut_montrer) {
    // A time-out of more than a day is cut there: the bar's span must fit its integer range.
    pg_serveur_web->setRange(0, int(std::min<std::int64_t>(delai, 24 * 3600) * ticks_par_seconde));
    ticks_initial = ticks();
    minuterie = std::make_unique<QTimer>();
    minuterie->setSingleShot(true);
    minuterie->setInterval(1000);
    connect(minuterie.get(), &QTimer::timeout, this, &w_serveur_web::affiche_par_timer);
    minuterie->start();
  }
  // The display ends on every way out, failures included.
  version::a_la_sortie fin([this, &minuterie] {
    // No timer means this call never touched the display. `minuterie` is declared before the
    // guard, so it still exists when the guard runs.
    if (!minuterie) return;
    minuterie->stop();
    ticks_initial = 0;
    termine_affichage();
  });
  return version::get_bloquant(url, delai);
}

void w_serveur_web::affiche_par_timer() {
  if (ticks_initial == 0) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  curseur_pose_ = true;
  if (QWidget* principale = fenetre_principale()) {
    principale->repaint();
    setGeometry(QRect(position_centree(principale->geometry(), size()), size()));
  }
  show();
  label_message->repaint();
  avance();
  // `avance` may just have hidden the window because the time was already over; the timer must not
  // restart then.
  if (isVisible()) rafraichissement_.start();
}

void w_serveur_web::avance() {
  const std::int64_t ecoule = ticks() - ticks_initial;
  // For a `delai` of 2 the maximum is 120, so tick 121 hides the window even if the fetch has not
  // returned. Past this test the elapsed ticks fit an int.
  if (ticks_initial == 0 || ecoule > pg_serveur_web->maximum()) {
    termine_affichage();
    return;
  }
  if (pg_serveur_web->value() != int(ecoule)) {
    pg_serveur_web->setValue(int(ecoule));
    pg_serveur_web->repaint();
  }
}

void w_serveur_web::termine_affichage() {
  rafraichissement_.stop();
  hide();
  // This can run twice for one fetch, at the time-out and again from the guard in `get`. The flag
  // pairs one restore with one set, so the second run leaves alone a cursor set elsewhere.
  if (curseur_pose_) {
    curseur_pose_ = false;
    QGuiApplication::restoreOverrideCursor();
  }
}

void w_serveur_web::closeEvent(QCloseEvent* event) { event->ignore(); }

namespace acces {

version::w_serveur_web& w_serveur_web() {
  // Never deleted, so no widget is destroyed during static destruction, after the application
  // object has gone.
  static version::w_serveur_web* instance = new version::w_serveur_web;
  return *instance;
}

}  // namespace acces

}  // namespace version
