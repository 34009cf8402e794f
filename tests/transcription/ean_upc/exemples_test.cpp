// Worked examples of the EAN 13, EAN 8, UPC-A, UPC-E and ISBN encoders, run through the
// transcriber, plus the check digit and the add-ons called directly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "transcription/classe_objet_transcripteur.h"
#include "transcription/ean_upc/ean_upc.h"
#include "transcription/ean_upc/outils.h"
#include "transcription/encodeurs.h"
#include "transcription/sortie_essai.h"

namespace transcription {
namespace {

// One table row: the value and the settings given to the encoder, then what must come back. The
// helpers ok() and ko() fill it by position, so a member added or moved here has to be moved in
// both of them; several neighbours have the same string type, and a swap between two of those
// would still compile.
struct exemple {
  std::u32string valeur;
  bool reserves;
  std::int64_t code;
  std::int64_t position;
  std::u32string resultat;
  std::u32string reelle;
  std::u32string legende;
  std::u32string checksum;
  // Both an input and an expectation: verifie() stores it in the transcriber before the call and
  // requires the same text there afterwards. It matters to the ISBN rows, where it supplies the
  // prefix that a value of nine or ten characters lacks.
  std::u32string speciale = U"978";
};

// A success: the four strings. A failure: only the code and the position.
exemple ok(std::u32string valeur, bool reserves, std::u32string resultat, std::u32string reelle,
           std::u32string legende, std::u32string checksum, std::u32string speciale = U"978") {
  // Code and position are both 0: verifie() tells success from failure by the code alone but
  // compares the error location in either case, so a successful call has to report 0 there, even
  // right after a failing row.
  return {std::move(valeur),
          reserves,
          0,
          0,
          std::move(resultat),
          std::move(reelle),
          std::move(legende),
          std::move(checksum),
          std::move(speciale)};
}
exemple ko(std::u32string valeur, std::int64_t code, std::int64_t position,
           std::u32string speciale = U"978") {
  // The four result strings stay empty on purpose. verifie() does not compare the first one, since
  // a failed call returns its error text there, but it compares the other three as they are, so
  // each failing row also demands that they come back empty.
  return {std::move(valeur), false, code, position, {}, {}, {}, {}, std::move(speciale)};
}

// Runs a table through two transcribers that live for the whole table, so each row starts from
// whatever the row before left in them. A failure that follows a success shows that the old
// strings are cleared, and a success that follows a failure shows that the error location returns
// to 0. The order of the rows is therefore part of the test.
void verifie(std::int64_t codage, const std::vector<exemple>& table) {
  classe_objet_transcripteur t;
  t.init_numero_codage = codage;
  t.init_erreurs_simplifiees = true;
  // Stale results from an earlier call must never leak into a later one.
  t.retour_chaine_reelle = U"avant";
  t.retour_chaine_legende = U"avant";
  t.retour_chaine_checksum = U"avant";
  // No row expects position 99, so a first row that succeeds without writing the location is
  // caught.
  t.retour_emplacement_erreur = 99;
  // The same cases for a caller that reads the font string alone (the batch runs).
  classe_objet_transcripteur seul;
  seul.init_numero_codage = codage;
  seul.init_erreurs_simplifiees = true;
  seul.init_resultat_seul = true;
  for (const exemple& e : table) {
    SCOPED_TRACE(essais::montre(e.valeur) + (e.reserves ? " (quiet zones)" : ""));
    t.init_demande_reserves = e.reserves;
    t.chaine_speciale = e.speciale;
    const std::u32string valeur = e.valeur;
    const bool reussi = t.transcrit(valeur);
    EXPECT_EQ(valeur, e.valeur);
    EXPECT_EQ(t.chaine_speciale, e.speciale);
    EXPECT_EQ(reussi, e.code == 0);
    EXPECT_EQ(t.retour_emplacement_erreur, e.position);
    if (e.code == 0) {
      EXPECT_EQ(t.retour_chaine_resultat, e.resultat);
    } else {
      // The error code is not read from the transcriber directly. Building the expected text from
      // the row's code and position checks the code through the message.
      EXPECT_EQ(t.retour_chaine_resultat, t.message_erreur_simplifie(e.code, e.position));
    }
    EXPECT_EQ(t.retour_chaine_reelle, e.reelle);
    EXPECT_EQ(t.retour_chaine_legende, e.legende);
    EXPECT_EQ(t.retour_chaine_checksum, e.checksum);

    seul.init_demande_reserves = e.reserves;
    seul.chaine_speciale = e.speciale;
    EXPECT_EQ(seul.transcrit(valeur), reussi);
    EXPECT_EQ(seul.retour_emplacement_erreur, e.position);
    // This is the font string on success and the error text on failure, and asking for the symbol
    // alone may change neither. The readable strings must then be empty even for a valid value.
    EXPECT_EQ(seul.retour_chaine_resultat, t.retour_chaine_resultat);
    EXPECT_TRUE(seul.retour_chaine_reelle.empty() && seul.retour_chaine_legende.empty() &&
                seul.retour_chaine_checksum.empty());
  }
}

// The length alone decides how a value is split: 12 data digits, 13 with the check digit, 14 or 15
// when a two-digit add-on follows, 17 or 18 with a five-digit one. The other lengths tried give
// code 1 at position 0. For 123456789012 the digits in odd places add up to 26 and those in even
// places to 22, so 26 + 3 x 22 = 92 and the check digit is 8.
TEST(Ean13, ExemplesParLeTranscripteur) {
  // In the first row "$" stands for the leading 1, which picks the sets A A B A B B for the next
  // six digits: CDOFQR is 234567. The right half ]^UVW] is 890128. With quiet zones the leading
  // glyph becomes a plain "1" and ">" closes the string, or ";" after an add-on. The check digit
  // is compared before the add-on is looked at: 1234567890127A4 gives code 4 at 13, not code 2 at
  // 14.
  verifie(
      1,
      {
          ok(U"123456789012", false, U"$:CDOFQR=]^UVW]:", U"1234567890128", U"1234567890128", U"8"),
          ok(U"123456789012", true, U"1:CDOFQR=]^UVW]:>", U"1234567890128", U"1234567890128", U"8"),
          ok(U"1234567890128", false, U"$:CDOFQR=]^UVW]:", U"1234567890128", U"1234567890128",
             U"8"),
          ok(U"1234567890128", true, U"1:CDOFQR=]^UVW]:>", U"1234567890128", U"1234567890128",
             U"8"),
          ok(U"987654321098", false, U"-:IRQFOD=WVU^]W:", U"9876543210982", U"9876543210982", U"2"),
          ok(U"987654321098", true, U"9:IRQFOD=WVU^]W:>", U"9876543210982", U"9876543210982", U"2"),
          ko(U"1234567890127", 4, 13),
          // An add-on: no ">" after the main symbol, the add-on closes the string.
          ok(U"12345678901234", false, U"$:CDOFQR=]^UVW]:?n@e", U"123456789012834",
             U"1234567890128 34", U"8"),
          ok(U"12345678901234", true, U"1:CDOFQR=]^UVW]:?n@e;", U"123456789012834",
             U"1234567890128 34", U"8"),
          ok(U"123456789012834", false, U"$:CDOFQR=]^UVW]:?n@e", U"123456789012834",
             U"1234567890128 34", U"8"),
          ok(U"12345678901252495", false, U"$:CDOFQR=]^UVW]:?p@c@o@j@f", U"123456789012852495",
             U"1234567890128 52495", U"8"),
          ok(U"123456789012852495", true, U"1:CDOFQR=]^UVW]:?p@c@o@j@f;", U"123456789012852495",
             U"1234567890128 52495", U"8"),
          ko(U"12345678901", 1, 0),
          ko(U"1234567890123456", 1, 0),
          ko(U"1234567890123456789", 1, 0),
          ko(U"", 1, 0),
          ko(U"12345678901X", 2, 12),
          // A blank before the add-on makes 15 characters: the blank stands in the check digit's
          // place.
          ko(U"123456789012 34", 4, 13),
          ko(U"123456789012834X", 1, 0),
          ko(U"1234567890128A4", 2, 14),
          ko(U"1234567890127A4", 4, 13),
          ko(U"12345678901252A95", 2, 15),
          // Digits of other scripts are not digits.
          ko(U"12345\uFF16789012", 2, 6),
      });
}

TEST(Ean13, GlyphesDeTeteEtParite) {
  // The leading set skips the apostrophe; only a first digit 0 keeps the whole left half in set A.
  const std::u32string tetes = U"#$%&()*+,-";
  // Eleven zeros follow each leading digit, so a left-hand glyph can only be "A" (zero in set A)
  // or "K" (zero in set B), and counting "K" counts the digits taken from set B.
  for (char32_t d1 = U'0'; d1 <= U'9'; ++d1) {
    const std::u32string valeur = std::u32string(1, d1) + U"00000000000";
    std::u32string speciale;
    essais::sortie_essai essai;
    // The result is a reference into this object, which must therefore outlive every read of it
    // below.
    resultat_transcription& sortie = essai.sortie;
    sortie.emplacement_erreur = -1;
    transcrit_ean13({valeur, false, 0, speciale, false}, sortie);
    ASSERT_EQ(sortie.code_erreur, 0);
    const std::u32string& resultat = sortie.resultat;
    EXPECT_EQ(resultat[0], tetes[d1 - U'0']);
    int en_jeu_b = 0;
    // Index 0 holds the leading glyph and index 1 the ":" guard, so the six left-hand digits stand
    // at 2 to 7.
    for (std::size_t i = 2; i < 8; ++i) en_jeu_b += resultat[i] == U'K';
    EXPECT_EQ(en_jeu_b, d1 == U'0' ? 0 : 3) << static_cast<char>(d1);
    // The first left-hand digit comes from set A whatever the leading digit is; only the five
    // after it vary.
    EXPECT_EQ(resultat[2], U'A');
  }
}

// Accepted lengths are 7 and 8, then 9 and 10 with a two-digit add-on, 12 and 13 with a five-digit
// one. Weights run 3, 1, 3 and so on from the right: 2012345 gives 15 + 4 + 9 + 2 + 3 + 0 + 6 =
// 39, hence the check digit 1.
TEST(Ean8, ExemplesParLeTranscripteur) {
  // The left four digits all use set A and the right four set C, so CABC=XYZV reads 2012 then
  // 3451. Anything but the right digit in the check digit's place counts as a wrong check digit:
  // 9638507X gives code 4 at 8, whereas a letter among the data digits, as in 96A85074, gives code
  // 2 at 3.
  verifie(2, {
                 ok(U"2012345", false, U":CABC=XYZV:", U"20123451", U"20123451", U"1"),
                 ok(U"2012345", true, U"<:CABC=XYZV:>", U"20123451", U"20123451", U"1"),
                 ok(U"9638507", false, U":JGDI=ZU\\Y:", U"96385074", U"96385074", U"4"),
                 ok(U"96385074", false, U":JGDI=ZU\\Y:", U"96385074", U"96385074", U"4"),
                 ko(U"96385075", 4, 8),
                 ko(U"9638507X", 4, 8),
                 ko(U"96A85074", 2, 3),
                 ok(U"963850712", false, U":JGDI=ZU\\Y:?b@c", U"9638507412", U"96385074 12", U"4"),
                 ok(U"963850712", true, U"<:JGDI=ZU\\Y:?b@c;", U"9638507412", U"96385074 12", U"4"),
                 // Nine characters never carry a check digit, even when the 8th equals it.
                 ok(U"963850741", false, U":JGDI=ZU\\Y:?e@l", U"9638507441", U"96385074 41", U"4"),
                 ok(U"9638507412", false, U":JGDI=ZU\\Y:?b@c", U"9638507412", U"96385074 12", U"4"),
                 ko(U"96385074A2", 2, 9),
                 ko(U"9638507 12", 4, 8),
                 ko(U"96385075AB", 4, 8),
                 ok(U"963850712345", false, U":JGDI=ZU\\Y:?l@c@n@e@f", U"9638507412345",
                    U"96385074 12345", U"4"),
                 ok(U"9638507412345", true, U"<:JGDI=ZU\\Y:?l@c@n@e@f;", U"9638507412345",
                    U"96385074 12345", U"4"),
                 ko(U"96385071234X", 2, 12),
                 ko(U"12345678901", 1, 0),
                 ko(U"123456", 1, 0),
                 ko(U"", 1, 0),
                 ko(U"96\uFF138507", 2, 3),
             });
}

// Accepted lengths are 11 and 12, then 13 and 14 with a two-digit add-on, 16 and 17 with a
// five-digit one. The split changes the error: 03600029145AB is eleven digits and a bad add-on,
// code 2 at 12, while 036000291453AB has a check digit to compare first, code 4 at 12.
TEST(UpcA, ExemplesParLeTranscripteur) {
  // In "0:#DGAAA=W^VYZw.2" the first digit appears twice, plain and as "#", and so does the check
  // digit, as "w" and plain. Between them DGAAA is 36000 and W^VYZ is 29145. Asking for quiet
  // zones leaves the main symbol as it is and only adds ";" after an add-on.
  verifie(
      4,
      {
          ok(U"03600029145", false, U"0:#DGAAA=W^VYZw.2", U"036000291452", U"036000291452", U"2"),
          ok(U"03600029145", true, U"0:#DGAAA=W^VYZw.2", U"036000291452", U"036000291452", U"2"),
          ok(U"036000291452", false, U"0:#DGAAA=W^VYZw.2", U"036000291452", U"036000291452", U"2"),
          ko(U"036000291453", 4, 12),
          ko(U"03600029145X", 4, 12),
          ko(U"0360002914A", 2, 11),
          ko(U"03A000291452", 2, 3),
          ok(U"123456789012", false, U"1:$CDEFG=\\]^UVw.2", U"123456789012", U"123456789012", U"2"),
          ok(U"03600029145212", false, U"0:#DGAAA=W^VYZw.2?b@c", U"03600029145212",
             U"036000291452 12", U"2"),
          ok(U"03600029145212", true, U"0:#DGAAA=W^VYZw.2?b@c;", U"03600029145212",
             U"036000291452 12", U"2"),
          // Thirteen characters never carry a check digit, even when the 12th equals it.
          ok(U"0360002914521", false, U"0:#DGAAA=W^VYZw.2?c@l", U"03600029145221",
             U"036000291452 21", U"2"),
          ok(U"0360002914552495", false, U"0:#DGAAA=W^VYZw.2?p@c@o@j@f", U"03600029145252495",
             U"036000291452 52495", U"2"),
          ok(U"03600029145252495", true, U"0:#DGAAA=W^VYZw.2?p@c@o@j@f;", U"03600029145252495",
             U"036000291452 52495", U"2"),
          ko(U"036000291453AB", 4, 12),
          ko(U"03600029145AB", 2, 12),
          ko(U"036000291452524X5", 2, 16),
          ko(U"0360002914552495X", 4, 12),
          ko(U"03600029145 12", 4, 12),
          ko(U"123456789012345", 1, 0),
          ko(U"1234567890", 1, 0),
          ko(U"123456789012345678", 1, 0),
          ko(U"", 1, 0),
          ko(U"0360\u0660029145", 2, 5),
      });
}

TEST(UpcA, GlyphesHorsTable) {
  // First digit 3 and 4 around the skipped apostrophe; check digits 7 and 9 in the last set.
  const struct {
    std::u32string valeur;
    char32_t tete;
    char32_t derniere;
  } cas[] = {{U"30000000000", U'&', U'v'},
             {U"40000000000", U'(', U'}'},
             {U"00000000001", U'#', U'|'},
             {U"00000000010", U'#', U'~'}};
  // Each value has a single non-zero digit, so its check digit is easy to follow: a leading 3
  // weighs 9 and gives 1 ("v"), a leading 4 weighs 12 and gives 8 ("}"), a final 1 weighs 3 and
  // gives 7 ("|"), and a 1 in the tenth place weighs 1 and gives 9 ("~").
  for (const auto& c : cas) {
    std::u32string speciale;
    essais::sortie_essai essai;
    resultat_transcription& sortie = essai.sortie;
    sortie.emplacement_erreur = -1;
    transcrit_upca({c.valeur, false, 0, speciale, false}, sortie);
    ASSERT_EQ(sortie.code_erreur, 0);
    const std::u32string& resultat = sortie.resultat;
    // Seventeen glyphs: digit, ":", leading glyph, five digits, "=", five digits, last glyph, "."
    // and digit. That puts the leading glyph at index 2 and the last one at 14; the size is
    // asserted first because both are indexed below.
    ASSERT_EQ(resultat.size(), 17u);
    EXPECT_EQ(resultat[2], c.tete);
    EXPECT_EQ(resultat[14], c.derniere);
  }
}

// The check digit is that of the expanded UPC-A number. 123456 ends in 6 and expands to
// 01234500006, whose weighted sum is 18 + 5 + 12 + 3 + 6 + 1 = 45, so the check digit is 5. It has
// no glyph among the six digits: it selects their sets, here B A A B B A, which turns 123456 into
// LCDOPG.
TEST(UpcE, ExemplesParLeTranscripteur) {
  // Accepted lengths are 6 and 7, then 8 and 9 with a two-digit add-on, 11 and 12 with a
  // five-digit one. The length is tested before the characters: 1234567a90 has ten of them and
  // gives code 1 at 0, not code 2 at the letter.
  verifie(5, {
                 ok(U"123456", false, U"0:LCDOPG/5", U"1234565", U"1234565", U"5"),
                 ok(U"123456", true, U"0:LCDOPG/5", U"1234565", U"1234565", U"5"),
                 ok(U"1234565", false, U"0:LCDOPG/5", U"1234565", U"1234565", U"5"),
                 ko(U"1234564", 4, 7),
                 // One value per row of the expansion to UPC-A.
                 ok(U"123450", false, U"0:LCDOPA/5", U"1234505", U"1234505", U"5"),
                 ok(U"123453", false, U"0:LMDOFD/1", U"1234531", U"1234531", U"1"),
                 ok(U"123454", false, U"0:LMDEFO/3", U"1234543", U"1234543", U"3"),
                 ok(U"425261", false, U"0:OCPMGB/4", U"4252614", U"4252614", U"4"),
                 ok(U"000000", false, U"0:KKKAAA/0", U"0000000", U"0000000", U"0"),
                 ok(U"999999", false, U"0:TTJJTJ/2", U"9999992", U"9999992", U"2"),
                 ok(U"12345612", false, U"0:LCDOPG/5?b@c", U"123456512", U"1234565 12", U"5"),
                 ok(U"12345612", true, U"0:LCDOPG/5?b@c;", U"123456512", U"1234565 12", U"5"),
                 ok(U"123456512", false, U"0:LCDOPG/5?b@c", U"123456512", U"1234565 12", U"5"),
                 // Eight digits are six data digits and an add-on, never a number system and a
                 // check digit.
                 ok(U"01234565", false, U"0:KBMDOF/7?g@p", U"012345765", U"0123457 65", U"7"),
                 ok(U"12345678901", false, U"0:LCDOPG/5?r@i@j@a@l", U"123456578901",
                    U"1234565 78901", U"5"),
                 ok(U"123456512345", true, U"0:LCDOPG/5?l@c@n@e@f;", U"123456512345",
                    U"1234565 12345", U"5"),
                 ko(U"123456612345", 4, 7),
                 ko(U"12345", 1, 0),
                 ko(U"1234567890", 1, 0),
                 ko(U"1234567a90", 1, 0),
                 ko(U"1234567890123", 1, 0),
                 ko(U"", 1, 0),
                 ko(U"12a456", 2, 3),
                 ko(U"12345612x", 2, 9),
                 ko(U" 123456", 2, 1),
                 // Every character is tested before the check digit is compared.
                 ko(U"1234564x", 2, 8),
             });
}

TEST(Isbn, ExemplesParLeTranscripteur) {
  // The symbol shared by the accepted spellings of one book number. "-" is the leading 9, HSMDOF
  // is 782345 in sets A B B A B A, and [\]^ZX is 678953.
  const std::u32string symbole = U"-:HSMDOF=[\\]^ZX:";
  const std::u32string reelle = U"9782345678953";
  // The hyphens cut the thirteen digits at fixed widths of 3, 1, 3, 5 and 1, wherever the
  // separators stood in the value.
  const std::u32string legende = U"ISBN 978-2-345-67895-3";
  // Nine- and ten-character numbers take their prefix from the last column: 979 changes the check
  // digit from 3 to 2, and an empty text or 977 gives code 5 at 0. Longer values carry their own
  // prefix and succeed even when that column is empty. Positions refer to the value as typed,
  // separators included: in "ISBN 234567895-0" the wrong check digit is character 16.
  verifie(20,
          {
              ok(U"234567895X", false, symbole, reelle, legende, U"3"),
              ok(U"234567895X", true, U"9:HSMDOF=[\\]^ZX:>", reelle, legende, U"3"),
              ok(U"ISBN 2-345-67895-X", false, symbole, reelle, legende, U"3"),
              ok(U"ISBN\u00A0234567895X", false, symbole, reelle, legende, U"3"),
              ok(U"ISBN234567895X", false, symbole, reelle, legende, U"3"),
              ok(U"9782345678953", false, symbole, reelle, legende, U"3"),
              ok(U"978-2-345-67895-3", false, symbole, reelle, legende, U"3"),
              ok(U"978234567895", false, symbole, reelle, legende, U"3"),
              ok(U"234567895", false, symbole, reelle, legende, U"3"),
              ok(U"234567895", false, U"-:HTMDOF=[\\]^ZW:", U"9792345678952",
                 U"ISBN 979-2-345-67895-2", U"2", U"979"),
              ko(U"234567895", 5, 0, U""),
              ko(U"234567895X", 5, 0, U"977"),
              ok(U"9782345678953", false, symbole, reelle, legende, U"3", U""),
              ok(U"979-2345678952", false, U"-:HTMDOF=[\\]^ZW:", U"9792345678952",
                 U"ISBN 979-2-345-67895-2", U"2"),
              ko(U"2345678950", 4, 10),
              ko(U"ISBN 234567895-0", 4, 16),
              ko(U"2345678950-", 4, 10),
              ko(U"9782345678954", 4, 13),
              ko(U"978-2-345-67895-4", 4, 17),
              ko(U"23456789", 1, 0),
              ko(U"ISBN 2345", 1, 0),
              ko(U"23456789012", 1, 0),
              ko(U"97823456789531", 1, 0),
              ko(U"ISBX234567895", 2, 4),
              ko(U"isbn 234567895X", 2, 1),
              ko(U"ISBN:234567895X", 2, 5),
              ko(U"ISBN  234567895X", 2, 6),
              ko(U"23456X7895", 2, 6),
              ko(U"234-567-895-X-", 2, 13),
              ko(U"978\u20132345678953", 2, 4),
              ok(U"978\u00962345678953", false, symbole, reelle, legende, U"3"),
              ko(U"9772345678953", 5, 3),
              ko(U"ISBN 8782345678953", 5, 6),
              ko(U"9-7-72345678953", 5, 5),
              // Separators may stand anywhere after the prefix; only upper-case "X", and only last.
              ok(U"ISBN-2-345-67895-X", false, symbole, reelle, legende, U"3"),
              ok(U"234567895X", false, U"-:HTMDOF=[\\]^ZW:", U"9792345678952",
                 U"ISBN 979-2-345-67895-2", U"2", U"979"),
              ok(U"0000000000", false, U"-:HSKAKA=UUUUUW:", U"9780000000002",
                 U"ISBN 978-0-000-00000-2", U"2"),
              ko(U"234567895x", 2, 10),
              ko(U"234567895X-", 2, 10),
              // The Mac Roman no-break space and en dash are other characters here.
              ko(U"ISBN\u00CA234567895X", 2, 5),
              ko(U"978\u00D02345678953", 2, 4),
          });
}

// With n data digits, a value of n + 1 or n + 3 characters has its next character compared as a
// check digit; with n or n + 2 there is none to compare. The data digits are tested from the left
// and the first bad one is reported, so A006381333X3 gives position 1 rather than 11.
TEST(CleModulo10Ean, Exemples) {
  const struct {
    std::u32string valeur;
    std::int64_t n;
    std::int64_t code;
    std::int64_t position;
    std::u32string cle;
  } cas[] = {
      {U"400638133393", 12, 0, 99, U"1"},
      {U"4006381333931", 12, 0, 99, U"1"},
      {U"4006381333932", 12, 4, 13, U"?"},
      {U"9638507", 7, 0, 99, U"4"},
      {U"96385074", 7, 0, 99, U"4"},
      {U"03600029145", 11, 0, 99, U"2"},
      {U"000000000000", 12, 0, 99, U"0"},
      // 14 characters: no check digit, then an add-on; 15: the 13th is compared.
      {U"40063813339312", 12, 0, 99, U"1"},
      {U"400638133393112", 12, 0, 99, U"1"},
      {U"400638133393212", 12, 4, 13, U"?"},
      {U"4006381333A3", 12, 2, 11, U"?"},
      {U"A006381333X3", 12, 2, 1, U"?"},
      {U"400638133393X", 12, 4, 13, U"?"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(essais::montre(c.valeur));
    // Both outputs start with marker values the function would not produce. A failing row expects
    // "?" still in place, so no key is written on failure, and a successful row expects 99, so the
    // position is written only for an error.
    char32_t cle = U'?';
    std::int64_t position = 99;
    EXPECT_EQ(numero(cle_modulo10_ean(c.valeur, cle, position, c.n)), c.code);
    EXPECT_EQ(position, c.position);
    EXPECT_EQ(std::u32string(1, cle), c.cle);
  }
}

// The sets used depend on the digits. Two digits go by the number modulo 4: 34 leaves 2, which
// takes the 3 from the second set ("n") and the 4 from the first ("e"). Five digits go by a
// weighted sum: 78901 gives 3 x 17 + 9 x 8 = 123, and the final 3 selects the sets for "rijal".
TEST(Extensions, Exemples) {
  const struct {
    std::u32string chiffres;
    std::u32string sans_reserves;
  } cas[] = {
      {U"00", U"?a@a"},          {U"05", U"?a@p"},          {U"34", U"?n@e"},
      {U"99", U"?t@t"},          {U"00000", U"?k@k@a@a@a"}, {U"52495", U"?p@c@o@j@f"},
      {U"78901", U"?r@i@j@a@l"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(essais::montre(c.chiffres));
    // Each add-on length has its own function; the size of the row's digits picks one, so a row
    // must hold two or five digits.
    const auto transcrit = c.chiffres.size() == 2 ? transcrit_extension_2 : transcrit_extension_5;
    EXPECT_EQ(transcrit(c.chiffres, false), c.sans_reserves);
    EXPECT_EQ(transcrit(c.chiffres, true), c.sans_reserves + U";");
  }
}

}  // namespace
}  // namespace transcription
