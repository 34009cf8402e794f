// The current symbology and options of the settings: the transcriber's settings taken from the
// options page, the data-file word kind they give, and the option source's registration.
#include "settings/codage_courant.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "commun/options_factices.h"
#include "transcription/classe_objet_transcripteur.h"
#include "transcription/symbologies.h"

using transcription::classe_objet_transcripteur;

namespace {

// The number of the last symbology, and the first number after it, which is none.
constexpr std::int64_t derniere = transcription::numero(transcription::derniere_symbologie);
constexpr std::int64_t apres_la_derniere = derniere + 1;

// The options are reached through a global pointer to this fixture's own member, so TearDown
// clears the pointer before options_ is destroyed. The symbology is global too and would carry
// over into the next test, hence its return to ean_13.
class AvecOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    options_.reserves = true;
    parametres::definit_options_courantes(&options_);
  }
  void TearDown() override {
    parametres::definit_options_courantes(nullptr);
    parametres::numero_codage = transcription::symbologie::ean_13;
  }
  essais::options_factices options_;
};

TEST_F(AvecOptions, SettingsFollowTheOptionsPage) {
  // One transcriber goes through every step, so each check also shows that the string left by the
  // previous symbology is replaced: "BC" from Codabar gives way to "*" for Code 39.
  classe_objet_transcripteur t;
  t.init_erreurs_simplifiees = true;
  t.init_erreur_si_vierge = true;

  parametres::numero_codage = transcription::symbologie::codabar;
  options_.codabar = U"BC";
  // For Codabar, start_stop chooses the case of the start and stop letters: 1 turns the typed "BC"
  // into "bc", 0 leaves it as typed.
  options_.start_stop = 1;
  options_.controle = true;
  parametres::initie_selon_saisies_operateur(t);
  EXPECT_EQ(t.init_numero_codage, 14);
  EXPECT_TRUE(t.init_demande_reserves);
  EXPECT_EQ(t.init_nb_car_controle, 1);
  EXPECT_EQ(t.chaine_speciale, U"bc");
  options_.start_stop = 0;
  parametres::initie_selon_saisies_operateur(t);
  EXPECT_EQ(t.chaine_speciale, U"BC");

  // start_stop is still 0 here. For Code 39 the same switch selects the character itself, "*" for
  // 0 and "#" for 1.
  parametres::numero_codage = transcription::symbologie::code_39;
  parametres::initie_selon_saisies_operateur(t);
  EXPECT_EQ(t.chaine_speciale, U"*");
  options_.start_stop = 1;
  parametres::initie_selon_saisies_operateur(t);
  EXPECT_EQ(t.chaine_speciale, U"#");

  parametres::numero_codage = transcription::symbologie::isbn;
  options_.isbn = U"";
  parametres::initie_selon_saisies_operateur(t);
  EXPECT_EQ(t.chaine_speciale, U"");

  parametres::numero_codage = transcription::symbologie::pzn;
  options_.pzn = U"8";
  parametres::initie_selon_saisies_operateur(t);
  EXPECT_EQ(t.chaine_speciale, U"8");

  parametres::numero_codage = transcription::symbologie::ean_13;
  parametres::initie_selon_saisies_operateur(t);
  EXPECT_EQ(t.chaine_speciale, U"");
  // Settings the operation does not own stay as they were.
  EXPECT_TRUE(t.init_erreurs_simplifiees && t.init_erreur_si_vierge);
}

// No fixture, hence no options installed. Both fields are filled beforehand so that clearing them
// ahead of the exception would show.
TEST(OptionsAbsentes, ReadingThemFails) {
  classe_objet_transcripteur t;
  t.init_demande_reserves = true;
  t.chaine_speciale = U"*";
  EXPECT_THROW(parametres::initie_selon_saisies_operateur(t), std::logic_error);
  // What was written before the options were read stays; the rest is untouched.
  EXPECT_EQ(t.init_numero_codage, transcription::numero(parametres::numero_codage.load()));
  EXPECT_TRUE(t.init_demande_reserves);
  EXPECT_EQ(t.chaine_speciale, U"*");
}

