// The ASCII copies between bytes and code points, against a unit-at-a-time reading of their rule,
// at every length that meets each of their block sizes and with the faulty unit at every place.
// The buffers are allocated to the exact length: under the sanitizers a copy that reads or
// writes past its `n` units fails.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "encodings/ascii.h"

namespace ascii_test {

constexpr std::size_t longueur_max = 40;

// A plain text of `n` units: letters, digits and blanks.
char32_t unite(std::size_t i) { return static_cast<char32_t>(U' ' + (i * 7) % 0x5F); }

TEST(AsciiCopies, BytesToCodePoints) {
  for (std::size_t n = 0; n <= longueur_max; ++n) {
    // The faulty byte's place, or n for none.
    for (std::size_t faute = 0; faute <= n; ++faute) {
      for (const unsigned char haut : {0x80, 0xE9, 0xFF}) {
        auto octets = std::make_unique<unsigned char[]>(n);
        for (std::size_t i = 0; i < n; ++i) octets[i] = static_cast<unsigned char>(unite(i));
        if (faute < n) octets[faute] = haut;
        auto points = std::make_unique<char32_t[]>(n);
        const bool ascii = encodages::ascii_en_points(octets.get(), n, points.get());
        EXPECT_EQ(ascii, faute == n) << "n=" << n << " faute=" << faute;
        if (ascii) {
          for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(points[i], octets[i]) << n << " " << i;
        }
      }
    }
  }
}

TEST(AsciiCopies, CodePointsToBytes) {
  // Beside plain text, the controls and DEL are ASCII; what is not: the first code point above
  // U+007F, a code point that packs to 0x7F or to 0 with saturation, and one with the sign bit.
  for (std::size_t n = 0; n <= longueur_max; ++n) {
    for (std::size_t faute = 0; faute <= n; ++faute) {
      for (const char32_t mauvais : {char32_t{0x80}, char32_t{0x17F}, char32_t{0x10000},
                                     char32_t{0x8000007F}, char32_t{0xFFFFFFFF}}) {
        auto points = std::make_unique<char32_t[]>(n);
        for (std::size_t i = 0; i < n; ++i)
          points[i] = i % 5 == 0 ? static_cast<char32_t>(i % 3) : unite(i);
        if (faute < n) points[faute] = mauvais;
        auto octets = std::make_unique<char[]>(n);
        const bool ascii = encodages::points_en_ascii(points.get(), n, octets.get());
        EXPECT_EQ(ascii, faute == n) << "n=" << n << " faute=" << faute << " " << static_cast<unsigned long>(mauvais);
        if (ascii) {
          for (std::size_t i = 0; i < n; ++i)
            ASSERT_EQ(static_cast<unsigned char>(octets[i]), points[i]) << n << " " << i;
        }
      }
    }
  }
}

TEST(AsciiCopies, CodePointsToPlainText) {
  // Refused: what is no ASCII, the controls, and the two bytes named (0x80 names none). DEL and
  // the blank are plain text.
  struct cas {
    char32_t point;
    unsigned char exclu_1;
    unsigned char exclu_2;
    bool simple;
  };
  const cas tous[] = {
      {U' ', '"', ';', true},     {U'\x7F', '"', ';', true},  {U'"', '"', ';', false},
      {U';', '"', ';', false},    {U';', '"', 0x80, true},    {U'\t', '"', 0x80, false},
      {U'\0', '"', 0x80, false},  {U'\x1F', '"', ';', false}, {0x80, '"', 0x80, false},
      {0xE9, '"', 0x80, false},   {0x7FFF, '"', ';', false},  {0x10020, '"', ';', false},
      {0x80000020, '"', ';', false},
  };
  for (const cas& c : tous) {
    for (std::size_t n = 1; n <= longueur_max; ++n) {
      for (std::size_t place = 0; place < n; ++place) {
        auto points = std::make_unique<char32_t[]>(n);
        for (std::size_t i = 0; i < n; ++i) points[i] = U'a' + i % 26;
        points[place] = c.point;
        auto octets = std::make_unique<char[]>(n);
        EXPECT_EQ(encodages::points_en_texte_ascii(points.get(), n, octets.get(), c.exclu_1,
                                                   c.exclu_2),
                  c.simple)
            << "U+" << std::hex << static_cast<unsigned long>(c.point) << std::dec << " n=" << n
            << " place=" << place;
        if (c.simple) {
          for (std::size_t i = 0; i < n; ++i)
            ASSERT_EQ(static_cast<unsigned char>(octets[i]), points[i]) << n << " " << i;
        }
      }
    }
  }
  char vide = 'x';
  EXPECT_TRUE(encodages::points_en_texte_ascii(nullptr, 0, &vide, '"', ';'));
  EXPECT_EQ(vide, 'x');
}

}  // namespace ascii_test
