// The preview window: the rows of a data file as the current reading settings split them, shown
// while the file transcription page reads it, then the choice to transcribe the whole file, only
// the records read, or nothing. One window serves every preview; its close box hides it (and
// drops a reading under way). It bears the main window's menu bar.
//
// Controls are placed at fixed positions in a 640 × 460 client area below the menu bar and keep
// their distances to the edges they are locked to when the window is resized.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <cstdint>
#include <functional>

#include "pages/preview/table_w_previsu.h"
#include "ui/controls/fleches.h"
#include "ui/windows/w_secondaire.h"

namespace pages::previsu {

// What the window asks of the file transcription page (filled in by that page).
struct liaison_page {
  std::function<void()> ecourter;             // stop the reading, keep what was read
  std::function<void()> annuler;              // stop the reading, drop it
  std::function<void(bool tout)> transcrire;  // transcribe all the file, or the records read
  std::function<void()> raz;                  // end the gauge and unlock the page
};

class w_previsu_table : public ui::w_secondaire {
  Q_OBJECT
 public:
  enum class etat { lecture, complet, partie };

  // The one window (created hidden on first use).
  static w_previsu_table* instance();
  explicit w_previsu_table(QWidget* parent = nullptr);

  liaison_page liaison;

  // Empties the table for a new reading, highlights the column and shows the window.
  void montrer(std::int64_t index_colonne);
  // Adds the records the page's timer moved (interface thread), then updates the counts.
  void ajoute(const QList<QStringList>& enregistrements);
  // Ends the reading: C the largest field count met, P the percentage of the file read. What
  // the table cannot show (columns past the 64th, rows past its capacity) is said in one
  // message, with `avertissement_codage` (the reading's own notice, or empty).
  void terminer_importation(std::int64_t c, std::int64_t p,
                            const QString& avertissement_codage = QString());
  // Hides the window and empties its table.
  void cacher_vider();

  etat etat_courant() const { return etat_; }
  modele_previsu& modele() { return table_->modele(); }
  std::int64_t colonnes_montrees() const { return table_->colonnes_montrees(); }
  void modifier_nombre_colonnes(const QString& sens);

  // Set at opening: the table's height falls short of the control row under it by this much.
  int delta_h() const { return delta_h_; }
  bool positionnee() const { return positionnee_; }

  QMenuBar* barre() const { return barre_; }
  // The height of the menu bar: the client area starts below it.
  int haut_client() const { return haut_; }
  table_w_previsu* table() const { return table_; }
  QLineEdit* tf_nb_lignes_estime() const { return tf_nb_lignes_estime_; }
  ui::fleches_haut_bas* bt_nb_colonnes_affichees() const { return bt_nb_colonnes_affichees_; }
  QLineEdit* tf_nb_colonnes_affiche() const { return tf_nb_colonnes_affiche_; }
  QLineEdit* tf_nb_colonnes_reel() const { return tf_nb_colonnes_reel_; }
  QPushButton* bt_annuler() const { return bt_annuler_; }
  QPushButton* bt_transcrire_tout() const { return bt_transcrire_tout_; }
  QLabel* label_titre() const { return label_titre_; }
  QPushButton* bt_arreter_importation() const { return bt_arreter_importation_; }
  QPushButton* bt_transcrire_partiel() const { return bt_transcrire_partiel_; }
  ui::controle_encadrement* table_formation() const { return table_formation_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Places a control at its position in the client area and locks it to the given edges.
  template <class T>
  T* place(T* controle, const char* nom, int x, int y, int l, int h, Qt::Edges bords);
  void montre_boutons(etat e);
  void maj_nb_colonnes_affiche();
  // The transcription buttons: start the page's transcription, then hide and empty.
  void transcrire_cacher_vider(bool tout);
  // The cancel button and the close box after the reading: hide, end the gauge, unlock.
  void raz();

  etat etat_ = etat::lecture;
  int delta_h_ = 0;
  bool positionnee_ = false;
  int haut_ = 0;
  QSize taille_;  // the size the anchored controls were placed for

  QMenuBar* barre_ = nullptr;
  table_w_previsu* table_ = nullptr;
  QLineEdit* tf_nb_lignes_estime_ = nullptr;
  ui::fleches_haut_bas* bt_nb_colonnes_affichees_ = nullptr;
  QLineEdit* tf_nb_colonnes_affiche_ = nullptr;
  QLineEdit* tf_nb_colonnes_reel_ = nullptr;
  QPushButton* bt_annuler_ = nullptr;
  QPushButton* bt_transcrire_tout_ = nullptr;
  QLabel* label_titre_ = nullptr;
  QLabel* label_explication_ = nullptr;
  QLabel* label_nb_lignes_estime_ = nullptr;
  QPushButton* bt_arreter_importation_ = nullptr;
  QPushButton* bt_transcrire_partiel_ = nullptr;
  ui::controle_encadrement* table_formation_ = nullptr;
};

}  // namespace pages::previsu
