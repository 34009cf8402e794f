// Font strings drawn with the generated fonts and read back by a barcode reader. The strings
// are those the encoders emit for the values in comments; they do not depend on the encoders.
#include <gtest/gtest.h>

#include "fonts/rendu.h"

namespace {

struct cas_lecture {
  const char* police;
  std::u32string chaine;
  const char* format;
  std::string attendu;
  bool supplement = false;
};

void PrintTo(const cas_lecture& c, std::ostream* os) { *os << c.police; }

class LecturePolices : public ::testing::TestWithParam<cas_lecture> {};

TEST_P(LecturePolices, LeLecteurRetrouveLInformation) {
  const cas_lecture& c = GetParam();
  essais::image img = essais::dessine_modules(c.police, c.chaine, 3);
  essais::lecture l = essais::decode(img, c.format, c.supplement);
  EXPECT_EQ(l.texte, c.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Chaines, LecturePolices,
    ::testing::Values(
        // Ean 13 "123456789012", without and with quiet zones, then with the add-on 34.
        cas_lecture{"EanT36N", U"$:CDOFQR=]^UVW]:", "EAN-13", "1234567890128"},
        cas_lecture{"EanT36N", U"1:CDOFQR=]^UVW]:>", "EAN-13", "1234567890128"},
        cas_lecture{"EanT36L", U"$:CDOFQR=]^UVW]:", "EAN-13", "1234567890128"},
        cas_lecture{"EanT30R", U"1:CDOFQR=]^UVW]:>", "EAN-13", "1234567890128"},
        cas_lecture{"EanT84G", U"-:IRQFOD=WVU^]W:>", "EAN-13", "9876543210982"},
        cas_lecture{"EanT48L", U"$:CDOFQR=]^UVW]:?n@e;", "EAN-13", "1234567890128 34", true},
        cas_lecture{"EanT18N", U"$:CDOFQR=]^UVW]:?n@e", "EAN-13", "1234567890128 34", true},
        // Ean 8 "9638507", with the add-on 12; Upc-A "03600029145"; Upc-E "123456".
        cas_lecture{"EanT24N", U":JGDI=ZU\\Y:", "EAN-8", "96385074"},
        cas_lecture{"EanT36L", U"<:JGDI=ZU\\Y:>", "EAN-8", "96385074"},
        cas_lecture{"EanT36L", U"<:JGDI=ZU\\Y:?b@c;", "EAN-8", "96385074 12", true},
        cas_lecture{"UpcT30L", U"0:#DGAAA=W^VYZw.2", "UPC-A", "036000291452"},
        cas_lecture{"UpcT72L", U"1:$CDEFG=\\]^UVw.2", "UPC-A", "123456789012"},
        cas_lecture{"UpcT36L", U"0:#DGAAA=W^VYZw.2?p@c@o@j@f;", "UPC-A", "036000291452 52495",
                    true},
        cas_lecture{"UpcT36L", U"0:LCDOPG/5", "UPC-E", "01234565"},
        cas_lecture{"UpcT48L", U"0:LCDOPG/5?b@c;", "UPC-E", "01234565 12", true},
        // Code 128: set C "1234", set B "A" with quiet zones, set A "A", tab, "B", "123".
        cas_lecture{"C128T24N", U"â,Bëëúä", "Code128", "1234"},
        cas_lecture{"C128T24C", U"çâ,Bëëúäç", "Code128", "1234"},
        cas_lecture{"C128T30B", U"çàAíêñäç", "Code128", "A"},
        cas_lecture{"C128T36A", U"áAiBóëêä", "Code128", "A\tB"},
        cas_lecture{"C128T84C", U"â,ÑÈëêóä", "Code128", "123"},
        cas_lecture{"C128T12N", U"àÁïôêä", "Code128", "1"},
        // GS1-128 "(01)12345678901231(10)ABC".
        cas_lecture{"Ean128T90N", U"âÜ!,BXnz,?*ÑABCòïëä", "Code128", "011234567890123110ABC"},
        cas_lecture{"Ean128T56N", U"âÜ!,BXnz,?*ÑABCòïëä", "Code128", "011234567890123110ABC"},
        cas_lecture{"C128T18N", U"âÜ!,BXnz,?*ÑABCòïëä", "Code128", "011234567890123110ABC"},
        // Code 39 "CODE39" with its key, "A B" with its key, "AB"; CIP 39, PZN, Italian Pharmacode.
        cas_lecture{"C39T24L", U"*CODE39W*", "Code39", "CODE39W"},
        cas_lecture{"C39T12N", U"<*CODE39W*>", "Code39", "CODE39W"},
        cas_lecture{"C39T36L", U"*A_BG*", "Code39", "A BG"},
        cas_lecture{"C39T36L", U"#AB#", "Code39", "AB"},
        cas_lecture{"C39T30L", U"<*1234562*>", "Code39", "1234562"},
        cas_lecture{"C39T48N", U"#-12345678#", "Code39", "-12345678"},
        cas_lecture{"C39T48N", U"*3PRM8P*", "Code39", "3PRM8P"},
        // Codabar.
        cas_lecture{"CodT24L", U"A123B", "Codabar", "A123B"},
        cas_lecture{"CodT12N", U"<A401-B>", "Codabar", "A401-B"},
        cas_lecture{"CodT36L", U"a12:b", "Codabar", "A12:B"},
        cas_lecture{"CodT36L", U"D9$7C", "Codabar", "D9$7C"},
        // Interleaved 2 of 5 "123456", "0123" + key; ITF 14 "1234567890123".
        cas_lecture{"E25T24L", U"<-E[>", "ITF", "123456"},
        cas_lecture{"E25T12N", U"ç<-E[q>ç", "ITF", "12345678"},
        cas_lecture{"ItfT120N", U"<-E[q}-B>", "ITF", "12345678901231"},
        cas_lecture{"ItfT75N", U"<-E[q}-B>", "ITF", "12345678901231"},
        cas_lecture{"ItfT144N", U"<-E[q}-B>", "ITF", "12345678901231"}),
    [](const ::testing::TestParamInfo<cas_lecture>& info) {
      return std::string(info.param.police) + "_" + std::to_string(info.index);
    });

}  // namespace
