/*
 * Checks, by symbology code, whether the description of accepted characters is returned unchanged
 * or followed by a list of symbolic expressions, and what width the note is given.
 */
#include "pages/links/caracteres_acceptables.h"

#include <gtest/gtest.h>

namespace {

TEST(AideExpressions, SeulsLesCode128AjoutentLeursExpressions) {
  EXPECT_EQ(pages::liaisons::texte_expressions_symboliques(1, "13 chiffres"), "13 chiffres");
  const QString c = pages::liaisons::texte_expressions_symboliques(11, "chiffres");
  EXPECT_TRUE(c.startsWith("chiffres\n\nExpressions symboliques acceptées\u00A0:\n"));
  EXPECT_TRUE(c.endsWith("pour le caractère de fonction FNC1.")) << c.toStdString();
  // An empty description still gets the expressions, so they depend on the code and not on the
  // text before them.
  const QString a = pages::liaisons::texte_expressions_symboliques(9, "");
  EXPECT_TRUE(a.contains("§00") && a.contains("§§4"));
  EXPECT_FALSE(a.contains("§§7")) << "set A has no DEL";
  EXPECT_TRUE(pages::liaisons::texte_expressions_symboliques(10, "").contains("§§7"));
  EXPECT_EQ(pages::liaisons::largeur_note_expressions(20), 660);
  EXPECT_EQ(pages::liaisons::largeur_note_expressions(1), 0);
}

}  // namespace
