// The transcriber frame: dispatch invariants, refused empty values and error texts.
#include <gtest/gtest.h>

#include <stdexcept>

#include "transcription/classe_objet_transcripteur.h"
#include "transcription/symbologies.h"
#include "transcription/transcrit_codage.h"

using transcription::classe_objet_transcripteur;

namespace {

// The number of the last symbology, and the first number after it, which is none.
constexpr std::int64_t derniere = transcription::numero(transcription::derniere_symbologie);
constexpr std::int64_t apres_la_derniere = derniere + 1;

TEST(Dispatch, UnknownSymbologyIsParameterOneAndEmptiesOutputs) {
  // Both neighbours of the valid range are tried, then a negative and a large number.
  for (std::int64_t codage :
       {std::int64_t{0}, apres_la_derniere, std::int64_t{-1}, std::int64_t{1000}}) {
    // The outputs, like the position below, start with stale contents, so a dispatch that returned
    // without clearing them would fail the checks.
    std::u32string speciale = U"garde", resultat = U"x", reelle = U"x", legende = U"x",
                   checksum = U"x";
    std::int64_t position = 42;
    EXPECT_EQ(transcription::transcrit_codage(codage, U"123", true, 1, speciale, resultat, reelle,
                                              legende, checksum, position),
              3);
    EXPECT_EQ(position, 1);
    EXPECT_TRUE(resultat.empty() && reelle.empty() && legende.empty() && checksum.empty());
    // Unlike the outputs, the special string belongs to the caller and must survive a refused
    // symbology number.
    EXPECT_EQ(speciale, U"garde");
  }
}

TEST(Dispatch, EveryCodeEmptiesOutputsOnFailureAndGs1LosesItsIncomingSpecialString) {
  // Symbology 12 receives a special string in the form its own faults leave behind: identifier,
  // tab, data, tab. The others receive an empty one.
  for (std::int64_t codage = 1; codage <= derniere; ++codage) {
    // A character no symbology accepts.
    std::u32string speciale = codage == 12 ? U"01\t123\t" : U"", resultat = U"ancien",
                   reelle = U"ancien", legende = U"ancien", checksum = U"ancien";
    std::int64_t position = 0;
    const std::int64_t code = transcription::transcrit_codage(
        codage, U"\U0001F600", false, 0, speciale, resultat, reelle, legende, checksum, position);
    // Just a failure is required, because the code varies: symbologies 3 and 14, for instance,
    // refuse the empty special string with code 3 before they look at the value.
    EXPECT_NE(code, 0) << codage;
    EXPECT_TRUE(resultat.empty() && reelle.empty() && legende.empty() && checksum.empty())
        << codage;
    // The new fault may write its own identifier here, so the string need not be empty, but the
    // data 123 of the earlier value must be gone.
    if (codage == 12) {
      EXPECT_EQ(speciale.find(U"123"), std::u32string::npos);
    }
  }
}

TEST(Dispatch, EachEncoderGetsOnlyTheSettingsItTakes) {
  // Valid values of symbologies without an optional check character.
  const struct {
    std::int64_t codage;
    const char32_t* valeur;
  } cas[] = {{1, U"123456789012"},   {2, U"2012345"},    {4, U"03600029145"},
             {5, U"123456"},         {8, U"ABC"},        {9, U"ABC"},
             {10, U"abc"},           {11, U"1234"},      {12, U"(01)12345678901231"},
             {13, U"1234567890123"}, {20, U"234567895"}, {21, U"123456789"},
             {23, U"123456789012"}};
  // Starting values that a successful run has to replace: code and position are -1, and the
  // checksum holds text so that an encoder without a key must clear it.
  struct sorties {
    std::int64_t code = -1, position = -1;
    std::u32string resultat, reelle, legende, checksum = U"ancien";
  };
  for (const auto& c : cas) {
    // Runs the current value with fresh outputs, so nothing carries over between the runs compared
    // below. The special string is rebuilt as well, since the call may change it.
    const auto lance = [&](bool reserves, std::int64_t nb, bool resultat_seul = false) {
      sorties s;
      // Symbology 20 takes the ISBN prefix, 978 or 979, through this string and would fail on an
      // empty one.
      std::u32string speciale = c.codage == 20 ? U"978" : U"";
      s.code = transcription::transcrit_codage(c.codage, c.valeur, reserves, nb, speciale,
                                               s.resultat, s.reelle, s.legende, s.checksum,
                                               s.position, resultat_seul);
      return s;
    };
    // The two runs differ only in the number of check characters asked for. The checks below
    // require the same symbol and checksum, so the request must have no effect on these
    // symbologies.
    const sorties sans = lance(false, 0), avec_cle = lance(false, 1);
    // This stops the whole test at the first symbology that fails, since comparing the outputs of
    // a failed run would prove nothing.
    ASSERT_EQ(sans.code, 0) << c.codage;
    // A caller that wants the symbol alone gets the same symbol, and no readable texts.
    const sorties seul = lance(false, 0, true);
    EXPECT_EQ(seul.code, 0) << c.codage;
    EXPECT_EQ(seul.resultat, sans.resultat) << c.codage;
    EXPECT_TRUE(seul.reelle.empty() && seul.legende.empty() && seul.checksum.empty()) << c.codage;
    EXPECT_EQ(avec_cle.resultat, sans.resultat) << c.codage;
    EXPECT_EQ(avec_cle.checksum, sans.checksum) << c.codage;
    // Symbologies 8 to 12 and 21 report no checksum. The comparison below works both ways: these
    // must leave it empty and the others must fill it.
    const bool sans_cle = (c.codage >= 8 && c.codage <= 12) || c.codage == 21;
    EXPECT_EQ(sans.checksum.empty(), sans_cle) << c.codage;
    // Symbology 13 has no use for the reserved zones either, so asking for them must leave its
    // symbol unchanged.
    if (c.codage == 13) {
      const sorties zones = lance(true, 0);
      EXPECT_EQ(zones.resultat, sans.resultat);
    }
  }
}

TEST(Transcripteur, EmptyValueGoesToTheDispatchUnlessRefused) {
  classe_objet_transcripteur t;
  t.init_numero_codage = 0;
  // The short texts are needed for the check below: the long text of code 3 sets the position back
  // to 0, which would hide that the dispatch had answered.
  t.init_erreurs_simplifiees = true;
  EXPECT_FALSE(t.transcrit(U""));
  EXPECT_EQ(t.retour_emplacement_erreur, 1);  // error 3 on the symbology code: the dispatch ran
}

TEST(Transcripteur, Gs1FaultLeftInTheSpecialStringIsGoneForTheNextValue) {
  classe_objet_transcripteur t;
  t.init_numero_codage = 12;
  t.init_erreurs_simplifiees = true;
  // The check digit of 1234567890123 is 1, not 4: the weights 3 and 1 give 109, and 1 completes it
  // to 110. The failure leaves its identifier and data in chaine_speciale for the message.
  EXPECT_FALSE(t.transcrit(U"(01)12345678901234"));
  EXPECT_FALSE(t.chaine_speciale.empty());
  // The same object is used again on purpose: a valid value must start without the details of the
  // previous fault and leave the string empty.
  EXPECT_TRUE(t.transcrit(U"(10)ABC"));
  EXPECT_EQ(t.chaine_speciale, U"");
}

TEST(Transcripteur, EmptyValueRefusedWithoutRunningAnEncoder) {
  classe_objet_transcripteur t;
  t.init_numero_codage = 0;  // would be error 3 if the dispatch ran
  t.init_erreur_si_vierge = true;
  t.init_erreurs_simplifiees = true;
  t.chaine_speciale = U"*";
  // Stale results from an imagined earlier value. The refusal happens before the dispatch, so
  // transcrit itself has to clear the texts and the position, while the caller's special string
  // stays as it was.
  t.retour_chaine_reelle = U"x";
  t.retour_emplacement_erreur = 7;
  EXPECT_FALSE(t.transcrit(U""));
  EXPECT_EQ(t.retour_chaine_resultat, U"Erreur : nombre de caractères invalide");
  EXPECT_TRUE(t.retour_chaine_reelle.empty() && t.retour_chaine_legende.empty() &&
              t.retour_chaine_checksum.empty());
  EXPECT_EQ(t.retour_emplacement_erreur, 0);
  EXPECT_EQ(t.chaine_speciale, U"*");
}

TEST(Transcripteur, BadSymbologyPositionDependsOnTheTextForm) {
  classe_objet_transcripteur t;
  t.init_numero_codage = apres_la_derniere;
  t.init_erreurs_simplifiees = true;
  EXPECT_FALSE(t.transcrit(U"1"));
  EXPECT_EQ(t.retour_emplacement_erreur, 1);
  EXPECT_EQ(t.retour_chaine_resultat,
            U"Erreur : paramètre de bibliothèque de transcription n\u00B01 codage");
  // The long text already names the faulty parameter, so it sets the position to 0. The short form
  // keeps 1, the number of the parameter.
  t.init_erreurs_simplifiees = false;
  EXPECT_FALSE(t.transcrit(U"1"));
  EXPECT_EQ(t.retour_emplacement_erreur, 0);
  EXPECT_EQ(
      t.retour_chaine_resultat,
      U"Un des paramètres transmis à la bibliothèque de transcription n'est pas acceptable !\n\n"
      U"Vérifiez le paramètre n\u00B01 : codage");
}

// For code 3 the position is the number of the faulty parameter, not a place in the value.
struct TexteCourt {
  std::int64_t code, position, codage;
  const char32_t* attendu;
};

TEST(MessagesErreur, ShortTexts) {
  // The text of code 5 depends on the symbology and is empty for one that has none, such as 1.
  // Codes outside 1 to 13 also give an empty text. A parameter other than 1 and 5 is shown by
  // number with no name, which leaves the trailing space.
  const TexteCourt cas[] = {
      {1, 0, 1, U"Erreur : nombre de caractères invalide"},
      {2, 4, 1, U"Erreur : présence d'un caractère invalide"},
      {3, 1, 1, U"Erreur : paramètre de bibliothèque de transcription n\u00B01 codage"},
      {3, 5, 3, U"Erreur : paramètre de bibliothèque de transcription n\u00B05 chaine_speciale"},
      {3, 2, 1, U"Erreur : paramètre de bibliothèque de transcription n\u00B02 "},
      {4, 13, 1, U"Erreur : caractère de contrôle invalide"},
      {5, 0, 17, U"Erreur : nombre CIP 7 invalide"},
      {5, 0, 18, U"Erreur : nombre CIP 7 invalide"},
      {5, 0, 19, U"Erreur : numéro PZN invalide"},
      {5, 1, 20, U"Erreur : entête ISBN invalide"},
      {5, 0, 21, U"Erreur : information Italian Pharma invalide"},
      {5, 0, 1, U""},
      {6, 1, 12, U"Erreur\u00A0: identifiant erroné, inconnu ou non numérique"},
      {7, 1, 12, U"Erreur : identifiant incomplet ou inconnu"},
      {8, 1, 12, U"Erreur\u00A0: identifiant erroné ou donnée non numérique"},
      {9, 1, 12, U"Erreur :  identifiant erroné ou donnée hors format date AAMM"},
      {10, 1, 12, U"Erreur :  identifiant erroné ou donnée hors format date AAMMJJ"},
      {11, 1, 12, U"Erreur : identifiant erroné ou donnée de longueur incorrecte"},
      {12, 1, 12, U"Erreur : identifiant erroné ou donnée de longueur incorrecte ou non limitée"},
      {13, 1, 12, U"Erreur : identifiant erroné ou donnée de format incorrect"},
      {0, 0, 1, U""},
      {14, 0, 1, U""},
      {-1, 0, 1, U""},
  };
  for (const auto& c : cas) {
    classe_objet_transcripteur t;
    // The message functions read the symbology from the object, not from an argument, so it must
    // be set before the call.
    t.init_numero_codage = c.codage;
    EXPECT_EQ(t.message_erreur_simplifie(c.code, c.position), c.attendu)
        << c.code << " " << c.codage;
  }
}

// The special string carries the GS1 identifier and data, separated by a tab, that the long text
// quotes.
struct TexteLong {
  std::int64_t code, position, codage;
  const char32_t* speciale;
  const char32_t* attendu;
};

TEST(MessagesErreur, LongTexts) {
  // Position 0 drops the closing sentence, 1 is written "1 er" and the others "4ème", "13ème". The
  // identifier and data are quoted for symbology 12 alone: the row with symbology 3 ignores the
  // same kind of string. A final tab makes no difference, and an identifier without data gives one
  // line instead of two.
  const TexteLong cas[] = {
      {1, 0, 1, U"",
       U"Le nombre de caractères de l'information à coder n'est pas acceptable par le codage courant !"},
      {2, 4, 1, U"",
       U"Un caractère de l'information à coder n'est pas acceptable par le codage demandé !\n\nVérifiez le 4ème caractère !"},
      {2, 1, 3, U"*",
       U"Un caractère de l'information à coder n'est pas acceptable par le codage demandé !\n\nVérifiez le 1 er caractère !"},
      {3, 5, 3, U"?",
       U"Un des paramètres transmis à la bibliothèque de transcription n'est pas acceptable !\n\nVérifiez le paramètre n\u00B05 : chaine_speciale"},
      {3, 2, 3, U"?",
       U"Un des paramètres transmis à la bibliothèque de transcription n'est pas acceptable !\n\nVérifiez le paramètre n\u00B02 : "},
      {4, 13, 1, U"",
       U"Le caractère de contrôle ne correspond pas à l'information qui le précède !\n\nVérifiez le 13ème caractère !"},
      {5, 0, 17, U"",
       U"Le nombre de chiffres est acceptable, mais, en raison d'un cas particulier, ces chiffres constituent une information CIP 7 invalide !"},
      {5, 0, 19, U"",
       U"Le nombre de chiffres est acceptable, mais ces chiffres constituent un cas particulier d'une information PZN invalide !"},
      {5, 2, 20, U"",
       U"Les trois premiers chiffres d'un nombre ISBN doivent être 978 ou 979 !\n\nVérifiez le 2ème caractère !"},
      {5, 0, 21, U"",
       U"Information Italian Pharmacode invalide : après décompression, le numéro comporte plus de neuf chiffres ! "},
      {5, 3, 1, U"", U"\n\nVérifiez le 3ème caractère !"},
      {11, 1, 12, U"01\t123\t",
       U"Information Ean 128 - GS1 128 invalide : identifiant erroné ou donnée de longueur incorrecte\u00A0!\n\n"
       U"Identifiant\u00A0: 01\nDonnée\u00A0: 123\n\nVérifiez à partir du 1 er caractère !"},
      {7, 9, 12, U"01",
       U"Information Ean 128 - GS1 128 invalide : identifiant incomplet ou inconnu\u00A0!\n\n"
       U"Identifiant\u00A0: 01\n\nVérifiez à partir du 9ème caractère !"},
      {6, 1, 12, U"",
       U"Information Ean 128 - GS1 128 invalide : identifiant erroné, inconnu ou non numérique\u00A0!\n\nVérifiez à partir du 1 er caractère !"},
      {8, 0, 12, U"",
       U"Information Ean 128 - GS1 128 invalide : identifiant erroné ou donnée non numérique\u00A0!"},
      {9, 0, 12, U"",
       U"Information Ean 128 - GS1 128 invalide : identifiant erroné ou donnée hors format date AAMM\u00A0!"},
      {10, 0, 12, U"",
       U"Information Ean 128 - GS1 128 invalide : identifiant erroné ou donnée hors format date AAMMJJ\u00A0!"},
      {12, 0, 12, U"",
       U"Information Ean 128 - GS1 128 invalide : identifiant erroné ou donnée de longueur incorrecte ou non limitée par un caractère FNC1 (Ü or §§1)!"},
      {13, 0, 12, U"",
       U"Information Ean 128 - GS1 128 invalide : identifiant erroné ou donnée de format incorrect\u00A0!"},
      {4, 14, 12, U"01\t1234567890123",
       U"Le caractère de contrôle ne correspond pas à l'information qui le précède !\n\n"
       U"Identifiant\u00A0: 01\nDonnée\u00A0: 1234567890123\n\nVérifiez le 14ème caractère !"},
      {2, 1, 3, U"01\tx",
       U"Un caractère de l'information à coder n'est pas acceptable par le codage demandé !\n\nVérifiez le 1 er caractère !"},
      {14, 0, 1, U"", U""},
  };
  for (const auto& c : cas) {
    classe_objet_transcripteur t;
    t.init_numero_codage = c.codage;
    // Set beforehand so that the last check can tell whether the call changed it: code 3 must
    // reset it to 0, and the other codes must leave it alone.
    t.retour_emplacement_erreur = c.position;
    const std::u32string speciale = c.speciale;
    EXPECT_EQ(t.message_erreur_complet(c.code, c.position, speciale), c.attendu)
        << c.code << " " << c.codage;
    EXPECT_EQ(t.retour_emplacement_erreur, c.code == 3 ? 0 : c.position);
  }
}

}  // namespace

