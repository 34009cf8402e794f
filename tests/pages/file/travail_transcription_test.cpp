// The file transcription job on a real gauge and a scripted message window: the result file byte
// for byte in each encoding, blank and short records, refused values and the questions, a stop,
// a partial run, a data file that cannot be read, and a result that would be the data file.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QThread>

#include "commun/alerte_factice.h"
#include "commun/options_factices.h"
#include "datafiles/ArrayInputStream.h"
#include "datafiles/ArrayOutputStream.h"
#include "datafiles/jauge_thread.h"
#include "pages/file/travail_transcription.h"
#include "pages/file_pages/pages_fichiers_logique.h"
#include "settings/codage_courant.h"
#include "transcription/classe_objet_transcripteur.h"

namespace {

using namespace pages::trans_fichier;
using namespace datafiles::ArrayPartageStream;

// The final message offers to open the result's folder; this override does nothing, so no test run
// opens a window on the desktop.
class jauge_essai : public datafiles::jauge_thread {
 protected:
  void ouvre_dossier_du_fichier(const QString&) override {}
};

// A file that cannot be opened reads as empty, so a missing file and an empty one look the same to
// the caller. A comparison of two results has to check first that the expected one is not empty.
QByteArray lit(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening for writing empties an earlier file, so a test can call this again for each case. The
// bytes are on disk on return, because the QFile closes as it goes out of scope. A failed ASSERT
// leaves just this helper, not the test that called it.
void ecrit(const QString& chemin, const QByteArray& octets) {
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(octets);
}

// A test writes the data file, adjusts the plan, calls lance(), then looks at three things: the
// bytes of the result file, the counts and report in issue, and the messages logged by alerte.
// SetUp gives a plan that works as it stands, so a test changes only what it is about.
class TravailTranscription : public ::testing::Test {
 protected:
  void SetUp() override {
    // The current options are a pointer to a member of this fixture, so TearDown has to clear it
    // before the member is destroyed.
    parametres::definit_options_courantes(&options);
    parametres::numero_codage = transcription::symbologie::ean_8;  // Ean 8
    donnees = dossier.filePath("donnees.csv");
    plan.fichier_donnees = donnees;
    plan.fichier = dossier.filePath("donnees_result.txt");
    plan.codage = "Unicode UTF-8";
    // The data is read with semicolons (59) and the result written with tabs (9), so a delimiter
    // copied through by mistake would show. It has to be set before colonnes(), which derives the
    // kind of the coded field from it.
    plan.delimiteur = 9;
    plan.fin_ligne = "\r\n";
    colonnes("2", true);
  }
  // The options and the symbology are globals shared with the other tests of the program, so they
  // must not keep this fixture's values.
  void TearDown() override {
    parametres::definit_options_courantes(nullptr);
    parametres::numero_codage = transcription::symbologie::ean_13;
  }
  // Builds the column plan through the page's own check, as the page's entries would. The kind of
  // the coded field comes from plan.delimiteur as it is now, so a test that changes the delimiter
  // must call this again. If the entries are refused, the plan keeps its earlier columns.
  void colonnes(const QString& numero, bool ajout, pages::pages_fichiers::demandes_colonnes d = {}) {
    const verdict_plan v =
        verifie_prepare_saisies({59, numero, ajout, d, pages::pages_fichiers::details_courants(),
                                 parametres::type_mot_selon_codage(plan.delimiteur)});
    ASSERT_TRUE(v.accepte);
    plan.colonnes = v.plan;
  }
  // `apres_ouverture` runs once the reader has opened the data file, before the job starts.
  void lance(const QString& codage_donnees = "Unicode UTF-8",
             std::int64_t maximum = datafiles::jauge_thread::sans_decompte,
             std::function<void()> pendant = {}, std::function<void()> apres_ouverture = {}) {
    pages::pages_fichiers::prepare_transcripteur(t);
    // Set after the general preparation, so that the plan's choice is the one in force when the
    // job starts.
    t.init_erreur_si_vierge = plan.init_erreur_si_vierge;
    datafiles::ArrayInputStream lecture(donnees, codage_donnees, 59, plan.delimiteur, &jauge);
    if (apres_ouverture) apres_ouverture();
    jauge.maximum = maximum;
    jauge.Run = [&] {
      // Any maximum other than sans_decompte means a partial run. The job holds the reader, the
      // plan and the other objects by reference, and the reader is local to lance(), so it must
      // have ended before lance() returns.
      transcription_thread(plan, lecture, t, jauge, maximum != jauge.sans_decompte, issue);
      jauge.lance_timer_final();
    };
    jauge.commencer();
    QElapsedTimer chrono;
    chrono.start();
    // The loop plays the part of the interface: events have to be processed while the job runs on
    // the gauge. The limit of 20 seconds turns a job that hangs into a failed assertion.
    while (jauge.run_en_cours() && chrono.elapsed() < 20000) {
      if (pendant) pendant();
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      QThread::msleep(1);
    }
    ASSERT_FALSE(jauge.run_en_cours());
    jauge.terminer();
  }
  // Gives the expected text from a separate transcriber prepared in the same way. The tests thus
  // check what the job does with a value, not the symbology itself. For a refused value the text
  // returned is the error message.
  QString transcrit(const QString& valeur, QString* checksum = nullptr) {
    transcription::classe_objet_transcripteur r;
    pages::pages_fichiers::prepare_transcripteur(r);
    r.transcrit(valeur.toStdU32String());
    if (checksum) *checksum = QString::fromStdU32String(r.retour_chaine_checksum);
    return QString::fromStdU32String(r.retour_chaine_resultat);
  }

  essais::options_factices options;
  essais::alerte_factice alerte;
  QTemporaryDir dossier;
  QString donnees;
  jauge_essai jauge;
  transcription::classe_objet_transcripteur t;
  plan_transcription plan;
  // Tests that call lance() several times compare this with the last run alone, so the job must
  // not add its counts to those of the run before.
  issue_transcription issue;
};

TEST_F(TravailTranscription, EachEncodingGivesTheSameRecordsByteForByte) {
  const QString texte = "é1;1234567;x\r\né2;1234568;y";
  // The coded text is inserted after column 2, so x and y move to the fourth place. There is a
  // line end between the two records and none after the second.
  const QString attendu = "é1\t1234567\t" + transcrit("1234567") + "\tx\r\né2\t1234568\t" +
                          transcrit("1234568") + "\ty";
  // The third row tells the reader Windows Latin 1 while the bytes are UTF-8 behind a byte order
  // mark: the mark must win over the encoding chosen. The é shows a wrong choice, as its bytes
  // differ from one encoding to another.
  const struct {
    const char* lecture;
    QStringConverter::Encoding codage;
    QByteArray entete;
    const char* ecriture;
  } cas[] = {
      {"Windows Latin 1", QStringConverter::Latin1, "", "Windows Latin 1"},
      {"Unicode UTF-8", QStringConverter::Utf8, "", "Unicode UTF-8"},
      {"Windows Latin 1", QStringConverter::Utf8, "\xEF\xBB\xBF", "Unicode UTF-8 avec entête"},
      {"Unicode UTF-16", QStringConverter::Utf16LE, "", "Unicode UTF-16"},
      {"Unicode UTF-16 inverse (Big Endian)", QStringConverter::Utf16BE, "",
       "Unicode UTF-16 sans entête"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.lecture);
    QStringEncoder e(c.codage);
    ecrit(donnees, c.entete + QByteArray(e(texte)));
    plan.codage = c.ecriture;
    lance(c.lecture);
    QByteArray voulu;
    if (plan.codage == "Unicode UTF-8 avec entête") voulu = "\xEF\xBB\xBF";
    if (plan.codage == "Unicode UTF-16") voulu = "\xFF\xFE";
    // UTF-16 has to be tested before the shorter prefix "Unicode", which matches it too. Both
    // UTF-16 results are little-endian and differ just by the mark added above.
    QStringEncoder s(plan.codage.startsWith("Unicode UTF-16") ? QStringConverter::Utf16LE
                     : plan.codage.startsWith("Unicode")      ? QStringConverter::Utf8
                                                              : QStringConverter::Latin1);
    voulu += QByteArray(s(attendu));
    EXPECT_EQ(lit(plan.fichier), voulu);
    EXPECT_EQ(issue.nombres.nb_lignes, 2);
    EXPECT_EQ(issue.nombres.nb_correctes, 2);
    EXPECT_TRUE(alerte.journal().last().startsWith(
        "lien(OK,Ouvrir le dossier du fichier obtenu)|Transcription d'un fichier"));
  }
  // The data file and the result are the only files left, so the job leaves no working file
  // behind.
  EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files).size(), 2);
}

