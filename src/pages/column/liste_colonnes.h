// The list of the column page, a model/view pair that stays quick with long columns: four
// columns (row number, value to code, string to print, mention), rows added in batches, the
// marked cells (a cell under the cell menu) painted in the highlight colour, the widths
// "24,*,*,50" kept as the list is resized, and the press handling handed to the page.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace pages::colonne {

class modele_colonnes : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Rows of column 1, added at the end (column 0 gives their numbers).
  void ajoute_lignes(const QStringList& valeurs);
  void vide();
  std::int64_t nb_lignes() const { return static_cast<std::int64_t>(valeurs_[0].size()); }
  // Cells of columns 1 to 3.
  QString texte(std::int64_t ligne, int colonne) const;
  void definit_texte(std::int64_t ligne, int colonne, const QString& texte);
  // Columns 2 and 3 from `debut` on, in one change.
  void definit_resultats(std::int64_t debut, const QStringList& a_imprimer,
                         const QStringList& mentions);
  void definit_entetes(const QStringList& entetes);
  const QStringList& entetes() const { return entetes_; }
  // The cell tags: a marked cell is painted in the highlight colour.
  void marque(std::int64_t ligne, int colonne, bool marquee);
  bool marquee(std::int64_t ligne, int colonne) const;

 private:
  // Columns 1, 2 and 3; columns 2 and 3 may be shorter than column 1.
  std::vector<QString> valeurs_[3];
  QStringList entetes_{QStringLiteral(" "), QString(), QString(), QString()};
  std::set<std::pair<std::int64_t, int>> marques_;
};

class liste_colonnes : public QTableView {
  Q_OBJECT
 public:
  explicit liste_colonnes(QWidget* parent = nullptr);

  modele_colonnes& modele() { return modele_; }
  // Restores the widths "24,*,*,50".
  void largeurs_initiales();
  // Widens the number column (8 pixels at 100, 1000, ... rows).
  void elargit_numeros(int pixels);
  std::vector<int> largeurs() const;
  // -1 for no row under that point (the heading included).
  std::int64_t ligne_sous(int y) const;
  std::int64_t ligne_choisie() const;
  void choisit_ligne(std::int64_t ligne);

  // A press at x, y (viewport coordinates): true when the page consumed it.
  std::function<bool(int x, int y)> MouseDown;
  // A press on a cell that the page left to the list: after the row's selection.
  std::function<void(std::int64_t ligne, int colonne)> CellClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void applique_largeurs();
  modele_colonnes modele_;
  int largeur_numeros_ = 24;
};

}  // namespace pages::colonne
