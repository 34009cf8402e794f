// Recognition and reading of received files: instruction files in their eight encodings and
// five line ends, messages between instances, saved states, and everything else.
#include <sys/stat.h>

#include <random>

#include "commun/hors_table.h"
#include "datafiles/codage_texte.h"
#include "environnement.h"
#include "server/fichier_recu.h"

using namespace encodages;
using namespace serveur;

namespace {

// One row gives what the reader must recognise. The same first bytes check the files built by the
// tests and serve as signatures in front of random noise.
struct Encodage {
  encodage_fichier encodage;
  const char* code;
  QByteArray debut;  // the first eight bytes of an instruction file
  bool octet;        // one byte per character: no U+2028 nor U+2029
};

// The sign § is A7 in Windows Latin 1, C2 A7 in UTF-8 and A4 in Mac Roman, so the opening bytes
// tell the encodings apart even without a mark. Lengths are explicit because some rows hold zero
// bytes. The noise test picks rows modulo 8, so the table must not get shorter.
const Encodage encodages[] = {
    {encodage_fichier::wl1, "WL1", QByteArray("\xA7\x51\x75\x6F\x72\x76\x69\x6E", 8), true},
    {encodage_fichier::u8, "U8", QByteArray("\xC2\xA7\x51\x75\x6F\x72\x76\x69", 8), false},
    {encodage_fichier::u8b, "U8B", QByteArray("\xEF\xBB\xBF\xC2\xA7\x51\x75\x6F", 8), false},
    {encodage_fichier::u16b, "U16B", QByteArray("\xFF\xFE\xA7\x00\x51\x00\x75\x00", 8), false},
    {encodage_fichier::u16, "U16", QByteArray("\xA7\x00\x51\x00\x75\x00\x6F\x00", 8), false},
    {encodage_fichier::u61b, "U61B", QByteArray("\xFE\xFF\x00\xA7\x00\x51\x00\x75", 8), false},
    {encodage_fichier::u61, "U61", QByteArray("\x00\xA7\x00\x51\x00\x75\x00\x6F", 8), false},
    {encodage_fichier::mr, "MR", QByteArray("\xA4\x51\x75\x6F\x72\x76\x69\x6E", 8), true},
};

// The first member only labels the trace. CR LF is a single line end of two characters, which is
// why the tests look at the size of the string before its code.
const std::pair<const char*, QString> fins_de_ligne[] = {
    {"10", "\n"},
    {"13", "\r"},
    {"1310", "\r\n"},
    {"2028", QString(QChar(0x2028))},
    {"2029", QString(QChar(0x2029))},
};

// "§Quorvine", then `reste`, in the encoding and with its mark.
QByteArray fichier(encodage_fichier e, const QString& reste) {
  // The description gives both the mark and the text encoding, so u8 and u8b, for instance, differ
  // here only by the three bytes EF BB BF.
  const description_encodage& d = decrit(e);
  return datafiles::qt_octets(marque_selon_genre(d.genre_marque)) +
         datafiles::encode_texte(d.texte, QString::fromUtf8("§Quorvine") + reste);
}

// The bytes are taken as they stand, without conversion, up to the first zero byte; some callers
// pass Mac Roman bytes through it.
QByteArray wl1(const char* texte) { return QByteArray(texte); }

TEST(FichierRecu, EveryEncodingAndLineEnd) {
  // The empty last item makes each file finish with a line end, and it must come back as an empty
  // last line rather than be dropped.
  const QStringList lignes{"12", "P0110", "123456789012", QString::fromUtf8("é"), ""};
  for (const Encodage& e : encodages) {
    for (const auto& [code_fin, fin] : fins_de_ligne) {
      SCOPED_TRACE(std::string(e.code) + " " + code_fin);
      // The leading line end closes the header line, which is not among the lines returned: the
      // first of those is the process number.
      const QByteArray octets = fichier(e.encodage, fin + lignes.join(fin));
      EXPECT_EQ(octets.left(8), e.debut);
      const fichier_recu r = analyse_fichier_recu(octets);
      if (e.octet && fin.size() == 1 && fin[0].unicode() > 0xFF) {
        // Mac Roman and Windows Latin 1 cannot carry these line ends.
        EXPECT_EQ(r.nature, nature_fichier_recu::sans_fin_de_ligne);
        continue;
      }
      ASSERT_EQ(r.nature, nature_fichier_recu::instructions);
      EXPECT_EQ(r.encodage, e.encodage);
      EXPECT_EQ(r.fin_de_ligne, fin);
      EXPECT_EQ(r.lignes(), lignes);
      // The first line gives the process number, the second the parameter word, and all that
      // follow are values, hence mid(2) below.
      EXPECT_EQ(r.numero_process, 12);
      ASSERT_TRUE(r.parametres.has_value());
      EXPECT_EQ(transcription::numero(r.parametres->numero_codage), 1);
      EXPECT_TRUE(r.parametres->demande_reserves);
      EXPECT_EQ(r.parametres->nb_car_controle, 0);
      EXPECT_EQ(r.valeurs(), lignes.mid(2));
    }
  }
}

TEST(FichierRecu, WorkedByteExamples) {
  const fichier_recu r = analyse_fichier_recu(wl1("\xA7Quorvine\r\n12\r\nP0110\r\n123456789012"));
  ASSERT_EQ(r.nature, nature_fichier_recu::instructions);
  EXPECT_EQ(r.encodage, encodage_fichier::wl1);
  EXPECT_EQ(r.numero_process, 12);
  EXPECT_EQ(r.valeurs(), QStringList{"123456789012"});

  const QString corps = QStringLiteral("\r\n12\r\nP0110\r\n123456789012");
  const QByteArray u16 = fichier(encodage_fichier::u16, corps);
  // "§Quorvine" has nine characters, so in UTF-16 it fills 2 × 9 = 18 bytes; the two bytes of the
  // mark move the line end to 20.
  EXPECT_EQ(u16.mid(18, 4), QByteArray("\r\0\n\0", 4));  // the first line end at byte 18
  const QByteArray u16b = fichier(encodage_fichier::u16b, corps);
  EXPECT_EQ(u16b.mid(20, 4), QByteArray("\r\0\n\0", 4));  // at byte 20 after FF FE
  for (const QByteArray& octets : {u16, u16b}) {
    EXPECT_EQ(analyse_fichier_recu(octets).valeurs(), QStringList{"123456789012"});
  }

  // Only the first eight bytes are compared: the end of the header is skipped.
  EXPECT_EQ(analyse_fichier_recu(wl1("\xA7QuorvinX\n1\nP0110\nv")).nature,
            nature_fichier_recu::instructions);
  // In a one-byte encoding the first eight bytes are § and "Quorvin", so the changed letter is the
  // ninth byte. Mac Roman is still recognised, by its first byte A4.
  EXPECT_EQ(analyse_fichier_recu(wl1("\xA4QuorvinX\r1\rP0110\rv")).encodage, encodage_fichier::mr);
}

// The first line end found, the one that closes the header, decides how the rest of the file is
// split.
TEST(FichierRecu, LinesFollowTheFirstLineEnd) {
  // With LF, a CR stays in the line's text.
  fichier_recu r = analyse_fichier_recu(wl1("\xA7Quorvine\n7\nP0110\na\r\nb"));
  EXPECT_EQ(r.lignes(), QStringList({"7", "P0110", "a\r", "b"}));
  // With CR LF, a lone CR and a lone LF end lines as well.
  r = analyse_fichier_recu(wl1("\xA7Quorvine\r\n7\rP0110\na\r\nb\n\rc"));
  // The pair CR LF counts once, but LF CR is not a pair: after "b", LF ends that line and CR ends
  // an empty one before "c".
  EXPECT_EQ(r.lignes(), QStringList({"7", "P0110", "a", "b", "", "c"}));
  // With CR, a following LF belongs to the next line.
  r = analyse_fichier_recu(wl1("\xA7Quorvine\r7\rP0110\r\na"));
  EXPECT_EQ(r.lignes(), QStringList({"7", "P0110", "\na"}));
  // Mac Roman bytes are decoded.
  r = analyse_fichier_recu(wl1("\xA4Quorvine\r7\rP0110\r\x8E\xA4"));
  EXPECT_EQ(r.valeurs(), QStringList{QString::fromUtf8("é§")});
}

TEST(FichierRecu, HeaderProcessNumberAndParameterWord) {
  // The number is read from the start of its line and the rest is ignored: "12.9" gives 12 and "
  // +5 clients" gives 5. It must be at least 1, so "0.9", read as 0, is refused. A number too
  // large to hold also gives 0, while -3 is reported as read, although refused.
  struct Cas {
    const char* contenu;  // after the header, in Windows Latin 1
    nature_fichier_recu nature;
    qint64 numero;
  } cas[] = {
      {"\n12.9\nP0110\nv", nature_fichier_recu::instructions, 12},
      {"\n012\nP0110\nv", nature_fichier_recu::instructions, 12},
      {"\n  +5 clients\nP0110\nv", nature_fichier_recu::instructions, 5},
      {"\n0\nP0110\nv", nature_fichier_recu::numero_incorrect, 0},
      {"\n-3\nP0110\nv", nature_fichier_recu::numero_incorrect, -3},
      {"\nabc\nP0110\nv", nature_fichier_recu::numero_incorrect, 0},
      {"\n0.9\nP0110\nv", nature_fichier_recu::numero_incorrect, 0},
      {"\n99999999999999999999\nP0110\nv", nature_fichier_recu::numero_incorrect, 0},
      {"\n\nP0110\nv", nature_fichier_recu::numero_incorrect, 0},
      {"\n12\nP0110", nature_fichier_recu::tronque, 12},  // no line end after the word
      {"\n12", nature_fichier_recu::tronque, 12},
      {"\n12\nP0110\n", nature_fichier_recu::instructions, 12},  // one empty value line
      {"", nature_fichier_recu::sans_fin_de_ligne, 0},
      {"x\n12\nP0110\nv", nature_fichier_recu::sans_fin_de_ligne, 0},
      {" \n12\nP0110\nv", nature_fichier_recu::sans_fin_de_ligne, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.contenu);
    // The nine header bytes are enough for recognition, so an empty remainder is reported as
    // lacking a line end, not as an unknown file. Anything between the header and its line end,
    // even a space, gives the same result.
    const fichier_recu r = analyse_fichier_recu(QByteArray("\xA7Quorvine") + c.contenu);
    EXPECT_EQ(r.nature, c.nature);
    EXPECT_EQ(r.numero_process, c.numero);
  }
  // The line end after the word is what completes the file: without it the file counts as cut
  // short, with it there is one value, which is empty.
  EXPECT_EQ(analyse_fichier_recu(wl1("\xA7Quorvine\n12\nP0110\n")).valeurs(), QStringList{""});

  // An invalid word does not stop the reading: its values get the invalid-word result later.
  const std::string hors_table = essais::mot_hors_table();
  // The file stays an instruction file, but its parameters are absent, so code that uses them must
  // test for them first. The case matters too: "p0110" is not "P0110".
  for (const char* mot : {"p0110", hors_table.c_str(), "P0120", "P011", "P0010", ""}) {
    const fichier_recu r = analyse_fichier_recu(QByteArray("\xA7Quorvine\n1\n") + mot + "\nv");
    EXPECT_EQ(r.nature, nature_fichier_recu::instructions) << mot;
    EXPECT_FALSE(r.parametres.has_value()) << mot;
  }
  const fichier_recu r = analyse_fichier_recu(wl1("\xA7Quorvine\n1\nP1419bd\nv"));
  // Reading an absent optional is undefined, so the test must stop here if the word was refused.
  ASSERT_TRUE(r.parametres.has_value());
  EXPECT_EQ(r.parametres->nb_car_controle, 9);
  EXPECT_EQ(r.parametres->chaine_speciale, "bd");
}

TEST(FichierRecu, OtherKindsOfFile) {
  // Recognition needs eight bytes: eight zeros have a nature of their own, seven are just unknown.
  // A message needs its whole four-letter code, and a saved state needs both the encoding in its
  // XML declaration and the right root name. The UTF-8 mark has a literal of its own because
  // "\xBF12" would be read as one long hexadecimal escape.
  struct Cas {
    QByteArray octets;
    nature_fichier_recu nature;
  } cas[] = {
      {QByteArray(), nature_fichier_recu::vide},
      {QByteArray(8, '\0') + "suite", nature_fichier_recu::zeros},
      {QByteArray(7, '\0'), nature_fichier_recu::non_reconnu},
      {"QuorvineXxxx", nature_fichier_recu::non_reconnu},
      {"QuorvineQui", nature_fichier_recu::non_reconnu},
      {"Quorvine", nature_fichier_recu::non_reconnu},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine><main/></quorvine>",
       nature_fichier_recu::etat},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvinf/>", nature_fichier_recu::non_reconnu},
      {"<?xml version=\"1.0\"?><quorvine/>", nature_fichier_recu::non_reconnu},
      {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", nature_fichier_recu::non_reconnu},
      {"\xA7Quorvi", nature_fichier_recu::non_reconnu},  // cut inside its first eight bytes
      {"\xEF\xBB\xBF"
       "12\nP0110\nv",
       nature_fichier_recu::non_reconnu},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(analyse_fichier_recu(c.octets).nature, c.nature) << c.octets.toStdString();
  }

  // The eight letters of the signature and the four of the code make twelve bytes; all that
  // follows is the payload, decoded from UTF-8. Its first character is kept as it is, "@" and "/"
  // included, and it may be empty.
  struct Message {
    const char* octets;
    code_message code;
    QString charge;
  } messages[] = {
      {"QuorvineMont", code_message::mont, ""},
      {"QuorvineQuit", code_message::quit, ""},
      {"QuorvineErre@1er mars 2027 \xC3\xA9", code_message::erre,
       QString::fromUtf8("@1er mars 2027 é")},
      {"QuorvineEtat/home/u/\xC3\xA9tat.quorvine", code_message::etat,
       QString::fromUtf8("/home/u/état.quorvine")},
  };
  for (const Message& m : messages) {
    const fichier_recu r = analyse_fichier_recu(QByteArray(m.octets));
    EXPECT_EQ(r.nature, nature_fichier_recu::message) << m.octets;
    EXPECT_EQ(r.code, m.code) << m.octets;
    EXPECT_EQ(r.charge, m.charge) << m.octets;
  }
}

// Each reason starts with its verb and has no subject, so it reads as the end of a sentence. An
// accepted file has an empty reason.
TEST(FichierRecu, RefusalReasons) {
  EXPECT_EQ(raison_refus(nature_fichier_recu::non_reconnu),
            "ne présente pas un entête de fichier d'instructions valide ou a été tronqué.");
  EXPECT_EQ(
      raison_refus(nature_fichier_recu::sans_fin_de_ligne),
      "ne présente pas une première fin de ligne de fichier d'instructions ou a été tronqué.");
  EXPECT_EQ(raison_refus(nature_fichier_recu::numero_incorrect),
            "ne présente pas un numéro de process correct ou a été tronqué.");
  EXPECT_EQ(raison_refus(nature_fichier_recu::tronque), "a été tronqué.");
  EXPECT_EQ(raison_refus(nature_fichier_recu::instructions), "");
}

using LectureFichierRecu = EnvironnementServeur;

TEST_F(LectureFichierRecu, FromDisk) {
  // Only the absent file gives a false "ouvert"; the folder and the pipe below give true with an
  // unrecognised nature, so the flag alone does not tell that content was read.
  EXPECT_FALSE(lit_fichier_recu(chemin("absent.txt")).ouvert);

  ecrit(chemin("demande.txt"), "\xA7Quorvine\n3\nP0110\n4006381333931");
  const lecture_fichier_recu l = lit_fichier_recu(chemin("demande.txt"));
  EXPECT_TRUE(l.ouvert);
  EXPECT_TRUE(l.complet);
  EXPECT_EQ(l.contenu.nature, nature_fichier_recu::instructions);
  EXPECT_EQ(l.contenu.valeurs(), QStringList{"4006381333931"});

  // Neither a folder nor a pipe is read (opening a pipe would wait for a writer).
  QDir().mkpath(chemin("dossier"));
  // The pipe has no writer, so a plain blocking open for reading would hang the test rather than
  // fail it.
  ASSERT_EQ(::mkfifo(qPrintable(chemin("tube")), 0600), 0);
  for (const char* nom : {"dossier", "tube"}) {
    const lecture_fichier_recu autre = lit_fichier_recu(chemin(nom));
    EXPECT_TRUE(autre.ouvert) << nom;
    EXPECT_EQ(autre.contenu.nature, nature_fichier_recu::non_reconnu) << nom;
  }
}

// Whatever the bytes, the reader gives one of its natures, and a file it accepts has what the
// execution needs.
void verifie_coherent(const QByteArray& octets) {
  // An ASSERT in this helper leaves only the helper: a failure is recorded and the calling loop
  // goes on with its next input.
  const fichier_recu r = analyse_fichier_recu(octets);
  if (r.nature == nature_fichier_recu::instructions) {
    // Three lines are the least an accepted file can have: the process number, the parameter word
    // and one value, which may be empty.
    ASSERT_GE(r.lignes().size(), 3);
    ASSERT_GE(r.numero_process, 1);
    ASSERT_TRUE(QStringList({"\n", "\r", "\r\n", QString(QChar(0x2028)), QString(QChar(0x2029))})
                    .contains(r.fin_de_ligne));
  }
  // Below eight bytes no signature can be compared, so the input can only be empty or
  // unrecognised.
  if (octets.size() < 8) {
    ASSERT_TRUE(r.nature == nature_fichier_recu::non_reconnu ||
                r.nature == nature_fichier_recu::vide);
  }
}

TEST(FichierRecu, ShortFuzzNeverAcceptsBrokenFiles) {
  // The seed is fixed and the generator's sequence is set by the C++ standard, so a failing input
  // comes back on each run.
  std::mt19937 alea(20270301);
  std::vector<QByteArray> valides;
  // Eight encodings times five line ends give 40 starting files. Those in a one-byte encoding with
  // U+2028 or U+2029 are not accepted even before any damage, but they must still be read
  // coherently.
  for (const Encodage& e : encodages) {
    for (const auto& [code, fin] : fins_de_ligne) {
      valides.push_back(fichier(
          e.encodage,
          fin + QStringList({"12", "P0311*", "ABC", QString::fromUtf8("€"), ""}).join(fin)));
    }
  }
  valides.push_back("QuorvineErre\xC3\xA9\xFF");
  valides.push_back("<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine/>");
  for (const QByteArray& v : valides) {
    // Every truncation: the header and the first lines cut anywhere.
    for (qsizetype n = 0; n <= v.size(); ++n) {
      verifie_coherent(v.left(n));
      const fichier_recu r = analyse_fichier_recu(v.left(n));
      // The empty cut rightly gives the nature "vide", so the check that follows applies only from
      // eight bytes on.
      if (n < 8) continue;
      ASSERT_NE(r.nature, nature_fichier_recu::vide);
    }
    // Random corruption of a few bytes.
    for (int essai = 0; essai < 200; ++essai) {
      QByteArray abime = v;
      // The same position may be drawn twice, so up to three bytes change. The modulo needs a file
      // that is not empty, which holds for each one in the list.
      for (int k = 0; k < 3; ++k) abime[alea() % abime.size()] = char(alea());
      verifie_coherent(abime);
    }
  }
  // Binary noise, bare or behind each signature.
  for (int essai = 0; essai < 3000; ++essai) {
    // Lengths run from 0 to 95. With length 0 the second call below gets a bare signature of eight
    // bytes, the shortest input that can be recognised as an instruction file.
    QByteArray bruit(qsizetype(alea() % 96), '\0');
    for (char& c : bruit) c = char(alea());
    verifie_coherent(bruit);
    // Noise alone hardly ever starts with a signature; putting one in front takes the random bytes
    // past recognition and into the splitting of lines. The 3000 rounds use each of the eight
    // signatures 375 times.
    verifie_coherent(encodages[essai % 8].debut + bruit);
  }
}

}  // namespace