// One row of the table below. The delimiter is a character code: 9 is TAB, 44 a comma, 59 a
// semicolon, 124 a vertical bar, and 0 means none. The expected kind is 5 when the delimiter can
// occur in the symbology's strings and 1 when it cannot.
struct TypeMot {
  std::int64_t codage, delimiteur;
  bool reserves;
  std::int64_t attendu;
};

// The answer depends on symbology, delimiter and, for some pairs, the reserves option: symbology 1
// with a semicolon gives 5 with reserves and 1 without, while with a comma it gives 5 even without
// them.
TEST_F(AvecOptions, WordKindTellsWhetherTheDelimiterCanAppear) {
  const TypeMot cas[] = {
      {8, 0, false, 5},
      {9, 9, false, 5},
      {8, 124, false, 5},
      {10, 9, false, 1},
      {10, 44, false, 5},
      {12, 124, false, 5},
      {4, 124, false, 5},
      {5, 59, false, 5},
      {7, 0, false, 1},
      {1, 44, false, 5},
      {1, 59, true, 5},
      {1, 59, false, 1},
      {2, 124, true, 1},
      {3, 44, false, 1},
      {14, 59, false, 1},
      {15, 124, false, 1},
      {20, 44, false, 1},
      // Code S, CIP HR and CIP 128 strings can hold ",", ";" and "|" too.
      {16, 44, false, 5},
      {18, 59, false, 5},
      {23, 44, false, 5},
      {23, 9, false, 1},
  };
  // Only the delimiter is passed as an argument; the symbology and the reserves option are read
  // from the global state, so both must be set before the call.
  for (const auto& c : cas) {
    parametres::numero_codage = transcription::symbologie_depuis_numero(c.codage).value();
    options_.reserves = c.reserves;
    EXPECT_EQ(parametres::type_mot_selon_codage(c.delimiteur), c.attendu)
        << c.codage << " " << c.delimiteur;
  }
  // No delimiter or TAB: only the two Code 128 symbologies whose strings hold any glyph.
  options_.reserves = true;
  // The loop runs to the last symbology, so one added later is checked as well. Symbology 10 with
  // TAB must give 1 here, with reserves, just as it does in the table without them.
  for (std::int64_t codage = 1; codage <= derniere; ++codage) {
    parametres::numero_codage = transcription::symbologie_depuis_numero(codage).value();
    for (std::int64_t delimiteur : {0, 9}) {
      EXPECT_EQ(parametres::type_mot_selon_codage(delimiteur), codage == 8 || codage == 9 ? 5 : 1)
          << codage << " " << delimiteur;
    }
  }
}

TEST(CodageCourant, StartsAtOneAndRestoresOnlyValidCodes) {
  EXPECT_EQ(transcription::numero(parametres::numero_codage.load()), 1);
  parametres::restaure_numero_codage(derniere);
  EXPECT_EQ(transcription::numero(parametres::numero_codage.load()), derniere);
  // The current symbology is the last one at this point, so reading 1 shows a fall back to the
  // first symbology and not the previous value being kept.
  parametres::restaure_numero_codage(apres_la_derniere);
  EXPECT_EQ(transcription::numero(parametres::numero_codage.load()), 1);
  parametres::restaure_numero_codage(0);
  EXPECT_EQ(transcription::numero(parametres::numero_codage.load()), 1);
}

}  // namespace

// Withdrawing a page that is not the current one must change nothing, so that a page closing late
// cannot remove the options of the one that replaced it. Once the current page is withdrawn,
// reading the options throws again, and no pointer to these local objects remains.
TEST(OptionsAbsentes, APageThatGoesRemovesOnlyItself) {
  essais::options_factices premiere, seconde;
  parametres::definit_options_courantes(&premiere);
  parametres::retire_options_courantes(&seconde);
  EXPECT_EQ(&parametres::options_courantes(), &premiere);
  parametres::retire_options_courantes(&premiere);
  EXPECT_THROW(parametres::options_courantes(), std::logic_error);
}
