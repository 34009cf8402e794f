/*
 * Keeps a bounded preview of a file's records as a Qt table model, and supplies the texts, column
 * counts and estimates that go with it. montrer empties the model and sets the column to
 * highlight; ajouter_array then takes records one by one, widening the table and storing rows
 * until the capacity is reached. The count of records read goes on past that point, so it can
 * exceed the row count. The free functions keep no state.
 */
#include "pages/preview/previsu_table.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include <algorithm>
#include <cmath>

namespace pages::previsu {

// A negative capacity becomes 0: no row is stored, but records are still counted and columns still
// grow.
modele_previsu::modele_previsu(std::int64_t capacite, QObject* parent)
    : QAbstractTableModel(parent), capacite_(std::max<std::int64_t>(capacite, 0)) {}

// The reset makes attached views drop their indexes and reread both dimensions, so all fields must
// change between its begin and end calls. A negative index highlights no column.
void modele_previsu::montrer(std::int64_t index) {
  beginResetModel();
  index_colonne_selectionnee_ = index;
  nb_lignes_lues_ = 0;
  nb_colonnes_ = 0;
  lignes_.clear();
  lignes_.squeeze();
  endResetModel();
}

void modele_previsu::ajouter_array(const QStringList& champs) {
  ++nb_lignes_lues_;
  const int n = static_cast<int>(std::min<qsizetype>(champs.size(), nb_maxi_colonnes));
  // Columns only grow, and before the row is inserted, so that views already know the full width.
  // Going from 3 to 5 columns announces 3 to 4, since Qt's range is inclusive.
  if (n > nb_colonnes_) {
    beginInsertColumns({}, nb_colonnes_, n - 1);
    nb_colonnes_ = n;
    endInsertColumns();
  }
  // Tested after the counting and widening, so a record beyond the capacity still affects both
  // although its fields are dropped.
  if (static_cast<std::int64_t>(lignes_.size()) >= capacite_) return;
  const int rang = static_cast<int>(lignes_.size());
  beginInsertRows({}, rang, rang);
  lignes_.append(champs.mid(0, n));
  endInsertRows();
}

int modele_previsu::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(lignes_.size());
}

int modele_previsu::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : nb_colonnes_;
}

QVariant modele_previsu::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= lignes_.size()) return {};
  const bool choisie = index.column() == index_colonne_selectionnee_;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
      const QStringList& ligne = lignes_[index.row()];
      // Rows keep their own length, so a row stored before the table widened, or simply a short
      // one, shows empty cells at its end.
      return index.column() < ligne.size() ? ligne[index.column()] : QString();
    }
    case Qt::BackgroundRole:
      return choisie ? QVariant(QBrush(QColor(0xFF, 0xFF, 0xCC))) : QVariant();
    case Qt::ForegroundRole:
      return choisie ? QVariant(QBrush(QColor(0x8C, 0x07, 0x36))) : QVariant();
    case Qt::FontRole: {
      if (!choisie) return {};
      QFont f;
      f.setBold(true);
      return f;
    }
    default: return {};
  }
}

// The orientation is ignored: rows and columns are both numbered from 1.
QVariant modele_previsu::headerData(int section, Qt::Orientation, int role) const {
  if (role == Qt::DisplayRole) return QString::number(section + 1);
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

// Widens the shown count p to n, or to m when n exceeds it, and never lowers it. With p = 3 and m
// = 10, n = 5 gives 5 and n = 20 gives 10; p = 8 with n = 5 stays 8.
std::int64_t colonnes_montrees_apres_ajout(std::int64_t n, std::int64_t p, std::int64_t m) {
  if (n <= m && p < n) return n;
  if (n > m && p < m) return m;
  return p;
}

// Returns the step to apply, 0 at either bound, so that p stays within 1 to n once it is there.
int pas_nombre_colonnes(const QString& sens, std::int64_t p, std::int64_t n) {
  if (sens == QLatin1String("+")) return p < n ? 1 : 0;
  if (sens == QLatin1String("-")) return p > 1 ? -1 : 0;
  return 0;
}

// Counts only whole columns of 150: a width of 449 gives 2, and one below 150 gives 0.
std::int64_t colonnes_initiales(int largeur) { return largeur < 0 ? 0 : largeur / 150; }

QString titre_lecture() { return QStringLiteral("Prévisualisation d'un fichier de données"); }

QString titre_partie() { return titre_lecture() + QStringLiteral(" (partie)"); }

QString explication_lecture() {
  return QStringLiteral(
      "Cet écran montre le contenu du fichier tel que le logiciel le décrypte en fonction de ses "
      "réglages courants. Modifiez ces réglages si vous ne voyez pas les données correctement "
      "rangées en lignes et en colonnes, ou le bon nombre de colonnes\u00A0!");
}

QString explication_partie() {
  return QStringLiteral(
      "Cet écran montre une partie du contenu du fichier tel que le logiciel le décrypte en "
      "fonction de ses réglages courants. Modifiez ces réglages si vous ne voyez pas les données "
      "correctement rangées en lignes et en colonnes, ou le bon nombre de colonnes\u00A0!");
}

QString texte_colonnes_en_lecture(std::int64_t c) {
  return c < nb_maxi_colonnes ? QString::number(c) : QStringLiteral("> 64");
}

QString texte_colonnes_finales(std::int64_t c, std::int64_t colonnes_table) {
  return QString::number(colonnes_table < c ? c : colonnes_table);
}

// Scales the lines read up to the whole file: 40 lines at 8 percent give 40 × 12.5 = 500, with any
// fraction dropped.
QString estimation_lignes(std::int64_t lignes, std::int64_t pourcentage) {
  if (pourcentage > 0) {
    const double q = 100.0 / static_cast<double>(pourcentage);
    return QString::number(static_cast<std::int64_t>(std::floor(static_cast<double>(lignes) * q)));
  }
  // A percentage of 0 cannot be divided by, so the count at 1 percent serves as a lower bound: 40
  // lines give "> 4000".
  return QStringLiteral("> ") + QString::number(lignes * 100);
}

QString legende_transcrire_partiel(std::int64_t lignes) {
  return QStringLiteral("Transcrire ") + QString::number(lignes) + QStringLiteral(" lignes");
}

QString message_limite_colonnes(const QString& nb_colonnes) {
  return QStringLiteral("La transcription du fichier concernera ses ") + nb_colonnes +
         QStringLiteral(
             " colonnes, mais l'affichage sera limité dans cette fenêtre aux 64 "
             "premières\u00A0!");
}

QString message_limite_lignes(std::int64_t nb_lignes, std::int64_t capacite) {
  return QString::number(nb_lignes) +
         QStringLiteral(
             " lignes ont été lues dans le fichier, mais l'affichage est limité dans "
             "cette fenêtre aux ") +
         QString::number(capacite) + QStringLiteral(" premières\u00A0!");
}

}  // namespace pages::previsu
