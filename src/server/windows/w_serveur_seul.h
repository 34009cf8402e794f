// The status window of a run of the server alone: it tells the operator that the program only
// polls the instruction folder, and offers to go on (the window waits minimised), to obtain the
// full operator functions or to quit, with links to the error history, the server folders and the
// online help. While it is shown and not minimised it is the program's displayed window
// (ui::acces::etat_application().w_affichee). Its "minimisee" state is its Qt property of that
// name.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "ui/controls/label_lien.h"

namespace serveur::fenetres {

class w_serveur_seul : public QWidget {
  Q_OBJECT
 public:
  w_serveur_seul();

  bool minimisee() const;
  void definit_minimisee(bool oui);

  void bt_poursuivre_Action();
  void bt_obtenir_toutes_fonctions_Action();
  void bt_arreter_Action();
  void lien_w_erreur_Action();
  void lien_dossiers_Action();
  void lien_documentation_Action();
  // Restores the window from the task bar and makes it the displayed window.
  void restore_depuis_minimisee();

  QPushButton* bt_poursuivre;
  QLabel* canvas_logo;
  QLabel* label_titre;
  QLabel* label_sous_titre;
  QLabel* label_message;
  QPushButton* bt_obtenir_toutes_fonctions;
  QPushButton* bt_arreter;
  ui::label_lien* lien_w_erreur;
  ui::label_lien* lien_dossiers;
  ui::label_lien* lien_documentation;

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Event_Minimize();
  void Event_Restore();
  bool fermeture_permise_ = false;
  friend void ferme_w_serveur_seul();
};

extern const QString message_serveur_seul;

namespace acces {
serveur::fenetres::w_serveur_seul& w_serveur_seul();
serveur::fenetres::w_serveur_seul* w_serveur_seul_existante();
}  // namespace acces
// Closes the window (the run goes on with the full interface).
void ferme_w_serveur_seul();

}  // namespace serveur::fenetres
