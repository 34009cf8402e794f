// Records of code points: their editing, and the record forms of the reader and the writer, which
// must give what the text forms give.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "datafiles/ArrayInputStream.h"
#include "datafiles/ArrayOutputStream.h"
#include "datafiles/enregistrement.h"
#include "outils_test.h"

using datafiles::enregistrement;
using namespace datafiles::ArrayPartageStream;

namespace {

// Follows the fields by index through each edit: "a", "", "😀c" becomes "a", "xyz", "", "😀c" after
// the insertion at 1, and field 0 then grows from one point to four without disturbing its
// neighbours.
TEST(Enregistrement, InsertReplaceAndTextForms) {
  enregistrement e;
  e.ajoute(U"a");
  e.ajoute(U"");
  e.ajoute(U"\U0001F600c");
  e.insere(1, U"xyz");
  e.remplace(0, U"long");
  // Index 4 equals the size at this point, so inserting at the end is allowed and acts as an
  // append.
  e.insere(4, U"fin");
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0], U"long");
  EXPECT_EQ(e[1], U"xyz");
  EXPECT_EQ(e[2], U"");
  EXPECT_EQ(e[3], U"\U0001F600c");
  EXPECT_EQ(e[4], U"fin");
  // Emptying a field keeps its place: field 4 must still be found at 4.
  e.remplace(3, U"");
  EXPECT_EQ(e[3], U"");
  EXPECT_EQ(e[4], U"fin");

  // A lone surrogate of a QString goes through unchanged, both ways.
  const QStringList texte{QStringLiteral("a\U0001F600"), QString(QChar(0xD800)) + u'b', ""};
  // Replaces the five fields already there, as the final comparison with the three of texte shows.
  e.depuis_texte(texte);
  EXPECT_EQ(e[1], std::u32string({0xD800, U'b'}));
  EXPECT_EQ(e.en_texte(), texte);
}

class FormesEnregistrement : public ::testing::Test {
 protected:
  QString chemin(const char* nom) { return dossier_.filePath(QString::fromLatin1(nom)); }
  QTemporaryDir dossier_;
};

// Every record of a file read both ways: the same fields, the same kinds, the same ends.
TEST_F(FormesEnregistrement, ReaderGivesWhatTheTextFormGives) {
  // Gathers the awkward cases: separators, doubled quotes and a line break inside quotes, an empty
  // line, a UTF-8 sequence cut short before a separator, a record of separators alone and a quote
  // left open at the end.
  static constexpr char donnees[] =
      "a;\"b;\"\"c\"\"\";\r\n\n\"x\ny\";\xC3\xA9\t\xE2\x82;z,w\n;;\n\"open";
  // The size is given less one to leave out the literal's closing zero byte.
  const QByteArray octets(donnees, sizeof donnees - 1);
  essais::ecrit_octets(chemin("d.txt"), octets);
  // The bytes on disk stay the same and just the codec name changes, so UTF-16 reads them as pairs
  // with little sense; the two forms must still agree.
  for (const char* codage : {"Unicode UTF-8", "Windows Latin 1", "Unicode UTF-16"}) {
    for (const bool apercu : {false, true}) {
      SCOPED_TRACE(std::string(codage) + (apercu ? " display" : " transcription"));
      datafiles::ArrayInputStream texte(chemin("d.txt"), codage, 59, 44);
      datafiles::ArrayInputStream points(chemin("d.txt"), codage, 59, 44);
      // One record serves the whole file, so fields left over from a longer record would show up
      // in the comparison.
      enregistrement e;
      // The text reader alone drives the loop, and the other is compared with it after each
      // record, its eof included, so the two can't drift apart unnoticed.
      while (!texte.eof && !texte.erreur) {
        const QStringList attendu =
            apercu ? texte.ReadArray_ListBox() : texte.ReadArray_Transcription();
        if (apercu) {
          points.ReadArray_ListBox(e);
        } else {
          points.ReadArray_Transcription(e);
        }
        ASSERT_EQ(e.en_texte(), attendu);
        EXPECT_EQ(points.Types_mots, texte.Types_mots);
        EXPECT_EQ(points.eof, texte.eof);
        EXPECT_EQ(points.Percent(), texte.Percent());
      }
      EXPECT_EQ(points.Nb_colonnes_maxi, texte.Nb_colonnes_maxi);
    }
  }
}

// The same records written both ways: the same bytes, the same rewritten fields, the same
// refusals.
TEST_F(FormesEnregistrement, WriterGivesWhatTheTextFormGives) {
  // Includes a record with no field, and U+0100, which Windows Latin 1 can't hold, to reach the
  // refusals.
  const QList<QStringList> lignes{
      {"a", "b;c", "d\"e"}, {"", "x\ny", "\u20AC"}, {"\u0100", "ok"}, {}, {"\"q\"", "\u2028"}};
  const QList<type_mot> types{simple, delimiteur_inclus, a_verifier, guillemets_facultatifs,
                              guillemets_obligatoires};
  for (const char* codage : {"Unicode UTF-8", "Windows Latin 1", "Unicode UTF-16"}) {
    for (std::int64_t protection = jamais; protection <= toujours; ++protection) {
      SCOPED_TRACE(std::string(codage) + " " + std::to_string(protection));
      datafiles::ArrayOutputStream texte(chemin("t.txt"), codage, 59, "\r\n", protection);
      datafiles::ArrayOutputStream points(chemin("p.txt"), codage, 59, "\r\n", protection);
      enregistrement e;
      for (const QStringList& ligne : lignes) {
        // The shift gives each field two different kinds over the two passes: field 0 is written
        // as simple, then as delimiteur_inclus.
        for (int decalage = 0; decalage < 2; ++decalage) {
          // WriteArray may rewrite its fields, so each pass starts from a fresh copy, and e is
          // reloaded from ligne for the same reason.
          QStringList champs = ligne;
          QList<type_mot> kinds;
          for (qsizetype i = 0; i < champs.size(); ++i)
            kinds.append(types[(i + decalage) % types.size()]);
          e.depuis_texte(ligne);
          EXPECT_EQ(points.WriteArray(e, kinds), texte.WriteArray(champs, kinds));
          EXPECT_EQ(e.en_texte(), champs);
        }
      }
      // Both writers are closed before their files are read back and compared.
      texte.Close();
      points.Close();
      ASSERT_FALSE(texte.erreur);
      EXPECT_EQ(essais::lit_octets(chemin("p.txt")), essais::lit_octets(chemin("t.txt")));
    }
  }
}

}  // namespace
