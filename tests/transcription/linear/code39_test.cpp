/*
 * Checks Code 39 rows through verifie_table: the printed symbol, its text forms and the key, then
 * the refusals. The option string is the start and stop character: "*" also appears in the legend,
 * "#" in the result alone. Counts of 1, 2 and -1 add a single key, while 0 leaves it out.
 */
#include <gtest/gtest.h>

#include "transcription/linear/cas_transcription.h"

namespace essais {
namespace {

constexpr std::int64_t code39 = 3;

// The key is the sum of the character values modulo 43: CODE39 sums to 75, which leaves 32, the
// value of W. An empty value sums to 0 and still gets the key "0" when one is asked for.
TEST(Code39, TranscritLesValeursEtLeursCles) {
  // Shared by many rows: reussit takes its settings by value, so moving the option string out of
  // that copy leaves this one intact.
  const Reglages cle{false, 1, U"*"};
  const Reglages sans_cle{false, 0, U"*"};
  // Parentheses matter: with braces this would be a string of two characters, code 1000 and A.
  const std::u32string mille_a(1000, U'A');
  verifie_table(
      code39,
      {
          reussit(U"CODE39", cle, U"*CODE39W*", U"CODE39W", U"*CODE39W*", U"W"),
          reussit(U"CODE39", {true, 1, U"*"}, U"<*CODE39W*>", U"CODE39W", U"*CODE39W*", U"W"),
          reussit(U"CODE39", {false, 2, U"*"}, U"*CODE39W*", U"CODE39W", U"*CODE39W*", U"W"),
          reussit(U"CODE39", {false, -1, U"*"}, U"*CODE39W*", U"CODE39W", U"*CODE39W*", U"W"),
          reussit(U"AB", {false, 0, U"#"}, U"#AB#", U"AB", U"AB", U""),
          reussit(U"AB", {true, 0, U"#"}, U"<#AB#>", U"AB", U"AB", U""),
          reussit(U"CODE39", {false, 1, U"#"}, U"#CODE39W#", U"CODE39W", U"CODE39W", U"W"),
          // Every data character; the sum 865 leaves 5.
          reussit(U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-.$/+%", cle,
                  U"*0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-.$/+%5*",
                  U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-.$/+%5",
                  U"*0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-.$/+%5*", U"5"),
          // Blanks print "_" and count 38; a key of 38 is a blank in the texts.
          reussit(U"A B", cle, U"*A_BG*", U"A BG", U"*A BG*", U"G"),
          reussit(U"A\u00A0B", cle, U"*A_BG*", U"A\u00A0BG", U"*A\u00A0BG*", U"G"),
          reussit(U"Z3", cle, U"*Z3_*", U"Z3 ", U"*Z3 *", U" "),
          reussit(U"Z3", {true, 1, U"#"}, U"<#Z3_#>", U"Z3 ", U"Z3 ", U" "),
          // A key of 36 is the dash itself.
          reussit(U"Z1", cle, U"*Z1-*", U"Z1-", U"*Z1-*", U"-"),
          // Dash look-alikes print "-", count 36 and stay as typed in the texts.
          reussit(U"A\u20131", cle, U"*A-14*", U"A\u201314", U"*A\u201314*", U"4"),
          reussit(U"AB\u2212C", sans_cle, U"*AB-C*", U"AB\u2212C", U"*AB\u2212C*", U""),
          reussit(U"AB\u0096C", sans_cle, U"*AB-C*", U"AB\u0096C", U"*AB\u0096C*", U""),
          reussit(U"\u00AD\u1680\u2012\u2014", {false, 0, U"#"}, U"#----#",
                  U"\u00AD\u1680\u2012\u2014", U"\u00AD\u1680\u2012\u2014", U""),
          reussit(U"", sans_cle, U"**", U"", U"**", U""),
          reussit(U"", cle, U"*0*", U"0", U"*0*", U"0"),
          // 1000 × 10 = 10000, which leaves 24.
          reussit(mille_a, cle, U"*" + mille_a + U"O*", mille_a + U"O", U"*" + mille_a + U"O*",
                  U"O"),
      });
}

// Positions count code points from 1 and the first fault is reported. In the dash row the
// look-alike is accepted as character 3, so the error falls on c at 4 and not on "!".
TEST(Code39, RefuseLeCaractereFautifOuLOption) {
  const Reglages cle{false, 1, U"*"};
  verifie_table(code39, {
                            echoue(U"abc", cle, 2, 1),
                            echoue(U"AB*", cle, 2, 3),
                            echoue(U"A#", cle, 2, 2),
                            echoue(U"A\tB", cle, 2, 2),
                            echoue(U"AB\u2013c!", cle, 2, 4),
                            echoue(U"A\U0001F600", cle, 2, 2),
                            // The option string is tested before the value.
                            echoue(U"AB", {false, 1, U""}, 3, 5),
                            echoue(U"AB", {false, 1, U"x"}, 3, 5),
                            echoue(U"abc", {false, 0, U"**"}, 3, 5),
                        });
}

}  // namespace
}  // namespace essais