// Plain records go from the reader's bytes to the writer's: the result is byte for byte what the
// records of code points give (read, transcribed, built by the plan and written one by one),
// for a mix of plain records and others (quotes, non-ASCII text, CR LF, empty fields, short,
// blank and refused records, a last line without its end), whatever the delimiter, the quotes
// asked for, the result's encoding, the column plan and the transcription's kind.
TEST_F(TravailTranscription, PlainRecordsGiveWhatRecordsOfCodePointsGive) {
  // There are 13 lines. Some are plain for one delimiter and not for another: the tab after g
  // matters when the result uses 9, the comma in "i,j" when it uses 44, and the semicolon inside
  // the quotes when it uses 59.
  ecrit(donnees,
        "a;1234567\n\"q;x\";1234567\n\xC3\xA9;1234568\nb;1234567\r\n;1234567;\nseul\n\n"
        "c;12x\nd;1234567;e;f\ng\t;1234567\nh;1234567;i,j\nquote\";1234567\nk;1234568");
  // Builds the reference the long way, with the same plan but its own reader, writer and
  // transcriber, and no gauge. It reads the plan as it stands, so it must be called after the plan
  // is complete.
  const auto par_points = [&](const QString& chemin) {
    datafiles::ArrayInputStream lecture(donnees, "Unicode UTF-8", 59, plan.delimiteur);
    datafiles::ArrayOutputStream ecriture(chemin, plan.codage, plan.delimiteur, plan.fin_ligne,
                                          plan.guillemets);
    transcription::classe_objet_transcripteur r;
    pages::pages_fichiers::prepare_transcripteur(r);
    const auto index = static_cast<std::size_t>(plan.colonnes.index_colonne_a_coder);
    datafiles::enregistrement mots;
    std::u32string tampon;
    while (!lecture.eof && !lecture.erreur) {
      lecture.ReadArray_Transcription(mots);
      // A read that yields no record ends the loop before anything is written; otherwise it would
      // add a line that the data does not have.
      if (lecture.sans_enregistrement) break;
      ajuste_types(mots.size(), lecture.Types_mots);
      if (mots.empty()) {
        ecriture.WriteFinLigne();
        continue;
      }
      // A record too short for the column to code is written as it was read. With column 2 the
      // index is 1, and "seul" has one field, so it is left alone.
      if (mots.size() > index) {
        resultat_valeur v;
        v.ok = r.transcrit(std::u32string(mots[index]));
        // The checksum and the other extras can stay empty, since no plan used here asks for them.
        v.resultat = datafiles::points_comme_texte(r.retour_chaine_resultat, tampon);
        construit_enregistrement(mots, lecture.Types_mots, plan.colonnes, v);
      }
      ecriture.WriteArray(mots, lecture.Types_mots);
    }
    ecriture.Close();
    return lit(chemin);
  };
  const struct {
    const char* numero;
    bool ajout;
  } plans[] = {{"2", true}, {"1", true}, {"3", false}};
  const char* const codages[] = {"Unicode UTF-8", "Windows Latin 1"};
  // Every delimiter, quote request and kind; the encodings and the plans taken in turn.
  int tour = 0;
  for (const std::int64_t delimiteur : {9, 44, 59}) {
    for (const type_mot genre : {simple, guillemets_facultatifs, a_verifier}) {
      for (std::int64_t guillemets = jamais; guillemets <= toujours; ++guillemets, ++tour) {
        // Dividing the same counter by 3 and by 2 brings every pairing of plan and encoding within
        // six turns: turn 4 takes plan 1, column "1" added, and encoding 0, UTF-8.
        const auto& pl = plans[tour % 3];
        plan.delimiteur = delimiteur;
        plan.codage = codages[tour % 2];
        plan.guillemets = guillemets;
        SCOPED_TRACE(std::to_string(delimiteur) + " " + plan.codage.toStdString() + " " +
                     pl.numero + (pl.ajout ? " added" : " replaced") + " kind " +
                     std::to_string(genre) + " quotes " + std::to_string(guillemets));
        colonnes(pl.numero, pl.ajout);
        // Must follow colonnes(), which has just stored the kind derived from the delimiter.
        plan.colonnes.type_mots_symbologie = genre;
        lance();
        const QByteArray voulu = par_points(dossier.filePath("reference.txt"));
        ASSERT_FALSE(voulu.isEmpty());
        EXPECT_EQ(lit(plan.fichier), voulu);
        EXPECT_EQ(issue.nombres.nb_lignes, 13);
      }
    }
  }
}

