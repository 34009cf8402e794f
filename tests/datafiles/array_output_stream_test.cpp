/*
 * Drives ArrayOutputStream against real files in a temporary folder and compares the raw bytes,
 * the result of WriteArray, the rewritten fields and the erreur flag with fixed expectations. The
 * usual path is to construct the writer, pass it records, call Close, then read the file back
 * through lit_octets or ArrayInputStream. The order matters because the target name keeps its
 * earlier content, or stays absent, until Close succeeds. Writers mostly live in an inner block,
 * so they are destroyed before the folder is examined. Two value tables cover encodings and
 * quoting, and the single tests cover record separation, unrepresentable characters and failures
 * of the target.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>
#include <csignal>

#include "datafiles/ArrayInputStream.h"
#include "datafiles/ArrayOutputStream.h"
#include "outils_test.h"

using datafiles::ArrayOutputStream;
using namespace datafiles::ArrayPartageStream;
using essais::lit_octets;

namespace {

const QString lf = QStringLiteral("\n");

// GoogleTest builds a new fixture object for each test, so each starts with its own empty folder,
// deleted along with dossier_. The tests that count the files left in the folder depend on this.
class EcritureFichier : public ::testing::Test {
 protected:
  // Only builds a path inside dossier_; nothing is created, so a test can check that the writer
  // left no file there.
  QString chemin(const QString& nom = QStringLiteral("resultat.txt")) const {
    return dossier_.filePath(nom);
  }
  QTemporaryDir dossier_;
};

// --- bytes of the file: encoding x mark x line end ------------------------------------------

struct cas_octets {
  // Decoded with fromUtf8 because some names hold a non-ASCII letter, as in "entête". Letter case
  // does not matter: "unicode utf-8 AVEC ENTÊTE" is expected to be accepted.
  const char* codage;
  const char* fin_ligne;  // UTF-8 text of the line end
  const char* attendu;    // hex of the whole file; "" when the writer must refuse
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. The line end is
// shown in hex because a raw one would break the message: "\r\n" prints as 0d0a.
void PrintTo(const cas_octets& c, std::ostream* os) {
  *os << c.codage << " / " << QByteArray(c.fin_ligne).toHex().constData();
}

// EcritureFichier already derives from ::testing::Test, so only WithParamInterface is added;
// TestWithParam would bring in a second Test base.
class OctetsEcrits : public EcritureFichier, public ::testing::WithParamInterface<cas_octets> {};

// Two records, "a" TAB "b" and "é", then the bytes of the file.
TEST_P(OctetsEcrits, FileHoldsExactlyTheseBytes) {
  const cas_octets& c = GetParam();
  {
    // 9 is the code of TAB, seen as 09 between 61 ("a") and 62 ("b") in the expected hex.
    ArrayOutputStream sortie(chemin(), QString::fromUtf8(c.codage), 9,
                             QString::fromUtf8(c.fin_ligne), si_necessaire);
    // WriteArray rewrites the list it is given, so the records are named variables rather than
    // temporaries.
    QStringList r1{QStringLiteral("a"), QStringLiteral("b")};
    QStringList r2{QStringLiteral("é")};
    sortie.WriteArray(r1, {simple, simple});
    sortie.WriteArray(r2, {a_verifier});
    sortie.Close();
    // An empty expectation stands for a refusal, so erreur must be true for exactly those rows.
    EXPECT_EQ(sortie.erreur, QByteArray(c.attendu).isEmpty());
  }
  // A refused encoding or line end must leave no file at all, not an empty one.
  if (QByteArray(c.attendu).isEmpty()) {
    EXPECT_FALSE(QFile::exists(chemin()));
  } else {
    EXPECT_EQ(lit_octets(chemin()).toHex(), QByteArray(c.attendu));
  }
}

// In "6109620ac3a9", 61 09 62 is the first record, 0a the line end and c3a9 the "é"; nothing
// follows, since a line end only separates records. UTF-16 puts the low byte first, so U+2028
// becomes 2820, and starts with the mark fffe unless the name says "sans entête". UTF-8 is the
// reverse, with efbbbf only for "avec entête". The one-byte encodings have no U+2028 or U+2029, so
// those rows expect a refusal, as do the big-endian name and the bare "UTF-8".
INSTANTIATE_TEST_SUITE_P(
    Table, OctetsEcrits,
    ::testing::Values(cas_octets{"Unicode UTF-8", "\n", "6109620ac3a9"},
                      cas_octets{"Unicode UTF-8", "\r", "6109620dc3a9"},
                      cas_octets{"Unicode UTF-8", "\r\n", "6109620d0ac3a9"},
                      cas_octets{"Unicode UTF-8", "\u2028", "610962e280a8c3a9"},
                      cas_octets{"Unicode UTF-8", "\u2029", "610962e280a9c3a9"},
                      cas_octets{"unicode utf-8 AVEC ENTÊTE", "\n", "efbbbf6109620ac3a9"},
                      cas_octets{"Unicode UTF-8 avec entête", "\u2028", "efbbbf610962e280a8c3a9"},
                      cas_octets{"Unicode UTF-16", "\n",
                                 "fffe610009006200"
                                 "0a00"
                                 "e900"},
                      cas_octets{"Unicode UTF-16", "\r\n",
                                 "fffe610009006200"
                                 "0d000a00"
                                 "e900"},
                      cas_octets{"Unicode UTF-16", "\u2028",
                                 "fffe610009006200"
                                 "2820"
                                 "e900"},
                      cas_octets{"Unicode UTF-16", "\u2029",
                                 "fffe610009006200"
                                 "2920"
                                 "e900"},
                      cas_octets{"Unicode UTF-16 sans entête", "\r",
                                 "610009006200"
                                 "0d00"
                                 "e900"},
                      cas_octets{"Unicode UTF-16 sans entête", "\u2028",
                                 "610009006200"
                                 "2820"
                                 "e900"},
                      cas_octets{"Mac Roman", "\n", "6109620a8e"},
                      cas_octets{"Mac Roman", "\r\n", "6109620d0a8e"},
                      cas_octets{"Mac Roman", "\u2028", ""},
                      cas_octets{"Windows Latin 1", "\r", "6109620de9"},
                      cas_octets{"Windows Latin 1", "\r\n", "6109620d0ae9"},
                      cas_octets{"Windows Latin 1", "\u2029", ""},
                      cas_octets{"Unicode UTF-16 inverse (Big Endian)", "\n", ""},
                      cas_octets{"UTF-8", "\n", ""}));

// --- records and empty records ---------------------------------------------------------------

TEST_F(EcritureFichier, LineEndSeparatesRecordsAndEmptyRecordsMakeEmptyLines) {
  {
    ArrayOutputStream sortie(chemin(), QStringLiteral("Unicode UTF-8"), 59, lf, jamais);
    QStringList r{QStringLiteral("x")};
    sortie.WriteFinLigne();  // writes nothing, but the next record is preceded by a line end
    sortie.WriteArray(r, {simple});
    QStringList vide;
    sortie.WriteArray(vide, {});  // a record of no field: an empty line
    // Acts like one more empty record. The content grows as nothing, "\nx", "\nx\n", "\nx\n\n",
    // "\nx\n\n\ny" and finally "\nx\n\n\ny\n": each call after the first puts a line end before
    // its own text.
    sortie.WriteFinLigne();
    r = QStringList{QStringLiteral("y")};
    sortie.WriteArray(r, {simple});
    sortie.WriteFinLigne();  // the file ends with exactly one line end
    sortie.Close();
    EXPECT_FALSE(sortie.erreur);
  }
  EXPECT_EQ(lit_octets(chemin()), QByteArray("\nx\n\n\ny\n"));
}

TEST_F(EcritureFichier, EmptyRecordUnderAlwaysIsTwoQuotes) {
  {
    ArrayOutputStream sortie(chemin(), QStringLiteral("Unicode UTF-8"), 44, lf, toujours);
    QStringList vide;
    // With toujours, a record without fields still gets a pair of quotes, where jamais in the test
    // above leaves the line bare.
    sortie.WriteArray(vide, {});
    sortie.Close();
  }
  EXPECT_EQ(lit_octets(chemin()), QByteArray("\"\""));
}

// --- quoting by kind and request -------------------------------------------------------------

struct cas_guillemets {
  std::int64_t protection;
  // Character code of the separator: the table uses 59 for ";", 9 for TAB, 44 for "," and 124 for
  // "|".
  std::int64_t delimiteur;
  QStringList champs;
  // Matched to champs by index. It may be longer than champs; a shorter one is an error, tested in
  // FailuresSetErreurAndCallsCarryOn.
  QList<type_mot> types;
  const char* ligne;  // UTF-8 of the line written
  // Expected result of WriteArray: the position, counted from 1, of the first field replaced by an
  // error text, or 0 when none was.
  std::int64_t position;
};

void PrintTo(const cas_guillemets& c, std::ostream* os) { *os << c.ligne; }

class Guillemets : public EcritureFichier, public ::testing::WithParamInterface<cas_guillemets> {};

TEST_P(Guillemets, LineAndResult) {
  const cas_guillemets& c = GetParam();
  // The parameter is const and WriteArray changes its argument, so it works on a copy.
  QStringList champs = c.champs;
  // Declared outside the block so that it outlives the writer and can be checked after the file is
  // complete.
  std::int64_t position;
  {
    ArrayOutputStream sortie(chemin(), QStringLiteral("Unicode UTF-8"), c.delimiteur, lf,
                             c.protection);
    position = sortie.WriteArray(champs, c.types);
    sortie.Close();
    EXPECT_FALSE(sortie.erreur);
  }
  EXPECT_EQ(position, c.position);
  EXPECT_EQ(QString::fromUtf8(lit_octets(chemin())), QString::fromUtf8(c.ligne));
}

const QString q = QStringLiteral("\"");

// Whether a field needs quotes depends on its kind, its content and the delimiter. With delimiter
// 9, "a;b" stays bare while "c\td" is enclosed. An inner quote alone makes si_necessaire turn a"b
// into "a""b", yet jamais writes it unchanged with result 0. A field of kind delimiteur_inclus is
// enclosed even when empty, and guillemets_facultatifs is enclosed under idem_fichier_a_transcrire
// but not under si_necessaire. In the first row fields 2 and 4 are both replaced, and the result
// is 2, the first of them.
INSTANTIATE_TEST_SUITE_P(
    Table, Guillemets,
    ::testing::Values(
        // jamais: every field that needs quotes is replaced; the result is the first position.
        cas_guillemets{jamais,
                       59,
                       {"a", "b;c", "d", "e;f"},
                       {simple, delimiteur_inclus, simple, a_verifier},
                       "a;Erreur : guillemets nécessaires;d;Erreur : guillemets nécessaires",
                       2},
        cas_guillemets{jamais, 59, {"a\"b"}, {a_verifier}, "a\"b", 0},
        cas_guillemets{jamais,
                       59,
                       {"x", "a\nb"},
                       {simple, a_verifier},
                       "x;Erreur : guillemets nécessaires",
                       2},
        cas_guillemets{
            jamais, 59, {""}, {guillemets_obligatoires}, "Erreur : guillemets nécessaires", 1},
        cas_guillemets{jamais, 59, {"q"}, {guillemets_facultatifs}, "q", 0},
        // si_necessaire and idem: quotes where needed, inner quotes doubled.
        cas_guillemets{si_necessaire, 59, {"a\"b"}, {a_verifier}, "\"a\"\"b\"", 0},
        cas_guillemets{idem_fichier_a_transcrire, 59, {"a\"b"}, {a_verifier}, "\"a\"\"b\"", 0},
        cas_guillemets{
            si_necessaire, 9, {"a;b", "c\td"}, {a_verifier, a_verifier}, "a;b\t\"c\td\"", 0},
        cas_guillemets{si_necessaire, 59, {"", ""}, {a_verifier, delimiteur_inclus}, ";\"\"", 0},
        cas_guillemets{si_necessaire, 59, {"x\u2029y"}, {a_verifier}, "\"x\u2029y\"", 0},
        cas_guillemets{idem_fichier_a_transcrire, 59, {"q"}, {guillemets_facultatifs}, "\"q\"", 0},
        cas_guillemets{si_necessaire, 59, {"q"}, {guillemets_facultatifs}, "q", 0},
        cas_guillemets{
            idem_fichier_a_transcrire, 59, {"q\"r"}, {guillemets_facultatifs}, "\"q\"\"r\"", 0},
        cas_guillemets{
            jamais, 59, {"a;b", "c\"d"}, {static_cast<type_mot>(-1), simple}, "a;b;c\"d", 0},
        cas_guillemets{si_necessaire, 59, {"a;\"b"}, {guillemets_obligatoires}, "\"a;\"\"b\"", 0},
        // Kinds outside 0..5 and non_commence are written as they are.
        cas_guillemets{
            si_necessaire, 59, {"a;b", "c"}, {static_cast<type_mot>(42), non_commence}, "a;b;c", 0},
        // toujours: every field enclosed, every inner quote doubled, also in simple fields.
        cas_guillemets{toujours,
                       44,
                       {"a", "b", "\""},
                       {simple, simple, a_verifier},
                       "\"a\",\"b\",\"\"\"\"",
                       0},
        cas_guillemets{
            toujours, 44, {"x\"y", "z"}, {simple, guillemets_facultatifs}, "\"x\"\"y\",\"z\"", 0},
        // A request outside 0..3 writes no fields.
        cas_guillemets{7, 59, {"a", "b"}, {simple, simple}, "", 0},
        // A kinds array longer than the fields is accepted.
        cas_guillemets{si_necessaire, 124, {"a|b"}, {a_verifier, simple, simple}, "\"a|b\"", 0}));

// A field that holds the file's own line end needs quotation marks whatever its kind: a reader
// of the file would otherwise end the record there.
TEST_F(EcritureFichier, FieldHoldingTheLineEndIsQuotedWhateverItsKind) {
  for (const QString& fin : {QStringLiteral("\u2028"), QStringLiteral("\u2029")}) {
    // Under si_necessaire these four kinds would otherwise be written without quotes, so the
    // quotes must come from the line end found in the content.
    const QList<type_mot> types{simple, guillemets_facultatifs, non_commence,
                                static_cast<type_mot>(42)};
    for (const std::int64_t protection : {si_necessaire, idem_fichier_a_transcrire}) {
      SCOPED_TRACE(protection);
      // The line end is placed in the middle, alone, last and first, one position per kind.
      const QStringList champs{"a" + fin + "b", fin, "c" + fin, fin + "d"};
      {
        ArrayOutputStream sortie(chemin(), QStringLiteral("Unicode UTF-16"), 59, fin, protection);
        // champs must stay untouched, as it is compared below with what the reader returns.
        QStringList copie = champs;
        EXPECT_EQ(sortie.WriteArray(copie, types), 0);
        // The second record shows that the first ended where it should: a line end left unquoted
        // would split it, and the next read would not return "z".
        copie = QStringList{QStringLiteral("z")};
        sortie.WriteArray(copie, {simple});
        sortie.Close();
        ASSERT_FALSE(sortie.erreur);
      }
      // Built once the writer has been closed and destroyed, because the file does not carry its
      // final name before that. The reader must give back the fields without their quotes.
      datafiles::ArrayInputStream lecteur(chemin(), QStringLiteral("Unicode UTF-16"), 59, 59);
      EXPECT_EQ(lecteur.ReadArray_Transcription(), champs);
      EXPECT_EQ(lecteur.ReadArray_Transcription(), QStringList{QStringLiteral("z")});
      EXPECT_TRUE(lecteur.eof);
    }
    // Never quoted: refused like any field that needs quotation marks.
    ArrayOutputStream sortie(chemin(), QStringLiteral("Unicode UTF-8"), 59, fin, jamais);
    QStringList champs{QStringLiteral("a"), "b" + fin};
    // "a" is fine and "b" plus the line end is not, so the result is 2; counted from 1, that is
    // champs[1] below.
    EXPECT_EQ(sortie.WriteArray(champs, {simple, simple}), 2);
    EXPECT_EQ(champs[1], QStringLiteral("Erreur : guillemets nécessaires"));
    sortie.Close();
  }
}

TEST_F(EcritureFichier, FieldsAreRewrittenIntoTheirWrittenForm) {
  ArrayOutputStream sortie(chemin(), QStringLiteral("Unicode UTF-8"), 59, lf, si_necessaire);
  QStringList champs{QStringLiteral("a;b"), QStringLiteral("c")};
  // The caller's list receives the text as written, quotes included: a;b holds the delimiter and
  // comes back enclosed, while "c" is unchanged. A caller that still needs the original values
  // must copy them first.
  sortie.WriteArray(champs, {a_verifier, guillemets_facultatifs});
  EXPECT_EQ(champs, (QStringList{QStringLiteral("\"a;b\""), QStringLiteral("c")}));
  sortie.Close();
}

TEST_F(EcritureFichier, RequestOutsideRangeStillSeparatesRecords) {
  {
    ArrayOutputStream sortie(chemin(), QStringLiteral("Unicode UTF-8"), 59, lf, -1);
    QStringList r{QStringLiteral("a")};
    // Neither call writes field text, but the second still puts a line end before its record,
    // which gives the single "\n" expected below.
    EXPECT_EQ(sortie.WriteArray(r, {simple}), 0);
    EXPECT_EQ(sortie.WriteArray(r, {simple}), 0);
    sortie.Close();
  }
  EXPECT_EQ(lit_octets(chemin()), QByteArray("\n"));
}

// --- characters the encoding cannot hold --------------------------------------------------------

TEST_F(EcritureFichier, UnrepresentableFieldIsReportedNotReplaced) {
  for (const std::int64_t protection :
       {jamais, idem_fichier_a_transcrire, si_necessaire, toujours}) {
    SCOPED_TRACE(protection);
    // Windows Latin 1 holds "é" (E9) and "€" (80), but neither "Ω" nor "α". The fields that fit
    // and those that do not alternate, to show that only the latter are replaced.
    QStringList champs{QStringLiteral("é"), QStringLiteral("Ωx"), QStringLiteral("€"),
                       QStringLiteral("α")};
    {
      ArrayOutputStream sortie(chemin(), QStringLiteral("Windows Latin 1"), 59, lf, protection);
      // Fields 2 and 4 are both replaced and the result names the first. Field 4 is of kind
      // simple, so the check does not depend on the kind.
      EXPECT_EQ(sortie.WriteArray(champs, {a_verifier, a_verifier, simple, simple}), 2);
      sortie.Close();
      // An unrepresentable field is signalled by the result and the rewritten list only; erreur
      // stays false and the file is still delivered.
      EXPECT_FALSE(sortie.erreur);
    }
    EXPECT_EQ(champs[1], QStringLiteral("Erreur : caractère non représentable"));
    EXPECT_EQ(champs[3], QStringLiteral("Erreur : caractère non représentable"));
    const QByteArray octets = lit_octets(chemin());
    // A question mark is the usual substitute when a converter cannot encode a character, so its
    // presence would mean a silent loss.
    EXPECT_FALSE(octets.contains('?'));
    EXPECT_TRUE(octets.contains("\xE9"));
    EXPECT_TRUE(octets.contains("\x80"));
  }
}

TEST_F(EcritureFichier, MacRomanWritesItsOwnBytes) {
  {
    ArrayOutputStream sortie(chemin(), QStringLiteral("mac roman"), 124, QStringLiteral("\r"),
                             si_necessaire);
    QStringList champs{QStringLiteral("€π"), QStringLiteral("Ω")};
    EXPECT_EQ(sortie.WriteArray(champs, {a_verifier, a_verifier}), 0);
    sortie.Close();
  }
  // "€" is db, "π" is b9, the delimiter 124 is 7c and "Ω" is bd. With a single record, the "\r" is
  // not written.
  EXPECT_EQ(lit_octets(chemin()).toHex(), QByteArray("dbb97cbd"));
}

// --- the file appears under its name only when complete ------------------------------------------

TEST_F(EcritureFichier, FileAppearsOnlyWhenClosed) {
  essais::ecrit_octets(chemin(), "ancien");
  {
    ArrayOutputStream sortie(chemin(), QStringLiteral("Unicode UTF-16"), 59, lf, jamais);
    QStringList r{QStringLiteral("nouveau")};
    sortie.WriteArray(r, {simple});
    // The record has been accepted, yet the earlier content must still be under the name until
    // Close.
    EXPECT_EQ(lit_octets(chemin()), QByteArray("ancien"));
    sortie.Close();
    EXPECT_FALSE(sortie.erreur);
  }
  // fffe is the mark and 6e00 is the "n" of "nouveau".
  EXPECT_EQ(lit_octets(chemin()).left(4).toHex(), QByteArray("fffe6e00"));
  // Only the result may remain: a working file left beside it would make the count 2.
  EXPECT_EQ(QDir(dossier_.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(EcritureFichier, StoppedOrAbandonedJobLeavesNoPartialFile) {
  // This earlier file must survive the abandoned job below, whereas the first job writes to a name
  // that does not exist yet.
  essais::ecrit_octets(chemin(QStringLiteral("garde.txt")), "ancien");
  {
    ArrayOutputStream sortie(chemin(), QStringLiteral("Unicode UTF-8"), 59, lf, jamais);
    QStringList r{QStringLiteral("x")};
    sortie.WriteArray(r, {simple});
  }  // destroyed without Close
  {
    ArrayOutputStream sortie(chemin(QStringLiteral("garde.txt")), QStringLiteral("Unicode UTF-8"),
                             59, lf, jamais);
    QStringList r{QStringLiteral("x")};
    sortie.WriteArray(r, {simple});
    // Gives up the result explicitly; as with destruction without Close, the target is left as it
    // was.
    sortie.abandonne();
  }
  EXPECT_FALSE(QFile::exists(chemin()));
  EXPECT_EQ(lit_octets(chemin(QStringLiteral("garde.txt"))), QByteArray("ancien"));
  EXPECT_EQ(QDir(dossier_.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(EcritureFichier, FailuresSetErreurAndCallsCarryOn) {
  // A folder that does not exist.
  ArrayOutputStream absent(dossier_.filePath(QStringLiteral("absent/r.txt")),
                           QStringLiteral("Unicode UTF-8"), 59, lf, jamais);
  // The failure is already known after construction. The later calls must still return normally,
  // and erreur must remain set after Close.
  EXPECT_TRUE(absent.erreur);
  QStringList r{QStringLiteral("x")};
  EXPECT_EQ(absent.WriteArray(r, {simple}), 0);
  absent.WriteFinLigne();
  absent.Close();
  EXPECT_TRUE(absent.erreur);

  // A kinds array shorter than the fields: no line, the file is not given its name.
  {
    ArrayOutputStream court(chemin(), QStringLiteral("Unicode UTF-8"), 59, lf, jamais);
    QStringList champs{QStringLiteral("a"), QStringLiteral("b;c"), QStringLiteral("d")};
    // Two kinds for three fields: erreur is set by this call, and Close neither clears it nor
    // delivers the file.
    EXPECT_EQ(court.WriteArray(champs, {simple, delimiteur_inclus}), 2);
    EXPECT_TRUE(court.erreur);
    court.Close();
    EXPECT_TRUE(court.erreur);
  }
  EXPECT_FALSE(QFile::exists(chemin()));
}

// A result file chosen over something that is not a regular file (here a pipe, and a link to it;
// a device node is refused the same way) is refused: the writer never puts a file in its place.
TEST_F(EcritureFichier, TargetThatIsNotARegularFileIsRefused) {
  const QString tube = chemin(QStringLiteral("tube"));
  // An assertion that ends the test, since nothing below has meaning without the pipe. Opening a
  // pipe for writing normally blocks until a reader appears, so a writer that simply opened it
  // could hang here.
  ASSERT_EQ(::mkfifo(tube.toLocal8Bit().constData(), 0600), 0);
  const QString lien = chemin(QStringLiteral("lien_vers_tube"));
  ASSERT_TRUE(QFile::link(tube, lien));
  for (const QString& cible : {tube, lien}) {
    SCOPED_TRACE(cible.toStdString());
    ArrayOutputStream sortie(cible, QStringLiteral("Unicode UTF-8"), 59, lf, jamais);
    QStringList r{QStringLiteral("x")};
    sortie.WriteArray(r, {simple});
    sortie.Close();
    EXPECT_TRUE(sortie.erreur);
    struct stat st {};
    // stat follows links, so both passes examine the pipe itself and would notice a regular file
    // put in its place.
    ASSERT_EQ(::stat(cible.toLocal8Bit().constData(), &st), 0);
    EXPECT_FALSE(S_ISREG(st.st_mode));
  }
  // Replacing the link with another pipe would pass the stat check, so the link itself is checked
  // here.
  EXPECT_TRUE(QFileInfo(lien).isSymLink());
}

// A disk that takes no more bytes (here a file-size limit of 0, which fails writes the same way):
// the failure is reported and the earlier file is kept whole.
TEST_F(EcritureFichier, FullDiskIsAFailureAndKeepsTheEarlierFile) {
  essais::ecrit_octets(chemin(), "ancien");
  // By default SIGXFSZ ends the process when a write exceeds the limit. Once it is ignored, the
  // write fails with an error that the writer can report.
  const auto signal_avant = std::signal(SIGXFSZ, SIG_IGN);
  rlimit avant{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &avant), 0);
  rlimit plein = avant;
  // Only the soft limit is lowered. The hard limit is kept, so the process may raise the soft one
  // again without special rights.
  plein.rlim_cur = 0;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &plein), 0);
  bool erreur = false;
  {
    ArrayOutputStream sortie(chemin(), QStringLiteral("Unicode UTF-8"), 59, lf, jamais);
    QStringList r{QStringLiteral("nouveau")};
    sortie.WriteArray(r, {simple});
    sortie.Close();
    // Kept for later: the limit applies to the whole process, so it is lifted before the checks,
    // which may have output of their own to write.
    erreur = sortie.erreur;
  }
  ::setrlimit(RLIMIT_FSIZE, &avant);
  std::signal(SIGXFSZ, signal_avant);
  EXPECT_TRUE(erreur);
  EXPECT_EQ(lit_octets(chemin()), QByteArray("ancien"));
  // Hidden files are counted too, so a leftover working file whose name starts with a dot would
  // also be noticed.
  EXPECT_EQ(QDir(dossier_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(EcritureFichier, FolderWithoutWriteRightIsAFailure) {
  QDir(dossier_.path()).mkdir(QStringLiteral("lecture_seule"));
  const QString dossier = dossier_.filePath(QStringLiteral("lecture_seule"));
  // Read and execute rights let the folder be entered and listed, but no file can be created in
  // it.
  QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  // An account such as root can write despite the permissions, so the failure expected below would
  // not occur.
  if (QFileInfo(dossier).isWritable())
    GTEST_SKIP() << "running with rights that ignore permissions";
  ArrayOutputStream sortie(dossier + QStringLiteral("/r.txt"), QStringLiteral("Unicode UTF-8"), 59,
                           lf, jamais);
  sortie.Close();
  EXPECT_TRUE(sortie.erreur);
  // Deleting entries from a folder needs the write right on it, so the right is given back before
  // dossier_ is cleaned up.
  QFile::setPermissions(dossier,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace
