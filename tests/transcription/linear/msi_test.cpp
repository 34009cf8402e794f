/*
 * Runs symbology 15 through one table of accepted and refused values. The second setting controls
 * the key: 0 adds none, while 1, 2 and -1 each add a single digit. A refused row expects code 2
 * and the 1-based position of the character that is not a digit.
 */
#include <gtest/gtest.h>

#include "transcription/linear/cas_transcription.h"

namespace essais {
namespace {

TEST(Msi, TranscritAvecUneCleAuPlus) {
  const std::u32string soixante = U"123456789012345678901234567890123456789012345678901234567890";
  // Key of 1234567: with every second digit doubled from the right, the digit sum is 5+6+1+4+6+2+2
  // = 26, so 4 completes it to 30.
  verifie_table(
      15, {
              reussit(U"1234567", {false, 0, U""}, U"<1234567>", U"1234567", U"1234567", U""),
              reussit(U"1234567", {false, 1, U""}, U"<12345674>", U"12345674", U"12345674", U"4"),
              reussit(U"1234567", {false, 2, U""}, U"<12345674>", U"12345674", U"12345674", U"4"),
              reussit(U"1234567", {false, -1, U""}, U"<12345674>", U"12345674", U"12345674", U"4"),
              reussit(U"1234567", {true, 1, U""}, U"\u00E7<12345674>\u00E7", U"12345674",
                      U"12345674", U"4"),
              reussit(U"5", {false, 1, U""}, U"<59>", U"59", U"59", U"9"),
              reussit(U"0", {false, 1, U""}, U"<00>", U"00", U"00", U"0"),
              reussit(soixante, {false, 1, U""}, U"<" + soixante + U"8>", soixante + U"8",
                      soixante + U"8", U"8"),
              reussit(U"", {false, 0, U""}, U"<>", U"", U"", U""),
              reussit(U"", {false, 1, U""}, U"<0>", U"0", U"0", U"0"),
              echoue(U"12 4", {false, 1, U""}, 2, 3),
              echoue(U"12-4", {false, 1, U""}, 2, 3),
          });
}

}  // namespace
}  // namespace essais
