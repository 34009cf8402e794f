// The preview window: the rows of a data file as the current reading settings split them, shown
// while the file transcription page reads it, then the choice to transcribe the whole file, only
// the records read, or nothing. One window serves every preview; its close box hides it.
//
// The table is a view over previsu::modele_previsu (a bounded window of the first rows). The
// columns shown side by side share the table's width; "+" and "-" change how many.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "pages/preview/previsu_table.h"

namespace previsu {

// What the window asks of the file transcription page (filled in by that page).
struct liaison_page {
  std::function<void()> ecourter;             // stop the reading, keep what was read
  std::function<void()> annuler;              // stop the reading, drop it
  std::function<void(bool tout)> transcrire;  // transcribe all the file, or the records read
  std::function<void()> raz;                  // end the gauge and unlock the page
};

class w_previsu_table : public QWidget {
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
  // Ends the reading: C the largest field count met, P the percentage of the file read.
  void terminer_importation(std::int64_t c, std::int64_t p);
  // Hides the window and empties its table.
  void cacher_vider();

  etat etat_courant() const { return etat_; }
  modele_previsu& modele() { return modele_; }
  std::int64_t colonnes_montrees() const { return colonnes_montrees_; }
  void modifier_nombre_colonnes(const QString& sens);

  QLabel* label_titre() const { return label_titre_; }
  QLabel* label_explication() const { return label_explication_; }
  QTableView* table() const { return table_; }
  QLineEdit* tf_nb_colonnes_affiche() const { return tf_nb_colonnes_affiche_; }
  QLineEdit* tf_nb_colonnes_reel() const { return tf_nb_colonnes_reel_; }
  QLineEdit* tf_nb_lignes_estime() const { return tf_nb_lignes_estime_; }
  QPushButton* bt_arreter_importation() const { return bt_arreter_importation_; }
  QPushButton* bt_annuler() const { return bt_annuler_; }
  QPushButton* bt_transcrire_tout() const { return bt_transcrire_tout_; }
  QPushButton* bt_transcrire_partiel() const { return bt_transcrire_partiel_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void maj_colonnes();
  void montre_boutons(etat e);
  // The cancel button and the close box after the reading: hide, end the gauge, unlock.
  void raz();

  modele_previsu modele_;
  etat etat_ = etat::lecture;
  std::int64_t colonnes_montrees_ = 1;
  std::int64_t colonnes_initiales_ = 1;

  QLabel* label_titre_ = nullptr;
  QLabel* label_explication_ = nullptr;
  QTableView* table_ = nullptr;
  QLineEdit* tf_nb_colonnes_affiche_ = nullptr;
  QLineEdit* tf_nb_colonnes_reel_ = nullptr;
  QLineEdit* tf_nb_lignes_estime_ = nullptr;
  QLabel* label_nb_lignes_estime_ = nullptr;
  QPushButton* bt_moins_ = nullptr;
  QPushButton* bt_plus_ = nullptr;
  QPushButton* bt_arreter_importation_ = nullptr;
  QPushButton* bt_annuler_ = nullptr;
  QPushButton* bt_transcrire_tout_ = nullptr;
  QPushButton* bt_transcrire_partiel_ = nullptr;
};

}  // namespace previsu
