// The text encodings: the byte tables of the two 8-bit code pages, the writing of text and of
// code points, the decoding of buffers, and the codes of the encodings and line ends of
// instruction files and command-line runs.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "encodings/encodages.h"
#include "encodings/utf8.h"

using encodages::codage;
using encodages::encodage_fichier;

namespace encodages_test {

// Both tests that compare the code-point functions with the text functions loop over this list, so
// an encoding missing from it is compared by neither.
constexpr codage tous[] = {codage::mac_roman, codage::windows_latin_1, codage::utf8,
                           codage::utf16le, codage::utf16be};

// The bytes of a hexadecimal text.
std::string hex(std::string_view h) {
  // Each pair of digits gives one byte, so "61c3" gives 0x61 0xC3. The test on `i + 1` drops an
  // unpaired last digit, and an empty text gives an empty string.
  std::string octets;
  for (std::size_t i = 0; i + 1 < h.size(); i += 2)
    octets.push_back(static_cast<char>(std::stoi(std::string(h.substr(i, 2)), nullptr, 16)));
  return octets;
}

std::u16string decode(codage c, std::string_view octets) {
  // The output starts with text longer than most of the results, so a decoder that appended, or
  // left the old tail in place, would fail the comparisons.
  std::u16string texte = u"reste d'un texte plus long";
  encodages::decode_texte(c, octets, texte);
  return texte;
}

// A printable form of UTF-16 text for failure messages.
std::string montre(std::u16string_view texte) {
  std::string s;
  for (const char16_t u : texte) {
    char point[16];
    std::snprintf(point, sizeof point, "\\u%04X", unsigned(u));
    s += u < 0x80 ? std::string(1, char(u)) : std::string(point);
  }
  return s;
}

class TableOctets : public ::testing::TestWithParam<codage> {};

// Every byte decodes to a character that encodes back to the same byte.
TEST_P(TableOctets, EveryByteRoundTrips) {
  const codage c = GetParam();
  const auto& table = encodages::table_octets(c);
  for (int octet = 0; octet < 256; ++octet) {
    unsigned char retour = 0;
    // A way back to the same byte for all 256 values also proves that no two bytes share a
    // character, since only one of them could be returned. The assertion stops at the first
    // failure because `retour` then means nothing.
    ASSERT_TRUE(encodages::octet_de(c, table[static_cast<std::size_t>(octet)], retour)) << octet;
    EXPECT_EQ(retour, octet);
  }
}

INSTANTIATE_TEST_SUITE_P(CodePages, TableOctets,
                         ::testing::Values(codage::mac_roman, codage::windows_latin_1),
                         [](const ::testing::TestParamInfo<codage>& info) {
                           // The suffix of a test name may hold only letters, digits and
                           // underscores. Whatever is not Mac Roman is named windows_1252 here, so
                           // a third code page would need its own name to avoid a duplicate.
                           return info.param == codage::mac_roman ? std::string("mac_roman")
                                                                  : std::string("windows_1252");
                         });

TEST(Encodages, KnownCharactersOfEachCodePage) {
  struct cas {
    codage c;
    char32_t point;
    int octet;  // -1: not representable
  };
  // In Windows Latin 1, byte 0x80 is the euro sign, so U+0080 has no byte left and is refused.
  // Byte 0x81 has no character of its own and stands for U+0081, which is therefore accepted.
  const cas cas_[] = {
      {codage::mac_roman, U'é', 0x8E},          {codage::mac_roman, U'€', 0xDB},
      {codage::mac_roman, U'\uF8FF', 0xF0},     {codage::mac_roman, U'α', -1},
      {codage::mac_roman, U'\u00A4', -1},       {codage::windows_latin_1, U'é', 0xE9},
      {codage::windows_latin_1, U'€', 0x80},    {codage::windows_latin_1, U'\u0081', 0x81},
      {codage::windows_latin_1, U'\u0080', -1}, {codage::windows_latin_1, U'Ω', -1},
      {codage::windows_latin_1, U'\u2028', -1}, {codage::windows_latin_1, U'\U0001F600', -1},
  };
  for (const cas& c : cas_) {
    unsigned char octet = 0;
    const bool trouve = encodages::octet_de(c.c, c.point, octet);
    EXPECT_EQ(trouve, c.octet >= 0) << std::hex << static_cast<unsigned>(c.point);
    // The byte is compared only after a success; for the rows marked -1 the refusal is the whole
    // result.
    if (trouve) {
      EXPECT_EQ(octet, c.octet);
    }
  }
}

TEST(Encodages, OneByteEncodingsRepresentOnlyTheirCharacters) {
  // The two flags differ only where one code page alone has the character. The last two rows, one
  // inside and one outside the basic plane, are in neither page.
  const struct {
    std::u16string_view texte;
    bool mac_roman, windows_latin1;
  } cas[] = {
      {u"Erreur\u00A0: caractères", true, true},
      {u"\u20AC", true, true},   // euro sign
      {u"\u00F0", false, true},  // eth: Windows Latin 1 only
      {u"\u2039", true, true},
      {u"\uF8FF", true, false},  // the Apple logo of Mac Roman
      {u"\u0100", false, false},
      {u"\U0001F600", false, false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(encodages::representable(codage::mac_roman, c.texte), c.mac_roman) << montre(c.texte);
    EXPECT_EQ(encodages::representable(codage::windows_latin_1, c.texte), c.windows_latin1)
        << montre(c.texte);
    // UTF-16 can hold any well-formed text, so this is expected of every row, whatever its two
    // flags say.
    EXPECT_TRUE(encodages::representable(codage::utf16be, c.texte));
  }
}

TEST(Encodages, EncodingReportsUnrepresentableCharacters) {
  std::string sortie;
  // An unrepresentable character does not stop the writing: it becomes a question mark, the rest
  // follows, and only the returned value tells of the loss.
  EXPECT_FALSE(encodages::encode_texte(codage::windows_latin_1, u"aΩb", sortie));
  EXPECT_EQ(sortie, "a?b");
  EXPECT_FALSE(encodages::representable(codage::mac_roman, u"x\U0001F600"));
  EXPECT_TRUE(encodages::representable(codage::utf8, u"x\U0001F600"));
  // A literal cannot name a lone surrogate by a universal character name, hence the array. It has
  // no terminator, so the length is given explicitly.
  const char16_t seul[] = {0xD800};
  EXPECT_FALSE(encodages::representable(codage::utf16le, std::u16string_view(seul, 1)));
  // The writer appends to its output, so the bytes of the previous check must go first. The "x"
  // kept further down checks that appending.
  sortie.clear();
  EXPECT_TRUE(encodages::encode_texte(codage::utf16be, u"a\U0001F600", sortie));
  // U+1F600 lies above U+FFFF and takes the pair D83D DE00; each unit is written high byte first,
  // after 0061 for the letter.
  EXPECT_EQ(sortie, hex("0061d83dde00"));
  // An unpaired surrogate in UTF-8 is written as U+FFFD, and the text is said incomplete.
  sortie = "x";
  EXPECT_FALSE(
      encodages::encode_texte(codage::utf8, std::u16string(u"a") + char16_t(0xDC00), sortie));
  EXPECT_EQ(sortie, "xa" + hex("efbfbd"));
}

TEST(Encodages, DecodesUtfFormsAndReplacesMalformedData) {
  EXPECT_EQ(decode(codage::utf8, hex("61c3a9e282ac")), u"aé€");
  // A cut sequence, a lone continuation byte, an overlong form and a surrogate encoding.
  EXPECT_EQ(decode(codage::utf8, hex("e28261")), u"\uFFFDa");
  EXPECT_EQ(decode(codage::utf8, hex("80")), u"\uFFFD");
  // C0 can begin no valid sequence and AF is then a stray continuation byte, so each gets its own
  // U+FFFD; the slash that this overlong form would spell must not appear.
  EXPECT_EQ(decode(codage::utf8, hex("c0af")), u"\uFFFD\uFFFD");
  // After ED only 80 to 9F may follow. A0 therefore ends the sequence at once, and ED, A0 and 80
  // are replaced separately.
  EXPECT_EQ(decode(codage::utf8, hex("eda080")), u"\uFFFD\uFFFD\uFFFD");
  // Low byte first: 3D D8 is D83D and 00 DE is DE00, which pair up as U+1F600; 61 00 is the
  // letter.
  EXPECT_EQ(decode(codage::utf16le, hex("3dd800de6100")), u"\U0001F600a");
  // DE00 is a low surrogate with no high one before it, and the byte 61 is half a unit: each gives
  // one U+FFFD.
  EXPECT_EQ(decode(codage::utf16le, hex("00de61")), u"\uFFFD\uFFFD");
  // D83D is followed by 0061, which is no low surrogate, so only D83D is replaced and the letter
  // is kept. The last D83D has nothing after it.
  EXPECT_EQ(decode(codage::utf16be, hex("d83d0061d83d")), u"\uFFFDa\uFFFD");
  EXPECT_EQ(decode(codage::mac_roman, hex("8edbf0")), u"é€\uF8FF");
  EXPECT_EQ(decode(codage::windows_latin_1, hex("e9808d")), u"é€\u008D");
}

// The decoding into code points gives the code points of the decoded text.
// The code points that the sequence reader gives for `octets`, sequence after sequence.
template <encodages::remplacement_utf8 regle>
std::u32string lit_sequences(std::string_view octets) {
  // The reader works on unsigned bytes, whereas plain `char` may be signed and make the values
  // from 0x80 up negative.
  const auto* o = reinterpret_cast<const unsigned char*>(octets.data());
  std::u32string points;
  // The loop has no step of its own: it moves by the length that the reader reports, which must
  // therefore be at least 1 even for a malformed byte.
  for (std::size_t i = 0; i < octets.size();) {
    // The reader is told how many bytes remain, which lets it recognise a sequence cut by the end
    // of the buffer.
    const encodages::sequence_utf8 s = encodages::lit_sequence_utf8<regle>(o + i, octets.size() - i);
    // U+FFFD alone does not prove an error, because the text may really contain it as EF BF BD.
    // The sequence must be called valid in that case and invalid for any other U+FFFD.
    EXPECT_EQ(s.valide, s.point != 0xFFFD || octets.substr(i, 3) == "\xEF\xBF\xBD");
    points += s.point;
    i += s.longueur;
  }
  return points;
}

// The two replacement rules on malformed UTF-8: one U+FFFD per byte, or per maximal subpart;
// the whole-buffer decoder and the incremental one follow the second.
TEST(Encodages, Utf8ReplacementRules) {
  constexpr char32_t R = 0xFFFD;
  struct cas {
    const char* nom;
    std::string octets;
    std::u32string par_octet;
    std::u32string par_sous_partie;
  };
  // The columns differ only where the start of a possible sequence is cut: E2 82 gives two U+FFFD
  // by byte and one by subpart. They agree on overlong forms, surrogates and values that are too
  // large, because there the second byte is already impossible after the first. Two literals are
  // split since a \x escape takes every hexadecimal digit that follows: \x82A would be a single
  // escape.
  const cas table[] = {
      {"well-formed", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xEF\xBF\xBD",
       U"a\u00E9\u20AC\U0001F600\uFFFD", U"a\u00E9\u20AC\U0001F600\uFFFD"},
      {"truncated at the end", "a\xE2\x82", {U'a', R, R}, {U'a', R}},
      {"truncated four-byte sequence", "\xF0\x9F\x98", {R, R, R}, {R}},
      {"truncated before ASCII", "\xE2\x82" "A\xC3", {R, R, U'A', R}, {R, U'A', R}},
      {"truncated before a sequence", "\xF1\x80\x80\xC3\xA9", {R, R, R, U'\u00E9'},
       {R, U'\u00E9'}},
      {"overlong two-byte", "\xC0\xAF\xC1\xBF", {R, R, R, R}, {R, R, R, R}},
      {"overlong three-byte", "\xE0\x80\xAF", {R, R, R}, {R, R, R}},
      {"overlong four-byte", "\xF0\x8F\xBF\xBF", {R, R, R, R}, {R, R, R, R}},
      {"surrogates", "\xED\xA0\x80\xED\xBF\xBF", {R, R, R, R, R, R}, {R, R, R, R, R, R}},
      {"above U+10FFFF", "\xF4\x90\x80\x80\xF5\x80", {R, R, R, R, R, R}, {R, R, R, R, R, R}},
      {"stray continuation bytes", "\x80" "a\xBF\xBF", {R, U'a', R, R}, {R, U'a', R, R}},
      {"bad third byte", "\xE2\x82(", {R, R, U'('}, {R, U'('}},
      {"bytes that begin nothing", "\xFE\xFF\xC0", {R, R, R}, {R, R, R}},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(lit_sequences<encodages::remplacement_utf8::par_octet>(c.octets), c.par_octet);
    EXPECT_EQ(lit_sequences<encodages::remplacement_utf8::par_sous_partie>(c.octets),
              c.par_sous_partie);
    // The whole-buffer decoder gets the same bytes at once and must agree with the subpart column.
    std::u32string points;
    encodages::decode_points(codage::utf8, c.octets, points);
    EXPECT_EQ(points, c.par_sous_partie);
    encodages::decodeur_utf8 decodeur;
    std::u32string increments;
    for (const char octet : c.octets) {
      // One byte can yield two code points: in E2 82 41, the 41 ends the cut sequence with U+FFFD
      // and then gives its own letter. A byte that leaves a sequence pending yields none.
      char32_t sortie[2];
      const int k = decodeur.pousse(static_cast<unsigned char>(octet), sortie);
      increments.append(sortie, static_cast<std::size_t>(k));
    }
    // A sequence still open after the last byte is known only here. The decoder reports it and the
    // caller adds the U+FFFD: for 61 E2 82, the bytes alone give just the letter.
    if (decodeur.termine()) increments += R;
    EXPECT_EQ(increments, c.par_sous_partie);
  }
}

TEST(Encodages, CodePointsDecodeLikeText) {
  // Each buffer is read in all five encodings, whichever it was made for, so the odd lengths also
  // reach the UTF-16 decoders and the malformed UTF-8 reaches the code pages.
  const std::string donnees[] = {"",
                                 "abc",
                                 hex("61c3a9e282acf09f9880"),
                                 hex("e28261c0afeda080f0"),
                                 hex("3dd800de6100dc"),
                                 hex("d83d0061d83d"),
                                 hex("ff80a7")};
  for (const codage c : tous) {
    for (const std::string& octets : donnees) {
      const std::u16string texte = decode(c, octets);
      std::u32string attendu;
      for (std::size_t i = 0; i < texte.size(); ++i) {
        // The expected code points come from joining the surrogate pairs of the decoded text. The
        // bound is tested before the next unit is read, and the extra step skips the low half
        // already used.
        if (encodages::est_surrogat_haut(texte[i]) && i + 1 < texte.size() &&
            encodages::est_surrogat_bas(texte[i + 1])) {
          attendu.push_back(encodages::point_de_paire(texte[i], texte[i + 1]));
          ++i;
        } else {
          attendu.push_back(texte[i]);
        }
      }
      // The old content must vanish here too: the code-point decoder replaces its output.
      std::u32string points = U"reste";
      encodages::decode_points(c, octets, points);
      EXPECT_EQ(points, attendu) << int(c) << " " << montre(texte);
    }
  }
}

// The code-point writer gives the bytes of the text writer for every character it accepts, and
// refuses, leaving the output as it was, what the text writer would write with a substitute.
TEST(Encodages, CodePointsEncodeLikeTextAndRefuseWhatTheTextWriterSubstitutes) {
  const struct {
    std::u32string_view points;
    std::u16string_view texte;
  } textes[] = {{U"", u""},
                {U"abc", u"abc"},
                {U"aé€\u00A0", u"aé€\u00A0"},
                {U"x\U0001F600y", u"x\U0001F600y"},
                {U"\u2028Ω\uF8FF", u"\u2028Ω\uF8FF"}};
  for (const codage c : tous) {
    for (const auto& t : textes) {
      std::string attendu = "avant";
      // `encode_texte` runs first, so `attendu` holds its bytes either way, but they are used only
      // when nothing was substituted.
      const bool complet =
          encodages::encode_texte(c, t.texte, attendu) && encodages::representable(c, t.texte);
      std::string sortie = "avant";
      EXPECT_EQ(encodages::encode_points(c, t.points, sortie), complet)
          << int(c) << " " << montre(t.texte);
      // On a refusal even the characters accepted before the faulty one must be gone: for x,
      // U+1F600, y in Mac Roman, the output is still "avant" without the x.
      EXPECT_EQ(sortie, complet ? attendu : std::string("avant")) << int(c);
    }
    // The two ends of the surrogate range and the first value above U+10FFFF are no characters, so
    // the UTF encodings must refuse them as well. The letter before them would show a partial
    // write.
    for (const char32_t faux : {char32_t(0xD800), char32_t(0xDFFF), char32_t(0x110000)}) {
      std::string sortie = "avant";
      EXPECT_FALSE(encodages::encode_points(c, std::u32string{U'a', faux}, sortie));
      EXPECT_EQ(sortie, "avant");
    }
  }
}

// Every code, in either kind of text, gives its encoding with the text encoding, the mark and
// the unit size of that encoding; any other spelling gives nothing.
TEST(Encodages, EncodingCodesAndTheirMarks) {
  // The marks are U+FEFF written in the encoding itself: FF FE with the low byte first, FE FF with
  // the high byte first, EF BB BF in UTF-8.
  const struct {
    std::string_view code;
    std::u16string_view code16;
    encodage_fichier e;
    codage texte;
    std::string marque;
    int unite;
  } cas[] = {
      {"MR", u"MR", encodage_fichier::mr, codage::mac_roman, "", 1},
      {"WL1", u"WL1", encodage_fichier::wl1, codage::windows_latin_1, "", 1},
      {"U8", u"U8", encodage_fichier::u8, codage::utf8, "", 1},
      {"U8B", u"U8B", encodage_fichier::u8b, codage::utf8, hex("efbbbf"), 1},
      {"U16", u"U16", encodage_fichier::u16, codage::utf16le, "", 2},
      {"U16B", u"U16B", encodage_fichier::u16b, codage::utf16le, hex("fffe"), 2},
      {"U61", u"U61", encodage_fichier::u61, codage::utf16be, "", 2},
      {"U61B", u"U61B", encodage_fichier::u61b, codage::utf16be, hex("feff"), 2},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.code));
    EXPECT_EQ(encodages::encodage_selon_code(c.code), c.e);
    EXPECT_EQ(encodages::encodage_selon_code(c.code16), c.e);
    const encodages::description_encodage& d = encodages::decrit(c.e);
    // The description must carry the encoding it was asked for, which catches one filed under
    // another's place.
    EXPECT_EQ(d.encodage, c.e);
    EXPECT_EQ(std::string_view(d.code), c.code);
    EXPECT_EQ(d.texte, c.texte);
    EXPECT_EQ(std::string(encodages::marque_selon_genre(d.genre_marque)), c.marque);
    EXPECT_EQ(d.unite, c.unite);
  }
  // Codes match whole and exactly: lower case, a trailing blank, a bare beginning, an extra letter
  // and a line-end code are all refused.
  for (const std::string_view faux : {"", "mr", "U8 ", "U", "U16BB", "UTF8", "10"})
    EXPECT_EQ(encodages::encodage_selon_code(faux), std::nullopt) << faux;
  for (const std::u16string_view faux : {u"", u"wl1", u"U\u00A08", u"U61b"})
    EXPECT_EQ(encodages::encodage_selon_code(faux), std::nullopt) << montre(faux);
  // A kind without a mark gives an empty mark, not an error.
  for (const int genre : {0, 1, -3, 4}) EXPECT_EQ(encodages::marque_selon_genre(genre), "");
}

