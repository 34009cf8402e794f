#include "ui/windows/etat_application.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QWindow>

#include <exception>

namespace ui {

namespace {

QWidget* fenetre_principale(const etat_application& a) {
  if (a.lancement_reel == bibliotheque::mode_lancement::toutes_fonctions)
    return port_w_main().get().fenetre();
  return port_w_serveur_seul().get().fenetre();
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

bool est_dialogue(const QWidget* fenetre) {
  return !fenetre || fenetre->isModal() || fenetre->windowType() == Qt::Dialog;
}

// The windows that never belong to another: pop-ups, tooltips, the desktop and the splash.
bool hors_rattachement(const QWidget& w) {
  switch (w.windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::Desktop:
    case Qt::SplashScreen: return true;
    default: return false;
  }
}

// Whether `w`'s native window belongs, directly or through others, to `fenetre`'s.
bool appartient_a(const QWidget& w, const QWidget& fenetre) {
  const QWindow* cible = fenetre.windowHandle();
  if (!cible) return false;
  int garde = 0;
  for (const QWindow* h = w.windowHandle(); h && garde < 64; h = h->transientParent(), ++garde) {
    if (h == cible) return true;
  }
  return false;
}

class rattachement_fenetres : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objet, QEvent* event) override {
    if (event->type() != QEvent::Show || !objet->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(objet);
    if (!w->isWindow() || hors_rattachement(*w)) return false;
    if (w->property("fenetre_principale").toBool()) return false;
    if (w->property("flottante_globale").toBool()) return false;
    try {
      // A window with a parent widget belongs to it already (Qt sees to it).
      if (!w->parentWidget()) rattache_a(*w, fenetre_servie(w));
      if (est_dialogue(w)) {
        // The window is not on screen yet: the platform brings it forward and gives it the
        // keyboard as soon as it is.
        w->raise();
        w->activateWindow();
      }
    } catch (const std::exception&) {
      // A window that cannot be attached still shows.
    }
    return false;
  }
};

}  // namespace

QWidget* fenetre_servie(const QWidget* fenetre, QWidget* souhaitee) {
  const auto admise = [fenetre](QWidget* candidate) -> QWidget* {
    if (!candidate) return nullptr;
    candidate = candidate->window();
    if (candidate == fenetre || !candidate->isVisible() || hors_rattachement(*candidate))
      return nullptr;
    if (fenetre && appartient_a(*candidate, *fenetre)) return nullptr;
    return candidate;
  };
  if (QWidget* m = admise(QApplication::activeModalWidget())) return m;
  if (QWidget* s = admise(souhaitee)) return s;
  QWidget* const active = QApplication::activeWindow();
  QWidget* const affichee = acces::etat_application().w_affichee.data();
  if (est_dialogue(fenetre)) {
    if (QWidget* a = admise(active)) return a;
    return admise(affichee);
  }
  if (QWidget* a = admise(affichee)) return a;
  return admise(active);
}

void rattache_a(QWidget& fenetre, QWidget* servie) {
  if (!fenetre.isWindow()) return;
  if (!fenetre.windowHandle()) fenetre.winId();
  QWindow* const h = fenetre.windowHandle();
  if (!h) return;
  QWindow* const parent = servie ? servie->window()->windowHandle() : nullptr;
  if (parent == h) return;
  if (h->transientParent() != parent) h->setTransientParent(parent);
}

QObject* installe_rattachement_fenetres() {
  QCoreApplication* const application = QCoreApplication::instance();
  if (!application) return nullptr;
  auto* r = new rattachement_fenetres(application);
  application->installEventFilter(r);
  return r;
}

ui::etat_application& acces::etat_application() {
  static ui::etat_application etat;
  return etat;
}

platform::port<lien_fenetre>& port_w_main() {
  static platform::port<lien_fenetre> port;
  return port;
}

platform::port<lien_fenetre>& port_w_serveur_seul() {
  static platform::port<lien_fenetre> port;
  return port;
}

platform::port<liaison_formation>& port_liaison_formation() {
  static platform::port<liaison_formation> port;
  return port;
}

bool formation_visible() { return port_liaison_formation().get().visible(); }

void touche_vers_formation(QWidget& fenetre) {
  auto* a = new QAction(&fenetre);
  a->setShortcut(QKeySequence(Qt::Key_F6));
  QObject::connect(a, &QAction::triggered, &fenetre,
                   [] { port_liaison_formation().get().donne_clavier(); });
  fenetre.addAction(a);
}

void reactive_toutes_fenetres(const QWidget* deja_active) {
  etat_application& a = acces::etat_application();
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
    // The window takes the keyboard; inside it the control that had the focus keeps it (the
    // window itself taking the focus would leave the user's typing with no control). The window
    // whose activation brought the program back has it already. Whether the program's window is
    // active is not asked of Qt here: it learns of a loss of the keyboard 400 ms late, so that a
    // launch bringing the program forward just after another program took the keyboard would
    // find its window still active, and leave the keyboard where it was.
    if (active) {
      active->show();
      active->raise();
      if (active != deja_active) active->activateWindow();
    }
    remonte_fenetres_modales(fenetres);
  } catch (const std::exception&) {
    // A failure while bringing windows forward is dropped: the window on display is set anyway.
  }
  QWidget* principale = fenetre_principale(a);
  a.w_affichee = principale;
  if (principale) principale->setProperty("minimisee", false);
}

void fenetre_activee(QWidget& fenetre, bool ramene_les_autres) {
  etat_application& a = acces::etat_application();
  const bool aucune = a.fenetre_Win_active.isNull();
  a.fenetre_Win_active = &fenetre;
  if (aucune && ramene_les_autres) reactive_toutes_fenetres(&fenetre);
}

}  // namespace ui
