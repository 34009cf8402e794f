// The preview table's model and arithmetic: the bounded window of rows, the 64-column limit,
// the highlighted column, the column widths, the number of columns shown, and the texts.
#include <gtest/gtest.h>

#include <QBrush>

#include "pages/preview/previsu_table.h"

namespace {

using namespace pages::previsu;

// The model is given room for 3 rows but receives 1004: one of two fields, one empty, one of 70,
// one of a single field, then 1000 more. Rows beyond the third add to the count without being
// stored.
TEST(ModelePrevisu, KeepsAWindowOfRowsAndCountsThemAll) {
  modele_previsu m(3);
  m.montrer(1);
  QStringList soixante_dix;
  for (int i = 1; i <= 70; ++i) soixante_dix << QString::number(i);
  m.ajouter_array({"a", "b"});
  m.ajouter_array({});
  EXPECT_EQ(m.columnCount(), 2);
  EXPECT_EQ(m.data(m.index(1, 0), Qt::DisplayRole).toString(), "");
  m.ajouter_array(soixante_dix);
  EXPECT_EQ(m.columnCount(), 64);
  // Of the 70 fields, the first 64 are kept, so the last column, index 63, holds "64".
  EXPECT_EQ(m.data(m.index(2, 63), Qt::DisplayRole).toString(), "64");
  m.ajouter_array({"x"});
  for (int i = 0; i < 1000; ++i) m.ajouter_array({"y"});
  // The window keeps the first rows; the count is every record.
  EXPECT_EQ(m.rowCount(), 3);
  EXPECT_EQ(m.nb_lignes_lues(), 1004);
  EXPECT_EQ(m.columnCount(), 64);
  EXPECT_EQ(m.data(m.index(0, 1), Qt::DisplayRole).toString(), "b");
  // Row 0 has two fields while the model has grown to 64 columns; the cells past its end read as
  // empty text.
  EXPECT_EQ(m.data(m.index(0, 5), Qt::DisplayRole).toString(), "");
  EXPECT_EQ(m.headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), "1");
  EXPECT_EQ(m.headerData(63, Qt::Horizontal, Qt::DisplayRole).toString(), "64");
  // The column to transcribe is highlighted.
  EXPECT_EQ(m.data(m.index(0, 1), Qt::BackgroundRole).value<QBrush>().color(),
            QColor(0xFF, 0xFF, 0xCC));
  EXPECT_FALSE(m.data(m.index(0, 0), Qt::BackgroundRole).isValid());

  // Showing again starts afresh: rows, columns and the count return to zero and the highlighted
  // column is replaced.
  m.montrer(0);
  EXPECT_EQ(m.rowCount(), 0);
  EXPECT_EQ(m.columnCount(), 0);
  EXPECT_EQ(m.nb_lignes_lues(), 0);
  EXPECT_EQ(m.index_colonne_selectionnee(), 0);
}

TEST(ColonnesPrevisu, ShownColumnsFollowTheCountUpToWhatFits) {
  EXPECT_EQ(colonnes_initiales(550), 3);
  EXPECT_EQ(colonnes_initiales(149), 0);
  const struct {
    std::int64_t n, p, m, attendu;
  } cas[] = {{2, 1, 3, 2}, {5, 2, 3, 3}, {5, 3, 3, 3}, {5, 4, 3, 4},
             {1, 1, 0, 1}, {3, 1, 0, 1}, {5, 1, 3, 3}};
  // In these cases the result is the larger of the second number and the smaller of the first and
  // third: 5, 2, 3 gives 3, and 5, 4, 3 stays at 4, so a count already shown does not shrink.
  for (const auto& c : cas) {
    EXPECT_EQ(colonnes_montrees_apres_ajout(c.n, c.p, c.m), c.attendu) << c.n << c.p << c.m;
  }
  // The result is a step to add to the count, and it is 0 at either bound (1 or the maximum) and
  // for an unknown sign.
  EXPECT_EQ(pas_nombre_colonnes("+", 3, 6), 1);
  EXPECT_EQ(pas_nombre_colonnes("+", 6, 6), 0);
  EXPECT_EQ(pas_nombre_colonnes("-", 1, 6), 0);
  EXPECT_EQ(pas_nombre_colonnes("-", 2, 6), -1);
  EXPECT_EQ(pas_nombre_colonnes("x", 2, 6), 0);
}

TEST(TextesPrevisu, EstimatesAndCaptions) {
  // Rows read times 100, divided by the percentage read: 10 rows at 3 percent give 333, the
  // fraction dropped. At 0 percent there is no division, and 7 rows give "> 700".
  EXPECT_EQ(estimation_lignes(250, 25), "1000");
  EXPECT_EQ(estimation_lignes(10, 3), "333");
  EXPECT_EQ(estimation_lignes(7, 0), "> 700");
  EXPECT_EQ(estimation_lignes(7, 100), "7");
  EXPECT_EQ(legende_transcrire_partiel(250), "Transcrire 250 lignes");
  EXPECT_EQ(texte_colonnes_en_lecture(63), "63");
  EXPECT_EQ(texte_colonnes_en_lecture(64), "> 64");
  EXPECT_EQ(texte_colonnes_finales(70, 64), "70");
  EXPECT_EQ(texte_colonnes_finales(5, 5), "5");
  EXPECT_EQ(message_limite_colonnes("70"),
            "La transcription du fichier concernera ses 70 colonnes, mais l'affichage sera "
            "limité dans cette fenêtre aux 64 premières\u00A0!");
  EXPECT_EQ(titre_partie(), "Prévisualisation d'un fichier de données (partie)");
}

}  // namespace