TEST_F(TravailTranscription, BlankShortAndRefusedRecordsAreWrittenAndCounted) {
  ecrit(donnees, "a;1234567\n\nseul\nb;12345613\n");
  colonnes("2", false, {true, false, false});
  lance();
  QString ck;
  const QString r = transcrit("1234567", &ck);
  // The four lines are one of each outcome. In EAN-8 the first seven digits of 12345613 call for a
  // check digit of 8, not 3, so the value is refused: its error text takes the field's place and
  // the checksum after it is empty.
  const QString attendu =
      "a\t" + r + "\t" + ck + "\r\n\r\nseul\r\nb\t" + transcrit("12345613") + "\t";
  EXPECT_TRUE(QString::fromUtf8(lit(plan.fichier)).startsWith(attendu))
      << lit(plan.fichier).toStdString();
  const compteurs& n = issue.nombres;
  EXPECT_EQ(n.nb_lignes, 4);
  EXPECT_EQ(n.nb_correctes, 1);
  EXPECT_EQ(n.nb_vierges, 1);
  EXPECT_EQ(n.nb_colonnes_insuffisantes, 1);
  EXPECT_EQ(n.nb_erreurs_transcription, 1);
  EXPECT_TRUE(alerte.journal().last().contains("- une a été détectée en erreur de transcription"));
  EXPECT_TRUE(alerte.journal().last().contains(
      "- une a été détectée avec un nombre insuffisant de colonnes"));
}

