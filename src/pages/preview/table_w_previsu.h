// The preview table: the rows of a data file while it is read, with the row numbers on the left,
// the column numbers on top and the column to transcribe highlighted. It is a view over
// modele_previsu (a bounded window of the first rows). The columns shown side by side share the
// width equally and the view scrolls by whole rows and whole columns; how many columns are shown
// follows the records while they arrive, then the window's arrows change it.
//
// A press on a cell shows its whole text in the floating note at the pointer; dragging moves the
// note; a release inside the table closes it, a release outside leaves it open.
#pragma once

#include <QTableView>

#include <cstdint>

#include "pages/preview/previsu_table.h"

namespace pages::previsu {

class table_w_previsu : public QTableView {
  Q_OBJECT
 public:
  explicit table_w_previsu(QWidget* parent = nullptr);

  modele_previsu& modele() { return modele_; }
  const modele_previsu& modele() const { return modele_; }

  // The number of columns shown side by side (the page step of the column scroll).
  std::int64_t colonnes_montrees() const { return colonnes_montrees_; }

  // Empties the table for a new reading and highlights the column (0-based).
  void montrer(std::int64_t index_colonne);
  // Appends one record (its first 64 fields), follows the last rows and lets the number of
  // columns shown follow the column count.
  void ajouter_array(const QStringList& champs);
  // One column more ("+") or one less ("-"); one beep at a bound or for any other text.
  void modifier_nombre_colonnes(const QString& sens);
  // Sets the height, then brings the last rows into view.
  void regler_hauteur(int hauteur);
  // Brings the last rows into view.
  void maj_lignes();
  // Gives the columns shown the table's width in equal parts.
  void maj_colonnes();
  // Scroll bars are usable only once the reading has ended.
  void active_defilement(bool actif);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  modele_previsu modele_;
  std::int64_t nb_maxi_initial_colonnes_ = 0;
  std::int64_t colonnes_montrees_ = 1;
  bool note_ouverte_ = false;
};

}  // namespace pages::previsu