TEST(Transcripteur, ErrorCodeOfTheLastValueIsKept) {
  // One object goes through all the values, because the point is that each call replaces the code
  // of the one before, including a success that brings it back to 0.
  classe_objet_transcripteur t;
  t.init_numero_codage = 1;
  t.init_erreurs_simplifiees = true;
  EXPECT_FALSE(t.transcrit(U"12345678901A"));
  EXPECT_EQ(t.retour_code_erreur, 2);
  EXPECT_FALSE(t.transcrit(U"123"));
  EXPECT_EQ(t.retour_code_erreur, 1);
  EXPECT_TRUE(t.transcrit(U"978020137962"));
  EXPECT_EQ(t.retour_code_erreur, 0);
  t.init_numero_codage = apres_la_derniere;
  EXPECT_FALSE(t.transcrit(U"1"));
  EXPECT_EQ(t.retour_code_erreur, 3);
  t.init_numero_codage = 12;
  EXPECT_FALSE(t.transcrit(U"(01)12345678901234"));
  EXPECT_EQ(t.retour_code_erreur, 4);  // the check digit of the GTIN
  // The displayed text can be rebuilt from the stored code and position, which holds here because
  // the short texts are in use.
  EXPECT_EQ(t.retour_chaine_resultat,
            t.message_erreur_simplifie(t.retour_code_erreur, t.retour_emplacement_erreur));
}

TEST(Transcripteur, OnlyTheNumbersOneToTwentyThreeAreSymbologies) {
  using transcription::symbologie;
  using transcription::symbologie_depuis_numero;
  EXPECT_EQ(symbologie_depuis_numero(0), std::nullopt);
  EXPECT_EQ(symbologie_depuis_numero(apres_la_derniere), std::nullopt);
  EXPECT_EQ(symbologie_depuis_numero(-1), std::nullopt);
  EXPECT_EQ(symbologie_depuis_numero(1), symbologie::ean_13);
  EXPECT_EQ(symbologie_depuis_numero(12), symbologie::ean_128);
  EXPECT_EQ(symbologie_depuis_numero(23), symbologie::cip_128);
  // Going from symbology to number and back must return the same entry for the whole list, so a
  // symbology added without its conversion fails here.
  for (const transcription::fiche_symbologie& f : transcription::symbologies()) {
    EXPECT_EQ(symbologie_depuis_numero(transcription::numero(f.code)), f.code);
  }
}
