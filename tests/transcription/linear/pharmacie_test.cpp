// CIP 39, CIP HR, PZN, APB and Italian Pharmacode.
#include <gtest/gtest.h>

#include "transcription/linear/cas_transcription.h"

namespace essais {
namespace {

// Zones, check character count and special string, in that order. CIP and APB keys are added or
// checked even though the count is 0.
const Reglages simple{false, 0, U""};
// What the zones add depends on the symbology: < and > around CIP 39 and Italian Pharmacode, but ç
// on both sides of CIP HR and APB.
const Reglages zones{true, 0, U""};

// A value may come with or without its key, and both forms give the same symbol. For 123456 the
// weights 2 to 7 give 2+6+12+20+30+42 = 112, and 112 modulo 11 leaves 2. For 340093000001 the
// alternate weights 1 and 3 give 36, so 4 completes it to 40.
TEST(Cip39, TranscritCip7EtCip13) {
  // The length decides what a bad character means: X is a wrong key (code 4) in seventh or
  // thirteenth place, but a refused character (code 2) at the end of 34009300000X, whose twelve
  // places are all data.
  verifie_table(17, {
                        reussit(U"123456", simple, U"*1234562*", U"1234562", U"*1234562*", U"2"),
                        reussit(U"123456", zones, U"<*1234562*>", U"1234562", U"*1234562*", U"2"),
                        reussit(U"1234562", simple, U"*1234562*", U"1234562", U"*1234562*", U"2"),
                        reussit(U"340093000001", simple, U"*3400930000014*", U"3400930000014",
                                U"*3400930000014*", U"4"),
                        reussit(U"3400930000014", zones, U"<*3400930000014*>", U"3400930000014",
                                U"*3400930000014*", U"4"),
                        echoue(U"1234563", simple, 4, 7),
                        echoue(U"123456X", simple, 4, 7),
                        // 3 × 7 = 21 leaves 10: no key exists, whatever the seventh character.
                        echoue(U"000003", simple, 5, 0),
                        echoue(U"0000035", simple, 5, 0),
                        echoue(U"12A456", simple, 2, 3),
                        echoue(U"123 456", simple, 2, 4),
                        echoue(U"34009300A0014", simple, 2, 9),
                        echoue(U"3400930000015", simple, 4, 13),
                        echoue(U"340093000001X", simple, 4, 13),
                        echoue(U"34009300000X", simple, 2, 12),
                        echoue(U"12345", simple, 1, 0),
                        echoue(U"12345678", simple, 1, 0),
                        echoue(U"", simple, 1, 0),
                    });
}

// Four characters stand between < and >: one for each of the three pairs, then one for the seventh
// digit. In 500000 the first weight gives 5 × 2 = 10, a remainder that no digit can express, hence
// code 5.
TEST(CipHr, TranscritCip7EnPairesEtChiffreIsole) {
  verifie_table(
      18, {
              reussit(U"123456", simple, U"<-E[\u00EA>", U"1234562", U"1234562", U"2"),
              reussit(U"123456", zones, U"\u00E7<-E[\u00EA>\u00E7", U"1234562", U"1234562", U"2"),
              reussit(U"1234562", simple, U"<-E[\u00EA>", U"1234562", U"1234562", U"2"),
              echoue(U"1234563", simple, 4, 7),
              echoue(U"123456A", simple, 4, 7),
              echoue(U"500000", simple, 5, 0),
              echoue(U"1A3456", simple, 2, 2),
              echoue(U"123 456", simple, 2, 4),
              echoue(U"12345", simple, 1, 0),
              echoue(U"1234A678", simple, 1, 0),
          });
}

TEST(Pzn, TranscritPzn7EtPzn8) {
  // The special string picks the form, and its number counts the key: 7 takes six digits plus key,
  // 8 takes seven plus key.
  const Reglages pzn7{false, 0, U"7"};
  const Reglages pzn8{false, 0, U"8"};
  // Seven spellings of one number must give identical outputs. The weights are 1 to 7 here:
  // 1+4+9+16+25+36+49 = 140, and 140 modulo 11 is the key 8.
  const auto pzn8_1234567 = [&](std::u32string valeur) {
    return reussit(std::move(valeur), pzn8, U"#-12345678#", U"-12345678", U"PZN-12345678", U"8");
  };
  verifie_table(
      19, {
              pzn8_1234567(U"1234567"),
              pzn8_1234567(U"12345678"),
              pzn8_1234567(U"-12345678"),
              pzn8_1234567(U"PZN12345678"),
              pzn8_1234567(U"PZN-12345678"),
              pzn8_1234567(U"pzn-12345678"),
              pzn8_1234567(U"pZn\u22121234567"),
              reussit(U"1234567", {true, 0, U"8"}, U"<#-12345678#>", U"-12345678", U"PZN-12345678",
                      U"8"),
              reussit(U"0858599", pzn8, U"#-08585997#", U"-08585997", U"PZN-08585997", U"7"),
              reussit(U"123456", pzn7, U"#-1234562#", U"-1234562", U"PZN-1234562", U"2"),
              reussit(U"\u20131234562", pzn7, U"#-1234562#", U"-1234562", U"PZN-1234562", U"2"),
              reussit(U"PZN\u00AD123456", pzn7, U"#-1234562#", U"-1234562", U"PZN-1234562", U"2"),
          });
}

TEST(Pzn, RefuseDansLOrdreDesEtapes) {
  const Reglages pzn7{false, 0, U"7"};
  const Reglages pzn8{false, 0, U"8"};
  // Positions count the prefix and the sign: the wrong key is seventh in 1234563, eighth in
  // -1234563 and tenth in PZN1234563. A partial prefix fails at the first character that breaks
  // it, so PX12345 stops at 2 and PZ123456 at 3.
  verifie_table(19, {
                        echoue(U"PZN1234563", pzn7, 4, 10),
                        echoue(U"1234563", pzn7, 4, 7),
                        echoue(U"123456X", pzn7, 4, 7),
                        echoue(U"-1234563", pzn7, 4, 8),
                        echoue(U"12A4562", pzn7, 2, 3),
                        echoue(U"PZN-12A4562", pzn7, 2, 7),
                        echoue(U"PZN--123456", pzn7, 2, 5),
                        echoue(U"PX12345", pzn7, 2, 2),
                        echoue(U"PZ123456", pzn7, 2, 3),
                        echoue(U"PZN 1234562", pzn7, 2, 4),
                        echoue(U"A123456", pzn7, 2, 1),
                        echoue(U"12345", pzn7, 1, 0),
                        echoue(U"PZN123", pzn7, 1, 0),
                        echoue(U"12345678", pzn7, 1, 0),
                        echoue(U"123456", pzn8, 1, 0),
                        echoue(U"234567891", pzn8, 1, 0),
                        echoue(U"000003", pzn7, 5, 0),
                        echoue(U"0000003", pzn8, 5, 0),
                        // The option string is tested after the prefix and the sign.
                        echoue(U"1234567", {false, 0, U""}, 3, 5),
                        echoue(U"1234567", {false, 0, U"9"}, 3, 5),
                        echoue(U"X234567", {false, 0, U"9"}, 2, 1),
                    });
}

TEST(Apb, TranscritSixChiffresEtLaCle) {
  // The caption is rebuilt as 123-456, without the key, wherever the dash stood in the value.
  const auto apb_123456 = [](std::u32string valeur) {
    return reussit(std::move(valeur), simple, U"<1234566>", U"1234566", U"123-456", U"6");
  };
  // One dash is accepted, after the third or the fourth digit. It is dropped from the symbol but
  // still counts in positions, so the wrong key of 123-4567 is at 8 and the second dash of
  // 123--456 is refused at 5.
  verifie_table(
      22, {
              apb_123456(U"123456"),
              apb_123456(U"1234566"),
              apb_123456(U"123-4566"),
              apb_123456(U"1234-566"),
              apb_123456(U"123\u20134566"),
              apb_123456(U"123\u2212456"),
              reussit(U"123456", zones, U"\u00E7<1234566>\u00E7", U"1234566", U"123-456", U"6"),
              echoue(U"1234567", simple, 4, 7),
              echoue(U"123-4567", simple, 4, 8),
              echoue(U"1234\u0096567", simple, 4, 8),
              echoue(U"12-3456", simple, 2, 3),
              echoue(U"123--456", simple, 2, 5),
              echoue(U"123-45-6", simple, 2, 7),
              echoue(U"A23456", simple, 2, 1),
              echoue(U"1234 56", simple, 2, 5),
              echoue(U"12345", simple, 1, 0),
              echoue(U"123-45", simple, 1, 0),
              echoue(U"12345678", simple, 1, 0),
              echoue(U"123456789012345678901234567890", simple, 1, 0),
              echoue(U"", simple, 1, 0),
          });
}

TEST(ItalianPharmacode, ConvertitDansLesDeuxSens) {
  verifie_table(21, {
                        reussit(U"123456789", simple, U"*3PRM8P*", U"3PRM8P", U"A123456789", U""),
                        reussit(U"A123456789", simple, U"*3PRM8P*", U"3PRM8P", U"A123456789", U""),
                        reussit(U"123456789", zones, U"<*3PRM8P*>", U"3PRM8P", U"A123456789", U""),
                        reussit(U"3PRM8P", simple, U"*3PRM8P*", U"3PRM8P", U"A123456789", U""),
                        reussit(U"012345678", simple, U"*0CSSBG*", U"0CSSBG", U"A012345678", U""),
                        reussit(U"0CSSBG", simple, U"*0CSSBG*", U"0CSSBG", U"A012345678", U""),
                        reussit(U"000000000", simple, U"*000000*", U"000000", U"A000000000", U""),
                        reussit(U"999999999", simple, U"*XTPLHZ*", U"XTPLHZ", U"A999999999", U""),
                        reussit(U"XTPLHZ", simple, U"*XTPLHZ*", U"XTPLHZ", U"A999999999", U""),
                        // Six digits are base-32 characters, not a number.
                        reussit(U"123456", simple, U"*123456*", U"123456", U"A035754150", U""),
                    });
}

// XTPLHZ stands for 999999999. The next value, XTPLJ0, is 1000000000 and no longer fits in nine
// digits, so it gets code 5 although its characters are all valid.
TEST(ItalianPharmacode, RefuseLongueursCaracteresEtNumerosTropGrands) {
  // In the six-character rows the position is that of the last refused character: abcdef gives 6
  // and AE3456 gives 2. With ten characters the first one matters: a lower-case a is refused at 1,
  // while a digit makes the length wrong.
  verifie_table(21, {
                        echoue(U"XTPLJ0", simple, 5, 0),
                        echoue(U"ZZZZZZ", simple, 5, 0),
                        echoue(U"A12345678B", simple, 2, 10),
                        echoue(U"1234 6789", simple, 2, 5),
                        echoue(U"AE3456", simple, 2, 2),
                        echoue(U"abcdef", simple, 2, 6),
                        echoue(U"3PRM8\u00D8", simple, 2, 6),
                        echoue(U"a123456789", simple, 2, 1),
                        echoue(U"A12345678", simple, 1, 0),
                        echoue(U"1123456789", simple, 1, 0),
                        echoue(U"12345678901", simple, 1, 0),
                        echoue(U"12345", simple, 1, 0),
                        echoue(U"", simple, 1, 0),
                    });
}

}  // namespace
}  // namespace essais
