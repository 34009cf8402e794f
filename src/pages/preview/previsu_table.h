// The rows of a data file being previewed, as a table model over a bounded window of rows, and
// the arithmetic and texts of the preview window: which columns share the width, how many are
// shown while records arrive, the estimate of the file's number of lines, and the captions.
//
// The model keeps the first `capacite` records it is given (64 fields at most each) and counts
// every record: a million-row file previews in constant memory, the rows shown are the first
// ones, and the count of records read (what a partial transcription covers) is exact. Rows and
// columns are numbered from 1 in the headers.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace pages::previsu {

inline constexpr int nb_maxi_colonnes = 64;
inline constexpr std::int64_t capacite_par_defaut = 10000;

class modele_previsu : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit modele_previsu(std::int64_t capacite = capacite_par_defaut, QObject* parent = nullptr);

  // Empties the table for a new preview and sets the highlighted column (0-based; one that
  // matches no column highlights nothing).
  void montrer(std::int64_t index_colonne_selectionnee);
  // Appends one record: kept while the window has room, always counted; the column count grows
  // to its field count (64 at most) and never drops.
  void ajouter_array(const QStringList& champs);

  std::int64_t nb_lignes_lues() const { return nb_lignes_lues_; }
  std::int64_t index_colonne_selectionnee() const { return index_colonne_selectionnee_; }
  std::int64_t capacite() const { return capacite_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::int64_t capacite_;
  std::int64_t index_colonne_selectionnee_ = 0;
  std::int64_t nb_lignes_lues_ = 0;
  int nb_colonnes_ = 0;
  QList<QStringList> lignes_;
};

// ---------------------------------------------------------------------------------------------
// Columns shown

// The number of columns shown after a record has arrived: follows the column count N up to M
// (columns that fit at 150 pixels each), never lowered.
std::int64_t colonnes_montrees_apres_ajout(std::int64_t n, std::int64_t p, std::int64_t m);
// The step of a "+" or "-" press (+1, -1, or 0 for a beep) with P of N columns shown.
int pas_nombre_colonnes(const QString& sens, std::int64_t p, std::int64_t n);
// The columns that fit in a width: floor(width / 150).
std::int64_t colonnes_initiales(int largeur);

// ---------------------------------------------------------------------------------------------
// Texts

QString titre_lecture();        // "Prévisualisation d'un fichier de données"
QString titre_partie();         // "... (partie)"
QString explication_lecture();  // the whole file shown
QString explication_partie();   // part of it
// The number of real columns while reading: the count, or "> 64" from 64 on.
QString texte_colonnes_en_lecture(std::int64_t c);
// At the end: the largest field count C when above the shown count, else the shown count.
QString texte_colonnes_finales(std::int64_t c, std::int64_t colonnes_table);
// The estimate of the file's lines after R rows and P percent read.
QString estimation_lignes(std::int64_t lignes, std::int64_t pourcentage);
// "Transcrire 250 lignes".
QString legende_transcrire_partiel(std::int64_t lignes);
// The message shown when a record has more than 64 fields.
QString message_limite_colonnes(const QString& nb_colonnes);
// The message shown when more records were read than the table keeps.
QString message_limite_lignes(std::int64_t nb_lignes, std::int64_t capacite);

}  // namespace pages::previsu
