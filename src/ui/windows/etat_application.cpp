#include "ui/windows/etat_application.h"

#include <QApplication>
#include <QCoreApplication>

#include <exception>

namespace ui {

namespace {

QWidget* fenetre_principale(const etat_application& a) {
  if (a.lancement_reel == serveur::mode_lancement::toutes_fonctions)
    return a.w_main ? a.w_main() : nullptr;
  return a.w_serveur_seul ? a.w_serveur_seul() : nullptr;
}

// A modal window that is open blocks the windows below it: it goes back in front of them, with
// the keyboard, else the program would look frozen behind a window that nobody sees. Several
// modal windows keep their order, the one that blocks the others (Qt's current modal window) on
// top.
void remonte_fenetres_modales(const QWidgetList& fenetres) {
  QWidget* courante = QApplication::activeModalWidget();
  if (!courante || !courante->isVisible()) return;
  for (QWidget* f : fenetres) {
    if (f && f != courante && f->isVisible() && f->isModal()) f->raise();
  }
  courante->raise();
  courante->activateWindow();
}

}  // namespace

etat_application& App() {
  static etat_application etat;
  return etat;
}

liaison_formation& w_formation() {
  static liaison_formation liaison;
  return liaison;
}

bool formation_visible() {
  const liaison_formation& f = w_formation();
  return f.visible && f.visible();
}

void reactive_toutes_fenetres() {
  etat_application& a = App();
  try {
    QWidget* active = a.fenetre_Win_active ? a.fenetre_Win_active.data() : fenetre_principale(a);
    // Every visible window is brought forward, then the active one on top. Qt gives no stacking
    // order, so the others come forward in the order the application created them.
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    for (QWidget* f : fenetres) {
      if (!f || !f->isVisible() || f == active) continue;
      if (f->property("flottante_globale").toBool()) continue;
      if (f->windowType() == Qt::Popup || f->windowType() == Qt::ToolTip) continue;
      f->show();
      f->raise();
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    a.fenetre_Win_active = active;
    if (active) {
      active->show();
      active->raise();
      active->activateWindow();
      active->setFocus();
    }
    remonte_fenetres_modales(fenetres);
  } catch (const std::exception&) {
    // A failure while bringing windows forward is dropped: the window on display is set anyway.
  }
  QWidget* principale = fenetre_principale(a);
  a.w_affichee = principale;
  if (principale) principale->setProperty("minimisee", false);
}

void reactive_une_fenetre(QWidget* fenetre) {
  if (!fenetre) return;
  fenetre->hide();
  fenetre->showMinimized();
  fenetre->showNormal();
  fenetre->show();
  fenetre->raise();
}

}  // namespace ui