// The lines counted are the lines of the file: the read after a final line end is none, and an
// empty file has none.
TEST_F(TravailTranscription, CountsTheLinesOfTheFileAndNoMore) {
  // A final line end closes the last line without opening another, so two records count as 2 with
  // or without it, and a lone \r is enough to end a line. Two ends in a row do make a blank line:
  // "a;1234567\n\n" is 2 lines, one of them blank.
  const struct {
    QByteArray octets;
    std::int64_t lignes, vierges;
    const char* rapport;
  } cas[] = {
      {"a;1234567\nb;1234567\n", 2, 0, "\n\n2 lignes ont été traitées correctement"},
      {"a;1234567\r\nb;1234567\r\n", 2, 0, "\n\n2 lignes ont été traitées correctement"},
      {"a;1234567\nb;1234567", 2, 0, "\n\n2 lignes ont été traitées correctement"},
      {"a;1234567\r", 1, 0, "\n\nUne ligne a été traitée correctement"},
      {"a;1234567\n\n", 2, 1, "\n\n2 lignes ont été traitées, dont\u00A0:\n"},
      {"\n", 1, 1, "\n\nUne ligne a été traitée, dont\u00A0:\n- aucune"},
      {"", 0, 0, "\n\nAucune ligne n'a été traitée"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.octets.toStdString());
    ecrit(donnees, c.octets);
    lance();
    EXPECT_EQ(issue.nombres.nb_lignes, c.lignes);
    EXPECT_EQ(issue.nombres.nb_vierges, c.vierges);
    EXPECT_TRUE(issue.rapport.contains(QString::fromUtf8(c.rapport)))
        << issue.rapport.toStdString();
    // One line end between two records written, none after the last.
    EXPECT_EQ(lit(plan.fichier).count('\n'), std::max<std::int64_t>(0, c.lignes - 1));
  }
}

TEST_F(TravailTranscription, AnEmptyLineIsAValueWhenBlanksAreErrors) {
  ecrit(donnees, "1234567\n\n1234568");
  colonnes("1", true);
  plan.init_erreur_si_vierge = true;
  lance();
  EXPECT_EQ(issue.nombres.nb_erreurs_transcription, 1);
  EXPECT_EQ(issue.nombres.nb_vierges, 0);
  // Between the line end and the error text stands just the tab: the empty source field is kept,
  // and the added field holds the error.
  EXPECT_TRUE(QString::fromUtf8(lit(plan.fichier)).contains("\r\n\tErreur : "));
}

