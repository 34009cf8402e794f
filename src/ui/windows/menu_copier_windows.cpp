#include "ui/windows/menu_copier_windows.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include "ui/controls/champs_saisie.h"

namespace ui {

namespace {

QHash<QWidget*, std::function<void()>>& copies_fenetres() {
  static QHash<QWidget*, std::function<void()>> copies;
  return copies;
}

void copie_controle_actif() {
  QWidget* fenetre = QApplication::activeWindow();
  if (fenetre && copies_fenetres().contains(fenetre)) {
    copies_fenetres().value(fenetre)();
    return;
  }
  QWidget* focus = QApplication::focusWidget();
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
    QObject::connect(m.EditCopy, &QAction::triggered, [] { copie_controle_actif(); });
    return m;
  }();
  return menu;
}

QMenuBar* barre_menu_copier(QWidget* fenetre) {
  auto* barre = new QMenuBar(fenetre);
  barre->addMenu(menu_copier_windows().menu_edition);
  barre->setVisible(true);
  return barre;
}

void definit_copie_fenetre(QWidget* fenetre, std::function<void()> copie) {
  copies_fenetres().insert(fenetre, std::move(copie));
  QObject::connect(fenetre, &QObject::destroyed, [fenetre] { copies_fenetres().remove(fenetre); });
}

}  // namespace ui
