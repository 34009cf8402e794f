/*
 * Gives the interface its real means of reaching the user and the clock, through Qt, the message
 * window and the standard library. Every caller shares the one object behind the port. The tick
 * counter and its wait both derive from a single steady millisecond reading, so they agree on when
 * a tick begins, while the microsecond clock counts separately from its own first call.
 */
#include "ui/presentation.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMenu>

#include <algorithm>
#include <chrono>
#include <thread>

#include "ui/tabbar/dessins_onglets.h"
#include "ui/windows/dialogues_fichiers.h"
#include "ui/windows/etat_application.h"
#include "ui/windows/w_alerte.h"

namespace ui {

namespace {

std::int64_t millisecondes() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Only whole ticks count: 16 ms gives 960 / 1000 = 0 and 17 ms gives 1020 / 1000 = 1.
std::int64_t ticks_systeme() { return millisecondes() * 60 / 1000; }

platform::port<presentation> presentation_enregistree;

}  // namespace

QAction* presentation::choisit_dans_menu(QMenu& menu, const QPoint& ecran) {
  return menu.exec(ecran);
}

QString presentation::dialogue_fichier(QWidget* parent, const demande_dialogue& d) {
  // The dialog belongs to the window in front that asks for it (a modal window open over the
  // caller's window comes first) and blocks the whole program while it is open, as the
  // program's other dialogs do.
  QFileDialog dialogue(fenetre_servie(nullptr, parent), d.titre, d.dossier_initial);
  dialogue.setWindowModality(Qt::ApplicationModal);
  // An empty filter or button label leaves Qt's own default in place.
  if (!d.filtre.isEmpty()) dialogue.setNameFilter(d.filtre);
  if (!d.bouton.isEmpty()) dialogue.setLabelText(QFileDialog::Accept, d.bouton);
  switch (d.genre) {
    case demande_dialogue::ouvrir:
      dialogue.setAcceptMode(QFileDialog::AcceptOpen);
      dialogue.setFileMode(QFileDialog::ExistingFile);
      break;
    case demande_dialogue::enregistrer:
      dialogue.setAcceptMode(QFileDialog::AcceptSave);
      dialogue.setFileMode(QFileDialog::AnyFile);
      dialogue.selectFile(d.nom_suggere);
      break;
    case demande_dialogue::dossier:
      dialogue.setAcceptMode(QFileDialog::AcceptOpen);
      dialogue.setFileMode(QFileDialog::Directory);
      dialogue.setOption(QFileDialog::ShowDirsOnly);
      break;
  }
  if (dialogue.exec() == QDialog::Accepted && !dialogue.selectedFiles().isEmpty()) {
    return dialogue.selectedFiles().first();
  }
  return {};
}

bool presentation::saisie_texte_multilignes(const QString& invite, QString& texte) {
  return acces::w_alerte().saisie_texte_multilignes(invite, texte);
}

void presentation::montre_texte(const QString& titre, const QString& texte) {
  acces::w_alerte().montre_texte(titre, texte);
}

void presentation::repond_alerte(w_alerte&) {}

void presentation::repond_resolution(dimensionnement::w_resolution&) {}

QPoint presentation::position_curseur() const { return QCursor::pos(); }

double presentation::microsecondes() const {
  // Started by the first call and kept for the whole run, so every reading counts from the same
  // moment.
  static QElapsedTimer depart = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return static_cast<double>(depart.nsecsElapsed()) / 1000.0 + 1e6;
}

std::int64_t presentation::ticks() const { return ticks_systeme(); }

void presentation::attend_tick(std::int64_t tick) {
  while (ticks_systeme() < tick) {
    // Milliseconds until the tick begins, rounded up: tick 1 begins at (1000 + 59) / 60 = 17 ms,
    // the first reading that ticks_systeme counts as 1. The clock may pass that point between the
    // two readings, so the sleep lasts at least 1 ms, and the loop then reads the counter again.
    const std::int64_t reste = (tick * 1000 + 59) / 60 - millisecondes();
    std::this_thread::sleep_for(std::chrono::milliseconds(std::max<std::int64_t>(1, reste)));
  }
}

QImage presentation::image_onglets(const QString& nom) { return ui::onglets::dessine(nom); }

platform::port<presentation>& port_presentation() { return presentation_enregistree; }

}  // namespace ui
