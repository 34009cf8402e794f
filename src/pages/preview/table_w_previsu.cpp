/*
 * Shows the records of a data file in a read-only grid whose visible columns share one width.
 * montrer starts a reading and measures how many columns may open by themselves; each
 * ajouter_array then feeds the model, scrolls to the end and raises colonnes_montrees_ if needed.
 * maj_colonnes turns that count into section widths and a scroll limit, and runs again after a
 * resize. The mouse handlers share note_ouverte_, which ties a press to the moves and the release
 * that follow.
 */
#include "pages/preview/table_w_previsu.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

#include "settings/bibliotheque.h"
#include "ui/controls/polices.h"
#include "ui/controls/w_post_it.h"

namespace pages::previsu {

namespace {

constexpr int hauteur_ligne = 18;

}  // namespace

table_w_previsu::table_w_previsu(QWidget* parent) : QTableView(parent) {
  setObjectName(QStringLiteral("table"));
  setModel(&modele_);
  setFont(ui::police_standard(false));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_MacShowFocusRect, false);
  setShowGrid(false);
  setWordWrap(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QHeaderView* lignes = verticalHeader();
  lignes->setSectionResizeMode(QHeaderView::Fixed);
  lignes->setDefaultSectionSize(hauteur_ligne);
  lignes->setMinimumWidth(50);
  lignes->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lignes->setSectionsClickable(false);
  QHeaderView* colonnes = horizontalHeader();
  colonnes->setSectionResizeMode(QHeaderView::Fixed);
  colonnes->setMinimumSectionSize(0);
  colonnes->setSectionsClickable(false);
  colonnes->setHighlightSections(false);
  lignes->setHighlightSections(false);
  for (QHeaderView* h : {lignes, colonnes}) h->setFont(ui::police_standard(true));
  // The row and column numbers: bold black on light grey, never highlighted.
  setStyleSheet(QStringLiteral(
      "QHeaderView::section { background-color: #E5E5E5; color: black; font-weight: bold; "
      "border: 0px; border-right: 1px solid #C8C8C8; border-bottom: 1px solid #C8C8C8; "
      "padding: 0px 3px; }"));
  active_defilement(false);
}

// Disabled bars ignore the user, but code can still move them, so maj_lignes keeps following the
// rows during a reading.
void table_w_previsu::active_defilement(bool actif) {
  horizontalScrollBar()->setEnabled(actif);
  verticalScrollBar()->setEnabled(actif);
}

void table_w_previsu::montrer(std::int64_t index_colonne) {
  clearSelection();
  modele_.montrer(index_colonne);
  // Measured here and not again on a resize: a 560-pixel viewport gives a limit of 560 / 150 = 3
  // columns for this reading.
  nb_maxi_initial_colonnes_ = colonnes_initiales(viewport()->width());
  colonnes_montrees_ = 1;
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
  maj_colonnes();
}

void table_w_previsu::ajouter_array(const QStringList& champs) {
  modele_.ajouter_array(champs);
  maj_lignes();
  // With 5 fields in the record, 1 column shown and a limit of 3, the count goes to 3.
  const std::int64_t p = colonnes_montrees_apres_ajout(modele_.columnCount(), colonnes_montrees_,
                                                       nb_maxi_initial_colonnes_);
  if (p != colonnes_montrees_) {
    colonnes_montrees_ = p;
    maj_colonnes();
  } else if (modele_.columnCount() > 0 && horizontalHeader()->sectionSize(0) == 0) {
    maj_colonnes();
  }
}

void table_w_previsu::modifier_nombre_colonnes(const QString& sens) {
  const int pas = pas_nombre_colonnes(sens, colonnes_montrees_, modele_.columnCount());
  if (pas == 0) {
    bibliotheque::bips(1);
    return;
  }
  colonnes_montrees_ += pas;
  maj_colonnes();
}

void table_w_previsu::regler_hauteur(int hauteur) {
  resize(width(), hauteur);
  maj_lignes();
  viewport()->update();
}

void table_w_previsu::maj_lignes() {
  if (modele_.rowCount() > 0) scrollToBottom();
}

void table_w_previsu::maj_colonnes() {
  const int n = modele_.columnCount();
  const int p = static_cast<int>(std::max<std::int64_t>(colonnes_montrees_, 1));
  // The division drops the remainder: 560 pixels for 3 columns give 186 each and leave 2 unused at
  // the right. The two max calls rule out a division by zero and a zero width.
  const int largeur = std::max(1, viewport()->width() / p);
  for (int i = 0; i < n; ++i) horizontalHeader()->resizeSection(i, largeur);
  // Whole columns only: the first column shown keeps the last P columns within reach.
  QScrollBar* b = horizontalScrollBar();
  b->setPageStep(p);
  // The bar counts whole columns: with 10 columns and 4 shown it stops at 6, where columns 7 to 10
  // fill the view.
  if (b->value() > std::max(0, n - p)) b->setValue(std::max(0, n - p));
}

void table_w_previsu::resizeEvent(QResizeEvent* event) {
  // The base class lays out the headers and sets the bars itself, so the columns must be shared
  // out after it.
  QTableView::resizeEvent(event);
  maj_colonnes();
}

void table_w_previsu::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  const int ligne = rowAt(pos.y());
  // Below the last row, or with another button, the press keeps its usual effect. A left press on
  // a row skips the base class, so it does not change the selection.
  if (ligne < 0 || event->button() != Qt::LeftButton) {
    QTableView::mousePressEvent(event);
    return;
  }
  const int colonne = columnAt(pos.x());
  const QString texte =
      colonne < 0 ? QString()
                  : modele_.data(modele_.index(ligne, colonne), Qt::DisplayRole).toString();
  ui::w_post_it::instance()->montre(texte, 0);
  note_ouverte_ = true;
  event->accept();
}

void table_w_previsu::mouseMoveEvent(QMouseEvent* event) {
  if (!note_ouverte_) {
    QTableView::mouseMoveEvent(event);
    return;
  }
  if (ui::w_post_it* note = ui::w_post_it::instance_existante()) note->suit_le_curseur();
  event->accept();
}

void table_w_previsu::mouseReleaseEvent(QMouseEvent* event) {
  if (!note_ouverte_) {
    QTableView::mouseReleaseEvent(event);
    return;
  }
  // Cleared even when the note stays open, so that later moves over the table no longer drag it.
  note_ouverte_ = false;
  const QPoint pos = event->position().toPoint();
  if (viewport()->rect().contains(pos)) {
    if (ui::w_post_it* note = ui::w_post_it::instance_existante()) note->close();
  }
  event->accept();
}

}  // namespace pages::previsu