TEST(Encodages, LineEndCodes) {
  // 10 and 13 are decimal values, and 1310 is the two of them in sequence, whereas 2028 and 2029
  // are the hexadecimal digits of their code points.
  const struct {
    std::string_view code;
    std::u16string_view code16;
    std::u16string_view fin;
  } cas[] = {{"10", u"10", u"\n"},
             {"13", u"13", u"\r"},
             {"1310", u"1310", u"\r\n"},
             {"2028", u"2028", u"\u2028"},
             {"2029", u"2029", u"\u2029"}};
  for (const auto& c : cas) {
    EXPECT_EQ(encodages::fin_de_ligne_selon_code(c.code), c.fin) << c.code;
    EXPECT_EQ(encodages::fin_de_ligne_selon_code(c.code16), c.fin) << c.code;
  }
  // The codes are compared as text, not as numbers: 010 is not 10, and the reversed pair 1013 is
  // no line end.
  for (const std::string_view faux : {"", "1013", "010", "13 ", "U8"})
    EXPECT_EQ(encodages::fin_de_ligne_selon_code(faux), std::nullopt) << faux;
  // Full-width digits are not taken for the ASCII ones.
  EXPECT_EQ(encodages::fin_de_ligne_selon_code(std::u16string_view(u"１０")), std::nullopt);
}

}  // namespace encodages_test
