// The line-by-line reading of instruction files from their bytes: the same lines as decoding the
// whole text and splitting it, faulty sequences and line ends meeting included.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "datafiles/codage_texte.h"
#include "server/lignes_recues.h"
#include "server/resultats.h"

using namespace encodages;
using namespace serveur;

namespace {

// What the lines must be: the whole text decoded, then split on the line end (with CR LF, a lone
// CR and a lone LF end a line too).
QStringList attendues(const QByteArray& octets, codage encodage, const QString& fin) {
  // Decoding comes before any split, so a faulty sequence is settled with the whole text in view;
  // this is the reference that the line reader must match.
  QString texte = datafiles::decode_texte(encodage, octets);
  if (fin == u"\r\n") {
    // CR LF has to be reduced before the lone CR: "a\r\nb" gives "a", "b", while the other order
    // would give "a", "", "b".
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(u'\r', u'\n');
    return texte.split(u'\n');
  }
  // Any other line end is matched alone, so with "\n" the text "a\r\nb" gives "a\r" and "b". Empty
  // parts are kept: an empty text is one empty line, and a final line end adds one.
  return texte.split(fin);
}

QStringList lues(const QByteArray& octets, codage encodage, const QString& fin) {
  lignes_recues lignes(octets, 0, encodage, fin);
  return lignes.toutes();
}

// The last two, U+2028 and U+2029, take three bytes in UTF-8 and two in UTF-16, and have no code
// in the single-byte encodings.
const QString fins[] = {"\n", "\r", "\r\n", QString(QChar(0x2028)), QString(QChar(0x2029))};

TEST(LignesRecues, FaultySequencesAtLineEnds) {
  // Sizes are explicit where UTF-16 puts zero bytes inside the literal, which would otherwise end
  // at the first of them. In the utf16le row, 3D D8 before the line end is a high surrogate
  // without its partner, the next 3D D8 00 DE is a full pair, the 00 DE after it stands alone, and
  // the 17th byte is half a unit.
  struct cas {
    codage encodage;
    QByteArray octets;
  } tous[] = {
      {codage::utf8, QByteArray("ab\xE2\x82\ncd\xFF\r\n\xC3", 10)},
      {codage::utf8, QByteArray("\xF0\x9F\x98\x80\r\r\n\n\r\xE2\x80\xA8x\xE2\x80", 16)},
      {codage::utf8, QByteArray("\xED\xA0\x80\n\xC0\xAF", 6)},
      {codage::utf16le, QByteArray("a\0\x3D\xD8\n\0\x3D\xD8\x00\xDE\x00\xDE\r\0\n\0A", 17)},
      {codage::utf16be, QByteArray("\xD8\x3D\x20\x28\xDC\x00\x00\r\x00\n\x00", 11)},
      {codage::mac_roman, QByteArray("\x8E\xA4\r\n\r\xFF", 6)},
      {codage::windows_latin_1, QByteArray("\x80\x81\n\r\x9D", 5)},
      {codage::utf8, QByteArray()},
      {codage::utf8, QByteArray("\n")},
  };
  for (const cas& c : tous) {
    for (const QString& fin : fins) {
      SCOPED_TRACE(c.octets.toHex().toStdString() + " " + fin.toUtf8().toHex().toStdString());
      EXPECT_EQ(lues(c.octets, c.encodage, fin), attendues(c.octets, c.encodage, fin));
    }
  }
}

TEST(LignesRecues, RandomBytesInEveryEncoding) {
  // A fixed seed gives the same bytes at each run, so a failure can be reproduced.
  std::mt19937 alea(29);
  // Whole characters, cut sequences and line ends are mixed; 3D D8, 00 DC and 28 20 are a high
  // surrogate, a low surrogate and U+2028 in little-endian UTF-16. Pieces of one or three bytes
  // shift those after them off the two-byte grid.
  const char morceaux[][4] = {
      "a",        "7",    "\n",       "\r",       "\xC3\xA9", "\xE2\x80\xA8",
      "\xE2\x82", "\xFF", "\x3D\xD8", "\x00\xDC", "\x28\x20", "\xF0\x9F\x98"};
  const codage encodages[] = {codage::mac_roman, codage::windows_latin_1, codage::utf8,
                              codage::utf16le, codage::utf16be};
  for (int essai = 0; essai < 300; ++essai) {
    QByteArray octets;
    const int n = int(alea() % 40);
    for (int i = 0; i < n; ++i) {
      const char* m = morceaux[alea() % std::size(morceaux)];
      // strlen would return 0 for the piece that begins with a zero byte, so its size of 2 is
      // given directly.
      octets.append(m, m[0] == 0 ? 2 : qsizetype(std::strlen(m)));
    }
    for (const codage e : encodages) {
      for (const QString& fin : fins) {
        ASSERT_EQ(lues(octets, e, fin), attendues(octets, e, fin))
            << octets.toHex().toStdString() << " " << int(e);
      }
    }
  }
}

TEST(LignesRecues, ReadFromAPositionWithAReusedBuffer) {
  // Position 5 skips "HEAD" and its line end, so the first line read is the number.
  lignes_recues lignes(QByteArray("HEAD\n978020137962\n\nx"), 5, codage::utf8, u"\n");
  // The same string serves for each line: the empty line must clear the twelve digits left by the
  // one before, and a read past the end must leave it empty.
  std::u32string ligne;
  ASSERT_TRUE(lignes.suivante(ligne));
  EXPECT_EQ(ligne, U"978020137962");
  ASSERT_TRUE(lignes.suivante(ligne));
  EXPECT_EQ(ligne, U"");
  ASSERT_TRUE(lignes.suivante(ligne));
  EXPECT_EQ(ligne, U"x");
  // The last line has no line end but is still delivered, and the reader reports its end right
  // after it, before a further read fails.
  EXPECT_TRUE(lignes.termine());
  EXPECT_FALSE(lignes.suivante(ligne));
  EXPECT_TRUE(ligne.empty());
}

// The result lines of values read line by line are those of the same values given as text.
TEST(LignesRecues, ResultLinesAsFromText) {
  // Digit strings of several lengths, an empty line, letters and an accented character, with a
  // final line end that adds one last empty line.
  const QString valeurs = QStringLiteral("978020137962\n\nabc\n4006381333931\n\u00E9\n12345670\n");
  for (const char* mot : {"P0110", "P0800", "P1110", "Pxx"}) {
    const auto parametres =
        lit_mot_parametre(QString::fromLatin1(mot), controle_mot::fichier_instructions);
    for (const codage e : {codage::windows_latin_1, codage::utf8, codage::utf16be}) {
      for (const QString& fin : fins) {
        const QByteArray octets = datafiles::encode_texte(e, QString(valeurs).replace(u'\n', fin));
        // The lines are taken back from the encoded bytes, not from the original values, because a
        // line end such as U+2028 has no code in windows_latin_1. Both calls below thus start from
        // the same bytes.
        const QStringList texte = attendues(octets, e, fin);
        QByteArray depuis_texte, depuis_octets;
        const auto a = serveur_transcrit_valeurs(parametres, texte, e, fin, depuis_texte);
        // Reading uses up the lines, so each call gets a new reader placed at 0. The returned
        // value and the bytes written must both agree with the text version.
        const auto b = serveur_transcrit_valeurs(parametres, lignes_recues(octets, 0, e, fin), e,
                                                 fin, depuis_octets);
        SCOPED_TRACE(std::string(mot) + " " + std::to_string(int(e)));
        EXPECT_EQ(a, b);
        EXPECT_EQ(depuis_octets, depuis_texte);
      }
    }
  }
}

}  // namespace
