// Instant command-line runs: the run itself, with its outputs in memory.
#include <gtest/gtest.h>

#include "app/execution_instantanee.h"
#include "commun/hors_table.h"

namespace {

// Stands in for the real outputs and keeps the last delivery of each kind. Nothing is reset
// between runs: an object used for several runs shows what the latest delivery wrote, so each
// run's bytes must be checked before the next run replaces them.
class LivraisonMemoire : public app::livraison_resultats {
 public:
  // The answer of all three methods. Set to false, it makes a run see its delivery refused, though
  // the content is still recorded.
  bool accepte = true;
  QByteArray sortie;
  QString presse;
  // Stays at -1 until a result file is delivered, which tells a file delivery from one to the
  // standard output, since both fill `sortie`.
  qint64 numero = -1;
  bool sortie_standard(const QByteArray& octets) override {
    sortie = octets;
    return accepte;
  }
  bool fichier_resultat(qint64 n, const QByteArray& octets) override {
    numero = n;
    sortie = octets;
    return accepte;
  }
  bool presse_papiers(const QString& texte) override {
    presse = texte;
    return accepte;
  }
};

// Decodes each argument as UTF-8: the two bytes C2 A7 become the single character U+00A7 that the
// spellings start with.
QStringList args(std::initializer_list<const char*> liste) {
  QStringList l;
  for (const char* a : liste) l << QString::fromUtf8(a);
  return l;
}

// A parameter word valid in every way but its symbology, which is past the last one.
const std::string mot_hors_table = essais::mot_hors_table();

// Takes the text up to its first zero byte. Expected bytes that hold a zero must be built with an
// explicit length instead, as the big-endian check of the next test does.
QByteArray utf8(const char* texte) { return QByteArray(texte); }

TEST(ExecutionInstantanee, ErrorsReplaceTheResultsInTheRequestedOutput) {
  struct Cas {
    QStringList arguments;
    QByteArray attendu;
  };
  // This message has a no-break space (C2 A0) before its colon, while the command-line messages
  // below have a plain one. The comparison is byte for byte, so the two must not be made alike.
  const QByteArray mot_invalide =
      utf8("Erreur\xC2\xA0: param\xC3\xA8tre de transcription invalide");
  // An error about the whole command line comes once, after the byte order mark when the encoding
  // has one (U8B). A refused parameter word comes once for each value: P0010 with "1" and "2"
  // gives two messages with one line feed between them and none at the end. In the last row both
  // values give empty text, which leaves only the line end, 13 then 10.
  const Cas cas[] = {
      {args({"-s", "U8", "10"}),
       utf8("Erreur : nombre de param\xC3\xA8tres de la ligne de commande invalide")},
      {args({"-s", "XX", "10", "P0110", "1"}),
       utf8("Erreur : param\xC3\xA8tre d'encodage de la ligne de commande invalide")},
      {args({"-s", "U8B", "11", "P0110", "1"}),
       QByteArray("\xEF\xBB\xBF") +
           utf8("Erreur : param\xC3\xA8tre fin de ligne de la ligne de commande invalide")},
      {args({"-s", "U8", "10", "P0010", "1", "2"}), mot_invalide + "\n" + mot_invalide},
      {args({"-s", "U8", "10", mot_hors_table.c_str(), "1"}), mot_invalide},
      {args({"-s", "U8", "10", "P011", "1"}), mot_invalide},
      {args({"-s", "U8", "10", "Q0110", "1"}), mot_invalide},
      {args({"-s", "U8", "10", "P0120", "1"}), mot_invalide},
      {args({"-s", "U8", "10", "P0112", "1"}), mot_invalide},  // the command line takes 0 or 1 only
      {args({"-s", "U8", "10", "P0110"}), QByteArray()},       // no value: one empty line
      {args({"-s", "U8", "1310", "P0110", "", "\xC2\xA7"}), QByteArray("\r\n")},
  };
  // A new delivery for each case, so that bytes left by one cannot pass for the output of the
  // next.
  for (const auto& c : cas) {
    LivraisonMemoire livraison;
    EXPECT_EQ(app::lc_execute_instantane(c.arguments, livraison).rapport, QString())
        << c.arguments.join(' ').toStdString();
    EXPECT_EQ(livraison.sortie, c.attendu) << c.arguments.join(' ').toStdString();
  }
}

TEST(ExecutionInstantanee, EncodingsAndLineEnds) {
  LivraisonMemoire livraison;
  // Values refused by every encoder give the same short text on each line.
  ASSERT_EQ(app::lc_execute_instantane(
                args({"-s", "U16B", "1310", mot_hors_table.c_str(), "a", "b"}), livraison)
                .rapport,
            QString());
  const QString ligne = QStringLiteral("Erreur\u00A0: paramètre de transcription invalide");
  const QString texte = ligne + "\r\n" + ligne;
  // U16B is expected to start with the mark FF FE, then give each character low byte first: "E" is
  // 45 00, the no-break space A0 00, the line end 0D 00 0A 00.
  QByteArray attendu("\xFF\xFE", 2);
  for (const QChar c : texte) {
    attendu += char(c.unicode() & 0xFF);
    attendu += char(c.unicode() >> 8);
  }
  EXPECT_EQ(livraison.sortie, attendu);

  ASSERT_EQ(
      app::lc_execute_instantane(args({"-s", "MR", "13", mot_hors_table.c_str(), "a"}), livraison)
          .rapport,
      QString());
  // In Mac Roman the no-break space is CA and "è" is 8F, one byte each. A single value has no line
  // end after it.
  EXPECT_EQ(livraison.sortie, QByteArray("Erreur\xCA: param\x8Ftre de transcription invalide"));
  ASSERT_EQ(app::lc_execute_instantane(
                args({"-s", "U61", "2029", mot_hors_table.c_str(), "a", "b"}), livraison)
                .rapport,
            QString());
  // U61 writes the high byte first and no mark: the output opens directly with 00 45, the letter
  // "E". The length 2 is needed because the literal starts with a zero byte.
  EXPECT_EQ(livraison.sortie.left(2), QByteArray("\0E", 2));
  EXPECT_TRUE(livraison.sortie.contains(QByteArray("\x20\x29", 2)));
}

TEST(ExecutionInstantanee, UninterpretableArgumentsGiveTheReport) {
  LivraisonMemoire livraison;
  EXPECT_EQ(app::lc_execute_instantane(args({"-x", "U8", "10"}), livraison).rapport,
            QStringLiteral("Les paramètres de ligne de commande suivants ont été trouvés\u00A0:\n"
                           "   -x\n   U8\n   10\nmais n'ont pas pu être interprétés\u00A0!"));
  // Zero, a number of ten digits, a word and a negative number are all refused as file numbers.
  // The same delivery serves every run, so the check after the loop covers them all.
  for (const char* numero : {"0", "1000000000", "abc", "-3"}) {
    EXPECT_FALSE(app::lc_execute_instantane(args({"-f", numero, "U8", "10", "P0110"}), livraison)
                     .rapport.isEmpty());
  }
  EXPECT_EQ(livraison.numero, -1);  // nothing was written
  // The fraction is dropped, not rounded: 12.9 names file 12. With no value given, the file holds
  // the byte order mark alone.
  EXPECT_EQ(
      app::lc_execute_instantane(args({"-f", "12.9", "U8B", "10", "P0110"}), livraison).rapport,
      QString());
  EXPECT_EQ(livraison.numero, 12);
  EXPECT_EQ(livraison.sortie, QByteArray("\xEF\xBB\xBF"));

  // One argument gives the singular wording and an indent of one space; several give the plural
  // and three spaces.
  EXPECT_EQ(app::lc_compose_message_erreur(args({"-z"})),
            QStringLiteral("Le paramètre de ligne de commande suivant a été trouvé\u00A0:\n -z\n"
                           "mais n'a pas pu être interprété\u00A0!"));
  // Seven arguments: the first five are listed and "etc..." stands for the other two.
  EXPECT_EQ(
      app::lc_compose_message_erreur(args({"1", "2", "3", "4", "5", "6", "7"})),
      QStringLiteral(
          "Les paramètres de ligne de commande suivants ont été trouvés\u00A0:\n"
          "   1\n   2\n   3\n   4\n   5\n   etc...\nmais n'ont pas pu être interprétés\u00A0!"));
  // Six arguments are still listed in full, so the shortening starts at seven. An empty argument
  // keeps its own line.
  EXPECT_EQ(app::lc_compose_message_erreur(args({"1", "", "3", "4", "5", "6"})),
            QStringLiteral(
                "Les paramètres de ligne de commande suivants ont été trouvés\u00A0:\n"
                "   1\n   \n   3\n   4\n   5\n   6\nmais n'ont pas pu être interprétés\u00A0!"));
}

// Mac Roman and Windows Latin 1 have no code for U+2028 and U+2029: lines could not be told
// apart, so the arguments are not interpreted and nothing is delivered.
TEST(ExecutionInstantanee, LineEndsTheEncodingCannotWriteAreRefused) {
  for (const char* encodage : {"MR", "WL1"}) {
    for (const char* fin : {"2028", "2029"}) {
      // The same refusal is expected for the standard output and for a numbered file.
      for (const QStringList& arguments :
           {args({"-s", encodage, fin, "P0110", "978020137962", "1"}),
            args({"-f", "5", encodage, fin, "P0110", "978020137962", "1"})}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        // New for each run: the -1 and the empty bytes below then show that this run delivered
        // nothing.
        LivraisonMemoire livraison;
        const app::issue_instantanee issue = app::lc_execute_instantane(arguments, livraison);
        EXPECT_TRUE(issue.non_interpretable);
        EXPECT_EQ(issue.rapport, app::lc_compose_message_erreur(arguments));
        EXPECT_EQ(livraison.numero, -1);
        EXPECT_EQ(livraison.sortie, QByteArray());
      }
    }
  }
}

TEST(ExecutionInstantanee, UndeliveredResultsGiveTheFailureReport) {
  LivraisonMemoire livraison;
  livraison.accepte = false;
  // The echo stops after the first value, and "..." stands for those that follow. Here it leaves
  // out "-s", which it keeps when the arguments end before a parameter word; "-f" with its number
  // and "-c" are kept too.
  EXPECT_EQ(
      app::lc_execute_instantane(args({"-s", "U8", "10", "P0110", "1", "2"}), livraison).rapport,
      QStringLiteral(
          "Le fichier de résultats correspondant aux paramètres de ligne de commande\u00A0:\n"
          "U8 10 P0110 1 ...\nn'a pas pu être créé\u00A0!"));
  EXPECT_EQ(app::lc_execute_instantane(args({"-s", "U8"}), livraison).rapport,
            QStringLiteral(
                "Le fichier de résultats correspondant aux paramètres de ligne de commande\u00A0:\n"
                "-s U8\nn'a pas pu être créé\u00A0!"));
  EXPECT_EQ(app::lc_execute_instantane(args({"-f", "7", "U8", "10", "P0110", "1", "2"}), livraison)
                .rapport,
            QStringLiteral(
                "Le fichier de résultats correspondant aux paramètres de ligne de commande\u00A0:\n"
                "-f 7 U8 10 P0110 1 ...\nn'a pas pu être créé\u00A0!"));
  EXPECT_EQ(app::lc_execute_instantane(args({"-c", "P0110", "1", "2"}), livraison).rapport,
            QStringLiteral(
                "Le fichier de résultats correspondant aux paramètres de ligne de commande\u00A0:\n"
                "-c P0110 1 ...\nn'a pas pu être créé\u00A0!"));
}

// A parameter of more than 100 characters is echoed by its first 100 and "...", never cut inside a
// character; the reason is given whole.
TEST(ExecutionInstantanee, LongParametersAreEchoedByTheirBeginning) {
  const QString cent(100, u'A');
  // 100,001 characters, one more than the limit that the report names.
  const QString longue = QString(100'000, u'A') + u'A';
  LivraisonMemoire livraison;
  // The delivery would accept here, so the failure comes from the value's length alone. The first
  // "..." ends the shortened value, the second stands for the value "B" after it.
  EXPECT_EQ(
      app::lc_execute_instantane(QStringList{"-s", "U8", "10", "P0900", longue, "B"}, livraison)
          .rapport,
      "Le fichier de résultats correspondant aux paramètres de ligne de commande\u00A0:\nU8 10 "
      "P0900 " +
          cent +
          "... ...\nn'a pas pu être créé\u00A0!\nUne valeur compte plus de 100\u00A0000 "
          "caractères.");
  EXPECT_EQ(livraison.sortie, QByteArray());
  // Exactly 100 characters: whole. A character outside the Basic Multilingual Plane across the
  // limit: left out whole.
  const QString clef = QString(99, u'1') + QString::fromUtf8("\xF0\x9F\x98\x80") + u'2';
  // `clef` has 99 digits, then a character stored as two UTF-16 units, the 100th and 101st. A
  // plain cut at 100 units would keep half of it, so the echo stops at 99.
  EXPECT_EQ(app::lc_compose_message_erreur(QStringList{"-z", cent, clef}),
            "Les paramètres de ligne de commande suivants ont été trouvés\u00A0:\n   -z\n   " +
                cent + "\n   " + QString(99, u'1') +
                "...\nmais n'ont pas pu être interprétés\u00A0!");
  EXPECT_EQ(app::lc_compose_message_erreur(QStringList{cent + u'A'}),
            "Le paramètre de ligne de commande suivant a été trouvé\u00A0:\n " + cent +
                "...\nmais n'a pas pu être interprété\u00A0!");
}

// A batch gives, line for line, what each of its values gives alone: plain, spelled, outside
// the Basic Multilingual Plane, empty, refused.
TEST(ExecutionInstantanee, ABatchIsItsValuesOneByOne) {
  // The literals are split after \xA7 because a hexadecimal escape takes in every hexadecimal
  // digit that follows: "\xA732B" would be read as one escape.
  const QStringList valeurs = args({"978020137962",
                                    "A\xC2\xA7"
                                    "32B",
                                    "\xC2\xA7", "", "\xF0\x9F\x98\x80", "12\xC3\xA9",
                                    "\xC2\xA7\xC2\xA7"
                                    "1(01)1",
                                    "abc"});
  for (const char* mot : {"P0110", "P0810", "P0300*"}) {
    // The encodings used here must write no byte order mark: each single run would repeat it,
    // while the batch would have it once.
    for (const QStringList& entete :
         {args({"-s", "U16", "1310", mot}), args({"-s", "MR", "13", mot}),
          args({"-s", "U8", "2029", mot})}) {
      SCOPED_TRACE((entete.join(' ')).toStdString());
      LivraisonMemoire lot;
      ASSERT_EQ(app::lc_execute_instantane(entete + valeurs, lot).rapport, QString());
      QByteArray attendu;
      QByteArray fin;
      {
        LivraisonMemoire deux;
        // Two empty values give two empty results, so the whole output is the line end between
        // them, already in the encoding under test.
        ASSERT_EQ(app::lc_execute_instantane(entete + args({"", ""}), deux).rapport, QString());
        fin = deux.sortie;
      }
      for (qsizetype i = 0; i < valeurs.size(); ++i) {
        LivraisonMemoire une;
        ASSERT_EQ(app::lc_execute_instantane(entete + QStringList{valeurs[i]}, une).rapport,
                  QString());
        // Line ends go between results only: none before the first, none after the last.
        if (i > 0) attendu += fin;
        attendu += une.sortie;
      }
      EXPECT_EQ(lot.sortie, attendu);
    }
  }
}

TEST(ExecutionInstantanee, SpellingsOfBlankQuoteAndEmptyValue) {
  LivraisonMemoire livraison;
  // Code 39 reports the position of the first character it refuses: the spelled blank counts as
  // one character, the spelled quote as the refused one.
  ASSERT_EQ(app::lc_execute_instantane(args({"-c", "P0300*",
                                             "A\xC2\xA7"
                                             "32B",
                                             "\xC2\xA7", "",
                                             "\xC2\xA7"
                                             "99"}),
                                       livraison)
                .rapport,
            QString());
  // The clipboard receives text, not encoded bytes, with a line feed between results. The split
  // keeps empty parts, so the line at index i belongs to the value at index i.
  const QStringList lignes = livraison.presse.split('\n');
  ASSERT_EQ(lignes.size(), 4);
  // The lone U+00A7 at index 1 gives the same empty line as the really empty value at index 2.
  EXPECT_TRUE(lignes[1].isEmpty());
  EXPECT_TRUE(lignes[2].isEmpty());
}

}  // namespace

namespace {

TEST(ExecutionInstantanee, SpellingsLeaveTranscriberEscapesAlone) {
  // A mark followed by 32 or 34 becomes the blank or the quote with that character code. A doubled
  // mark is kept as a pair, and its second half starts no spelling: in the fourth row the pair and
  // the "1" stay, and only the later mark with 32 turns into a blank. Other numbers stay as typed.
  // A lone mark also comes back unchanged, so its meaning as an empty value in a run does not come
  // from this function.
  const struct {
    const char* argument;
    const char* attendu;
  } cas[] = {
      {"A\xC2\xA7"
       "32B",
       "A B"},
      {"\xC2\xA7"
       "34x\xC2\xA7"
       "34",
       "\"x\""},
      {"\xC2\xA7\xC2\xA7"
       "32",
       "\xC2\xA7\xC2\xA7"
       "32"},
      {"\xC2\xA7\xC2\xA7"
       "1\xC2\xA7"
       "32",
       "\xC2\xA7\xC2\xA7"
       "1 "},
      {"\xC2\xA7"
       "99",
       "\xC2\xA7"
       "99"},
      {"\xC2\xA7", "\xC2\xA7"},
      {"x\xC2\xA7"
       "3",
       "x\xC2\xA7"
       "3"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(app::valeur_de_ligne_de_commande(QString::fromUtf8(c.argument)),
              QString::fromUtf8(c.attendu))
        << c.argument;
  }
}

}  // namespace
