/*
 * Runs the bulk font uninstall behind a small progress window. The fonts to remove are collected
 * into the shared record, a plan made from that record decides whether to act, and only then is
 * the window shown and the module called. The module's progress comes back through avance, and the
 * closing wait keeps the window up until the deadline in tempo.
 */
#include "fonts/windows/w_polices.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

#include "fonts/desinstallation_fermeture.h"
#include "settings/bibliotheque.h"
#include "ui/windows/w_alerte.h"

namespace fonts {
namespace {

const QString entete = QStringLiteral("Opération en cours sur polices code-barres\u00A0!");

}  // namespace

w_polices_fenetre::w_polices_fenetre(QWidget* parent) : ui::w_secondaire(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QStringLiteral("Quorvine"));
  setFixedSize(480, 155);
  auto* logo = new QLabel(this);
  logo->setGeometry(20, 20, 64, 64);
  logo->setPixmap(ui::icone_64());
  canvas_logo_ = logo;
  label_message_ = new ui::label_centre(this);
  label_message_->setGeometry(111, 13, 369, 109);
  label_message_->centrage_vertical = QStringLiteral("center");
  label_message_->FontName = QStringLiteral("System");
  label_message_->FontSize = 0;
  label_message_->marge = 0;
  label_message_->Bold = true;
  label_message_->TextColor = QColor(0x8C, 0x07, 0x36);
  pb_polices_ = new QProgressBar(this);
  pb_polices_->setGeometry(20, 121, 440, 20);
  pb_polices_->setRange(0, 0);
  pb_polices_->setValue(0);
  pb_polices_->setTextVisible(false);
}

qint64 w_polices_fenetre::maintenant() {
  static QElapsedTimer horloge = [] {
    QElapsedTimer h;
    h.start();
    return h;
  }();
  // Never 0, so that a deadline is never mistaken for "none pending".
  return horloge.elapsed() + 1;
}

void w_polices_fenetre::raz() { fiche.raz(); }

// With the default 5000 ms, a start at 1200 sets the deadline to 6200; work that ends at 3000 then
// leaves 3200 ms to wait, and work that ends after 6200 leaves none.
void w_polices_fenetre::initie_tempo() { tempo = maintenant() + duree_minimale_ms; }

void w_polices_fenetre::affecte_label_message(const QString& message) {
  label_message_->Text = entete + bibliotheque::fins_de_ligne(2) + message;
  label_message_->update();
}

void w_polices_fenetre::cache_apres_tempo() {
  const qint64 reste = tempo - maintenant();
  if (tempo > 0 && reste > 0) {
    QEventLoop boucle;
    QTimer minuterie;
    minuterie.setSingleShot(true);
    minuterie.setTimerType(Qt::PreciseTimer);
    connect(&minuterie, &QTimer::timeout, &boucle, &QEventLoop::quit);
    minuterie.start(static_cast<int>(reste));
    // User input stays queued during this local loop, while paints and timers still run; the
    // timer's quit ends it.
    boucle.exec(QEventLoop::ExcludeUserInputEvents);
  }
  hide();
  // Back to 0, so that a later call hides at once instead of waiting on an old deadline.
  tempo = 0;
}

void w_polices_fenetre::desinstalle_tout(bool garder_courante) {
  polices_fonctions& m = module ? *module : acces::polices_fonctions();
  // Without a police_courante callback, the current font is passed as an empty text.
  collecte_desinstallation_tout(m, fiche, garder_courante,
                                police_courante ? police_courante() : QString());
  affiche_et_desinstalle_ou_non(QString::fromUtf16(message_desinstallation_fermeture));
}

void w_polices_fenetre::affiche_et_desinstalle_ou_non(const QString& message) {
  polices_fonctions& m = module ? *module : acces::polices_fonctions();
  const plan_desinstallation plan = planifie_desinstallation(fiche, m.mode_installation);
  // Leaves before the window is shown or a deadline is set.
  if (!plan.agir) return;
  pb_polices_->setRange(0, static_cast<int>(plan.maximum));
  pb_polices_->setValue(0);
  initie_tempo();
  affecte_label_message(message);
  montrer_amodale(1);
  // Painted at once, because the uninstall starts before control returns to the event loop.
  canvas_logo_->repaint();
  label_message_->repaint();
  pb_polices_->repaint();
  // The uninstall advances this window's bar (avance), one step per font.
  m.desinstalle_polices(fiche.noms, fiche.statuts, fiche.nb_ordi, fiche.nb_util,
                        option_fenetre_polices);
  if (tempo > 0) cache_apres_tempo();
}

void w_polices_fenetre::avance() {
  pb_polices_->setValue(pb_polices_->value() + 1);
  pb_polices_->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Created with new and never deleted, so no widget is destroyed during static destruction, after
// the application object; that object must exist before the first call.
w_polices_fenetre& acces::w_polices_fenetre() {
  static auto* fenetre = new fonts::w_polices_fenetre;
  return *fenetre;
}

}  // namespace fonts
