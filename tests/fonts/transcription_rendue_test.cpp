// Values transcribed by the transcriber, drawn with their font and read back. Each symbology
// runs once its encoder is in the build (an encoder not written yet answers error 3 at 1).
#include <gtest/gtest.h>

#include "commun/lecture_attendue.h"
#include "fonts/rendu.h"
#include "transcription/classe_objet_transcripteur.h"
#include "transcription/transcrit_codage.h"

namespace {

using cas_valeur = essais::cas_lecture;

// Runs the encoder once on throwaway outputs before the real transcription. Only error 3 at place
// 1 counts as absent. A different error still gives true, so the test goes on and fails in
// transcrit instead of being skipped.
bool encodeur_present(const cas_valeur& c) {
  std::u32string speciale = c.speciale, resultat, reelle, legende, checksum;
  std::int64_t emplacement = 0;
  std::int64_t code =
      transcription::transcrit_codage(c.codage, c.valeur, c.reserves, c.controle, speciale,
                                      resultat, reelle, legende, checksum, emplacement);
  return !(code == 3 && emplacement == 1);
}

// EXPECT_TRUE does not stop the test: after a refusal the object is still returned and the caller
// draws whatever it holds, so the first failure reported is the one to read.
transcription::classe_objet_transcripteur transcrit(const cas_valeur& c) {
  transcription::classe_objet_transcripteur t = essais::transcripteur_pour(c);
  EXPECT_TRUE(t.transcrit(c.valeur));
  return t;
}

class TranscriptionRendue : public ::testing::TestWithParam<cas_valeur> {};

// The value becomes a font string, then a picture at 3 pixels a module, then the text ZXing reads.
// That text is compared with what lu_attendu derives from retour_chaine_reelle, the data really
// encoded, not from the raw value.
TEST_P(TranscriptionRendue, LeLecteurRetrouveLInformationReellementCodee) {
  const cas_valeur& c = GetParam();
  if (!encodeur_present(c)) GTEST_SKIP() << "encoder " << c.codage << " not written yet";
  auto t = transcrit(c);
  essais::image img = essais::dessine_modules(c.police, t.retour_chaine_resultat, 3);
  // A blank in the legend is taken as the sign of an add-on, but only for codages 1, 2, 4 and 5.
  // Elsewhere a blank can be data, as in "A B" of codage 3, and erasing it below would spoil the
  // comparison.
  const bool supplement = (c.codage == 1 || c.codage == 2 || c.codage == 4 || c.codage == 5) &&
                          t.retour_chaine_legende.find(U' ') != std::u32string::npos;
  // An unreadable picture gives an empty text, so it shows up as a mismatch at the comparison
  // below.
  std::string lu = essais::decode(img, c.format, supplement).texte;
  if (supplement) std::erase(lu, ' ');  // the reader separates the add-on by a blank
  EXPECT_EQ(lu, essais::lu_attendu(c, t.retour_chaine_reelle));
}

// Several rows of one codage differ in length to reach different paths. Codage 1 has 12, 13, 14
// and 17 digits: 14 is 12 plus a two-digit add-on, 17 is 12 plus a five-digit one.
INSTANTIATE_TEST_SUITE_P(
    Symbologies, TranscriptionRendue,
    ::testing::Values(cas_valeur{1, U"123456789012", false, 0, U"", "EanT36N", "EAN-13"},
                      cas_valeur{1, U"4006381333931", true, 0, U"", "EanT48L", "EAN-13"},
                      cas_valeur{1, U"12345678901234", true, 0, U"", "EanT60R", "EAN-13"},
                      cas_valeur{1, U"12345678901252495", false, 0, U"", "EanT72G", "EAN-13"},
                      cas_valeur{2, U"9638507", true, 0, U"", "EanT36L", "EAN-8"},
                      cas_valeur{2, U"963850712", false, 0, U"", "EanT24N", "EAN-8"},
                      cas_valeur{4, U"03600029145", false, 0, U"", "UpcT30L", "UPC-A"},
                      cas_valeur{4, U"0360002914552495", true, 0, U"", "UpcT36L", "UPC-A"},
                      cas_valeur{5, U"123456", false, 0, U"", "UpcT48L", "UPC-E"},
                      cas_valeur{5, U"12345612", true, 0, U"", "UpcT60L", "UPC-E"},
                      cas_valeur{20, U"978-2-345-67895-3", true, 0, U"978", "EanT36L", "EAN-13"},
                      cas_valeur{20, U"234567895X", false, 0, U"979", "EanT36N", "EAN-13"},
                      cas_valeur{8, U"ab1234CD", false, 0, U"", "C128T24N", "Code128"},
                      cas_valeur{8, U"A§09b123456", true, 0, U"", "C128T12N", "Code128"},
                      cas_valeur{9, U"A§09B", true, 0, U"", "C128T36A", "Code128"},
                      cas_valeur{10, U"Quorvine 6!", false, 0, U"", "C128T30B", "Code128"},
                      cas_valeur{11, U"12345678", true, 0, U"", "C128T48C", "Code128"},
                      cas_valeur{11, U"123", false, 0, U"", "C128T24N", "Code128"},
                      cas_valeur{23, U"123456789012", false, 0, U"", "C128T36C", "Code128"},
                      cas_valeur{12, U"(01)12345678901231(10)ABC", true, 0, U"", "Ean128T90N",
                                 "Code128"},
                      cas_valeur{12, U"(17)250101Ü10X", false, 0, U"", "C128T24N", "Code128"},
                      cas_valeur{3, U"CODE39", true, 1, U"*", "C39T24L", "Code39"},
                      cas_valeur{3, U"A B", false, 1, U"#", "C39T12N", "Code39"},
                      cas_valeur{17, U"123456", true, 0, U"", "C39T30L", "Code39"},
                      cas_valeur{17, U"340093000001", false, 0, U"", "C39T36L", "Code39"},
                      cas_valeur{19, U"1234567", false, 0, U"8", "C39T24N", "Code39"},
                      cas_valeur{21, U"123456789", true, 0, U"", "C39T36N", "Code39"},
                      cas_valeur{14, U"401", true, 1, U"AB", "CodT24L", "Codabar"},
                      cas_valeur{14, U"12", false, 1, U"ab", "CodT12N", "Codabar"},
                      cas_valeur{7, U"123456", true, 1, U"", "E25T24L", "ITF"},
                      cas_valeur{7, U"1234567", false, 0, U"", "E25T12N", "ITF"},
                      cas_valeur{13, U"1234567890123", false, 0, U"", "ItfT120N", "ITF"},
                      cas_valeur{13, U"12345678901231", false, 0, U"", "ItfT84N", "ITF"}),
    [](const ::testing::TestParamInfo<cas_valeur>& info) {
      // GoogleTest wants unique names made of letters, digits and underscores. The codage repeats
      // between rows, so the index tells them apart: the first row is code1_0.
      return "code" + std::to_string(info.param.codage) + "_" + std::to_string(info.index);
    });

// ---- symbologies that the reader does not know: bars compared with the published patterns --

// 2 of 5 digits: the five elements, W wide, N narrow (weights 1, 2, 4, 7, parity).
const char* const deux_de_cinq[10] = {"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW",
                                      "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};

// Expected bars as alternating dark and light runs, in modules, built by the functions below and
// compared with the runs read from the picture.
struct motif {
  std::vector<std::pair<bool, int>> runs;  // (dark, modules)
  // Neighbours of one colour are merged, because a picture shows no border between them: dark 2
  // then dark 1 is one dark run of 3.
  void ajoute(bool sombre, int modules) {
    if (!runs.empty() && runs.back().first == sombre)
      runs.back().second += modules;
    else
      runs.emplace_back(sombre, modules);
  }
  // The first width of a call is dark and the colours then alternate. The builders pass an even
  // number of widths for each group before the stop, so a group ends light and the next one opens
  // with a new bar.
  void barres(std::initializer_list<int> largeurs) {
    bool sombre = true;
    for (int l : largeurs) ajoute(sombre, l), sombre = !sombre;
  }
  // A light run at the end is dropped, since essais::runs stops at the last dark pixel and could
  // not return it. The stop patterns below end dark and lose nothing.
  std::vector<int> largeurs() const {
    std::vector<int> r;
    for (auto [sombre, l] : runs) r.push_back(l);
    if (!runs.empty() && !runs.back().first) r.pop_back();
    return r;
  }
};

// Valid only for '0' to '9': the result indexes deux_de_cinq without a range check.
int chiffre(char32_t c) { return static_cast<int>(c - U'0'); }
// Wide elements are three modules and narrow ones a single module, the ratio the 2 of 5 fonts are
// checked against.
int large(char e) { return e == 'W' ? 3 : 1; }

// Industrial 2 of 5: bars only carry the data, every space is narrow.
motif non_entrelace(const std::u32string& chiffres) {
  // Each digit takes 14 modules. '1' is WNNNW, which gives 3 1 1 1 1 1 1 1 3 1, every second width
  // being the narrow space.
  motif m;
  m.barres({3, 1, 3, 1, 1, 1});
  for (char32_t c : chiffres)
    for (char e : std::string(deux_de_cinq[chiffre(c)])) m.barres({large(e), 1});
  m.barres({3, 1, 1, 1, 3});
  return m;
}

// Interleaved pairs; an odd last digit as its five bars with narrow spaces.
motif entrelace(const std::u32string& chiffres) {
  motif m;
  m.barres({1, 1, 1, 1});
  std::size_t i = 0;
  // Written i + 1 < size rather than i < size - 1, which would wrap round on an empty string. With
  // an odd length the loop leaves i on the last digit.
  for (; i + 1 < chiffres.size(); i += 2) {
    // The first digit of a pair sets the bars and the second the spaces. "12" is WNNNW with NWNNW,
    // so the widths are 3 1 1 3 1 1 1 1 3 3.
    std::string b = deux_de_cinq[chiffre(chiffres[i])], s = deux_de_cinq[chiffre(chiffres[i + 1])];
    for (int k = 0; k < 5; ++k) m.barres({large(b[k]), large(s[k])});
  }
  // In "123" the lone '3' is WWNNN and gives 3 1 3 1 1 1 1 1 1 1.
  if (i < chiffres.size())
    for (char e : std::string(deux_de_cinq[chiffre(chiffres[i])])) m.barres({large(e), 1});
  m.barres({3, 1, 1});
  return m;
}

// MSI: start 1, four bits a digit (1: wide bar, narrow space; 0: narrow bar, wide space), stop.
motif msi(const std::u32string& chiffres) {
  motif m;
  m.barres({2, 1});
  // Bits go from 8 down to 1 and each takes three modules, so a digit takes 12. For 5, binary
  // 0101, the widths are 1 2 2 1 1 2 2 1.
  for (char32_t c : chiffres)
    for (int bit = 3; bit >= 0; --bit)
      (chiffre(c) >> bit & 1) ? m.barres({2, 1}) : m.barres({1, 2});
  m.barres({1, 2, 1});
  return m;
}

// Row 41 lies just under the default top margin of 40 pixels, so pictures passed here must keep
// that margin. A width that is no whole number of modules, such as 10 pixels at 3 a module, is
// reported and then rounded down to 3.
std::vector<int> lues_en_modules(const essais::image& img, int pixels_par_module) {
  std::vector<int> r;
  for (int w : essais::runs(img, 41)) {
    EXPECT_EQ(w % pixels_par_module, 0) << "run of " << w << " pixels";
    r.push_back(w / pixels_par_module);
  }
  return r;
}

// Pairs a value with the builder of its pattern. The builder receives the string really encoded,
// so whatever the encoder adds or drops is counted in the expected bars.
struct cas_motif {
  cas_valeur valeur;
  motif (*attendu)(const std::u32string& reelle);
};

// Without this overload GoogleTest would print the bytes of the struct, function pointer included.
void PrintTo(const cas_motif& c, std::ostream* os) { PrintTo(c.valeur, os); }

class MotifRendu : public ::testing::TestWithParam<cas_motif> {};

// Comparing widths alone is enough: both lists start on a bar and alternate, so equal lists mean
// equal colours too.
TEST_P(MotifRendu, LesBarresSuiventLeMotifPublie) {
  const cas_motif& c = GetParam();
  if (!encodeur_present(c.valeur))
    GTEST_SKIP() << "encoder " << c.valeur.codage << " not written yet";
  auto t = transcrit(c.valeur);
  essais::image img = essais::dessine_modules(c.valeur.police, t.retour_chaine_resultat, 3);
  EXPECT_EQ(lues_en_modules(img, 3), c.attendu(t.retour_chaine_reelle).largeurs());
}

INSTANTIATE_TEST_SUITE_P(
    Symbologies, MotifRendu,
    ::testing::Values(cas_motif{{6, U"12345", true, 1, U"", "S25T24L", ""}, non_entrelace},
                      cas_motif{{6, U"9081726354", false, 0, U"", "S25T12N", ""}, non_entrelace},
                      cas_motif{{15, U"1234567", true, 1, U"", "MsiT24L", ""}, msi},
                      cas_motif{{15, U"908172", false, 0, U"", "MsiT18N", ""}, msi},
                      cas_motif{{22, U"123-456", false, 0, U"", "MsiT36N", ""}, msi},
                      cas_motif{{16, U"123", true, 0, U"", "E25T24L", ""}, entrelace},
                      cas_motif{{16, U"12", false, 1, U"", "E25T36N", ""}, entrelace},
                      cas_motif{{18, U"123456", true, 0, U"", "E25T30L", ""}, entrelace}),
    [](const ::testing::TestParamInfo<cas_motif>& info) {
      return "code" + std::to_string(info.param.valeur.codage) + "_" + std::to_string(info.index);
    });

// The same patterns on font strings written out, so that the fonts are checked before the
// encoders exist.
struct cas_chaine_motif {
  // The digits are kept beside the string because its characters are font codes: in "<-ë>", '-' is
  // the pair 12 and ë the lone digit 3.
  const char* police;
  std::u32string chaine;
  std::u32string chiffres;
  motif (*attendu)(const std::u32string&);
};

void PrintTo(const cas_chaine_motif& c, std::ostream* os) { *os << c.police; }

class MotifChaine : public ::testing::TestWithParam<cas_chaine_motif> {};

TEST_P(MotifChaine, LesBarresSuiventLeMotifPublie) {
  const cas_chaine_motif& c = GetParam();
  essais::image img = essais::dessine_modules(c.police, c.chaine, 3);
  EXPECT_EQ(lues_en_modules(img, 3), c.attendu(c.chiffres).largeurs());
}

// The ç around some strings has no counterpart in the expected pattern, so it must add no bar on
// the row read. In "ç<-E[ê>ç", the codes -, E, [ and ê are 12, 34, 56 and a lone 2.
INSTANTIATE_TEST_SUITE_P(
    Chaines, MotifChaine,
    ::testing::Values(cas_chaine_motif{"S25T24L", U"ç<123457>ç", U"123457", non_entrelace},
                      cas_chaine_motif{"S25T72N", U"<0987654321>", U"0987654321", non_entrelace},
                      cas_chaine_motif{"MsiT30L", U"ç<12345674>ç", U"12345674", msi},
                      cas_chaine_motif{"MsiT12N", U"<1234566>", U"1234566", msi},
                      cas_chaine_motif{"E25T24L", U"<-ë>", U"123", entrelace},
                      cas_chaine_motif{"E25T84L", U"ç<-E[ê>ç", U"1234562", entrelace}),
    [](const ::testing::TestParamInfo<cas_chaine_motif>& info) {
      return std::string(info.param.police) + "_" + std::to_string(info.index);
    });

// Every pair glyph and every lone-digit glyph of the interleaved fonts.
TEST(MotifChaine, ToutesLesPairesEtTousLesChiffresIsoles) {
  std::u32string paires = U"<", chiffres;
  for (int n = 0; n < 100; ++n) {
    const std::u32string hauts = U"ÄÅÇÉÑÖÜá";
    // The exceptions must be tested before the ranges. Pair 27 would fall on 62, the stop
    // character '>', and takes '=' instead; 1 and 6 would fall on the double and single quotes.
    // Pairs 28 to 91 run from '?' to '~', and 92 to 99 come from hauts.
    char32_t g = n == 1    ? U'à'
                 : n == 6  ? U'â'
                 : n == 27 ? U'='
                 : n >= 92 ? hauts[n - 92]
                           : static_cast<char32_t>(n < 27 ? 33 + n : 35 + n);
    paires += g;
    // The tens digit is added even when it is zero, so pair 7 expects "07" and the whole string
    // has 200 digits.
    chiffres += static_cast<char32_t>(U'0' + n / 10);
    chiffres += static_cast<char32_t>(U'0' + n % 10);
  }
  paires += U'>';
  EXPECT_EQ(lues_en_modules(essais::dessine_modules("E25T24N", paires, 3), 3),
            entrelace(chiffres).largeurs());
  // Indexed by the digit: é is 0 and ó is 9.
  const std::u32string isoles = U"éèêëíìîïñó";
  // The pair 12 before each lone digit makes the expected string three digits long, which sends
  // entrelace through its odd-length branch.
  for (int d = 0; d < 10; ++d) {
    std::u32string chaine = U"<-";
    chaine += isoles[d];
    chaine += U'>';
    EXPECT_EQ(lues_en_modules(essais::dessine_modules("E25T36L", chaine, 3), 3),
              entrelace(U"12" + std::u32string(1, static_cast<char32_t>(U'0' + d))).largeurs())
        << "lone digit " << d;
  }
}

}  // namespace
