/*
 * Checks how values become CSV cells: a semicolon, comma, quote or CR LF pair forces quoting,
 * while a lone CR, LF, tab or space does not, and column rows are joined without a trailing line
 * end.
 */
#include <gtest/gtest.h>

#include "output/sortie_csv.h"

namespace {

TEST(SortieCsv, QuotesOnlyValuesThatNeedIt) {
  // Inner quotes are doubled, so a lone quote becomes four: two enclosing, two for itself.
  const std::pair<QString, QString> cas[] = {
      {"", ""},           {"ab", "ab"},         {"a\"b", "\"a\"\"b\""},   {"\"", "\"\"\"\""},
      {"a;b", "\"a;b\""}, {"a,b", "\"a,b\""},   {"a\r\nb", "\"a\r\nb\""}, {"a\nb", "a\nb"},
      {"a\rb", "a\rb"},   {" a\tb ", " a\tb "}, {"x;\"y", "\"x;\"\"y\""},
  };
  const sortie::sortie_csv csv;
  for (const auto& [valeur, attendu] : cas)
    EXPECT_EQ(csv.creer_un_tableur(valeur), attendu) << valeur.toStdString();
}

TEST(SortieCsv, ColumnJoinsLinesWithCrLf) {
  sortie::sortie_csv vide;
  EXPECT_EQ(vide.resultat_colonne(), QString());
  sortie::sortie_csv csv;
  csv.ajoute_ligne_transcrire_colonne_texte(QStringLiteral("a"));
  csv.ajoute_ligne_transcrire_colonne_texte(QStringLiteral("b;c"));
  csv.ajoute_ligne_transcrire_colonne_texte(QStringLiteral("d"));
  EXPECT_EQ(csv.resultat_colonne(), QStringLiteral("a\r\n\"b;c\"\r\nd"));
}

}  // namespace
