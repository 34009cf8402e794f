// The error history window: the server error log, one line of the log per row, with the closing
// countdown of a timed showing, the unblocking of a blocked server, the emptying of the history,
// the number of errors kept for the next session and the folders menu. One instance at a time:
// acces::w_serveur_erreurs_liste() gives the open one or makes a new one, hidden; closing it ends
// it. Main thread only.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include "server/windows/fenetres_serveur_logique.h"
#include "server/windows/outils_fenetres.h"
#include "ui/controls/champs_nombres.h"

namespace serveur::fenetres {

class w_serveur_erreurs_liste : public QWidget {
  Q_OBJECT
 public:
  w_serveur_erreurs_liste();

  // Applies the display mode asked for (etat().serveur_mode_affichage_liste) and, when the window
  // is not on screen, places it the first time, refreshes the list and shows it with its timer.
  void montrer();
  // Refreshes the list when the log is free at once.
  void lb_erreurs_maj_demande();
  // Reads the log into the list (the caller holds the log lock).
  void lb_erreurs_maj_reelle();
  // "Vider": removes the seen-errors file (under the lock) and empties the list.
  void supprime_erreurs();
  // The countdown (0), plain (other) or blocked layout.
  void maj_interface(std::int64_t mode);
  // What the window does when the program quits while it is open: stops the polling thread's
  // loop, moves the last entries and cuts the seen-errors file to the number kept.
  void au_quitter();

  // Handlers, public for the tests (which tick the timer themselves).
  void timer_maj_Action();
  void bt_arreter_tempo_Action();
  void bt_debloquer_Action();
  void bt_vider_Action();
  void bt_fermer_Action();
  void bt_afficher_MouseDown();
  void tf_nb_non_purge_TextChange();

  int nb_erreurs() const { return modele_.nb_erreurs(); }
  const modele_historique& modele() const { return modele_; }
  int cumul_tempo() const { return tempo_.cumul(); }
  double valeur_jauge() const { return jauge_; }
  int largeur_colonne() const { return largeur_colonne_; }
  disposition_historique disposition() const { return disposition_; }
  bool fenetre_initialisee = false;
  bool listbox_initialisee = false;

  QLabel* canvas_logo;
  QLabel* label_titre;
  QTreeWidget* lb_erreurs;
  QLabel* label_bloque;
  QPushButton* bt_debloquer;
  QProgressBar* pb_jauge;
  QPushButton* bt_arreter_tempo;
  QLabel* label_garder;
  ui::textfield_entier_positif* tf_nb_non_purge;
  QLabel* label_erreurs;
  QPushButton* bt_afficher;
  QPushButton* bt_vider;
  QPushButton* bt_fermer;
  QTimer timer_maj;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ajoute_ligne(const QString& ligne, double& plus_large, bool mesure_avec_arobase);
  void definit_jauge(double valeur);
  void cacher();

  modele_historique modele_;
  compte_a_rebours tempo_{1000, duree_compte_a_rebours_ms};
  double jauge_ = 0;
  int largeur_colonne_ = 0;  // 0: the list's default width
  disposition_historique disposition_ = disposition_historique::minutee;
  ancrages ancrages_{{640, 430}};
};

namespace acces {
// The open window, or a new one (hidden).
serveur::fenetres::w_serveur_erreurs_liste& w_serveur_erreurs_liste();
// The open window, if any.
serveur::fenetres::w_serveur_erreurs_liste* w_serveur_erreurs_liste_existante();
}  // namespace acces

}  // namespace serveur::fenetres
