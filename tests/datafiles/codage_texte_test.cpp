/*
 * Runs the two single-byte tables against Qt's own converters, then the Qt forms of the encoders
 * against the forms on standard strings, then the code point conversions against QString's. No
 * expected bytes are written out: each check computes one result in two ways and compares them, so
 * it proves agreement between the two. The table test is parameterised by encoding, while the
 * other two loop over short texts picked for their edge cases: a null string, characters beyond
 * Latin 1, surrogate pairs and lone surrogates.
 */
#include <gtest/gtest.h>

#include <QStringDecoder>

#include "datafiles/codage_texte.h"

using encodages::codage;

namespace codage_texte_test {

struct cas_table {
  codage c;
  const char* nom_systeme;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// cas_table; without it a failing case would print as raw bytes.
void PrintTo(const cas_table& c, std::ostream* os) { *os << c.nom_systeme; }

class TableOctets : public ::testing::TestWithParam<cas_table> {};

// Our byte tables agree with the system's converter wherever it knows the code page.
TEST_P(TableOctets, AgreesWithSystemConverter) {
  QStringDecoder decodeur(GetParam().nom_systeme);
  // Which code pages QStringDecoder knows depends on how Qt was built, so a missing one skips the
  // case instead of failing it.
  if (!decodeur.isValid()) GTEST_SKIP() << "no system converter for " << GetParam().nom_systeme;
  const auto& table = encodages::table_octets(GetParam().c);
  for (int octet = 0; octet < 256; ++octet) {
    // Where char is signed, bytes 128 to 255 turn negative here, which is why the table is indexed
    // with octet and not with c.
    const char c = static_cast<char>(octet);
    const QString systeme = decodeur.decode(QByteArrayView(&c, 1));
    // Fatal, because systeme[0] below needs a character to read.
    ASSERT_EQ(systeme.size(), 1) << "byte " << octet;
    EXPECT_EQ(systeme[0].unicode(), table[static_cast<std::size_t>(octet)]) << "byte " << octet;
  }
}

INSTANTIATE_TEST_SUITE_P(CodePages, TableOctets,
                         ::testing::Values(cas_table{codage::mac_roman, "macintosh"},
                                           cas_table{codage::windows_latin_1, "windows-1252"}),
                         [](const ::testing::TestParamInfo<cas_table>& info) {
                           // Test names accept no hyphen, so nom_systeme ("windows-1252") can't
                           // serve as the suffix.
                           return info.param.c == codage::mac_roman ? std::string("mac_roman")
                                                                    : std::string("windows_1252");
                         });

// Qt's text and bytes go through the encodings as the standard library's do: appended after what
// the output held, with the same completeness.
TEST(CodageTexte, QtTextAndBytesEncodeAndDecodeAsTheStandardForms) {
  const QString textes[] = {QString(), u"abc"_qs, u"aΩb\u00A0€"_qs, u"x\U0001F600y"_qs,
                            u"a"_qs + QChar(0xDC00)};
  for (const codage c : {codage::mac_roman, codage::windows_latin_1, codage::utf8, codage::utf16le,
                         codage::utf16be}) {
    for (const QString& texte : textes) {
      // The five bytes already present show whether an encoder appends or overwrites; the form
      // that returns a new array is compared with mid(5), the same result without them.
      std::string attendu = "avant";
      const bool complet = encodages::encode_texte(c, datafiles::vue_texte(texte), attendu);
      QByteArray sortie("avant");
      EXPECT_EQ(datafiles::encode_texte(c, texte, sortie), complet) << int(c);
      EXPECT_EQ(datafiles::vue_octets(sortie), attendu) << int(c);
      EXPECT_EQ(datafiles::encode_texte(c, texte), datafiles::qt_octets(attendu).mid(5));

      const std::u32string points = texte.toStdU32String();
      std::string points_attendus = "avant";
      const bool exact = encodages::encode_points(c, points, points_attendus);
      QByteArray points_sortie("avant");
      EXPECT_EQ(datafiles::encode_points(c, points, points_sortie), exact) << int(c);
      EXPECT_EQ(datafiles::vue_octets(points_sortie), points_attendus) << int(c);

      std::u16string decode;
      // The prefix is decoded too. In UTF-16 its five bytes put the pairs out of step, so this
      // isn't a round trip: both decoders must simply read the same odd bytes alike.
      encodages::decode_texte(c, attendu, decode);
      EXPECT_EQ(datafiles::decode_texte(c, datafiles::qt_octets(attendu)),
                datafiles::qt_texte(decode));
    }
  }
}

// The conversions to and from code points give Qt's own results, lone surrogates included.
TEST(CodageTexte, CodePointConversionsAgreeWithQt) {
  const QString textes[] = {QString(), u"978020137962"_qs, u"aé€\U0001F600"_qs,
                            QString(QChar(0xD800)) + u"b"_qs, u"a"_qs + QChar(0xDC00)};
  // Longer than each text below and reused from one to the next, so a conversion that left old
  // points behind would fail the comparison.
  std::u32string points = U"reste d'une valeur plus longue";
  for (const QString& texte : textes) {
    datafiles::points_de_texte(texte, points);
    EXPECT_EQ(points, texte.toStdU32String()) << texte.toStdString();
  }
  // The last two are built from numbers because a \U escape can't name a surrogate or a value
  // above 10FFFF.
  const std::u32string suites[] = {
      U"", U"abc\u00E9", U"\U0001F600", {U'a', char32_t(0xD800)}, {char32_t(0x110000)}};
  for (const std::u32string& suite : suites)
    EXPECT_EQ(datafiles::texte_de_points(suite), QString::fromStdU32String(suite));
}

}  // namespace codage_texte_test
