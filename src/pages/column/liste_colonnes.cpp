/*
 * Shows a column of values and its results as a table and passes presses on it to the page through
 * callbacks. The model holds one vector per text column and takes its row count from the first, so
 * results may lag behind the values. Its writers change the vectors and signal the view, which
 * reads cells back through data(). The view owns the model, derives its column widths from the
 * viewport, and offers a press to MouseDown before the list handles it and CellClick is called.
 */
#include "pages/column/liste_colonnes.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollBar>

namespace pages::colonne {

int modele_colonnes::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(valeurs_[0].size());
}

int modele_colonnes::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 4;
}

// Column 0 is computed from the row and not stored. A cell past the end of a shorter vector reads
// as a null string, so pending results need no filling.
QString modele_colonnes::texte(std::int64_t ligne, int colonne) const {
  if (ligne < 0) return {};
  if (colonne == 0) return ligne < nb_lignes() ? QString::number(ligne + 1) : QString();
  if (colonne < 1 || colonne > 3) return {};
  const std::vector<QString>& c = valeurs_[colonne - 1];
  return ligne < static_cast<std::int64_t>(c.size()) ? c[static_cast<std::size_t>(ligne)]
                                                     : QString();
}

QVariant modele_colonnes::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole) {
    // One line per cell: the inner line ends show as spaces.
    QString t = texte(index.row(), index.column());
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    return t;
  }
  if (role == Qt::TextAlignmentRole && index.column() == 0) return int(Qt::AlignCenter);
  if (role == Qt::BackgroundRole && marquee(index.row(), index.column())) {
    return QApplication::palette().brush(QPalette::Highlight);
  }
  return {};
}

QVariant modele_colonnes::headerData(int section, Qt::Orientation o, int role) const {
  if (o == Qt::Horizontal && role == Qt::DisplayRole) return entetes_.value(section);
  return {};
}

void modele_colonnes::ajoute_lignes(const QStringList& valeurs) {
  // An empty batch must stop here, since beginInsertRows needs a last row not before the first.
  // With 10 rows present, 3 values announce rows 10 to 12.
  if (valeurs.isEmpty()) return;
  const int debut = rowCount();
  beginInsertRows({}, debut, debut + static_cast<int>(valeurs.size()) - 1);
  for (const QString& v : valeurs) valeurs_[0].push_back(v);
  endInsertRows();
}

void modele_colonnes::vide() {
  beginResetModel();
  for (auto& c : valeurs_) c.clear();
  // Marks are kept by position, so any left here would colour cells of the next column loaded.
  marques_.clear();
  endResetModel();
}

void modele_colonnes::definit_texte(std::int64_t ligne, int colonne, const QString& t) {
  if (colonne < 1 || colonne > 3 || ligne < 0 || ligne >= nb_lignes()) return;
  std::vector<QString>& c = valeurs_[colonne - 1];
  // Columns 2 and 3 grow just as far as the written row, and the entries skipped become null
  // strings. Column 1 is already long enough after the range test.
  if (static_cast<std::int64_t>(c.size()) <= ligne) c.resize(static_cast<std::size_t>(ligne) + 1);
  c[static_cast<std::size_t>(ligne)] = t;
  const QModelIndex i = index(static_cast<int>(ligne), colonne);
  emit dataChanged(i, i);
}

void modele_colonnes::definit_resultats(std::int64_t debut, const QStringList& a_imprimer,
                                        const QStringList& mentions) {
  if (a_imprimer.isEmpty()) return;
  // Results past the last row are dropped: with 5 rows, debut 3 and 4 results, fin is 5 and two
  // are written. debut must not be negative, as it serves directly as an index.
  const std::int64_t fin = std::min<std::int64_t>(debut + a_imprimer.size(), nb_lignes());
  // These are table columns 2 and 3. They are lengthened but never cut, so results stored further
  // down survive a rewrite.
  for (int c : {1, 2}) {
    if (static_cast<std::int64_t>(valeurs_[c].size()) < fin) {
      valeurs_[c].resize(static_cast<std::size_t>(fin));
    }
  }
  for (std::int64_t l = debut; l < fin; ++l) {
    valeurs_[1][static_cast<std::size_t>(l)] = a_imprimer[l - debut];
    valeurs_[2][static_cast<std::size_t>(l)] = mentions.value(l - debut);
  }
  if (fin > debut) emit dataChanged(index(int(debut), 2), index(int(fin - 1), 3));
}