TEST_F(TravailTranscription, CancelOnAQuestionKeepsTheFileAndReportsIt) {
  ecrit(donnees, "a;12345613\nb;12345614\nc;1234567\n");
  plan.arret_sur_erreur = true;
  // The answers are used in order: the first bad record goes on, the second cancels. The third
  // record is valid and must not appear in the result.
  alerte.reponses_multi = {"Poursuivre", "Annuler"};
  lance();
  const QStringList j = alerte.journal();
  ASSERT_EQ(j.size(), 3);
  EXPECT_TRUE(j[0].startsWith("multi(Annuler,Poursuivre,)|Transcription d'un fichier"));
  EXPECT_TRUE(j[0].endsWith("dans le 2ème enregistrement de la 1ère ligne du fichier\u00A0!"));
  EXPECT_TRUE(j[1].endsWith("dans le 2ème enregistrement de la 2ème ligne du fichier\u00A0!"));
  EXPECT_TRUE(issue.abandon_operateur);
  // The faulty record is written; nothing after it is read.
  EXPECT_EQ(lit(plan.fichier).count('\n'), 1);
  EXPECT_TRUE(lit(plan.fichier).startsWith("a\t12345613\tErreur"));
  EXPECT_TRUE(j[2].startsWith("lien("));
  EXPECT_TRUE(
      j[2].contains("2 lignes ont été traitées (quantité restreinte par annulation "
                    "opérateur), dont\u00A0:"));
}

TEST_F(TravailTranscription, PartialRunReadsExactlyNRecords) {
  ecrit(donnees, "a;1234567\nb;1234567\nc;1234567\nd;1234567\n");
  // Two of the four records are asked for. The report words this limit in the same way as a stop
  // by the operator.
  lance("Unicode UTF-8", 2);
  EXPECT_EQ(issue.nombres.nb_lignes, 2);
  EXPECT_EQ(lit(plan.fichier).count('\n'), 1);
  EXPECT_TRUE(
      alerte.journal().last().contains("2 lignes ont été traitées correctement (quantité "
                                       "restreinte par annulation opérateur)"));
}

TEST_F(TravailTranscription, StopRequestFinishesTheRecordInHand) {
  QByteArray gros;
  // The file is made large, 200000 records of 10 bytes, so that the job is still at work when the
  // loop sees it. The stop is asked for after the percentage has left 0, which means that some
  // data has already been read.
  for (int i = 0; i < 200000; ++i) gros += "x;1234567\n";
  ecrit(donnees, gros);
  bool demande = false;
  lance("Unicode UTF-8", datafiles::jauge_thread::sans_decompte, [&] {
    if (!demande && jauge.valeur.load() == 0 && jauge.pourcentage.load() > 0) {
      jauge.arret_premature_demande = true;
      demande = true;
    }
  });
  // Without this check, a job that ended before the stop was asked for would make the rest
  // meaningless.
  ASSERT_TRUE(demande);
  EXPECT_TRUE(issue.quantite_restreinte);
  EXPECT_LT(issue.nombres.nb_lignes, 200000);
  // The stop falls between records: n records written have n - 1 line ends, so none is left half
  // done.
  EXPECT_EQ(lit(plan.fichier).count('\n'), issue.nombres.nb_lignes - 1);
}

TEST_F(TravailTranscription, UnreadableDataCreatesNoResultFile) {
  // An earlier result must survive a job that cannot read its data, so the result file may not be
  // opened for writing before the reader is known to work.
  ecrit(plan.fichier, "earlier");
  donnees = dossier.filePath("absent.csv");
  lance();
  EXPECT_EQ(lit(plan.fichier), "earlier");
  EXPECT_TRUE(alerte.journal().last().endsWith(
      "Une erreur est survenue pendant la lecture du fichier\u00A0!\r\r"
      "L'opération doit être abandonnée\u00A0!"));
}

// A data file cut while the job reads it is a read error, not a success on what was left.
TEST_F(TravailTranscription, ADataFileCutDuringTheJobIsAReadError) {
  QByteArray gros;
  for (int i = 0; i < 50000; ++i) gros += "x;1234567\n";
  ecrit(donnees, gros);
  // Each record takes 10 bytes, so a cut at 100005 leaves 10000 whole records and the five bytes
  // "x;123". It is made once the reader is open and before the job starts, so the job meets it
  // while reading. The half record must not pass for a short last line.
  lance("Unicode UTF-8", datafiles::jauge_thread::sans_decompte, {},
        [&] { ASSERT_TRUE(QFile::resize(donnees, 100005)); });
  EXPECT_EQ(issue.erreur, message_erreur_lecture());
  EXPECT_EQ(issue.rapport, rapport_initie() + message_erreur_lecture());
  EXPECT_TRUE(alerte.journal().last().endsWith(message_erreur_lecture()));
  // What was read whole is written; the record the cut reached is not.
  EXPECT_EQ(issue.nombres.nb_lignes, 10000);
  EXPECT_EQ(lit(plan.fichier).count('\n'), 9999);
  EXPECT_FALSE(lit(plan.fichier).contains("x\t123\t"));
}

