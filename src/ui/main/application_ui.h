// The widget application of the runs that show windows: the platform choice (xcb when both an X
// and a Wayland display are there and the user chose none, since Wayland does not let a program
// place its windows), the program's name and icon, Qt's own texts in French, and the last
// backstop of failures that no handler caught; and the desktop of those runs.
#pragma once

#include <QApplication>
#include <QTranslator>

#include <memory>

#include "settings/bureau.h"

namespace ui {

class application_quorvine : public QApplication {
  Q_OBJECT
 public:
  application_quorvine(int& argc, char** argv);
  // A failure that escapes an event handler is reported through debug and the event loop goes
  // on.
  bool notify(QObject* destinataire, QEvent* evenement) override;
};

std::unique_ptr<QCoreApplication> cree_application(int& argc, char** argv);

// Qt's own texts (the file dialogs, the standard buttons of message boxes and button boxes, the
// context menus of plain text fields) in French whatever the locale: installs the French
// catalogue of Qt's base module, qtbase_fr.qm of `dossier`, into the application, which owns it.
// The application's constructor calls it with Qt's translations folder (Debian's package
// qt6-translations-l10n fills it). Null when the catalogue is missing or unreadable: those texts
// stay in English and the program runs on.
QTranslator* installe_traduction_qt(const QString& dossier);

// The desktop of a widget application: its beep (sounded by the main thread); the browser and
// the file manager through xdg-open, run by the main thread, whose failure (it could not start,
// or it ended in error: no browser, no file manager, no application for that file) is told in
// the message window with the address or the path, so that the user can open it by hand; the
// debugging reports as in every run.
class bureau_application : public bibliotheque::bureau {
 public:
  void bip() override;
  void ouvre_adresse(const QUrl& adresse) override;
  void ouvre_chemin(const QString& chemin) override;
};

// The messages of those failures.
QString texte_adresse_non_ouverte(const QString& adresse);
QString texte_chemin_non_ouvert(const QString& chemin, bool dossier);

}  // namespace ui