void modele_colonnes::definit_entetes(const QStringList& entetes) {
  entetes_ = entetes;
  emit headerDataChanged(Qt::Horizontal, 0, 3);
}

void modele_colonnes::marque(std::int64_t ligne, int colonne, bool m) {
  if (m) {
    marques_.insert({ligne, colonne});
  } else {
    marques_.erase({ligne, colonne});
  }
  // The mark is recorded even for a row that does not exist, but only an existing one can be
  // repainted.
  if (ligne >= 0 && ligne < nb_lignes()) {
    const QModelIndex i = index(static_cast<int>(ligne), colonne);
    emit dataChanged(i, i);
  }
}

bool modele_colonnes::marquee(std::int64_t ligne, int colonne) const {
  return ligne < nb_lignes() && marques_.count({ligne, colonne}) > 0;
}

// --- the view --------------------------------------------------------------------------------

liste_colonnes::liste_colonnes(QWidget* parent) : QTableView(parent), modele_(this) {
  // The model is both a member and a QObject child of the view. It is destroyed before the base
  // class and leaves the child list then, so it is not deleted twice.
  setModel(&modele_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // An always visible bar keeps the viewport width, and so the column widths, the same whether or
  // not the rows overflow.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setShowGrid(true);
  setFrameShape(QFrame::NoFrame);
  setWordWrap(false);
  setTextElideMode(Qt::ElideRight);
  verticalHeader()->hide();
  // Rows of one height, so that long columns scroll without measuring every row.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionsMovable(false);
  horizontalHeader()->setHighlightSections(false);
  setDragEnabled(false);
  setDropIndicatorShown(false);
  setCornerButtonEnabled(false);
}

void liste_colonnes::largeurs_initiales() {
  largeur_numeros_ = 24;
  applique_largeurs();
}

void liste_colonnes::elargit_numeros(int pixels) {
  largeur_numeros_ += pixels;
  applique_largeurs();
}

void liste_colonnes::applique_largeurs() {
  const int total = viewport()->width();
  // For a viewport of 501 pixels and 24 for the numbers, reste is 427 and the two middle columns
  // get 213 each; the odd pixel stays unused.
  const int reste = std::max(0, total - largeur_numeros_ - 50);
  setColumnWidth(0, largeur_numeros_);
  setColumnWidth(1, reste / 2);
  setColumnWidth(2, reste / 2);
  setColumnWidth(3, 50);
}

std::vector<int> liste_colonnes::largeurs() const {
  return {columnWidth(0), columnWidth(1), columnWidth(2), columnWidth(3)};
}

void liste_colonnes::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  applique_largeurs();
}

void liste_colonnes::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  // Rows of the list's default height for its font.
  if (event->type() == QEvent::FontChange) {
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  }
}

std::int64_t liste_colonnes::ligne_sous(int y) const { return rowAt(y); }

std::int64_t liste_colonnes::ligne_choisie() const {
  const QModelIndexList choisies = selectionModel()->selectedRows();
  return choisies.isEmpty() ? -1 : choisies.first().row();
}

void liste_colonnes::choisit_ligne(std::int64_t ligne) {
  if (ligne < 0 || ligne >= modele_.nb_lignes()) {
    clearSelection();
    return;
  }
  selectRow(static_cast<int>(ligne));
  scrollTo(modele_.index(static_cast<int>(ligne), 1));
}

void liste_colonnes::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // A consumed press never reaches the base class, so the selection stays as it was.
  if (MouseDown && MouseDown(p.x(), p.y())) {
    event->accept();
    return;
  }
  QTableView::mousePressEvent(event);
  const QModelIndex i = indexAt(p);
  if (i.isValid() && CellClick) CellClick(i.row(), i.column());
}

// --- the arrows ------------------------------------------------------------------------------

}  // namespace pages::colonne
