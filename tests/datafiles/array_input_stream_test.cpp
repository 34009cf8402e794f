/*
 * Writes byte strings to files in a temporary directory, reads them back with ArrayInputStream and
 * checks what each read returns and what state it leaves in the reader. A shared fixture supplies
 * the files and two loops, one for the transcription read and one for the preview read, that go on
 * until eof or erreur is set. The first tests compare the reads with results written out by hand.
 * Later ones compare two readings of the same content: across the buffer's boundary, at other
 * buffer capacities, in another encoding, or after the file has grown. The last two read back what
 * ArrayOutputStream wrote and feed the reader random bytes.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <random>

#include "datafiles/ArrayInputStream.h"
#include "datafiles/ArrayOutputStream.h"
#include "outils_test.h"

using datafiles::ArrayInputStream;
using namespace datafiles::ArrayPartageStream;

namespace {

// A tab inside a field becomes two no-break spaces in a preview row: "a\tb" is expected as a,
// U+00A0, U+00A0, b.
const QString nbsp2 = QStringLiteral("\u00A0\u00A0");

// Result of one transcription read, copied out of the reader because the next read changes
// Types_mots and eof. It is distinct from datafiles::enregistrement, the container that some tests
// below hand to the reader to be filled.
struct enregistrement {
  QStringList champs;
  QList<type_mot> types;  // the first champs.size() entries of Types_mots
  // Value of the reader's eof just after this read. It is true together with fields when the last
  // line has no line end, and true without fields when the read found nothing left.
  bool eof;
};

// Needed by EXPECT_EQ on vectors of records. The kinds and the end flag count as much as the text,
// so a read with the right fields but a wrong kind fails.
bool operator==(const enregistrement& a, const enregistrement& b) {
  return a.champs == b.champs && a.types == b.types && a.eof == b.eof;
}

// Lets GoogleTest print a record when a comparison fails. The kinds come out as the numeric values
// of type_mot.
std::ostream& operator<<(std::ostream& os, const enregistrement& e) {
  os << "[";
  for (const QString& c : e.champs) os << '"' << c.toStdString() << "\" ";
  os << "] kinds(";
  for (type_mot t : e.types) os << static_cast<int>(t) << ' ';
  return os << ") eof=" << e.eof;
}

// The UTF-16 bytes of a text, big-endian or little-endian.
QByteArray utf16_octets(const QString& texte, bool gros) {
  QByteArray o;
  for (const QChar c : texte) {
    // U+00E9 splits into 0x00 and 0xE9, stored as 00 E9 in big-endian order and E9 00 in
    // little-endian. A surrogate pair is two QChars, so the bytes are swapped within each unit and
    // the order of the two units stays.
    const char haut = char(c.unicode() >> 8), bas = char(c.unicode() & 0xFF);
    o += gros ? haut : bas;
    o += gros ? bas : haut;
  }
  return o;
}

// Fixture for the whole suite. Each test gets its own instance, hence its own directory, which
// QTemporaryDir removes with everything in it when the test ends.
class LectureFichier : public ::testing::Test {
 protected:
  // Each call makes a new file, numbered from 1, so a path returned earlier keeps its content
  // while later files are written.
  QString fichier(const QByteArray& octets) {
    const QString chemin = dossier_.filePath(QStringLiteral("donnees_%1.txt").arg(++numero_));
    essais::ecrit_octets(chemin, octets);
    return chemin;
  }

  // Every record of the file, read for transcription.
  std::vector<enregistrement> transcription(
      const QByteArray& octets, std::int64_t delimiteur, std::int64_t sortie = 0,
      const QString& codage = QStringLiteral("Unicode UTF-8")) {
    ArrayInputStream lecteur(fichier(octets), codage, delimiteur, sortie);
    EXPECT_FALSE(lecteur.erreur);
    std::vector<enregistrement> resultat;
    // The limit of 100 ends the loop if a reader never reaches eof or an error; the comparison
    // then fails instead of the test hanging. Cases read through this helper must therefore stay
    // under 100 reads.
    while (!lecteur.eof && !lecteur.erreur && resultat.size() < 100) {
      enregistrement e;
      e.champs = lecteur.ReadArray_Transcription();
      // Cut to the number of fields because a read without any field still leaves one entry in
      // Types_mots: after a final line end the list is {non_commence}, which becomes {} here.
      e.types = lecteur.Types_mots.mid(0, e.champs.size());
      e.eof = lecteur.eof;
      resultat.push_back(e);
    }
    return resultat;
  }

  // Every row of the file, read for the preview.
  std::vector<QStringList> apercu(const QByteArray& octets, std::int64_t delimiteur,
                                  const QString& codage = QStringLiteral("Unicode UTF-8")) {
    // No check of the opening: a file that cannot be opened, or an encoding that is not known,
    // leaves erreur set and gives an empty list of rows.
    ArrayInputStream lecteur(fichier(octets), codage, delimiteur, 0);
    std::vector<QStringList> resultat;
    while (!lecteur.eof && !lecteur.erreur && resultat.size() < 100)
      resultat.push_back(lecteur.ReadArray_ListBox());
    return resultat;
  }

  // Holds the numbered files and also the one that the round-trip test writes again for each
  // combination.
  QTemporaryDir dossier_;
  int numero_ = 0;
};

// --- field syntax and kinds --------------------------------------------------------------------

struct cas_champs {
  // Becomes the end of the test's name, so it must be unique in its table and made of ASCII
  // letters, digits and underscores.
  const char* nom;
  QByteArray octets;
  // Character code of the delimiter in the file: 59 for a semicolon, 9 for a tab, 0 for none, in
  // which case a whole line is one field.
  std::int64_t delimiteur;
  // Character code of the delimiter of the text to be written later. It does not change how the
  // fields are cut, only which kind each one gets.
  std::int64_t sortie;
  // One entry for each read, up to and including the one that sets eof, so a final line end adds
  // an entry without fields.
  std::vector<enregistrement> attendu;
};

// Found by GoogleTest through the argument's type; without it a failing parameter would be printed
// as raw bytes.
void PrintTo(const cas_champs& c, std::ostream* os) { *os << c.nom; }

// Combines the fixture's helpers with a table parameter, so that each case runs as a test of its
// own with a fresh directory.
class Champs : public LectureFichier, public ::testing::WithParamInterface<cas_champs> {};

// One comparison covers the number of reads, their fields, their kinds and the point where eof
// appears.
TEST_P(Champs, RecordsAndKinds) {
  const cas_champs& c = GetParam();
  EXPECT_EQ(transcription(c.octets, c.delimiteur, c.sortie), c.attendu);
}

// Quotes are obligatory when the value holds the output delimiter, a quote or a line end: "b;c"
// has optional quotes with output 9 and obligatory ones with output 59. A quote closes a field
// only before a delimiter, a line end or the end of the data. In "ab"c;d LF e;f";g the quote after
// ab is dropped and the field runs on to the quote before ;g, which gives abc;d LF e;f and then g.
// An unquoted field holding the output delimiter is delimiteur_inclus.
INSTANTIATE_TEST_SUITE_P(
    Table, Champs,
    ::testing::Values(
        cas_champs{"delimiter_inside_quotes",
                   "a;\"b;c\";d",
                   59,
                   9,
                   {{{"a", "b;c", "d"}, {simple, guillemets_facultatifs, simple}, true}}},
        cas_champs{"output_delimiter_inside_quotes",
                   "a;\"b;c\";d",
                   59,
                   59,
                   {{{"a", "b;c", "d"}, {simple, guillemets_obligatoires, simple}, true}}},
        cas_champs{
            "doubled_quote", "\"x\"\"y\"", 59, 59, {{{"x\"y"}, {guillemets_obligatoires}, true}}},
        cas_champs{"quote_inside_unquoted_field", "ab\"c", 59, 59, {{{"ab\"c"}, {simple}, true}}},
        cas_champs{"blanks_before_quote", "  \"a\"", 59, 59, {{{"  \"a\""}, {simple}, true}}},
        cas_champs{
            "quote_not_followed_by_delimiter_runs_on",
            "\"ab\"c;d\ne;f\";g\n",
            59,
            9,
            {{{"abc;d\ne;f", "g"}, {guillemets_obligatoires, simple}, false}, {{}, {}, true}}},
        cas_champs{
            "unquoted_output_delimiter",
            "x;y\t;y\n",
            9,
            59,
            {{{"x;y", ";y"}, {delimiteur_inclus, delimiteur_inclus}, false}, {{}, {}, true}}},
        cas_champs{"final_delimiter",
                   "a;b;\n",
                   59,
                   59,
                   {{{"a", "b", ""}, {simple, simple, non_commence}, false}, {{}, {}, true}}},
        cas_champs{
            "empty_fields", ";;x", 59, 59, {{{"", "", "x"}, {simple, simple, simple}, true}}},
        cas_champs{"empty_lines",
                   "\n\na",
                   59,
                   59,
                   {{{}, {}, false}, {{}, {}, false}, {{"a"}, {simple}, true}}},
        cas_champs{"line_ends",
                   "a\r\nb\nc\rd\n\re",
                   59,
                   59,
                   {{{"a"}, {simple}, false},
                    {{"b"}, {simple}, false},
                    {{"c"}, {simple}, false},
                    {{"d"}, {simple}, false},
                    {{}, {}, false},
                    {{"e"}, {simple}, true}}},
        cas_champs{"final_cr_lf", "a\r\n", 59, 59, {{{"a"}, {simple}, false}, {{}, {}, true}}},
        cas_champs{"cr_lf_inside_quotes",
                   "\"a\r\nb\"\r\nc",
                   59,
                   59,
                   {{{"a\r\nb"}, {guillemets_obligatoires}, false}, {{"c"}, {simple}, true}}},
        cas_champs{"output_delimiter_after_pending_quote",
                   "\"a\",b;c",
                   59,
                   44,
                   {{{"a,b;c"}, {guillemets_obligatoires}, true}}},
        cas_champs{"lone_cr_inside_quotes",
                   "\"a\rb\"\rc",
                   59,
                   9,
                   {{{"a\rb"}, {guillemets_obligatoires}, false}, {{"c"}, {simple}, true}}},
        cas_champs{"lone_lf_inside_quotes",
                   "\"a\nb\"",
                   59,
                   59,
                   {{{"a\nb"}, {guillemets_obligatoires}, true}}},
        cas_champs{"never_closed_quote",
                   "\"a\nb;c",
                   59,
                   59,
                   {{{"a\nb;c"}, {guillemets_obligatoires}, true}}},
        cas_champs{"no_delimiter",
                   "a;b,c|d\te\nf",
                   0,
                   59,
                   {{{"a;b,c|d\te"}, {delimiteur_inclus}, false}, {{"f"}, {simple}, true}}},
        cas_champs{"utf8_text",
                   "é;€\xF0\x9F\x98\x80;\xE2\x80\xA8x",
                   59,
                   59,
                   {{{"é", "€😀", "\u2028x"}, {simple, simple, simple}, true}}},
        cas_champs{"malformed_utf8",
                   "a\xC3;\xE2\x82",
                   59,
                   59,
                   {{{"a\uFFFD", "\uFFFD"}, {simple, simple}, true}}},
        cas_champs{"empty_file", "", 59, 59, {{{}, {}, true}}}),
    [](const ::testing::TestParamInfo<cas_champs>& info) { return std::string(info.param.nom); });

// Types_mots is open to the caller, who may insert entries between reads. The next read must
// replace the list and not extend it: after a;b and the insertion it holds three entries, after c
// a single one.
TEST_F(LectureFichier, KindsHoldOneEntryPerFieldOfTheLastRecord) {
  ArrayInputStream lecteur(fichier("a;b\nc\n"), QStringLiteral("Unicode UTF-8"), 59, 59);
  EXPECT_EQ(lecteur.ReadArray_Transcription(), (QStringList{"a", "b"}));
  lecteur.Types_mots.insert(1, a_verifier);  // as the page does for an added column
  EXPECT_EQ(lecteur.ReadArray_Transcription(), QStringList{"c"});
  EXPECT_EQ(lecteur.Types_mots, QList<type_mot>{simple});
  EXPECT_EQ(lecteur.ReadArray_Transcription(), QStringList{});
  // Past the final LF there is no field but still one kind, so code that walks the kinds must take
  // its length from the fields.
  EXPECT_EQ(lecteur.Types_mots, QList<type_mot>{non_commence});
}

// --- preview rows ------------------------------------------------------------------------------

TEST_F(LectureFichier, PreviewRowsAreReadyForDisplay) {
  // Covers three changes made for display: a tab becomes two no-break spaces, a lone LF inside
  // quotes becomes CR LF while an existing CR LF stays as it is, and a doubled quote becomes one.
  const auto lignes = apercu("a\tb;\"c\r\nd\";\"e\nf\"\n\n\"g\th\"\"\"\n", 59);
  ASSERT_EQ(lignes.size(), 4u);
  EXPECT_EQ(lignes[0], (QStringList{"a" + nbsp2 + "b", "c\r\nd", "e\r\nf"}));
  // An empty line is a row with one empty field here, whereas the transcription read gives no
  // field for it.
  EXPECT_EQ(lignes[1], QStringList{""});
  EXPECT_EQ(lignes[2], QStringList{"g" + nbsp2 + "h\""});
  // The read that comes after the final LF has no row to show, so it lacks even the empty field of
  // an empty line.
  EXPECT_EQ(lignes[3], QStringList{});
}

// With the tab as delimiter, the tab inside the quotes is text and is replaced for display, while
// the one outside separates the two fields.
TEST_F(LectureFichier, PreviewWithTabDelimiter) {
  // The inner parentheses keep the commas between the braces from being taken for separators of
  // the macro's arguments.
  EXPECT_EQ(apercu("\"a\tb\"\tc", 9),
            std::vector<QStringList>{(QStringList{"a" + nbsp2 + "b", "c"})});
}

// The rows have 3, 7 and 5 fields. Ending on a shorter row shows that the value is a maximum over
// the reads and not the width of the last row.
TEST_F(LectureFichier, PreviewKeepsLargestColumnCount) {
  ArrayInputStream lecteur(fichier("a;b;c\n1;2;3;4;5;6;7\nv;w;x;y;z"),
                           QStringLiteral("Unicode UTF-8"), 59, 0);
  // Before any read the count is already 1, not 0.
  EXPECT_EQ(lecteur.Nb_colonnes_maxi, 1);
  while (!lecteur.eof) lecteur.ReadArray_ListBox();
  EXPECT_EQ(lecteur.Nb_colonnes_maxi, 7);
}

// --- encodings and byte-order marks --------------------------------------------------------------

struct cas_codage {
  const char* nom;
  QByteArray octets;
  // Name handed to the reader. It decides the encoding only when the file starts with no mark, and
  // its letter case does not matter.
  const char* codage_demande;
  // What Encoding() must return: the reader's own spelling of the name, whatever the case of the
  // one asked for.
  const char* codage_obtenu;
  QStringList premier;  // first record, read for transcription
};

void PrintTo(const cas_codage& c, std::ostream* os) { *os << c.nom; }

class Codages : public LectureFichier, public ::testing::WithParamInterface<cas_codage> {};

// Encoding() is checked before the first read, so the choice has to be made at the opening. The
// first record then shows that the mark was left out of the text and that the bytes were decoded
// accordingly.
TEST_P(Codages, MarkOrNameChoosesTheEncoding) {
  const cas_codage& c = GetParam();
  ArrayInputStream lecteur(fichier(c.octets), QString::fromUtf8(c.codage_demande), 59, 59);
  ASSERT_FALSE(lecteur.erreur);
  EXPECT_EQ(lecteur.Encoding(), QString::fromUtf8(c.codage_obtenu));
  EXPECT_EQ(lecteur.ReadArray_Transcription(), c.premier);
}

// A mark wins over the name: EF BB BF gives UTF-8 although Mac Roman was asked for. FF FE alone, a
// file of two bytes, is not taken for a mark and reads as two characters of Windows Latin 1. In
// UTF-16, an odd last byte gives one U+FFFD (61 00 62 reads as a, U+FFFD), and so does each
// surrogate without its partner.
INSTANTIATE_TEST_SUITE_P(
    Table, Codages,
    ::testing::Values(cas_codage{"utf8_mark_overrides_name",
                                 "\xEF\xBB\xBF"
                                 "a;é",
                                 "Mac Roman",
                                 "Unicode UTF-8",
                                 {"a", "é"}},
                      cas_codage{
                          "mark_only", "\xEF\xBB\xBF", "Windows Latin 1", "Unicode UTF-8", {}},
                      cas_codage{"big_endian_mark",
                                 QByteArray::fromHex("feff0061003b00e9"),
                                 "Windows Latin 1",
                                 "Unicode UTF-16 inverse (Big Endian)",
                                 {"a", "é"}},
                      cas_codage{"little_endian_mark",
                                 QByteArray::fromHex("fffe61003b00e900"),
                                 "Unicode UTF-8",
                                 "Unicode UTF-16",
                                 {"a", "é"}},
                      cas_codage{"two_bytes_are_no_mark",
                                 QByteArray::fromHex("fffe"),
                                 "Windows Latin 1",
                                 "Windows Latin 1",
                                 {"ÿþ"}},
                      cas_codage{"windows_latin_1",
                                 QByteArray::fromHex("e93b803b81"),
                                 "windows latin 1",
                                 "Windows Latin 1",
                                 {"é", "€", "\u0081"}},
                      cas_codage{"mac_roman",
                                 QByteArray::fromHex("8e3bdb3bf0"),
                                 "MAC ROMAN",
                                 "Mac Roman",
                                 {"é", "€", "\uF8FF"}},
                      cas_codage{"lower_case_name", "x", "unicode utf-8", "Unicode UTF-8", {"x"}},
                      cas_codage{"big_endian_by_name",
                                 QByteArray::fromHex("0061d83dde00"),
                                 "Unicode UTF-16 inverse (Big Endian)",
                                 "Unicode UTF-16 inverse (Big Endian)",
                                 {"a😀"}},
                      cas_codage{"odd_final_byte",
                                 QByteArray::fromHex("610062"),
                                 "Unicode UTF-16",
                                 "Unicode UTF-16",
                                 {"a\uFFFD"}},
                      cas_codage{"lone_surrogates",
                                 QByteArray::fromHex("00d83b0000dc"),
                                 "Unicode UTF-16",
                                 "Unicode UTF-16",
                                 {"\uFFFD", "\uFFFD"}}),
    [](const ::testing::TestParamInfo<cas_codage>& info) { return std::string(info.param.nom); });

// The short name "UTF-8" is not one the reader knows; the accepted one is "Unicode UTF-8".
TEST_F(LectureFichier, UnknownNameWithoutMarkIsAnError) {
  ArrayInputStream lecteur(fichier("abc"), QStringLiteral("UTF-8"), 59, 59);
  EXPECT_TRUE(lecteur.erreur);
  EXPECT_EQ(lecteur.ReadArray_Transcription(), QStringList{});
  // An error leaves eof false, even after a further read. A loop that waits for eof alone would
  // not end, which is why the loops here also test erreur.
  EXPECT_FALSE(lecteur.eof);
}

TEST_F(LectureFichier, MissingFileIsAnError) {
  ArrayInputStream lecteur(dossier_.filePath(QStringLiteral("absent.txt")),
                           QStringLiteral("Unicode UTF-8"), 59, 59);
  EXPECT_TRUE(lecteur.erreur);
  // A directory exists but cannot be read as a file, and it must be reported in the same way as a
  // missing one.
  ArrayInputStream dossier(dossier_.path(), QStringLiteral("Unicode UTF-8"), 59, 59);
  EXPECT_TRUE(dossier.erreur);
}

TEST_F(LectureFichier, ParagraphSeparatorsEndRecordsOnlyInUtf16) {
  // a U+2028 b ; "c U+2028 d" U+2029 LF e, in UTF-16 little-endian.
  const QString texte = QStringLiteral("a\u2028b;\"c\u2028d\"\u2029\ne");
  QByteArray octets;
  datafiles::encode_texte(encodages::codage::utf16le, texte, octets);
  const std::vector<enregistrement> attendu{
      {{"a"}, {simple}, false},
      {{"b", "c\u2028d"}, {simple, guillemets_obligatoires}, false},
      {{}, {}, false},  // the LF after U+2029 is not skipped
      {{"e"}, {simple}, true}};
  EXPECT_EQ(transcription(octets, 59, 59, QStringLiteral("Unicode UTF-16")), attendu);
  const auto lignes = apercu(octets, 59, QStringLiteral("Unicode UTF-16"));
  // Guards the index on the next line; the other rows are not compared.
  ASSERT_GE(lignes.size(), 2u);
  // Inside quotes U+2028 is kept by the transcription read, but the preview turns it into CR LF
  // like any other line end.
  EXPECT_EQ(lignes[1], (QStringList{"b", "c\r\nd"}));
}

// --- progress ----------------------------------------------------------------------------------

TEST_F(LectureFichier, PercentCountsConsumedBytes) {
  // Sizes chosen for round figures: 149 + 1 + 48 + 1 + 1 = 200 bytes, so one byte is half a
  // percent.
  QByteArray octets = QByteArray(149, 'a') + '\n' + QByteArray(48, 'b') + '\n' + 'z';
  ASSERT_EQ(octets.size(), 200);
  ArrayInputStream lecteur(fichier(octets), QStringLiteral("Unicode UTF-8"), 59, 59);
  lecteur.ReadArray_Transcription();
  // The first record takes 150 bytes with its LF, and 150 of 200 is 75. What the reader holds in
  // its buffer is not counted, since the whole file fits there from the first read.
  EXPECT_EQ(lecteur.Percent(), 75);
  lecteur.ReadArray_Transcription();
  // 199 of 200 bytes is 99.5, rounded down to 99. So 100 does not appear while a byte remains to
  // be read.
  EXPECT_EQ(lecteur.Percent(), 99);
  lecteur.ReadArray_Transcription();
  EXPECT_TRUE(lecteur.eof);
  EXPECT_EQ(lecteur.Percent(), 100);
}

// --- the end of the data ------------------------------------------------------------------------

// The read that finds the data run out gives no record: after a final line end (the LF of a
// CR LF included) and in an empty file; a last line without a line end, an empty line and an
// empty quoted field are records.
TEST_F(LectureFichier, OnlyTheReadAfterTheLastLineEndGivesNoRecord) {
  const struct {
    const char* nom;
    QByteArray octets;
    // Its length fixes the number of reads as well. For "a\n\n" it is three: the line a, the empty
    // line, then the read that finds the end.
    std::vector<bool> sans_enregistrement;  // read by read, the last one with eof
  } cas[] = {
      {"empty_file", "", {true}},
      {"final_lf", "a\nb\n", {false, false, true}},
      {"final_cr_lf", "a\r\n", {false, true}},
      {"final_cr", "a\r", {false, true}},
      {"no_final_line_end", "a\nb", {false, false}},
      {"empty_line_then_end", "a\n\n", {false, false, true}},
      {"empty_quoted_field", "\"\"", {false}},
      {"utf16_final_lf", QByteArray::fromHex("fffe61000a00"), {false, true}},
  };
  for (const auto& c : cas) {
    for (const bool apercu_ : {false, true}) {
      SCOPED_TRACE(std::string(c.nom) + (apercu_ ? " preview" : " transcription"));
      // The same encoding name serves for each case; the UTF-16 one is recognised by the mark at
      // its start.
      ArrayInputStream lecteur(fichier(c.octets), QStringLiteral("Unicode UTF-8"), 59, 0);
      std::vector<bool> lus;
      while (!lecteur.eof && !lecteur.erreur && lus.size() < 10) {
        const QStringList champs =
            apercu_ ? lecteur.ReadArray_ListBox() : lecteur.ReadArray_Transcription();
        // For the transcription read an empty line and the end of the data both give an empty
        // list, and this flag is what tells them apart.
        lus.push_back(lecteur.sans_enregistrement);
        // No record: no field, not even the empty one of an empty preview row.
        if (lecteur.sans_enregistrement) {
          EXPECT_TRUE(champs.isEmpty());
        }
      }
      EXPECT_EQ(lus, c.sans_enregistrement);
      EXPECT_TRUE(lecteur.eof);
    }
  }
}

// A file cut while it is read (shorter than at the opening) is a read error, and the record
// that the cut reached is not given as if it were whole.
TEST_F(LectureFichier, AFileCutWhileReadIsAReadError) {
  QByteArray lignes;
  // Each line is 10 bytes long, so the file has 200,000 bytes, more than one buffer of 64 KiB. The
  // reader must return to the disk after the cut, and the cut positions are easy to work out.
  for (int i = 0; i < 20000; ++i) lignes += "x;1234567\n";
  const struct {
    const char* nom;
    QByteArray octets;
    // New size of the file in bytes: 100,005 keeps 10,000 whole lines and five bytes of the next
    // one.
    qint64 coupe_a;
    // Three records are only 30 bytes, but with a buffer of 64 KiB the reader has by then taken in
    // more than the 30,000 bytes that the second case keeps.
    int lectures_avant;   // records read before the cut
    QStringList dernier;  // the last record given whole
  } cas[] = {
      // The cut leaves "x;123" of the 10001st line.
      {"before_the_first_read", lignes, 100005, 0, {"x", "1234567"}},
      {"below_the_reading_position", lignes, 30000, 3, {"x", "1234567"}},
  };
  for (const auto& c : cas) {
    for (const bool apercu_ : {false, true}) {
      SCOPED_TRACE(std::string(c.nom) + (apercu_ ? " preview" : " transcription"));
      const QString chemin = fichier(c.octets);
      ArrayInputStream lecteur(chemin, QStringLiteral("Unicode UTF-8"), 59, 0);
      ASSERT_FALSE(lecteur.erreur);
      const auto lit = [&] {
        return apercu_ ? lecteur.ReadArray_ListBox() : lecteur.ReadArray_Transcription();
      };
      QStringList dernier;
      for (int i = 0; i < c.lectures_avant; ++i) dernier = lit();
      // Shortens the file behind the reader's back, between two of its reads. If the resize
      // failed, the rest would test an ordinary file, hence the ASSERT.
      ASSERT_TRUE(QFile::resize(chemin, c.coupe_a));
      int lectures = 0;
      // The bound is above the 20,000 lines of the file, so it stops only a reader that reports
      // neither an end nor an error.
      while (!lecteur.eof && !lecteur.erreur && lectures++ < 30000) {
        const QStringList champs = lit();
        // The read that meets the error gives no record and must not replace the last good one.
        if (!lecteur.sans_enregistrement) dernier = champs;
      }
      EXPECT_TRUE(lecteur.erreur);
      EXPECT_FALSE(lecteur.eof);
      EXPECT_TRUE(lecteur.sans_enregistrement);
      // If the cut line were given as it stands, the last record would be x and 123. The lines are
      // all alike, so the expected value does not depend on how many were read before the error.
      EXPECT_EQ(dernier, c.dernier);
    }
  }
}

// A file that grows after the opening (the buffer was sized to its first few bytes) is read to its
// new end with the records that a reader opened after the growth gives: lines, quoted fields and
// a line of 9,000 units (no question about over-long records) across the blocks of that size.
TEST_F(LectureFichier, AFileThatGrowsWhileReadGivesTheRecordsOfItsNewContent) {
  QByteArray suite;
  // Each turn adds one record over two lines: x0, then a quoted field holding q, LF, a semicolon,
  // a quote and r, then z. A block ending at almost any place cuts through a quoted field sooner
  // or later.
  for (int i = 0; i < 3000; ++i) suite += "x" + QByteArray::number(i) + ";\"q\n;\"\"r\";z\n";
  // Ends with a quoted field that is never closed, so the last record runs to the new end of the
  // file, its semicolon kept as text.
  suite += QByteArray(9000, 'l') + ";fin\r\n\"ouvert;";
  for (const bool apercu_ : {false, true}) {
    SCOPED_TRACE(apercu_ ? "preview" : "transcription");
    const auto lit = [apercu_](ArrayInputStream& lecteur) {
      std::vector<enregistrement> lus;
      // About 3,000 records are expected; the bound lies well above that and only stops a reader
      // that does not end.
      while (!lecteur.eof && !lecteur.erreur && lus.size() < 5000) {
        enregistrement e;
        e.champs = apercu_ ? lecteur.ReadArray_ListBox() : lecteur.ReadArray_Transcription();
        // Kinds are compared for the transcription read alone; for the preview they stay empty on
        // both sides.
        if (!apercu_) e.types = lecteur.Types_mots.mid(0, e.champs.size());
        e.eof = lecteur.eof;
        lus.push_back(e);
      }
      EXPECT_FALSE(lecteur.erreur);
      return lus;
    };
    // The literal is in two pieces because b is a hexadecimal digit: written as one, \xA9 would
    // take the b of "but" into the escape.
    const QString chemin = fichier("d\xC3\xA9" "but;1\n");
    ArrayInputStream lecteur(chemin, QStringLiteral("Unicode UTF-8"), 59, 44);
    ASSERT_FALSE(lecteur.erreur);
    // Rewrites the file with the same first line and the added text, after lecteur was constructed
    // and before its first read.
    essais::ecrit_octets(chemin, "d\xC3\xA9" "but;1\n" + suite);
    // This reader finds the final size at its opening, so its records serve as the reference for
    // the one opened before.
    ArrayInputStream apres(chemin, QStringLiteral("Unicode UTF-8"), 59, 44);
    const auto attendu = lit(apres);
    // Without this check two readings that both stopped early would agree and the test would pass.
    ASSERT_GT(attendu.size(), 3000u);
    EXPECT_EQ(lit(lecteur), attendu);
  }
}

// --- byte sequences the encoding does not know ---------------------------------------------------

// Each faulty sequence is read as one U+FFFD and counted; well-formed text, a U+FFFD written in
// the file among it, counts none, and neither do the 8-bit code pages, where every byte is a
// character.
TEST_F(LectureFichier, InvalidSequencesAreCountedRecordByRecord) {
  const struct {
    const char* nom;
    QByteArray octets;
    const char* codage;
    // Running totals for the file, not counts for each record. In the first case FF, FE and the C3
    // cut by the LF make 3, the two E9 bytes of the next line make 5, and the total stays at 5 to
    // the end. The leading "ok1" line keeps FF FE away from the start, where they would be read as
    // a mark.
    std::vector<std::int64_t> comptes;  // after each read
    QStringList premier_champ;          // the first field of each record
  } cas[] = {
      {"utf8_faulty_bytes_and_cut_sequences",
       "ok1\n\xFF\xFE"
       "abc\xC3\n\xE9t\xE9\nok2\n",
       "Unicode UTF-8",
       {0, 3, 5, 5, 5},
       {"ok1", "\uFFFD\uFFFDabc\uFFFD", "\uFFFDt\uFFFD", "ok2", ""}},
      {"utf8_cut_at_the_end", "a;\"b\xE2\x82", "Unicode UTF-8", {1}, {"a"}},
      {"utf8_well_formed",
       "\xEF\xBF\xBD;\"\xEF\xBF\xBD\xC3\xA9\";\xF0\x9F\x98\x80\n\"\xE2\x82\xAC\"",
       "Unicode UTF-8",
       {0, 0},
       {"\uFFFD", "€"}},
      {"utf16_lone_surrogates",
       QByteArray::fromHex("00d83b0000dc0a00"),
       "Unicode UTF-16",
       {2, 2},
       {"\uFFFD", ""}},
      {"utf16_high_surrogate_at_the_end",
       QByteArray::fromHex("61003dd8"),
       "Unicode UTF-16",
       {1},
       {"a\uFFFD"}},
      {"utf16_odd_final_byte",
       QByteArray::fromHex("0061000a62"),
       "Unicode UTF-16 inverse (Big Endian)",
       {0, 1},
       {"a", "\uFFFD"}},
      {"utf16_pair", QByteArray::fromHex("3dd800de"), "Unicode UTF-16", {0}, {"😀"}},
      {"windows_latin_1", "a\xFF\xFE\xC3\n\x81", "Windows Latin 1", {0, 0}, {"aÿþÃ", "\u0081"}},
  };
  for (const auto& c : cas) {
    for (const bool apercu_ : {false, true}) {
      SCOPED_TRACE(std::string(c.nom) + (apercu_ ? " preview" : " transcription"));
      ArrayInputStream lecteur(fichier(c.octets), QString::fromUtf8(c.codage), 59, 0);
      ASSERT_FALSE(lecteur.erreur);
      std::vector<std::int64_t> comptes;
      QStringList premiers;
      while (!lecteur.eof && !lecteur.erreur && comptes.size() < 10) {
        const QStringList champs =
            apercu_ ? lecteur.ReadArray_ListBox() : lecteur.ReadArray_Transcription();
        // The count belongs to the records given so far. The whole file fits in the buffer at the
        // first read, yet the total is still 0 after "ok1".
        comptes.push_back(lecteur.nb_sequences_invalides());
        // value(0) gives an empty string for a read without fields, so the list keeps one entry
        // for each read, like comptes.
        premiers << champs.value(0);
      }
      EXPECT_EQ(comptes, c.comptes);
      EXPECT_EQ(premiers, c.premier_champ);
    }
  }
}

// --- over-long records ---------------------------------------------------------------------------

TEST_F(LectureFichier, LongRecordAsksEveryTenThousandUnits) {
  essais::alerte_factice alerte;
  // Answers for the two questions, in order. The first is in lower case on purpose: the reader
  // must accept it as consent just the same.
  alerte.reponses_multi = {QStringLiteral("poursuivre"), QStringLiteral("Poursuivre")};
  // 20,001 units without a line end pass both 10,000 and 20,000, so two questions are asked before
  // the LF is met.
  ArrayInputStream lecteur(fichier(QByteArray(20001, 'a') + "\nb"), QStringLiteral("Unicode UTF-8"),
                           59, 59);
  // Going on loses nothing: the field comes back whole, as one record, after both interruptions.
  EXPECT_EQ(lecteur.ReadArray_Transcription(), QStringList{QString(20001, u'a')});
  EXPECT_FALSE(lecteur.eof);
  const QStringList journal = alerte.journal();
  ASSERT_EQ(journal.size(), 2);
  EXPECT_EQ(
      journal[0],
      QStringLiteral(
          "multi(Annuler,Poursuivre,)|10000 caractères ont été lus dans le fichier de données en "
          "lecture sans qu'aucune fin de ligne n'ait été trouvée\u00A0!\n\nLe codage sélectionné "
          "pour ce fichier ne paraît pas correct ou ce fichier ne paraît pas être structuré\u00A0!"));
  EXPECT_TRUE(journal[1].contains(QStringLiteral("|20000 caractères")));
}

TEST_F(LectureFichier, DecliningALongRecordCancelsTheReading) {
  // Each of the two answers must lead to the same cancelled state, checked with a fresh reader.
  for (const QString& reponse : {QStringLiteral("Annuler"), QString()}) {
    essais::alerte_factice alerte;
    alerte.reponses_multi = {reponse};
    ArrayInputStream lecteur(fichier(QByteArray(15000, 'a') + "\nb"),
                             QStringLiteral("Unicode UTF-8"), 59, 59);
    EXPECT_EQ(lecteur.ReadArray_Transcription(), QStringList{});
    // Cancelling sets eof, so loops that read to the end stop by themselves. lecture_annulee is
    // what distinguishes this from a real end, and erreur stays false. The 10,000 units already
    // read are dropped.
    EXPECT_TRUE(lecteur.eof);
    EXPECT_TRUE(lecteur.lecture_annulee);
    EXPECT_FALSE(lecteur.erreur);
    EXPECT_EQ(alerte.journal().size(), 1);
    // Later reads give nothing more of the file.
    EXPECT_EQ(lecteur.ReadArray_Transcription(), QStringList{});
    EXPECT_TRUE(lecteur.eof);
    // The count of questions has not moved: a read after the cancellation neither asks again nor
    // takes up the line after the long record.
    EXPECT_EQ(alerte.journal().size(), 1);
  }
}

TEST_F(LectureFichier, LineEndAsTenThousandthUnitAsksNothing) {
  essais::alerte_factice alerte;
  // In the first record the CR is the 10,000th unit, and being a line end it prevents the
  // question. The second has only 9,999 letters but starts with the LF left over from the CR LF.
  ArrayInputStream lecteur(fichier(QByteArray(9999, 'a') + "\r\n" + QByteArray(9999, 'b')),
                           QStringLiteral("Unicode UTF-8"), 59, 59);
  EXPECT_EQ(lecteur.ReadArray_Transcription().value(0).size(), 9999);
  // The skipped LF counts as a unit of the second record: 10000 units and no line end.
  EXPECT_EQ(lecteur.ReadArray_Transcription(), QStringList{});
  // No answer was prepared, and the reading is cancelled, as when the user declines.
  EXPECT_TRUE(lecteur.lecture_annulee);
  // The single question comes from the second record, which proves that the first one asked
  // nothing.
  EXPECT_EQ(alerte.journal().size(), 1);
}

// --- the read buffer's boundary ---------------------------------------------------------------

// Tricky records read the same wherever the read buffer's boundary (64 KiB) falls in them: each
// tail is read alone and again after short filler lines that put its bytes, one offset after the
// other, across the boundary (a quote pair, CR LF, a UTF-8 sequence or a surrogate pair cut in
// two, plain runs ending at the boundary), by both readers, with the same fields, kinds, ends
// and count of invalid sequences.
TEST_F(LectureFichier, RecordsReadTheSameWhereverTheBufferBoundaryFalls) {
  struct cas_frontiere {
    const char* nom;
    // The records under test, to be placed after the filler so that the boundary falls inside
    // them.
    QByteArray queue;
    const char* codage;
  };
  const auto utf16 = [](const QString& texte) {
    // Copies the units as they lie in memory; on a little-endian host that is the byte order that
    // "Unicode UTF-16" stands for here.
    return QByteArray(reinterpret_cast<const char*>(texte.utf16()), texte.size() * 2);
  };
  const cas_frontiere cas[] = {
      {"quotes", "a;\"b;\"\"c\"\"\";d\r\n\"x\r\ny\";z,w\n", "Unicode UTF-8"},
      {"sequences", "\xC3\xA9t\xC3\xA9;\xE2\x82\xAC;\xF0\x9F\x98\x80\r\n", "Unicode UTF-8"},
      {"invalid", "\xC3;\xE2\x82;\xFF\xFEq\xED\xA0\x80\r;\xF0\x9F\x98", "Unicode UTF-8"},
      {"plain", "plain text of more than sixteen;with,output delimiter\r\n\n\r\nend;\"open",
       "Unicode UTF-8"},
      {"eight bits", "\xE9t\xE9;\"a\r\nb\";\x80\x9D\r\n", "Windows Latin 1"},
      {"utf-16",
       utf16(QStringLiteral("\U0001F600;\"q\r\n\";\u2028x\r\n")) +
           QByteArray::fromHex("3DD8 3b00 00DC"),
       "Unicode UTF-16"},
  };
  // The records of the file by one reader after the first `sauter`, and the invalid sequences
  // counted after each.
  const auto lit = [](const QString& chemin, const char* codage, bool apercu_, int sauter) {
    ArrayInputStream lecteur(chemin, QString::fromLatin1(codage), 59, 44);
    EXPECT_FALSE(lecteur.erreur);
    std::vector<std::pair<enregistrement, std::int64_t>> lus;
    // One container serves for all the reads and is filled again by each of them, so the texts are
    // copied out with en_texte() before the next read.
    datafiles::enregistrement champs;
    while (!lecteur.eof && !lecteur.erreur && lus.size() < 100) {
      if (apercu_) {
        lecteur.ReadArray_ListBox(champs);
      } else {
        lecteur.ReadArray_Transcription(champs);
      }
      // sauter goes down only when a record was read, because the left side of the condition is
      // tested first. The filler lines are passed over by count, an empty one included, since it
      // is a record too.
      if (lecteur.sans_enregistrement || sauter-- > 0) continue;
      enregistrement e;
      e.champs = champs.en_texte();
      if (!apercu_) e.types = lecteur.Types_mots.mid(0, e.champs.size());
      e.eof = lecteur.eof;
      lus.emplace_back(e, lecteur.nb_sequences_invalides());
    }
    return lus;
  };
  // Must match the reader's default capacity, which the readers of this test use. With another
  // value the boundary would no longer fall inside the tail.
  constexpr int tampon = 64 * 1024;
  for (const cas_frontiere& c : cas) {
    // Offsets in UTF-16 move by two bytes so that the filler is made of whole units and the tail
    // stays aligned on them.
    const int unite = QByteArrayView(c.codage) == "Unicode UTF-16" ? 2 : 1;
    const QString seule = fichier(c.queue);
    // Indexed by apercu_ below: entry 0 is the transcription read, entry 1 the preview. The tail
    // alone is far smaller than the buffer, so these readings cross no boundary.
    const decltype(lit(seule, c.codage, false, 0)) attendu[] = {lit(seule, c.codage, false, 0),
                                                                lit(seule, c.codage, true, 0)};
    // At offset 0 the tail starts exactly on the boundary; at the last one it ends there. In
    // between, the boundary falls before each of its bytes or units in turn.
    for (int decalage = 0; decalage <= c.queue.size(); decalage += unite) {
      // Lines of 9,000 units (no question about over-long records), then one shorter, so that
      // the tail starts `decalage` bytes before the boundary.
      QByteArray octets;
      int lignes = 0;
      const int avant = (tampon - decalage) / unite;
      // For offset 0 in an 8-bit encoding, 65,536 gives seven lines of 9,000 and one of 2,536, so
      // lignes is 8. In UTF-16 the 32,768 units give three of 9,000 and one of 5,768.
      for (int reste = avant; reste > 0; reste -= 9000, ++lignes) {
        // The LF is part of the length. When a single unit remains the line is empty, but it still
        // counts as a record to skip.
        const QByteArray ligne = QByteArray(std::min(reste, 9000) - 1, 'f') + '\n';
        octets += unite == 1 ? ligne : utf16(QString::fromLatin1(ligne));
      }
      ASSERT_EQ(octets.size(), tampon - decalage);
      const QString chemin = fichier(octets + c.queue);
      for (const bool apercu_ : {false, true}) {
        SCOPED_TRACE(std::string(c.nom) + (apercu_ ? " display" : " transcription") + " offset " +
                     std::to_string(decalage));
        ASSERT_FALSE(attendu[apercu_].empty());
        EXPECT_EQ(lit(chemin, c.codage, apercu_, lignes), attendu[apercu_]);
      }
      // Each file is larger than 64 KiB and there is one for every offset, so they are removed as
      // the loop goes and do not pile up until the fixture ends.
      QFile::remove(chemin);
    }
  }
}

// A UTF-16 file, little- or big-endian, with its mark or by its name, gives the records that the
// same text gives in UTF-8 (read line by line where it is plain), whatever its size: records of
// plain, quoted and accented fields, CR LF and LF, a surrogate pair, with the read buffer's
// boundary falling at each offset of a few records.
TEST_F(LectureFichier, Utf16FilesOfEverySizeReadAsTheirUtf8Text) {
  QString bloc;
  for (int k = 0; k < 7; ++k) {
    // The second number is padded to four digits: k = 3 gives "plain 3;978020130003".
    bloc += QStringLiteral("plain %1;97802013%2\n").arg(k).arg(k, 4, 10, QLatin1Char('0'));
    if (k % 3 == 0) bloc += QStringLiteral("\"q;\"\"%1\"\"\";été;\U0001F600\r\n").arg(k);
    // Gives four fields, of which only the second has text, followed by an empty line, which is a
    // record without fields.
    if (k % 2 == 0) bloc += QStringLiteral(";%1;;\n\n").arg(k);
  }
  const auto lit = [](const QString& chemin, const QString& codage) {
    ArrayInputStream lecteur(chemin, codage, 59, 44);
    EXPECT_FALSE(lecteur.erreur);
    std::vector<enregistrement> lus;
    datafiles::enregistrement champs;
    while (!lecteur.eof && !lecteur.erreur && lus.size() < 40000) {
      lecteur.ReadArray_Transcription(champs);
      if (lecteur.sans_enregistrement) continue;
      lus.push_back(
          {champs.en_texte(), lecteur.Types_mots.mid(0, qsizetype(champs.size())), lecteur.eof});
    }
    EXPECT_FALSE(lecteur.erreur);
    // The text is well formed in each encoding, so a count other than 0 would mean that a unit or
    // a pair was cut wrongly at the boundary.
    EXPECT_EQ(lecteur.nb_sequences_invalides(), 0);
    return lus;
  };
  constexpr int tampon = 64 * 1024;
  // Filler lines that put the boundary `decalage` units into the block, then copies of it.
  const int unites_bloc = static_cast<int>(bloc.size());
  // Steps of 7 units keep the number of files down; the block has 228 units, which makes 33
  // offsets from 0 to 224.
  for (int decalage = 0; decalage <= unites_bloc; decalage += 7) {
    // Lines of at most 9,000 units: no question about over-long records.
    QString texte;
    // Half of the buffer's bytes, because a UTF-16 unit takes two: 32,768 units less the offset.
    for (int reste = tampon / 2 - decalage; reste > 0; reste -= 9000)
      texte += QString(std::min(reste, 9000) - 1, QLatin1Char('f')) + '\n';
    texte += bloc.repeated(3) + QStringLiteral("fin;sans fin de ligne");
    SCOPED_TRACE("offset " + std::to_string(decalage));
    // In UTF-8 the filler takes one byte for each letter, so this file fills only about half of
    // the buffer and its records are read without crossing the boundary.
    const auto attendu = lit(fichier(texte.toUtf8()), QStringLiteral("Unicode UTF-8"));
    ASSERT_GT(attendu.size(), 30u);
    const struct {
      const char* codage;
      bool gros;
      // Bytes put before the text, empty where the name alone tells the encoding. In the second
      // case the name says UTF-8 and the big-endian mark must prevail.
      QByteArray marque;
    } cas[] = {
        {"Unicode UTF-16", false, QByteArray("\xFF\xFE", 2)},
        {"Unicode UTF-8", true, QByteArray("\xFE\xFF", 2)},
        {"Unicode UTF-16", false, {}},
        {"Unicode UTF-16 inverse (Big Endian)", true, {}},
    };
    for (const auto& c : cas) {
      SCOPED_TRACE(std::string(c.codage) + (c.marque.isEmpty() ? "" : " with its mark"));
      EXPECT_EQ(lit(fichier(c.marque + utf16_octets(texte, c.gros)), QString::fromLatin1(c.codage)),
                attendu);
    }
  }
}

// The same files read with buffers of a few bytes and with the program's own give the same reads,
// one for one: fields, kinds, ends, bytes consumed and invalid sequences counted, by the three
// record forms. At the small capacities a record, a quoted field, a CR LF pair, a byte-order mark
// followed by text, a UTF-8 sequence, a UTF-16 unit and a surrogate pair are cut at every offset.
TEST_F(LectureFichier, RecordsReadTheSameAtEveryBufferCapacity) {
  // Fields of 290, 32 and 55 bytes, longer than most of the capacities tried below, so that a
  // plain field spans several fillings of the buffer. The last one holds a comma, the output
  // delimiter used in lit.
  const QByteArray long_champ = QByteArray(290, 'p') + ";0123456789abcdef0123456789;" +
                                QByteArray(33, 'q') + ",with output delimiter";
  // One quoted field of nearly 300 bytes with doubled quotes, a delimiter, a CR LF and a lone LF
  // inside, then the field "after". At small capacities the two halves of a doubled quote arrive
  // in different fillings.
  const QByteArray guillemets = "\"" + QByteArray(120, 'g') + "\"\";\r\n" + QByteArray(70, 'h') +
                                "\n\"\"" + QByteArray(90, 'i') + "\";after\r\n";
  const QString unicode = QStringLiteral(
      "\U0001F600;\"q\r\n\u00e9\";\u2028x\r\n\r\n\"\U0001F600\U0001F600\"\"\";\u20ac\u2029fin");
  const struct {
    const char* nom;
    QByteArray octets;
    const char* codage;
    std::int64_t delimiteur;
  } cas[] = {
      {"plain and quoted",
       long_champ + "\r\n" + guillemets + long_champ + "\n\n\r\r\n" + guillemets + "end;\"open",
       "Unicode UTF-8", 59},
      {"utf-8",
       "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9;\xE2\x82\xAC;\xF0\x9F\x98\x80\r\n" + long_champ +
           "\xC3;\xE2\x82;\xFF\xFEq\xED\xA0\x80\r;" + guillemets + "\xF0\x9F\x98",
       "Windows Latin 1", 59},
      {"eight bits", "\xE9t\xE9\t\"a\r\nb\t\"\t\x80\x9D\r\n" + long_champ + "\t" + guillemets,
       "Mac Roman", 9},
      {"utf-16 with its mark",
       "\xFF\xFE" + utf16_octets(unicode + QString::fromLatin1(guillemets), false) +
           QByteArray::fromHex("3DD8 3b00 00DC 41"),
       "Windows Latin 1", 59},
      {"utf-16 big-endian by name",
       utf16_octets(QString::fromLatin1(long_champ) + QStringLiteral("\r\n") + unicode, true),
       "Unicode UTF-16 inverse (Big Endian)", 59},
      {"no delimiter", "\r\n" + long_champ + "\n" + guillemets + "\r", "Unicode UTF-8", 0},
      {"two bytes", "\xFF\xFE", "Unicode UTF-8", 59},
      {"empty", "", "Unicode UTF-8", 59},
  };
  // The three ways to read a record. The last one may hand back a line still in bytes, whose
  // fields are worked out in a separate step.
  enum class forme { transcription, apercu, octets };
  // Every read of the file, described in a line.
  const auto lit = [](const QString& chemin, const char* codage, std::int64_t delimiteur, forme f,
                      qsizetype tampon) {
    ArrayInputStream lecteur(chemin, QString::fromLatin1(codage), delimiteur, 44, nullptr, tampon);
    std::vector<std::string> lus;
    datafiles::enregistrement champs;
    while (!lecteur.eof && !lecteur.erreur && lus.size() < 100) {
      if (f == forme::apercu) {
        lecteur.ReadArray_ListBox(champs);
      } else if (f == forme::transcription) {
        lecteur.ReadArray_Transcription(champs);
      } else if (const datafiles::ligne_octets* l = lecteur.ReadArray_Transcription_octets(champs);
                 l != nullptr) {
        // A non-null result is turned into fields here. On null nothing more is done, and champs
        // is described as the call left it.
        ArrayInputStream::champs_de(*l, champs);
      }
      // Reads without a record are kept in the list too, marked "none", so the two readings must
      // agree on them as well.
      std::string ligne = lecteur.sans_enregistrement ? "none" : "[";
      for (const QString& c : champs.en_texte()) ligne += '"' + c.toStdString() + "\" ";
      ligne += "] kinds(";
      if (f != forme::apercu) {
        // The whole list is written, not cut to the number of fields, so an entry too many left by
        // an earlier read would show up.
        for (const type_mot t : lecteur.Types_mots) ligne += std::to_string(int(t)) + ' ';
      }
      ligne += ") eof=" + std::to_string(lecteur.eof) +
               " consumed=" + std::to_string(lecteur.octets_consommes()) +
               " invalid=" + std::to_string(lecteur.nb_sequences_invalides());
      lus.push_back(ligne);
    }
    EXPECT_FALSE(lecteur.erreur);
    // The final column count and percentage close the list, since they too must not depend on the
    // buffer.
    lus.push_back("columns=" + std::to_string(lecteur.Nb_colonnes_maxi) +
                  " percent=" + std::to_string(lecteur.Percent()));
    return lus;
  };
  for (const auto& c : cas) {
    const QString chemin = fichier(c.octets);
    for (const forme f : {forme::transcription, forme::apercu, forme::octets}) {
      // Each form is compared with itself at the default capacity and not with the other two,
      // whose results differ by design, as with tabs in a preview.
      const auto attendu =
          lit(chemin, c.codage, c.delimiteur, f, ArrayInputStream::capacite_tampon_defaut);
      ASSERT_FALSE(attendu.empty());
      // The smallest capacities cannot hold a UTF-8 sequence of four bytes or a three-byte mark.
      // 16 and 17 lie on either side of a power of two, and 4096 is larger than many of the
      // records.
      for (const qsizetype tampon : {0, 1, 2, 3, 5, 16, 17, 64, 100, 4096}) {
        SCOPED_TRACE(std::string(c.nom) + " form " + std::to_string(int(f)) + " capacity " +
                     std::to_string(tampon));
        EXPECT_EQ(lit(chemin, c.codage, c.delimiteur, f, tampon), attendu);
      }
    }
  }
}

// --- round trip and fuzz -------------------------------------------------------------------------

// Random records written by the writer are read back as they were, in every encoding.
TEST_F(LectureFichier, WrittenRecordsReadBackUnchanged) {
  struct forme {
    const char* ecriture;
    // Differs from the writer's name where the file carries a mark. Those cases then name another
    // encoding on purpose, so the text comes back right only if the mark decides.
    const char* lecture;
    QString alphabet;
    QStringList fins;
  };
  // Characters that each of the encodings can hold, chosen so that fields often contain
  // delimiters, quotes and line ends. The ones beyond the two 8-bit code pages are added on the
  // next line.
  const QString latin = QStringLiteral("ab ;,|\t\"\r\né€");
  const QString unicode = latin + QStringLiteral("\u2028\u2029😀Ω");
  const forme formes[] = {
      {"Unicode UTF-8", "Unicode UTF-8", unicode, {"\n", "\r", "\r\n"}},
      {"Unicode UTF-8 avec entête", "Windows Latin 1", unicode, {"\r\n"}},
      {"Unicode UTF-16", "Mac Roman", unicode, {"\n", "\u2028", "\u2029"}},
      {"Unicode UTF-16 sans entête", "Unicode UTF-16", unicode, {"\r", "\u2029"}},
      {"Mac Roman", "Mac Roman", latin, {"\r"}},
      {"Windows Latin 1", "Windows Latin 1", latin, {"\r\n", "\n"}},
  };
  // A fixed seed gives the same records at each run, so a failure can be repeated. The draws use %
  // and not a standard distribution, whose results may differ between libraries.
  std::mt19937 aleatoire(20240601);
  for (const forme& f : formes) {
    for (const QString& fin : f.fins) {
      // Symbols are drawn as whole code points. Drawn as UTF-16 units, the emoji could be cut into
      // lone surrogates, which do not survive the encoding.
      const QList<uint> symboles = f.alphabet.toUcs4();
      for (const std::int64_t delimiteur : {9, 59, 44, 124}) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                         .arg(f.ecriture)
                         .arg(fin.toUtf8().toHex())
                         .arg(delimiteur)
                         .toStdString());
        std::vector<QStringList> ecrits;
        const QString chemin = dossier_.filePath(QStringLiteral("aller_retour.txt"));
        {
          datafiles::ArrayOutputStream sortie(chemin, QString::fromUtf8(f.ecriture), delimiteur,
                                              fin, si_necessaire);
          for (int r = 0; r < 40; ++r) {
            QStringList champs;
            const int n = 1 + static_cast<int>(aleatoire() % 4);
            for (int i = 0; i < n; ++i) {
              QString champ;
              const int longueur = static_cast<int>(aleatoire() % 6);
              for (int k = 0; k < longueur; ++k) {
                const auto c = static_cast<char32_t>(
                    symboles[static_cast<qsizetype>(aleatoire() % symboles.size())]);
                champ += QString::fromUcs4(&c, 1);
              }
              champs.append(champ);
            }
            // A record with a single empty field is written as an empty line, which the
            // transcription read gives back as no field at all. It is replaced because it cannot
            // come back equal.
            if (champs == QStringList{""}) champs = QStringList{"x"};
            ecrits.push_back(champs);
            // The writer gets its own list, so whatever it does with it leaves the expected record
            // in ecrits as it was.
            QStringList copie = champs;
            // Each field is passed as a_verifier, with no hint that it needs quotes. Fields
            // holding delimiters, quotes or line ends must still come back whole.
            sortie.WriteArray(copie, QList<type_mot>(champs.size(), a_verifier));
          }
          // Closed and checked for errors before the reader opens the same path; the braces end
          // the writer's life there too.
          sortie.Close();
          ASSERT_FALSE(sortie.erreur);
        }
        ArrayInputStream lecteur(chemin, QString::fromUtf8(f.lecture), delimiteur, delimiteur);
        ASSERT_FALSE(lecteur.erreur);
        for (const QStringList& attendu : ecrits) {
          ASSERT_EQ(lecteur.ReadArray_Transcription(), attendu);
        }
        // The read of the last record already reaches the end, which means that the writer puts a
        // line end between records and none after the last.
        EXPECT_TRUE(lecteur.eof);
      }
    }
  }
}

// Any bytes, in any encoding, end in records or an error, in a bounded number of reads.
TEST_F(LectureFichier, RandomBytesNeverBreakTheReader) {
  essais::alerte_factice alerte;
  const QByteArray alphabet =
      QByteArray::fromHex("22 3b 2c 7c 09 0a 0d 20 61 00 28 20 29 ef bb bf fe ff c3 a9 80 d8 dc");
  const char* codages[] = {"Windows Latin 1", "Mac Roman", "Unicode UTF-8", "Unicode UTF-16",
                           "Unicode UTF-16 inverse (Big Endian)"};
  std::mt19937 aleatoire(424242);
  for (int essai = 0; essai < 300; ++essai) {
    QByteArray octets;
    // Every tenth trial may reach 24,999 bytes, enough for the question on over-long records at
    // 10,000 units; the others stay under 300.
    const int longueur = static_cast<int>(aleatoire() % (essai % 10 == 0 ? 25000 : 300));
    for (int i = 0; i < longueur; ++i) {
      // A third of the bytes are drawn from all 256 values, the rest from the alphabet above.
      octets += aleatoire() % 3 == 0
                    ? static_cast<char>(aleatoire() % 256)
                    : alphabet[static_cast<qsizetype>(aleatoire() % alphabet.size())];
    }
    const QString chemin = fichier(octets);
    for (const char* codage : codages) {
      for (const bool apercu_ : {false, true}) {
        // Set again for each reader, because the previous one may have used the answers up. The
        // first long stretch is accepted and the second cancels the reading, so both paths are
        // taken.
        alerte.reponses_multi = {QStringLiteral("Poursuivre"), QStringLiteral("Annuler")};
        ArrayInputStream lecteur(chemin, QString::fromLatin1(codage), 59, 44);
        ASSERT_FALSE(lecteur.erreur);
        int lectures = 0;
        while (!lecteur.eof && !lecteur.erreur) {
          const QStringList champs =
              apercu_ ? lecteur.ReadArray_ListBox() : lecteur.ReadArray_Transcription();
          if (!apercu_) {
            // At least as many kinds as fields, not exactly as many, because a read without fields
            // leaves one entry.
            ASSERT_GE(lecteur.Types_mots.size(), champs.size());
          }
          const std::int64_t p = lecteur.Percent();
          ASSERT_TRUE(p >= 0 && p <= 100) << p;
          // A line end takes at least one byte, so n bytes hold at most n ended lines and one last
          // read. A reader that stops moving forward fails here and does not loop for ever.
          ASSERT_LE(++lectures, longueur + 2);
        }
        EXPECT_FALSE(lecteur.erreur);
      }
    }
  }
}

}  // namespace
