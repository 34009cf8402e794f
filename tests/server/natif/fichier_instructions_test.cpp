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
        ASSERT_TRUE(fichier.open());
        fichier.write(octets.data(), qint64(octets.size()));
        fichier.flush();
        const int fd = ::open(fichier.fileName().toLocal8Bit().constData(), O_RDONLY);
        ASSERT_GE(fd, 0);
        // The first bytes in hand, as the command line's reading has them; the rest from the file.
        const std::size_t debut = 1000 + static_cast<std::size_t>(essai);
        ASSERT_EQ(::lseek(fd, off_t(debut + 7), SEEK_SET), off_t(debut + 7));
        lecteur_lignes entier(octets, 7, c, fin);
        lecteur_lignes pages(std::string_view(octets).substr(0, debut + 7), 7, c, fin, fd);
        EXPECT_EQ(toutes(pages), toutes(entier)) << int(c) << " " << int(fin[0]) << " " << essai;
        EXPECT_EQ(pages.octets_lus(), octets.size());
        EXPECT_TRUE(pages.lecture_reussie());
        ::close(fd);
      }
    }
  }
}

}  // namespace
