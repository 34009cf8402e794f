/*
 * Exercises the functions that carry typed values between controls or variables and the settings
 * dictionary, under keys made of a context and a name joined by an underscore. Cases run on
 * in-memory controls: an export is checked through the text left in the dictionary, an import by
 * planting text, calling the function and looking at the control. An import consumes its key, so a
 * value must be stored again before it can be read twice. The module state holds the count of
 * imported keys and is renewed before each test, which lets the counts be compared as absolute
 * numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "outils.h"

namespace {

using namespace parametres;
using essais::case_memoire;
using essais::menu_memoire;
using essais::texte_memoire;

class TypedSettings : public ::testing::Test {
 protected:
  void SetUp() override { module() = etat_module(); }
  // Takes the full key, so "s_n" is what an import with context "s" and name "n" looks up. Writing
  // the text directly lets a test feed in forms that no export produces.
  static void stocke(const QString& cle, const QString& valeur) {
    dictionnaire_parametres().definit(cle, valeur);
  }
};

TEST_F(TypedSettings, ExportThenImportGivesEverythingBackAndCountsEachKey) {
  case_memoire cb("cb_reserves", true);
  // A detour through a double would bring back -9007199254740992, one unit off.
  std::int64_t entier = -9007199254740993;  // beyond the exact range of a double
  // The sum is 0.30000000000000004, not 0.3, so an export that rounded to fewer than 17
  // significant digits would fail the exact comparison below.
  double reel = 0.1 + 0.2;
  QList<std::int64_t> tableau{3, -1, 2};
  menu_memoire menu("popup_legende", {"a", "b", "c"}, 2);
  texte_memoire champ("tf_valeur", "ABC 12");
  bool drapeau = true;
  menu_memoire resolutions("popup_resolution", {"300", "600", "Autre..."}, 1);
  // One list of calls serves both directions, so the keys written and the keys read cannot drift
  // apart. The controls are captured by reference because the import has to change them in place.
  auto passe = [&](const QString& sens) {
    ie_case_a_cocher(cb, sens, "unique");
    ie_entier(entier, sens, "unique", "entier");
    ie_reel(reel, sens, "unique", "reel");
    ie_tableau(tableau, sens, "onglets", "contenu");
    ie_menu_deroulant(menu, sens, "unique");
    ie_champ_texte(champ, sens, "unique", "");
    ie_booleen(drapeau, sens, "unique", "drapeau", false);
    ie_menu_deroulant_complet(resolutions, sens, "unique", "init");
  };
  passe("export");
  const dictionnaire& d = dictionnaire_parametres();
  EXPECT_EQ(d.taille(), 8);
  EXPECT_EQ(d.valeur("unique_entier").texte(), "-9007199254740993");
  EXPECT_EQ(d.valeur("onglets_contenu").texte(), "3,-1,2");
  EXPECT_EQ(d.valeur("unique_popup_legende").texte(), "2");
  // The resolution menu saves its rows as well as its index: "300", "600", then 1 for the selected
  // "600". The closing "Autre..." row is not written.
  EXPECT_EQ(d.valeur("unique_popup_resolution").texte(), "300;600;1");
  EXPECT_TRUE(d.valeur("unique_cb_reserves").est_booleen());
  EXPECT_EQ(nb_cles_importees(), 0);

  // Everything is moved away from its exported value first; otherwise an import that did nothing
  // would pass.
  cb.coche = false;
  entier = 0;
  reel = 0;
  tableau = {9};
  menu.ligne = 0;
  champ.contenu.clear();
  drapeau = false;
  // The rows differ too, so the "init" import has to rebuild the list and not merely move the
  // selection.
  resolutions = menu_memoire("popup_resolution", {"72", "Autre..."}, 0);
  passe("import");
  EXPECT_TRUE(cb.coche);
  EXPECT_EQ(entier, -9007199254740993);
  EXPECT_EQ(reel, 0.1 + 0.2);
  EXPECT_EQ(tableau, (QList<std::int64_t>{3, -1, 2}));
  EXPECT_EQ(menu.ligne, 2);
  EXPECT_EQ(champ.contenu, "ABC 12");
  EXPECT_TRUE(drapeau);
  EXPECT_EQ(resolutions.lignes, (QStringList{"300", "600", "Autre..."}));
  EXPECT_EQ(resolutions.ligne, 1);
  EXPECT_EQ(nb_cles_importees(), 8);
  EXPECT_TRUE(d.est_vide());  // every import removes its key
}

TEST_F(TypedSettings, MissingKeysChangeNothingButTheBooleanDefault) {
  case_memoire cb("cb", true);
  std::int64_t entier = 5;
  menu_memoire menu("popup", {"a", "b"}, 1);
  bool drapeau = true;
  ie_case_a_cocher(cb, "import", "x");
  ie_entier(entier, "import", "x", "n");
  ie_menu_deroulant(menu, "import", "x");
  // The last argument is the value taken when the key is absent, which is why this flag drops from
  // true to false while the other controls keep theirs.
  ie_booleen(drapeau, "import", "x", "d", false);
  EXPECT_TRUE(cb.coche);
  EXPECT_EQ(entier, 5);
  EXPECT_EQ(menu.ligne, 1);
  EXPECT_FALSE(drapeau);
  EXPECT_EQ(nb_cles_importees(), 0);

  // Any other direction does nothing at all.
  ie_entier(entier, "Export", "x", "n");
  // The default is true here and the flag must stay false: an unknown direction does not even
  // apply the default. The call above shows that the direction is case-sensitive.
  ie_booleen(drapeau, "autre", "x", "d", true);
  EXPECT_TRUE(dictionnaire_parametres().est_vide());
  EXPECT_FALSE(drapeau);
}

TEST_F(TypedSettings, NumbersAreReadAndTruncatedTowardZero) {
  struct cas {
    const char* texte;
    std::int64_t attendu;
  };
  // The longest numeric prefix counts, exponent included, and its fraction is dropped: "-7.5"
  // gives -7, not -8, and "12abc" gives 12. Text without a number gives 0, and values beyond 64
  // bits stop at the nearest limit.
  const cas tous[] = {{"42.9", 42},
                      {"-7.5", -7},
                      {"12.9", 12},
                      {"-3.7", -3},
                      {"1e3", 1000},
                      {" 8", 8},
                      {"+4", 4},
                      {"12abc", 12},
                      {"abc", 0},
                      {"", 0},
                      {"9223372036854775807", INT64_MAX},
                      {"99999999999999999999", INT64_MAX},
                      {"-1e30", INT64_MIN}};
  for (const cas& c : tous) {
    stocke("s_n", c.texte);
    // No row expects 1, so an import that leaves the variable untouched is caught.
    std::int64_t v = 1;
    ie_entier(v, "import", "s", "n");
    EXPECT_EQ(v, c.attendu) << c.texte;
  }
  double reel = 0;
  stocke("s_r", "2.5e-3");
  ie_reel(reel, "import", "s", "r");
  EXPECT_EQ(reel, 0.0025);
}

// Every double comes back through export and import, infinities and NaN included.
TEST_F(TypedSettings, RealsComeBackWhateverTheirValue) {
  // Covers the extremes: 5e-324 is the smallest positive double and 1e308 lies close to the
  // largest.
  const double valeurs[] = {0.1,
                            -2.5,
                            1e308,
                            5e-324,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
  for (const double x : valeurs) {
    double reel = x;
    ie_reel(reel, "export", "s", "r");
    reel = 42;
    ie_reel(reel, "import", "s", "r");
    // NaN never equals itself, so it needs its own check.
    if (std::isnan(x)) {
      EXPECT_TRUE(std::isnan(reel));
    } else {
      EXPECT_EQ(reel, x) << x;
    }
  }
}

TEST_F(TypedSettings, ArraysAlwaysGetOneElementPerPart) {
  // Longer than the imported list, so leftovers would show if the import overwrote elements
  // without resizing.
  QList<std::int64_t> t{7, 7, 7, 7};
  stocke("o_t", "3,1,2");
  ie_tableau(t, "import", "o", "t");
  EXPECT_EQ(t, (QList<std::int64_t>{3, 1, 2}));
  // An empty or unreadable part still holds its place as 0: "x", "" and "4.8" give 0, 0 and 4.
  stocke("o_t", "x,,4.8");
  ie_tableau(t, "import", "o", "t");
  EXPECT_EQ(t, (QList<std::int64_t>{0, 0, 4}));
  // An empty array must come back empty, not as a single 0, although an empty part inside a list
  // does count as 0. Its key is counted like the two before it.
  QList<std::int64_t> vide;
  ie_tableau(vide, "export", "o", "t");
  t = {1};
  ie_tableau(t, "import", "o", "t");
  EXPECT_TRUE(t.isEmpty());
  EXPECT_EQ(nb_cles_importees(), 3);
}

TEST_F(TypedSettings, MenuIndexOutsideTheRowsIsIgnoredButRemoved) {
  menu_memoire menu("popup", {"a", "b", "c", "d", "e"}, 1);
  // With five rows the valid indexes run from 0 to 4, so these are the nearest values outside on
  // either side.
  for (const char* hors : {"5", "-1"}) {
    stocke("p_popup", hors);
    ie_menu_deroulant(menu, "import", "p");
    EXPECT_EQ(menu.ligne, 1) << hors;
    EXPECT_FALSE(dictionnaire_parametres().contient("p_popup"));
  }
  // A refused index uses up its key without being counted, unlike the resolution menu, which
  // counts a key even when it rejects the content.
  EXPECT_EQ(nb_cles_importees(), 0);
  stocke("p_popup", "4");
  ie_menu_deroulant(menu, "import", "p");
  EXPECT_EQ(menu.ligne, 4);
  EXPECT_EQ(nb_cles_importees(), 1);
}

TEST_F(TypedSettings, TextFieldsAndAreasNormaliseWhatTheyImport) {
  struct cas {
    const char* valeur;
    const char* filtre;
    const char* champ;
    const char* zone;
  };
  // The field drops line breaks, while the area turns "\r\n" and "\n" into a single "\r". The
  // "chiffres" filter keeps digits only, so "x.5\n" leaves "5" in both.
  const cas tous[] = {
      {"12 a-3", "chiffres", "123", "123"},
      {"a\r\nb\nc\rd", "", "abcd", "a\rb\rc\rd"},
      {"", "chiffres", "", ""},
      {"x.5\n", "chiffres", "5", "5"},
  };
  for (const cas& c : tous) {
    // Starting from non-empty text proves that an empty stored value really clears the control.
    texte_memoire champ("tf", "avant");
    texte_memoire zone("ta", "avant");
    stocke("p_tf", c.valeur);
    stocke("p_ta", c.valeur);
    ie_champ_texte(champ, "import", "p", c.filtre);
    ie_zone_texte(zone, "import", "p", c.filtre);
    EXPECT_EQ(champ.contenu, QString::fromUtf8(c.champ)) << c.valeur;
    EXPECT_EQ(zone.contenu, QString::fromUtf8(c.zone)) << c.valeur;
  }
}

TEST_F(TypedSettings, ResolutionMenuExportForms) {
  struct cas {
    QStringList lignes;
    int choisie;
    const char* attendu;
  };
  // The index is written even when no resolution precedes it. In "300;1" the 1 designates the
  // "Autre..." row, which is itself absent from the text.
  const cas tous[] = {
      {{"300", "600", "Autre..."}, 1, "300;600;1"},
      {{"Autre..."}, 0, "0"},
      {{"Autre..."}, -1, "-1"},
      {{"300", "Autre..."}, 1, "300;1"},
      {{}, -1, "-1"},
  };
  for (const cas& c : tous) {
    menu_memoire menu("popup_resolution", c.lignes, c.choisie);
    ie_menu_deroulant_complet(menu, "export", "unique", "init");
    EXPECT_EQ(dictionnaire_parametres().valeur("unique_popup_resolution").texte(), c.attendu);
  }
}

TEST_F(TypedSettings, ResolutionMenuImport) {
  struct cas {
    const char* contexte;
    const char* valeur;
    QStringList lignes_attendues;
    int choisie_attendue;
  };
  const QStringList depart{"300", "600", "Autre..."};
  // "init" replaces the list, "etat" merges one resolution into it. In "50;300;600;2" the index
  // names 600; once 50 is dropped, 600 sits at row 1. If the index names no usable resolution, the
  // menu keeps its rows and selection. A merged value goes in numeric order ahead of "Autre...",
  // so 400 lands at row 1, and "300,0" matches the existing 300 instead of duplicating it.
  const cas tous[] = {
      {"init", "300;600;1200;2", {"300", "600", "1200", "Autre..."}, 2},
      // The saved index names a row of the saved list: the same resolution is selected once
      // the rows out of range are dropped.
      {"init", "50;300;1", {"300", "Autre..."}, 0},
      {"init", "50;300;600;1", {"300", "600", "Autre..."}, 0},
      {"init", "50;300;600;2", {"300", "600", "Autre..."}, 1},
      {"init", "300;5000;1", depart, 0},  // the saved row itself was dropped
      {"init", "300.5;600;0", {"300,5", "600", "Autre..."}, 0},
      {"init", "0", depart, 0},
      {"init", "300;600;-1", depart, 0},
      {"init", "300;600;2", depart, 0},
      {"init", "10;4000;0", depart, 0},
      {"etat", "400;0", {"300", "400", "600", "Autre..."}, 1},
      {"etat", "600;0", depart, 1},
      {"etat", "100;0", {"100", "300", "600", "Autre..."}, 0},
      {"etat", "1200;0", {"300", "600", "1200", "Autre..."}, 2},
      {"etat", "300,0;0", depart, 0},
  };
  for (const cas& c : tous) {
    menu_memoire menu("popup_resolution", depart, 0);
    // Renewed for each row of the table, since the count expected below is 1 and not a running
    // total.
    module() = etat_module();
    stocke("unique_popup_resolution", c.valeur);
    ie_menu_deroulant_complet(menu, "import", "unique", c.contexte);
    EXPECT_EQ(menu.lignes, c.lignes_attendues) << c.contexte << " " << c.valeur;
    EXPECT_EQ(menu.ligne, c.choisie_attendue) << c.contexte << " " << c.valeur;
    EXPECT_EQ(nb_cles_importees(), 1) << "a present key always counts";
    EXPECT_TRUE(dictionnaire_parametres().est_vide());
  }
  // A menu holding only "Autre..." gets nothing inserted when merging.
  menu_memoire seul("popup_resolution", {"Autre..."}, 0);
  stocke("unique_popup_resolution", "300;0");
  ie_menu_deroulant_complet(seul, "import", "unique", "etat");
  EXPECT_EQ(seul.lignes, QStringList{"Autre..."});
}

}  // namespace
