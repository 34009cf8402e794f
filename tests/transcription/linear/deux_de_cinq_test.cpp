// Code 2/5 non entrelacé and entrelacé, ITF 14, Code S, and the interleaved glyph layout.
#include <gtest/gtest.h>

#include "transcription/linear/cas_transcription.h"
#include "transcription/linear/outils_lineaires.h"

namespace essais {
namespace {

// The pair glyphs of `chiffres`, an odd last digit left out.
std::u32string paires(const std::u32string& chiffres) {
  std::u32string glyphes;
  transcription::ecriture_paires_2de5(glyphes).ajoute(chiffres);
  return glyphes;
}

// A count of 1 asks for a key; rows below with 2 or -1 expect the same single key.
const Reglages cle{false, 1, U""};
const Reglages sans_cle{false, 0, U""};

// Digits stand for themselves here, so an odd count needs no padding. The key weights digits 3 and
// 1 in turn from the right: 15 + 4 + 9 + 2 + 3 = 33 for 12345, hence 7. The quiet-zone glyph goes
// outside the "<" and ">".
TEST(Code2de5, NonEntrelace) {
  verifie_table(6, {
                       reussit(U"12345", cle, U"<123457>", U"123457", U"123457", U"7"),
                       reussit(U"12345", {true, -1, U""}, U"\u00E7<123457>\u00E7", U"123457",
                               U"123457", U"7"),
                       reussit(U"12345", sans_cle, U"<12345>", U"12345", U"12345", U""),
                       reussit(U"", sans_cle, U"<>", U"", U"", U""),
                       reussit(U"", cle, U"<0>", U"0", U"0", U"0"),
                       echoue(U"1a3", cle, 2, 2),
                       echoue(U" 12", cle, 2, 1),
                       echoue(U"1\uFF12", cle, 2, 2),
                   });
}

// The key is added first, and a zero goes in front only if the count is then odd. So 123 becomes
// 0123 without a key but 1236 with one, while 12 gets the key 3 and then becomes 0123. An empty
// value without a key stays empty.
TEST(Code2de5, EntrelaceCompleteLesChiffresParUnZero) {
  verifie_table(
      7, {
             reussit(U"123", sans_cle, U"<\u00E08>", U"0123", U"0123", U""),
             reussit(U"123", cle, U"<-G>", U"1236", U"1236", U"6"),
             reussit(U"123", {false, -1, U""}, U"<-G>", U"1236", U"1236", U"6"),
             reussit(U"12", cle, U"<\u00E08>", U"0123", U"0123", U"3"),
             reussit(U"12", {true, 2, U""}, U"\u00E7<\u00E08>\u00E7", U"0123", U"0123", U"3"),
             reussit(U"1234", sans_cle, U"<-E>", U"1234", U"1234", U""),
             reussit(U"", sans_cle, U"<>", U"", U"", U""),
             reussit(U"", cle, U"<!>", U"00", U"00", U"0"),
             echoue(U"1a3", cle, 2, 2),
             echoue(U" 12", sans_cle, 2, 1),
         });
}

// The length is tested first: 15 characters give code 1 although two are letters. Characters come
// next, so 12345678901A31 gives code 2 at 12, and a wrong key comes last, with code 4 at 14.
TEST(Itf14, TranscritQuatorzeChiffres) {
  // Thirteen digits get their key, fourteen have theirs checked, and both must give the same
  // strings. The weighted sum is 109, so the key is 1.
  const auto itf_1234567890123 = [](std::u32string valeur, Reglages reglages) {
    return reussit(std::move(valeur), reglages, U"<-E[q}-B>", U"12345678901231",
                   U"1 234567 890123 1", U"1");
  };
  verifie_table(13, {
                        itf_1234567890123(U"1234567890123", sans_cle),
                        itf_1234567890123(U"12345678901231", sans_cle),
                        // No quiet zones and no optional key in this symbology.
                        itf_1234567890123(U"1234567890123", {true, 0, U""}),
                        itf_1234567890123(U"1234567890123", cle),
                        echoue(U"12345678901232", sans_cle, 4, 14),
                        echoue(U"12345678901A3", sans_cle, 2, 12),
                        echoue(U"123456789012", sans_cle, 1, 0),
                        echoue(U"12345678901A31", sans_cle, 2, 12),
                        echoue(U"1234567890123X", sans_cle, 2, 14),
                        echoue(U"1234567890123AB", sans_cle, 1, 0),
                    });
}

// An odd last digit gets a glyph of its own instead of a leading zero: 123 is the pair 12 followed
// by the single 3. With its key it becomes 1236, which is written in pairs alone.
TEST(CodeS, ChiffreIsoleSansZeroAjoute) {
  verifie_table(16,
                {
                    reussit(U"123", sans_cle, U"<-\u00EB>", U"123", U"123", U""),
                    reussit(U"123", cle, U"<-G>", U"1236", U"1236", U"6"),
                    reussit(U"12", cle, U"<-\u00EB>", U"123", U"123", U"3"),
                    reussit(U"12", {false, -1, U""}, U"<-\u00EB>", U"123", U"123", U"3"),
                    reussit(U"12", {true, 1, U""}, U"\u00E7<-\u00EB>\u00E7", U"123", U"123", U"3"),
                    reussit(U"5", sans_cle, U"<\u00EC>", U"5", U"5", U""),
                    reussit(U"", sans_cle, U"<>", U"", U"", U""),
                    reussit(U"", cle, U"<\u00E9>", U"0", U"0", U"0"),
                    echoue(U"1x", cle, 2, 2),
                });
}

TEST(Glyphes2de5, DisposentLesCentPaires) {
  // Code points by first digit (row) and second digit (column).
  constexpr char32_t attendu[10][10] = {
      {33, 224, 35, 36, 37, 38, 226, 40, 41, 42},
      {43, 44, 45, 46, 47, 48, 49, 50, 51, 52},
      {53, 54, 55, 56, 57, 58, 59, 61, 63, 64},
      {65, 66, 67, 68, 69, 70, 71, 72, 73, 74},
      {75, 76, 77, 78, 79, 80, 81, 82, 83, 84},
      {85, 86, 87, 88, 89, 90, 91, 92, 93, 94},
      {95, 96, 97, 98, 99, 100, 101, 102, 103, 104},
      {105, 106, 107, 108, 109, 110, 111, 112, 113, 114},
      {115, 116, 117, 118, 119, 120, 121, 122, 123, 124},
      {125, 126, 196, 197, 199, 201, 209, 214, 220, 225},
  };
  // The pairs go in as one string of 200 digits, 00 to 99, so a single comparison checks both the
  // glyphs and their order.
  std::u32string tous;
  std::u32string attendus;
  for (int premier = 0; premier < 10; ++premier) {
    for (int second = 0; second < 10; ++second) {
      tous += transcription::chiffre_de(premier);
      tous += transcription::chiffre_de(second);
      attendus += attendu[premier][second];
    }
  }
  const std::u32string glyphes = paires(tous);
  EXPECT_EQ(glyphes, attendus);
  // "<" and ">" frame the symbol in the tables above, so a pair glyph equal to one of them would
  // be confused with the frame.
  for (const char32_t reserve : {U'"', U'\'', U'<', U'>'}) {
    EXPECT_EQ(glyphes.find(reserve), std::u32string::npos);
  }
}

// The digit left over is dropped with no sign of it, so a caller must pad the number or write that
// digit with glyphe_chiffre_isole.
TEST(Glyphes2de5, IgnorentLeDernierChiffreImpair) {
  const std::pair<std::u32string, std::u32string> cas[] = {
      {U"", U""}, {U"7", U""}, {U"12345", U"-E"}, {U"99", U"\u00E1"}};
  for (const auto& [chiffres, glyphes] : cas) {
    EXPECT_EQ(paires(chiffres), glyphes);
  }
}

// The expected string is indexed by digit, and its code points do not simply rise: 0 is U+00E9 but
// 1 is U+00E8.
TEST(Glyphes2de5, ChiffresIsoles) {
  const std::u32string attendu = U"\u00E9\u00E8\u00EA\u00EB\u00ED\u00EC\u00EE\u00EF\u00F1\u00F3";
  for (int chiffre = 0; chiffre < 10; ++chiffre) {
    EXPECT_EQ(transcription::glyphe_chiffre_isole(transcription::chiffre_de(chiffre)),
              attendu[static_cast<std::size_t>(chiffre)]);
  }
  EXPECT_EQ(transcription::glyphe_chiffre_isole(U'A'), char32_t{0});
  // "/" is the code just before "0", so this tests the lower bound of the digit range.
  EXPECT_EQ(transcription::glyphe_chiffre_isole(U'/'), char32_t{0});
}

}  // namespace
}  // namespace essais
