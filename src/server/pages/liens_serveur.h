// What the two server set-up pages ask of the desktop and of the dialogs, through one port
// (platform/port.h) that tests replace: the clipboard, opening a file or folder, the file and
// folder dialogs, the two dialogs of the message window that its general interface lacks, and the
// pop-up menus. The default does the program's own thing; a stand-in overrides what it needs.
//
// Also the two pages' help button menu and the documentation topics of the client programming
// page's "Programmer un client" button.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include "platform/port.h"

class QAction;
class QMenu;
class QWidget;

namespace serveur::pages {

class liaison_pages_serveur {
 public:
  virtual ~liaison_pages_serveur() = default;
  virtual void presse_papier(const QString& texte);
  virtual void ouvre(const QString& chemin);  // a file with its application, a folder
  // The open-file dialog over the main window, no type filter; empty: cancelled or refused.
  virtual QString fichier_a_lire(const QString& invite);
  // The folder dialog; empty: cancelled.
  virtual QString dossier_a_designer();
  // The save dialog of the sample instruction file; empty: cancelled or refused.
  virtual QString fichier_a_enregistrer();
  virtual QString long_bouton_lien(const QString& texte, const QString& bouton,
                                   const QString& lien);
  virtual QString menu_lien(const QString& texte, const QString& menu, const QStringList& entrees,
                            const QString& bouton);
};
platform::port<liaison_pages_serveur>& port_liaison_pages_serveur();

// The registered one's members.
void presse_papier(const QString& texte);
void ouvre(const QString& chemin);
QString fichier_a_lire(const QString& invite);
QString dossier_a_designer();
QString fichier_a_enregistrer();
QString long_bouton_lien(const QString& texte, const QString& bouton, const QString& lien);
QString menu_lien(const QString& texte, const QString& menu, const QStringList& entrees,
                  const QString& bouton);
// Pops `menu` up 4 pixels right of and below `controle`'s top-left corner, through the
// presentation (ui/presentation.h).
QAction* montre_menu(QMenu& menu, const QWidget* controle);

// The help menu of the two pages' "Aide" button: self-training, contextual help (each with its
// check mark) and the server's online documentation.
void menu_aide_serveur(QWidget* bouton);

// The documentation topics: caption and anchor of the server's online page.
struct sujet_documentation {
  QString legende;
  QString ancre;
};
const QList<sujet_documentation>& sujets_documentation();

}  // namespace serveur::pages