// Bytes that are not valid in the data file's encoding are said in the report, with the number
// of lines they were found in; text that the encoding reads whole says nothing.
TEST_F(TravailTranscription, TheReportSaysWhichLinesHeldInvalidBytes) {
  colonnes("1", true);
  const QString invalides = message_octets_invalides("Unicode UTF-8", 2);
  EXPECT_EQ(invalides,
            "Des octets qui ne sont pas valides en Unicode UTF-8 ont été lus dans 2 lignes du "
            "fichier de données et remplacés par le caractère «\u00A0\uFFFD\u00A0»\u00A0!\n\n"
            "Le codage sélectionné pour ce fichier ne paraît pas correct\u00A0!");
  // The literal is split because a hexadecimal escape runs on as long as it meets hexadecimal
  // digits: "\xFEabc" would take in the letters. The second line holds three faulty bytes and the
  // third two, but the count is of lines, so it is 2.
  const QByteArray octets =
      "ok1\n\xFF\xFE"
      "abc\xC3\n\xE9t\xE9\nok2\n";
  ecrit(donnees, octets);
  lance();
  EXPECT_EQ(issue.nombres.nb_lignes, 4);
  EXPECT_EQ(issue.nombres.nb_lignes_octets_invalides, 2);
  EXPECT_TRUE(issue.rapport.endsWith("\n\n" + invalides)) << issue.rapport.toStdString();
  EXPECT_TRUE(alerte.journal().last().contains(invalides));
  EXPECT_TRUE(QString::fromUtf8(lit(plan.fichier)).contains("\uFFFD\uFFFDabc\uFFFD"));

  // The same bytes in Windows Latin 1 are all characters; well-formed UTF-8 holding U+FFFD
  // itself is read whole.
  for (const auto& [texte, codage] :
       {std::pair<QByteArray, const char*>{octets, "Windows Latin 1"},
        {"\xEF\xBF\xBD\n\"\xEF\xBF\xBD\xC3\xA9\"\n", "Unicode UTF-8"}}) {
    SCOPED_TRACE(codage);
    ecrit(donnees, texte);
    lance(codage);
    EXPECT_EQ(issue.nombres.nb_lignes_octets_invalides, 0);
    EXPECT_FALSE(issue.rapport.contains("octets")) << issue.rapport.toStdString();
  }
  // With a single line the notice changes to "dans une ligne", in place of a number and the
  // plural.
  const QString une = message_octets_invalides("Unicode UTF-16", 1);
  EXPECT_TRUE(une.startsWith(
      "Des octets qui ne sont pas valides en Unicode UTF-16 ont été lus dans une ligne du "
      "fichier de données"));
  ecrit(donnees, QByteArray::fromHex("fffe61000a0000dc0a0062000a00"));
  lance("Unicode UTF-16");
  EXPECT_EQ(issue.nombres.nb_lignes, 3);
  EXPECT_TRUE(issue.rapport.endsWith("\n\n" + une)) << issue.rapport.toStdString();
}

TEST_F(TravailTranscription, TheDataFileIsNeverTheResult) {
  ecrit(donnees, "a;1234567\n");
  QFile::link(donnees, dossier.filePath("lien.txt"));
  // The data file is given as the result first by its own path, then through a symbolic link. The
  // job has to refuse before it opens the result, since opening it for writing would empty the
  // data.
  for (const QString& cible : {donnees, dossier.filePath("lien.txt")}) {
    plan.fichier = cible;
    lance();
    EXPECT_EQ(lit(donnees), "a;1234567\n");
    EXPECT_EQ(issue.erreur, message_resultat_est_donnees());
    EXPECT_EQ(issue.nombres.nb_lignes, 0);
  }
}

TEST_F(TravailTranscription, AResultThatCannotBeWrittenIsReported) {
  ecrit(donnees, "a;1234567\n");
  // The folder "absent" is never made, so the result cannot be created even though the data is
  // readable.
  plan.fichier = dossier.filePath("absent/r.txt");
  lance();
  EXPECT_TRUE(alerte.journal().last().contains(
      "Une erreur est survenue pendant l'écriture du fichier\u00A0!"));
}

}  // namespace
