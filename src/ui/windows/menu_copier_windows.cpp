#include "ui/windows/menu_copier_windows.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

#include "ui/controls/champs_saisie.h"

namespace ui {

namespace {

QHash<QWidget*, std::function<void()>>& copies_fenetres() {
  static QHash<QWidget*, std::function<void()>> copies;
  return copies;
}

// The bars that show the shared menu, and the window whose bar opened it last, while it is open
// and until its chosen item has run.
QList<QPointer<QMenuBar>>& barres_menu_copier() {
  static QList<QPointer<QMenuBar>> b;
  return b;
}
QPointer<QWidget>& fenetre_menu_copier() {
  static QPointer<QWidget> f;
  return f;
}

int ouvertures_menu_copier = 0;

void note_fenetre_menu_copier(const QMenu& menu) {
  ++ouvertures_menu_copier;
  fenetre_menu_copier() = nullptr;
  for (const QPointer<QMenuBar>& b : barres_menu_copier()) {
    if (b && b->activeAction() == menu.menuAction()) {
      fenetre_menu_copier() = b->window();
      return;
    }
  }
}

// The copy of `fenetre`: its own handler, else its focused text control's copy.
void copie_fenetre_menu_copier(QWidget* fenetre) {
  if (fenetre && copies_fenetres().contains(fenetre)) {
    copies_fenetres().value(fenetre)();
    return;
  }
  QWidget* focus = fenetre ? fenetre->focusWidget() : QApplication::focusWidget();
  if (auto* zone = qobject_cast<textarea_saisie*>(focus)) {
    zone->copier();
  } else if (auto* champ = qobject_cast<QLineEdit*>(focus)) {
    champ->copy();
  } else if (auto* texte = qobject_cast<QTextEdit*>(focus)) {
    texte->copy();
  } else if (auto* simple = qobject_cast<QPlainTextEdit*>(focus)) {
    simple->copy();
  }
}

}  // namespace

const menu_copier& menu_copier_windows() {
  static const menu_copier menu = [] {
    menu_copier m;
    m.menu_edition = new QMenu(QStringLiteral("Édition"));
    m.menu_edition->setObjectName(QStringLiteral("menu_edition"));
    m.EditCopy = new QAction(QStringLiteral("&Copier"), m.menu_edition);
    m.EditCopy->setObjectName(QStringLiteral("EditCopy"));
    m.EditCopy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    m.menu_edition->addAction(m.EditCopy);
    // Chosen in a window's menu, the item copies in that window, active or not (a click on an
    // inactive window's bar may open the menu before the window is activated); by its shortcut,
    // which only the active window receives, in the active window.
    QObject::connect(m.menu_edition, &QMenu::aboutToShow, m.menu_edition,
                     [menu = m.menu_edition] { note_fenetre_menu_copier(*menu); });
    // The chosen item runs right after the menu is hidden: the window is forgotten after it.
    QObject::connect(m.menu_edition, &QMenu::aboutToHide, m.menu_edition, [] {
      QTimer::singleShot(0, [ouverture = ouvertures_menu_copier] {
        // Unless the menu was opened again meanwhile.
        if (ouvertures_menu_copier == ouverture) fenetre_menu_copier() = nullptr;
      });
    });
    QObject::connect(m.EditCopy, &QAction::triggered, [] {
      QWidget* fenetre = fenetre_menu_copier();
      copie_fenetre_menu_copier(fenetre ? fenetre : QApplication::activeWindow());
    });
    return m;
  }();
  return menu;
}

QMenuBar* barre_menu_copier(QWidget* fenetre) {
  auto* barre = new QMenuBar(fenetre);
  barre->addMenu(menu_copier_windows().menu_edition);
  barres_menu_copier().removeAll(nullptr);
  barres_menu_copier().append(barre);
  barre->setVisible(true);
  return barre;
}

void definit_copie_fenetre(QWidget* fenetre, std::function<void()> copie) {
  copies_fenetres().insert(fenetre, std::move(copie));
  QObject::connect(fenetre, &QObject::destroyed, [fenetre] { copies_fenetres().remove(fenetre); });
}

}  // namespace ui
