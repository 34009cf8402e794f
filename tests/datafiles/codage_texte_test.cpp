#include <gtest/gtest.h>

#include <QStringDecoder>

#include "datafiles/codage_texte.h"

using datafiles::codage_fichier;

namespace {

struct cas_table {
  codage_fichier codage;
  const char* nom_systeme;
};

void PrintTo(const cas_table& c, std::ostream* os) { *os << c.nom_systeme; }

class TableOctets : public ::testing::TestWithParam<cas_table> {};

// Our byte tables agree with the system's converter wherever it knows the code page.
TEST_P(TableOctets, AgreesWithSystemConverter) {
  QStringDecoder decodeur(GetParam().nom_systeme);
  if (!decodeur.isValid()) GTEST_SKIP() << "no system converter for " << GetParam().nom_systeme;
  const auto& table = datafiles::table_octets(GetParam().codage);
  for (int octet = 0; octet < 256; ++octet) {
    const char c = static_cast<char>(octet);
    const QString systeme = decodeur.decode(QByteArrayView(&c, 1));
    ASSERT_EQ(systeme.size(), 1) << "byte " << octet;
    EXPECT_EQ(systeme[0].unicode(), table[static_cast<std::size_t>(octet)]) << "byte " << octet;
  }
}

// Every byte decodes to a character that encodes back to the same byte.
TEST_P(TableOctets, EveryByteRoundTrips) {
  const codage_fichier codage = GetParam().codage;
  const auto& table = datafiles::table_octets(codage);
  for (int octet = 0; octet < 256; ++octet) {
    unsigned char retour = 0;
    ASSERT_TRUE(datafiles::octet_de(codage, table[static_cast<std::size_t>(octet)], retour))
        << octet;
    EXPECT_EQ(retour, octet);
  }
}

INSTANTIATE_TEST_SUITE_P(CodePages, TableOctets,
                         ::testing::Values(cas_table{codage_fichier::mac_roman, "macintosh"},
                                           cas_table{codage_fichier::windows_latin_1,
                                                     "windows-1252"}),
                         [](const ::testing::TestParamInfo<cas_table>& info) {
                           return info.param.codage == codage_fichier::mac_roman
                                      ? std::string("mac_roman")
                                      : std::string("windows_1252");
                         });

TEST(CodageTexte, KnownCharactersOfEachCodePage) {
  struct cas {
    codage_fichier codage;
    char32_t c;
    int octet;  // -1: not representable
  };
  const cas cas_[] = {
      {codage_fichier::mac_roman, U'é', 0x8E},
      {codage_fichier::mac_roman, U'€', 0xDB},
      {codage_fichier::mac_roman, U'\uF8FF', 0xF0},
      {codage_fichier::mac_roman, U'α', -1},
      {codage_fichier::mac_roman, U'\u00A4', -1},
      {codage_fichier::windows_latin_1, U'é', 0xE9},
      {codage_fichier::windows_latin_1, U'€', 0x80},
      {codage_fichier::windows_latin_1, U'\u0081', 0x81},
      {codage_fichier::windows_latin_1, U'\u0080', -1},
      {codage_fichier::windows_latin_1, U'Ω', -1},
      {codage_fichier::windows_latin_1, U'\u2028', -1},
      {codage_fichier::windows_latin_1, U'\U0001F600', -1},
  };
  for (const cas& c : cas_) {
    unsigned char octet = 0;
    const bool trouve = datafiles::octet_de(c.codage, c.c, octet);
    EXPECT_EQ(trouve, c.octet >= 0) << std::hex << static_cast<unsigned>(c.c);
    if (trouve) {
      EXPECT_EQ(octet, c.octet);
    }
  }
}

TEST(CodageTexte, EncodingReportsUnrepresentableCharacters) {
  QByteArray sortie;
  EXPECT_FALSE(datafiles::encode_texte(codage_fichier::windows_latin_1, u"aΩb", sortie));
  EXPECT_EQ(sortie, QByteArray("a?b"));
  EXPECT_FALSE(datafiles::representable(codage_fichier::mac_roman, u"x\U0001F600"));
  EXPECT_TRUE(datafiles::representable(codage_fichier::utf8, u"x\U0001F600"));
  const QString seul = QString(QChar(0xD800));
  EXPECT_FALSE(datafiles::representable(codage_fichier::utf16le, seul));
  sortie.clear();
  EXPECT_TRUE(datafiles::encode_texte(codage_fichier::utf16be, u"a\U0001F600", sortie));
  EXPECT_EQ(sortie, QByteArray::fromHex("0061d83dde00"));
}

TEST(CodageTexte, DecodesUtfFormsAndReplacesMalformedData) {
  EXPECT_EQ(datafiles::decode_texte(codage_fichier::utf8, QByteArray::fromHex("61c3a9e282ac")),
            u"aé€");
  // A cut sequence, a lone continuation byte, an overlong form and a surrogate encoding.
  EXPECT_EQ(datafiles::decode_texte(codage_fichier::utf8, QByteArray::fromHex("e28261")),
            u"\uFFFDa");
  EXPECT_EQ(datafiles::decode_texte(codage_fichier::utf8, QByteArray::fromHex("80")), u"\uFFFD");
  EXPECT_EQ(datafiles::decode_texte(codage_fichier::utf8, QByteArray::fromHex("c0af")),
            u"\uFFFD\uFFFD");
  EXPECT_EQ(datafiles::decode_texte(codage_fichier::utf8, QByteArray::fromHex("eda080")),
            u"\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(datafiles::decode_texte(codage_fichier::utf16le, QByteArray::fromHex("3dd800de6100")),
            u"\U0001F600a");
  EXPECT_EQ(datafiles::decode_texte(codage_fichier::utf16le, QByteArray::fromHex("00de61")),
            u"\uFFFD\uFFFD");
}

}  // namespace
