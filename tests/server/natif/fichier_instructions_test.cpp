// The line reader that reads its file a few pages at a time gives the lines the reader of the
// whole buffer gives, whatever falls across the pages: line ends (CR LF split included),
// multi-byte UTF-8 sequences, UTF-16 units and surrogate pairs, an odd final byte.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <QTemporaryFile>
#include <random>
#include <string>
#include <vector>

#include "server/natif/fichier_instructions.h"

namespace {

using encodages::codage;
using serveur::natif::lecteur_lignes;

std::vector<std::u32string> toutes(lecteur_lignes& l) {
  std::vector<std::u32string> lignes;
  std::u32string ligne;
  while (l.suivante(ligne)) lignes.push_back(ligne);
  return lignes;
}

// `octets` written into `fichier`, opened for reading at byte `position`; -1 on failure.
int ouvre_apres(QTemporaryFile& fichier, const std::string& octets, std::size_t position) {
  if (!fichier.open() ||
      fichier.write(octets.data(), qint64(octets.size())) != qint64(octets.size()) ||
      !fichier.flush())
    return -1;
  const int fd = ::open(fichier.fileName().toLocal8Bit().constData(), O_RDONLY);
  if (fd >= 0 && ::lseek(fd, off_t(position), SEEK_SET) != off_t(position)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

TEST(LecteurLignes, ReadByPagesAsFromTheWholeBuffer) {
  const std::vector<std::string> morceaux = {"\r\n",
                                             "\r",
                                             "\n",
                                             "a",
                                             "978020137962",
                                             "\xC3\xA9",
                                             "\xE2\x80\xA8",
                                             "\xF0\x9F\x98\x80",
                                             "\xFF",
                                             std::string("\x00\xD8", 2),
                                             std::string("\x3D\xD8\x00\xDE", 4),
                                             "\xE2\x82"};
  std::mt19937 alea(5);
  for (const codage c : {codage::utf8, codage::windows_latin_1, codage::utf16le, codage::utf16be}) {
    for (const std::u16string_view fin : {std::u16string_view(u"\r\n"), std::u16string_view(u"\n"),
                                          std::u16string_view(u"\u2028")}) {
      for (int essai = 0; essai < 3; ++essai) {
        std::string octets;
        // Past three pages, with an odd final byte one time in two.
        while (octets.size() < 200000) octets += morceaux[alea() % morceaux.size()];
        if (essai % 2) octets += 'z';
        QTemporaryFile fichier;
        // The first bytes in hand, as the command line's reading has them; the rest from the file.
        const std::size_t debut = 1000 + static_cast<std::size_t>(essai);
        const int fd = ouvre_apres(fichier, octets, debut + 7);
        ASSERT_GE(fd, 0);
        lecteur_lignes entier(octets, 7, c, fin);
        lecteur_lignes pages(std::string_view(octets).substr(0, debut + 7), 7, c, fin, fd);
        EXPECT_EQ(toutes(pages), toutes(entier)) << int(c) << " " << int(fin[0]) << " " << essai;
        // A text whose line end never comes (U+2028 in a code page) is one line too long: both
        // stop at the same place.
        EXPECT_EQ(pages.ligne_trop_longue(), entier.ligne_trop_longue());
        if (!pages.ligne_trop_longue()) {
          EXPECT_EQ(pages.octets_lus(), octets.size());
        }
        EXPECT_TRUE(pages.lecture_reussie());
        ::close(fd);
      }
    }
  }
}

// A line longer than the longest accepted ends the reading at once, in the reader of the whole
// buffer and in the one that reads its file by pages (which reads little more than the limit);
// a line of exactly that length is given. Its characters are counted, whatever their bytes.
TEST(LecteurLignes, ALineTooLongEndsTheReading) {
  using serveur::natif::longueur_maximale_ligne;
  const auto encode = [](codage c, const std::u32string& texte) {
    std::string o;
    for (const char32_t p : texte) {
      if (c == codage::utf8) {
        if (p < 0x80) {
          o += char(p);
        } else {
          o += char(0xC0 | (p >> 6));
          o += char(0x80 | (p & 0x3F));
        }
      } else if (c == codage::utf16be) {
        o += char(p >> 8);
        o += char(p & 0xFF);
      } else {
        o += char(p);
      }
    }
    return o;
  };
  struct cas {
    codage c;
    char32_t point;
    std::u16string_view fin;
  };
  for (const cas& k : {cas{codage::utf8, U'A', u"\n"}, cas{codage::utf8, U'\u00E9', u"\r\n"},
                       cas{codage::windows_latin_1, U'7', u"\r"},
                       cas{codage::utf16be, U'B', u"\u2028"}}) {
    for (const std::size_t longueur : {longueur_maximale_ligne, longueur_maximale_ligne + 1}) {
      const std::u32string fin(k.fin.begin(), k.fin.end());
      const std::u32string longue(longueur, k.point);
      const std::string octets =
          encode(k.c, U"1" + fin + longue + fin + U"apres" + fin + std::u32string(3'000'000, U'z'));
      QTemporaryFile fichier;
      const std::size_t premiers = 4096;
      const int fd = ouvre_apres(fichier, octets, premiers);
      ASSERT_GE(fd, 0);
      lecteur_lignes entier(octets, 0, k.c, k.fin);
      lecteur_lignes pages(std::string_view(octets).substr(0, premiers), 0, k.c, k.fin, fd);
      const bool acceptee = longueur == longueur_maximale_ligne;
      const std::string quoi = std::to_string(int(k.c)) + " " + std::to_string(longueur);
      for (lecteur_lignes* l : {&entier, &pages}) {
        std::u32string ligne;
        ASSERT_TRUE(l->suivante(ligne)) << quoi;
        EXPECT_EQ(ligne, U"1");
        EXPECT_EQ(l->suivante(ligne), acceptee) << quoi;
        EXPECT_EQ(l->ligne_trop_longue(), !acceptee) << quoi;
        if (acceptee) {
          EXPECT_EQ(ligne, longue);
          ASSERT_TRUE(l->suivante(ligne));
          EXPECT_EQ(ligne, U"apres");
        } else {
          EXPECT_TRUE(l->termine());
          EXPECT_FALSE(l->suivante(ligne)) << quoi;
          // No more room is taken for the long line than the limit needs (the string's own
          // growth doubles it at most).
          EXPECT_LE(ligne.capacity(), 2 * (longueur_maximale_ligne + 1));
        }
      }
      // The reader by pages stops reading within a few pages of the limit.
      if (!acceptee) {
        EXPECT_LT(pages.octets_lus(), 2 * longueur_maximale_ligne + 4 * 65536 + premiers) << quoi;
      }
      ::close(fd);
    }
  }
}

}  // namespace
