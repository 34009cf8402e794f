/*
 * Replays Codabar rows through verifie_table: accepted values with their four expected strings,
 * then refused ones with their code and position. The option string carries the start and stop
 * letters, which enter the key as well as the printed symbol. A count of 1 or 2 adds one key
 * character, while 0 and -1 add none.
 */
#include <gtest/gtest.h>

#include "transcription/linear/cas_transcription.h"

namespace essais {
namespace {

constexpr std::int64_t codabar = 14;

// The key brings the sum of all values, both letters included, up to a multiple of 16. For 401
// between A and B that is 16 + 4 + 0 + 1 + 17 = 38, and 10 more reach 48, so the key is "-". A
// lower-case start letter keeps both letters out of the legend; quiet zones change the result
// alone.
TEST(Codabar, TranscritAvecLesLettresDeStartStop) {
  verifie_table(
      codabar,
      {
          reussit(U"123", {false, 0, U"AB"}, U"A123B", U"A123B", U"A123B", U""),
          reussit(U"401", {true, 1, U"AB"}, U"<A401-B>", U"A401-B", U"A401-B", U"-"),
          reussit(U"12", {false, 1, U"ab"}, U"a12:b", U"A12:B", U"12:", U":"),
          reussit(U"123", {true, 0, U"ab"}, U"<a123b>", U"A123B", U"123", U""),
          reussit(U"9$", {false, 1, U"DC"}, U"D9$7C", U"D9$7C", U"D9$7C", U"7"),
          reussit(U"3.14", {false, 1, U"CD"}, U"C3.145D", U"C3.145D", U"C3.145D", U"5"),
          // Every data character: 120 + 16 + 17 = 153, key 7.
          reussit(U"0123456789-$:/.+", {false, 1, U"AB"}, U"A0123456789-$:/.+7B",
                  U"A0123456789-$:/.+7B", U"A0123456789-$:/.+7B", U"7"),
          reussit(U"0", {false, 1, U"AA"}, U"A00A", U"A00A", U"A00A", U"0"),
          reussit(U"", {false, 0, U"AB"}, U"AB", U"AB", U"AB", U""),
          reussit(U"", {false, 1, U"AB"}, U"A+B", U"A+B", U"A+B", U"+"),
          reussit(U"", {false, 0, U"ab"}, U"ab", U"AB", U"", U""),
          reussit(U"", {false, 1, U"ab"}, U"a+b", U"A+B", U"+", U"+"),
          // The start letter's case decides for both letters.
          reussit(U"12", {false, 0, U"aB"}, U"a12B", U"A12B", U"12", U""),
          reussit(U"12", {false, 0, U"Ab"}, U"A12b", U"A12b", U"A12b", U""),
          reussit(U"12", {true, 1, U"dA"}, U"<d12-A>", U"D12-A", U"12-", U"-"),
          // Dash look-alikes are "-" everywhere, key included (16 + 1 + 10 + 2 + 17 = 46).
          reussit(U"1\u20132", {false, 1, U"AB"}, U"A1-22B", U"A1-22B", U"A1-22B", U"2"),
          reussit(U"1\u00AD2\u2014", {false, 0, U"AB"}, U"A1-2-B", U"A1-2-B", U"A1-2-B", U""),
          reussit(U"\u0096\u1680\u2012\u2212", {false, 0, U"cd"}, U"c----d", U"C----D", U"----",
                  U""),
          reussit(U"123", {false, 2, U"AB"}, U"A1239B", U"A1239B", U"A1239B", U"9"),
          reussit(U"123", {false, -1, U"AB"}, U"A123B", U"A123B", U"A123B", U""),
      });
}

// Code 2 gives the 1-based place of the first refused character, and a start letter typed in the
// value is refused too. Code 3 covers an option that is not exactly two letters from A to D; its
// position is 5 whatever the value.
TEST(Codabar, RefuseLettresBlancsEtOptionsInvalides) {
  verifie_table(codabar, {
                             echoue(U"A123B", {false, 1, U"AB"}, 2, 1),
                             echoue(U"12a4", {false, 1, U"AB"}, 2, 3),
                             echoue(U"1 2", {false, 1, U"AB"}, 2, 2),
                             echoue(U"12", {false, 1, U"A"}, 3, 5),
                             echoue(U"12", {false, 1, U"ABC"}, 3, 5),
                             echoue(U"12", {false, 1, U""}, 3, 5),
                             echoue(U"12", {false, 1, U"AE"}, 3, 5),
                             echoue(U"12", {false, 1, U"A "}, 3, 5),
                             echoue(U"12", {false, 1, U"1B"}, 3, 5),
                             // A bad option string wins over a bad character.
                             echoue(U"1x", {false, 1, U"A"}, 3, 5),
                         });
}

}  // namespace
}  // namespace essais
