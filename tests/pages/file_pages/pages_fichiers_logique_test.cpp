// What the file pages share of their logic: the extra columns, the option menus and the note
// on accepted characters.
#include "pages/file_pages/pages_fichiers_logique.h"

#include <gtest/gtest.h>

namespace {

using namespace pages::pages_fichiers;

// The expected code is a decimal number with one digit per added column: 1 for the checksum, 2 for
// the data really encoded, 3 for the legend, in that order. Places start at 2, after the two
// columns a row already has, and -1 marks an absent column. Asking for the last two gives 23 with
// places 2 and 3, so the legend moves up when there is no checksum before it.
TEST(ColonnesCreation, EachRequestedAndOfferedColumnTakesTheNextPlace) {
  struct cas {
    bool ck, re, le;
    details_disponibles offert;
    std::int64_t code, i_ck, i_re, i_le;
    QString libelle;
  };
  const details_disponibles tout{true, true, true};
  // A column must be both requested and offered: three requests against this offer give 12, and
  // the legend keeps -1.
  const details_disponibles sans_legende{true, true, false};
  const QString sep = "  |  ";
  const cas table[] = {
      {false, false, false, tout, 0, -1, -1, -1, ""},
      {true, false, false, tout, 1, 2, -1, -1, "caractère de contrôle"},
      {false, true, false, tout, 2, -1, 2, -1, "information réellement codée"},
      {false, false, true, tout, 3, -1, -1, 2, "légende"},
      {true, true, false, tout, 12, 2, 3, -1,
       "caractère de contrôle" + sep + "information réellement codée"},
      {true, false, true, tout, 13, 2, -1, 3, "caractère de contrôle" + sep + "légende"},
      {false, true, true, tout, 23, -1, 2, 3, "information réellement codée" + sep + "légende"},
      {true, true, true, tout, 123, 2, 3, 4,
       "caractère de contrôle" + sep + "information réellement codée" + sep + "légende"},
      {true, true, true, sans_legende, 12, 2, 3, -1,
       "caractère de contrôle" + sep + "information réellement codée"},
      {true, true, true, {false, false, false}, 0, -1, -1, -1, ""},
  };
  for (const cas& c : table) {
    const demandes_colonnes d{c.ck, c.re, c.le};
    const colonnes_ajoutees r = calcule_colonnes(d, c.offert);
    EXPECT_EQ(r.colonnes_a_ajouter, c.code);
    EXPECT_EQ(r.index_colonne_checksum, c.i_ck) << c.code;
    EXPECT_EQ(r.index_colonne_reel, c.i_re) << c.code;
    EXPECT_EQ(r.index_colonne_legende, c.i_le) << c.code;
    EXPECT_EQ(r.nb_colonnes(), 2 + (c.i_ck >= 0) + (c.i_re >= 0) + (c.i_le >= 0));
    EXPECT_EQ(libelle_affichage_colonnes(d, c.offert), c.libelle) << c.code;
  }
}

TEST(ColonnesCreation, OfferedColumnsFollowTheSymbologyAndTheCheckBox) {
  const auto d = [](std::int64_t code, bool controle) {
    const details_disponibles r = details_selon_codage(code, controle);
    // The flags become digits in the order checksum, encoded data, legend. For code 3 the check
    // box turns "001", the legend alone, into "111".
    return QString("%1%2%3").arg(r.checksum).arg(r.reel).arg(r.legende);
  };
  EXPECT_EQ(d(1, false), "111");
  EXPECT_EQ(d(21, true), "011");
  EXPECT_EQ(d(3, false), "001");
  EXPECT_EQ(d(3, true), "111");
  EXPECT_EQ(d(14, false), "011");
  EXPECT_EQ(d(15, false), "000");
  EXPECT_EQ(d(16, true), "111");
  EXPECT_EQ(d(8, true), "011");
  EXPECT_EQ(d(12, false), "011");
}

TEST(ColonnesCreation, WordKindsOfARecord) {
  using namespace datafiles::ArrayPartageStream;
  const colonnes_ajoutees c = calcule_colonnes({true, true, true}, {true, true, true});
  // With all three columns added, the checksum sits at place 2 and is the one marked simple; the
  // other four take the kind passed in.
  EXPECT_EQ(types_colonnes(c, 59, a_verifier),
            (QList<type_mot>{a_verifier, a_verifier, simple, a_verifier, a_verifier}));
  EXPECT_EQ(types_colonnes(calcule_colonnes({}, {}), 9, simple), (QList<type_mot>{simple, simple}));
}

TEST(MenusCreation, LineEndFollowsTheEncoding) {
  // Rows: 0 CR LF, 1 LF, 2 CR, 3 U+2028, 4 U+2029.
  struct cas {
    QString codage;
    int avant, apres;
  };
  const cas table[] = {
      {"Windows Latin 1", 2, 0}, {"Windows Latin 1", 0, 0},
      {"Mac Roman", 0, 1},       {"Mac Roman", 3, 1},
      {"Mac Roman", 2, 2},       {"Mac Roman", 1, 1},
      {"Unicode UTF-8", 4, 4},   {"Unicode UTF-8 avec entête", 2, 2},
      {"Unicode UTF-16", 0, 0},  {"Unicode UTF-16 sans entête", 3, 3},
  };
  // A row that the new encoding does not offer moves to one that it does: Mac Roman offers rows 1
  // and 2, so 0 and 3 become 1 while 2 stays. The Unicode cases keep the row they had.
  for (const cas& c : table) {
    EXPECT_EQ(fin_ligne_apres_codage(c.codage, c.avant), c.apres) << c.codage.toStdString();
  }
  const auto offertes = [](const QString& codage) {
    QString r;
    for (int i = 0; i < 5; ++i) r += fin_ligne_offerte(codage, i) ? '1' : '0';
    return r;
  };
  EXPECT_EQ(offertes("Windows Latin 1"), "10000");
  EXPECT_EQ(offertes("Mac Roman"), "01100");
  EXPECT_EQ(offertes("Unicode UTF-16"), "11111");

  EXPECT_EQ(lignes_guillemets()[1].tag, "2");
  EXPECT_EQ(lignes_guillemets()[2].tag, "3");
  EXPECT_EQ(lignes_delimiteur()[3].tag, "124");
  // This tag is the character itself, whereas the delimiter tag above is a number written as text,
  // so the two menus cannot be handled alike.
  EXPECT_EQ(lignes_fin_ligne()[3].tag, QString(QChar(0x2028)));
}

TEST(TextesCreation, AcceptedCharactersNote) {
  using pages::pages_fichiers::aide_expressions_symboliques;
  const QString ascii = "- caractères d'ordre Ascii 0 à 31, saisis sous la forme §00 à §31";
  const QString d127 = "- caractère d'ordre Ascii 127, saisi sous la forme §§7";
  const QString fnc4 = "- caractère de fonction FNC4, saisi sous la forme §§4 ou Ñ";
  struct cas {
    std::int64_t codage;
    bool a_ascii, a_127, a_fnc;
    int largeur;
  };
  const cas table[] = {{8, true, true, true, 0},       {9, true, false, true, 0},
                       {10, false, true, true, 0},     {11, false, false, false, 0},
                       {20, false, false, false, 660}, {1, false, false, false, 0}};
  for (const cas& c : table) {
    // Starts at -1 so that an expected 0 proves the function wrote the width itself.
    int largeur = -1;
    const QString t = aide_expressions_symboliques("Chiffres\r\nLettres\rFin", c.codage, largeur);
    // CR LF and a lone CR each become one LF; a CR LF turned into two line ends would fail here.
    EXPECT_TRUE(t.startsWith("Chiffres\nLettres\nFin")) << c.codage;
    EXPECT_EQ(t.contains(ascii), c.a_ascii) << c.codage;
    EXPECT_EQ(t.contains(d127), c.a_127) << c.codage;
    EXPECT_EQ(t.endsWith("\n" + fnc4), c.a_fnc) << c.codage;
    EXPECT_EQ(largeur, c.largeur) << c.codage;
  }
  int largeur = 0;
  // For code 12 the addition follows the description on the same line, after one space, while the
  // code 9 note below starts after a blank line with its own heading.
  const QString gs1 = aide_expressions_symboliques("Description", 12, largeur);
  EXPECT_TRUE(gs1.startsWith("Description Cependant, dans le cas où un couple"));
  EXPECT_EQ(largeur, 560);
  EXPECT_TRUE(aide_expressions_symboliques("D", 9, largeur)
                  .startsWith("D\n\nObtention des caractères non affichables par saisie "
                              "d'expressions symboliques\u00A0:\n" +
                              ascii));
}

}  // namespace
