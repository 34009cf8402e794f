// The result-line writing that the server and the command line without Qt share: code points
// turned into text as Qt turns them, the ASCII path against the encoder for every length, and a
// long line written by slices into a buffer that writes out as it fills.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "server/natif/lignes_resultat.h"

namespace {

using encodages::codage;
namespace natif = serveur::natif;

// A buffer of `capacite` bytes that hands what it holds to `sortie` each time it fills.
class tampon_limite {
 public:
  explicit tampon_limite(std::size_t capacite) : o_(capacite, '\0') {}
  char* place(std::size_t octets) {
    if (position_ + octets > o_.size()) {
      vide();
      if (octets > o_.size()) o_.resize(octets);
    }
    return o_.data() + position_;
  }
  void avance_jusqu_a(const char* fin) { position_ = static_cast<std::size_t>(fin - o_.data()); }
  void vide() {
    sortie.append(o_.data(), position_);
    position_ = 0;
  }
  std::string sortie;

 private:
  std::string o_;
  std::size_t position_ = 0;
};

TEST(LignesResultat, CodePointsBecomeTheTextQtMakesOfThem) {
  // Surrogates alone and paired, the planes' ends, values above U+10FFFF (near and far).
  const std::vector<std::u32string> textes = {
      U"aé￿",  {0xD800},    {0xDFFF},     {0xD83D, 0xDE00},        U"𐀀😀􏿿",
      {0x110000}, {0x4010000}, {0xFFFFFFFF}, {U'x', 0x7FFFFFFF, U'y'}};
  for (const std::u32string& points : textes) {
    std::u16string texte;
    natif::texte_de_points(points, texte);
    const QString qt = QString::fromStdU32String(points);
    EXPECT_EQ(texte, std::u16string(reinterpret_cast<const char16_t*>(qt.utf16()),
                                    static_cast<std::size_t>(qt.size())))
        << std::hex << static_cast<std::uint32_t>(points[0]);
  }
}

TEST(LignesResultat, WrittenAsTheEncoderWritesForEveryLength) {
  for (const codage c : {codage::mac_roman, codage::windows_latin_1, codage::utf8, codage::utf16le,
                         codage::utf16be}) {
    for (std::size_t n = 0; n <= 40; ++n) {
      // All ASCII, then one character above it (written, or refused by the code pages that
      // lack it) at each place in turn.
      std::vector<std::u32string> textes{std::u32string(n, U'7')};
      for (std::size_t k = 0; k < n; ++k) {
        for (const char32_t autre : {U'\u00E9', U'\u0101', char32_t(0x80), char32_t(0x1F600)}) {
          std::u32string t(n, U'7');
          t[k] = autre;
          textes.push_back(t);
        }
      }
      for (const std::u32string& t : textes) {
        std::string attendu;
        const bool ecrit = encodages::encode_points(c, t, attendu);
        tampon_limite tampon(1024);
        EXPECT_EQ(natif::ecrit_points(tampon, c, t), ecrit);
        tampon.vide();
        EXPECT_EQ(tampon.sortie, ecrit ? attendu : std::string());
      }
    }
  }
}

TEST(LignesResultat, LongLineWrittenWholeOrNotAtAll) {
  std::u32string longue;
  for (int i = 0; i < 50000; ++i) longue += static_cast<char32_t>(i % 3 == 0 ? U'\u00E9' : U'x');
  for (const codage c : {codage::mac_roman, codage::utf8, codage::utf16be}) {
    std::string attendu;
    ASSERT_TRUE(encodages::encode_points(c, longue, attendu));
    tampon_limite tampon(4096);
    EXPECT_TRUE(natif::ecrit_points(tampon, c, longue));
    tampon.vide();
    EXPECT_EQ(tampon.sortie, attendu);
  }
  // A character that the code page lacks, or no character at all, at its very end: nothing of
  // the line may have gone out.
  for (const char32_t fin : {U'\u0101', char32_t(0xD800)}) {
    std::u32string refusee = longue;
    refusee.back() = fin;
    tampon_limite tampon(4096);
    EXPECT_FALSE(natif::ecrit_points(tampon, codage::windows_latin_1, refusee));
    tampon.vide();
    EXPECT_TRUE(tampon.sortie.empty());
  }
}

// The lines of a run are the same bytes whatever the buffer, an invalid character among them.
TEST(LignesResultat, RunWrittenThroughASmallBuffer) {
  const std::u32string mot = U"P0110";
  const auto lu = natif::lit_mot_parametre(mot, true);
  ASSERT_TRUE(lu);
  std::vector<std::u32string> valeurs;
  for (int i = 0; i < 3000; ++i)
    valeurs.push_back(i % 5 == 0 ? U"" : i % 7 == 0 ? U"x" : U"978020137962");
  const auto lance = [&](std::size_t capacite, const natif::mot_parametre* m) {
    std::size_t i = 0;
    const auto suivante = [&](std::u32string& v) {
      if (i >= valeurs.size()) return false;
      v = valeurs[i++];
      return true;
    };
    tampon_limite tampon(capacite);
    const auto erreur =
        natif::transcrit_valeurs(m, suivante, codage::utf16le, std::string_view("\r\0\n\0", 4),
                                 tampon, [] { return false; });
    tampon.vide();
    EXPECT_TRUE(erreur && *erreur);
    return tampon.sortie;
  };
  for (const natif::mot_parametre* m : {&*lu, static_cast<const natif::mot_parametre*>(nullptr)})
    EXPECT_EQ(lance(64, m), lance(1 << 20, m));
  // Asked to stop, the run gives nothing.
  std::size_t vus = 0;
  const auto toujours = [&](std::u32string& v) {
    v = U"978020137962";
    return ++vus < 100000;
  };
  tampon_limite tampon(1 << 16);
  EXPECT_FALSE(natif::transcrit_valeurs(&*lu, toujours, codage::utf8, "\n", tampon,
                                        [&] { return vus > 1000; }));
}

}  // namespace
