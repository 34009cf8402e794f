/*
 * Checks that a parameter word and the settings it stands for convert into each other. One table
 * of words goes through the reader under both of its checks, the looser one for instruction files
 * and the stricter one for command lines. The other table goes the opposite way: options are
 * placed in the shared settings, a word is composed from them, and that word and the same settings
 * each initialise a transcriber, which must agree.
 */
#include <gtest/gtest.h>

#include "commun/hors_table.h"
#include "commun/options_factices.h"
#include "server/mot_parametre.h"
#include "server/natif/lignes_resultat.h"
#include "settings/codage_courant.h"
#include "transcription/classe_objet_transcripteur.h"

using serveur::controle_mot;

namespace {

// One word and what must be read from it: P, two digits of symbology, the quiet-zone flag, the
// check-character digit, then free text. P1401bd thus gives 14, false, 1 and "bd". The last four
// fields are not compared where the word is refused.
struct MotLu {
  const char* mot;
  bool valide_fichier;
  bool valide_ligne;
  std::int64_t codage;
  bool reserves;
  std::int64_t controle;
  const char* speciale;
};

TEST(MotParametre, ReadingValidAndInvalidWords) {
  // Kept in a named string because its row below holds just a pointer into it, which must stay
  // valid through the loop.
  const std::string hors_table = essais::mot_hors_table();
  const MotLu cas[] = {
      {"P0110", true, true, 1, true, 0, ""},
      {"P0311*", true, true, 3, true, 1, "*"},
      {"P1401bd", true, true, 14, false, 1, "bd"},
      {"P2010", true, true, 20, true, 0, ""},
      {"P2000979", true, true, 20, false, 0, "979"},
      {"P19008", true, true, 19, false, 0, "8"},
      {"P0112", true, false, 1, true, 2, ""},  // files take any digit as the count
      {"P0119x", true, false, 1, true, 9, "x"},
      {"P011", false, false, 0, false, 0, ""},   // too short
      {"p0110", false, false, 0, false, 0, ""},  // the tag is an upper-case P
      {"Q0110", false, false, 0, false, 0, ""},
      {"P0010", false, false, 0, false, 0, ""},  // 00 is no symbology
      // Past the last symbology.
      {hors_table.c_str(), false, false, 0, false, 0, ""},
      {"PA110", false, false, 0, false, 0, ""},
      {"P0120", false, false, 0, false, 0, ""},  // quiet-zone flag is 0 or 1
      {"P011A", false, false, 0, false, 0, ""},
      {"", false, false, 0, false, 0, ""},
  };
  for (const auto& c : cas) {
    for (const auto controle :
         {controle_mot::fichier_instructions, controle_mot::ligne_de_commande}) {
      const bool attendu =
          controle == controle_mot::fichier_instructions ? c.valide_fichier : c.valide_ligne;
      const auto lu = serveur::lit_mot_parametre(QString::fromUtf8(c.mot), controle);
      ASSERT_EQ(lu.has_value(), attendu) << c.mot;
      if (!lu) continue;
      EXPECT_EQ(transcription::numero(lu->numero_codage), c.codage) << c.mot;
      EXPECT_EQ(lu->demande_reserves, c.reserves) << c.mot;
      EXPECT_EQ(lu->nb_car_controle, c.controle) << c.mot;
      EXPECT_EQ(lu->chaine_speciale, QString::fromUtf8(c.speciale)) << c.mot;
    }
  }
}

struct Composition {
  std::int64_t codage;
  bool reserves, controle;
  // Picks between two forms: 0 gives * or capital BD, 1 gives # or small bd. Symbologies 3 and 14
  // show it; with 8 it leaves no trace in the word.
  int start_stop;
  const char32_t* codabar;
  const char32_t* isbn;
  const char32_t* pzn;
  const char* attendu;
};

TEST(MotParametre, ComposedFromTheOptionsAndReadBackLikeTheInteractivePages) {
  const Composition cas[] = {
      {1, true, false, 0, U"AA", U"978", U"7", "P0110"},
      {3, false, false, 1, U"AA", U"978", U"7", "P0300#"},
      {3, false, false, 0, U"AA", U"978", U"7", "P0300*"},
      {14, false, true, 0, U"BD", U"978", U"7", "P1401BD"},
      {14, false, true, 1, U"BD", U"978", U"7", "P1401bd"},
      {19, false, false, 0, U"AA", U"978", U"8", "P19008"},
      {20, true, false, 0, U"AA", U"", U"7", "P2010"},
      {8, false, false, 1, U"AA", U"979", U"8", "P0800"},
      {9, true, true, 0, U"AA", U"978", U"7", "P0911"},
      {23, false, false, 0, U"AA", U"978", U"7", "P2300"},
  };
  essais::options_factices options;
  parametres::definit_options_courantes(&options);
  for (const auto& c : cas) {
    // Each row sets all six options, so nothing carries over from the row before.
    options.reserves = c.reserves;
    options.controle = c.controle;
    options.start_stop = c.start_stop;
    options.codabar = c.codabar;
    options.isbn = c.isbn;
    options.pzn = c.pzn;
    parametres::numero_codage = transcription::symbologie_depuis_numero(c.codage).value();
    const QString mot = serveur::serveur_compose_parametres();
    EXPECT_EQ(mot, QString::fromUtf8(c.attendu));

    transcription::classe_objet_transcripteur depuis_mot, depuis_page;
    const std::u32string points = mot.toStdU32String();
    serveur::natif::applique_mot_parametre(*serveur::natif::lit_mot_parametre(points, true),
                                           depuis_mot);
    // No word is passed here: the object is filled from the options and symbology set above, so a
    // difference below points to the composing or the reading of the word.
    parametres::initie_selon_saisies_operateur(depuis_page);
    EXPECT_EQ(depuis_mot.init_numero_codage, depuis_page.init_numero_codage);
    EXPECT_EQ(depuis_mot.init_demande_reserves, depuis_page.init_demande_reserves);
    EXPECT_EQ(depuis_mot.init_nb_car_controle, depuis_page.init_nb_car_controle);
    EXPECT_EQ(depuis_mot.chaine_speciale, depuis_page.chaine_speciale);
  }
  // The options are a local object, so the shared pointer to them is cleared before they go out of
  // scope.
  parametres::definit_options_courantes(nullptr);
  parametres::numero_codage = transcription::symbologie::ean_13;
}

}  // namespace
