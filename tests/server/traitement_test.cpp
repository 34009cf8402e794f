// Processing of received files: result files, refusals, messages, saved states, and what a
// polled file leaves behind in every outcome.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

#include "commun/hors_table.h"
#include "datafiles/codage_texte.h"
#include "environnement.h"
#include "platform/fichiers.h"
#include "server/dossiers_serveur.h"
#include "server/etat_serveur.h"
#include "server/resultats.h"
#include "server/traitement.h"
#include "services_factices.h"
#include "transcription/classe_objet_transcripteur.h"

using namespace encodages;
using namespace serveur;

namespace {

// The engine's French messages have a no-break space inside the quotation marks and before ":",
// ";" and "!". The tests compare whole messages, so an ordinary space here would make them fail.
const QString nbsp(QChar(0x00A0));

// "§Quorvine", the line end and the lines, in the encoding with its mark.
QByteArray instruction(encodage_fichier e, const QString& fin, const QStringList& lignes) {
  // The mark goes in front as raw bytes, apart from the encoded text. The line end is put between
  // lines and not after the last one: {"12", "P0110", "x"} with "\n" gives
  // "§Quorvine\n12\nP0110\nx", and a final empty value leaves the text ending with a line end.
  const description_encodage& d = decrit(e);
  return datafiles::qt_octets(marque_selon_genre(d.genre_marque)) +
         datafiles::encode_texte(d.texte, QStringLiteral("§Quorvine") + fin + lignes.join(fin));
}

// Gets the expected answer by running the transcriber directly, so these tests check what the
// server does around a transcription and not the transcription itself. The options must match the
// request's word: here "P0110" goes with code 1 and reserves, and "P0800" with code 8 without
// them.
QString police(int codage, const QString& valeur, bool reserves = true) {
  transcription::classe_objet_transcripteur t;
  t.init_numero_codage = codage;
  t.init_demande_reserves = reserves;
  t.init_erreurs_simplifiees = true;
  t.transcrit(valeur.toStdU32String());
  return QString::fromStdU32String(t.retour_chaine_resultat);
}

// The services are a member, so they are registered before SetUp() runs and withdrawn after each
// test. A failed assertion in SetUp() keeps the test body from running on missing folders.
class Traitement : public EnvironnementServeur {
 protected:
  void SetUp() override {
    EnvironnementServeur::SetUp();
    // An empty string is the success answer; otherwise the text would say what is wrong.
    ASSERT_EQ(serveur_verifie_dossiers(), QString());
  }
  // Returns the full path, which is what the processing functions take.
  QString depose(const QString& nom, const QByteArray& octets) {
    const QString c = serveur("Instructions/" + nom);
    ecrit(c, octets);
    return c;
  }
  essais::ServicesFactices services;
};

// Each case is a request whose answer must come back in the same encoding, with the same mark and
// the same line end, one line per value. An empty value gives an empty line: {ean, "", refus} with
// "\r\n" is expected as ean, two line ends, then refus.
TEST_F(Traitement, ResultFileKeepsTheEncodingMarkAndLineEnds) {
  const QString ean = police(1, "978020137962");
  const QString refus = police(1, "12");
  const struct {
    encodage_fichier encodage;
    QString fin;
    QStringList valeurs;
    QStringList resultats;
  } cas[] = {
      {encodage_fichier::u61b, "\r\n", {"978020137962", "", "12"}, {ean, "", refus}},
      {encodage_fichier::wl1,
       "\n",
       {"978020137962", ""},
       {ean, ""}},  // a line end after the last value
      {encodage_fichier::u8b, "\r", {"12"}, {refus}},
      {encodage_fichier::u16, QString(QChar(0x2029)), {"978020137962", "978020137962"}, {ean, ean}},
      {encodage_fichier::mr, "\n", {""}, {""}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(decrit(c.encodage).code);
    // The process number is written "012" but the result is Result_12.txt, so the leading zero is
    // not carried into the name.
    const QString fichier = depose(
        "demande.txt", instruction(c.encodage, c.fin, QStringList{"012", "P0110"} + c.valeurs));
    EXPECT_EQ(serveur_traite_fi(fichier, origine_scrutation).message, QString());
    const description_encodage& d = decrit(c.encodage);
    EXPECT_EQ(lit(serveur("Results/Result_12.txt")),
              datafiles::qt_octets(marque_selon_genre(d.genre_marque)) +
                  datafiles::encode_texte(d.texte, c.resultats.join(c.fin)));
    EXPECT_EQ(noms("Instructions"), QStringList());  // nothing left, not even the put-aside name
    // Every case uses number 12, so each result replaces the one before it, and a leftover working
    // file would show up in this list.
    EXPECT_EQ(noms("Results"), QStringList{"Result_12.txt"});
  }
}

// Long values (of the longest accepted length) between short ones: each result, written a slice
// at a time, comes whole in every encoding.
TEST_F(Traitement, LongResultsAreWrittenWholeInEveryEncoding) {
  // The repeated piece is 24 characters long, so the loop stops at 100,008 and the text is then
  // cut to exactly 100,000. It mixes letters, digits and non-ASCII characters, whose size in bytes
  // depends on the encoding, so slice edges do not fall at the same place everywhere.
  QString longue;
  while (longue.size() < 100'000)
    longue += QStringLiteral("Ab12345c\u00A701D6789012e\u00DCz~\u00A0");
  longue.truncate(100'000);
  const QString chiffres(99'999, QLatin1Char('7'));
  const QStringList valeurs = {"978020137962", longue, "", chiffres, "12"};
  QStringList resultats;
  // An empty value is expected to give an empty result, so the transcriber is not run for it.
  for (const QString& v : valeurs) resultats << (v.isEmpty() ? QString() : police(8, v, false));
  // Guards the test itself: a result of 65,536 characters or fewer would not cover enough slices
  // to prove anything.
  ASSERT_GT(resultats[1].size(), 4 * 16384);  // several slices of the writer
  for (const encodage_fichier e :
       {encodage_fichier::wl1, encodage_fichier::mr, encodage_fichier::u8, encodage_fichier::u8b,
        encodage_fichier::u16, encodage_fichier::u16b, encodage_fichier::u61,
        encodage_fichier::u61b}) {
    const description_encodage& d = decrit(e);
    SCOPED_TRACE(d.code);
    const QString fichier =
        depose("demande.txt", instruction(e, "\r\n", QStringList{"13", "P0800"} + valeurs));
    EXPECT_EQ(serveur_traite_fi(fichier, origine_scrutation).message, QString());
    // Compared inside EXPECT_TRUE, so a failure does not print several hundred thousand bytes.
    EXPECT_TRUE(lit(serveur("Results/Result_13.txt")) ==
                datafiles::qt_octets(marque_selon_genre(d.genre_marque)) +
                    datafiles::encode_texte(d.texte, resultats.join("\r\n")));
  }
}

// An unknown word does not refuse the request: the file is answered, and the error takes the place
// of each result.
TEST_F(Traitement, InvalidWordAnswersEveryValueWithTheSameError) {
  const QString fichier =
      depose("a.txt", instruction(encodage_fichier::u8, "\n",
                                  {"5", essais::mot_hors_table().c_str(), "1", "", "x"}));
  const issue_traitement issue = serveur_traite_fi(fichier, origine_scrutation);
  // No message means the request itself was processed; the trouble with its lines is reported
  // separately by lignes_en_erreur.
  EXPECT_EQ(issue.message, QString());
  EXPECT_TRUE(issue.lignes_en_erreur);
  const QString erreur = "Erreur" + nbsp + ": paramètre de transcription invalide";
  // Of the three values "1", "" and "x", the empty one keeps its empty line, hence the two line
  // ends in a row between the errors.
  EXPECT_EQ(QString::fromUtf8(lit(serveur("Results/Result_5.txt"))), erreur + "\n\n" + erreur);
}

TEST_F(Traitement, OtherOriginsLeaveTheFileAndATestRunGivesTheProcessNumber) {
  const QString fichier =
      depose("a.txt", instruction(encodage_fichier::u8, "\n", {"12", "P0110", "978020137962"}));
  // For a test run the returned text is the process number on success, where the other origins
  // return an empty string.
  EXPECT_EQ(serveur_traite_fi_tous(fichier, origine_essai), "12");
  EXPECT_TRUE(QFileInfo::exists(fichier));
  // An older answer under the same number must be overwritten and must not stop the request.
  ecrit(serveur("Results/Result_12.txt"), "old answer");
  EXPECT_EQ(serveur_traite_fi_tous(fichier, origine_ligne_de_commande), QString());
  EXPECT_TRUE(QFileInfo::exists(fichier));
  EXPECT_EQ(QString::fromUtf8(lit(serveur("Results/Result_12.txt"))), police(1, "978020137962"));
}

// The message is built from where the file came from, what is wrong with it and what became of it.
// Only a polled file is moved to "Errors"; a file named by the user or on the command line stays
// where it is.
TEST_F(Traitement, RefusedFilesByOrigin) {
  const QString prefixe2 =
      "Le fichier «" + nbsp + "x.txt" + nbsp + "», trouvé dans le dossier des instructions, ";
  const QString entete =
      "ne présente pas un entête de fichier d'instructions valide ou a été tronqué.";
  const QString depose_erreurs =
      "\nIl a été transféré dans le dossier des fichiers d'instructions erronés.";
  // The byte \xA7 is "§" in Windows Latin 1. "\xA7Quorvine\n3\nP0110" has a number and a word but
  // no line end after the word, so it counts as truncated. A file without a valid header gets a
  // message of its own at launch, listing the kinds of file that were tried, and an unknown
  // message such as "QuorvineXxxx" is refused like any bad header.
  const struct {
    QByteArray octets;
    int origine;
    QString message;
  } cas[] = {
      {"not an instruction file", origine_scrutation, prefixe2 + entete + depose_erreurs},
      {"\xA7Quorvine", origine_scrutation,
       prefixe2 +
           "ne présente pas une première fin de ligne de fichier d'instructions ou a été tronqué." +
           depose_erreurs},
      {"\xA7Quorvine\nabc\nP0110\n1", origine_scrutation,
       prefixe2 + "ne présente pas un numéro de process correct ou a été tronqué." +
           depose_erreurs},
      {"\xA7Quorvine\n3\nP0110", origine_scrutation, prefixe2 + "a été tronqué." + depose_erreurs},
      {"not an instruction file", origine_ligne_de_commande,
       "Le fichier «" + nbsp + "x.txt\u00A0», transmis par ligne de commande, " + entete +
           "\nIl n'a pas pu être traité" + nbsp + "!"},
      {"\xA7Quorvine\n3\nP0110", origine_essai,
       "Le fichier «" + nbsp + "x.txt" + nbsp +
           "», désigné par l'opérateur, a été tronqué.\nIl n'a pas pu être traité" + nbsp + "!"},
      {"\xA7Quorvine\n3\nP0110", origine_lancement,
       "Le fichier «" + nbsp + "x.txt" + nbsp +
           "», désigné par l'opérateur, a été tronqué.\nIl n'a pas pu être traité" + nbsp + "!"},
      {"not an instruction file", origine_lancement,
       "Le fichier «" + nbsp + "x.txt" + nbsp +
           "» n'a pas pu être interprété\u00A0!\nCe n'est\u00A0:\n- ni un fichier d'état" + nbsp +
           ";\n- ni un fichier d'instructions" + nbsp + ";\n- ni un fichier de script" + nbsp +
           "!"},
      {"QuorvineXxxx", origine_scrutation, prefixe2 + entete + depose_erreurs},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.octets.toStdString());
    // All cases share one file name, so a file left by the previous case would satisfy the check
    // below.
    QFile::remove(serveur("Errors/x.txt"));
    const QString fichier = depose("x.txt", c.octets);
    EXPECT_EQ(serveur_traite_fi_tous(fichier, c.origine), c.message);
    const bool scrute = c.origine == origine_scrutation;
    EXPECT_EQ(QFileInfo::exists(fichier), !scrute);
    EXPECT_EQ(QFileInfo::exists(serveur("Errors/x.txt")), scrute);
    // A refused file that could be moved away is no reason to stop the server.
    EXPECT_FALSE(etat().serveur_bloque);
    // Files of the other origins are still there and would otherwise stay for the next case.
    QFile::remove(fichier);
  }
}

// A request beyond the limits goes to "Errors" with its reason, unread (a sparse file of 4 GiB,
// 4 KiB on disk) or read up to its first line too long, and leaves nothing in the results.
TEST_F(Traitement, RequestsBeyondTheLimitsAreRefusedWithTheirReason) {
  const QString prefixe2 =
      "Le fichier «" + nbsp + "x.txt" + nbsp + "», trouvé dans le dossier des instructions, ";
  const QString prefixe_commande =
      "Le fichier «" + nbsp + "x.txt" + nbsp + "», transmis par ligne de commande, ";
  const QString depose_erreurs =
      "\nIl a été transféré dans le dossier des fichiers d'instructions erronés.";
  const QString non_traite = "\nIl n'a pas pu être traité" + nbsp + "!";
  const QString trop_grand =
      "dépasse la taille maximale d'un fichier d'instructions (16" + nbsp + "Mio).";
  const QString trop_longue = "contient une ligne de plus de 100" + nbsp + "000 caractères.";
  // One character over the limit of 100,000; the end of the test sends exactly 100,000 and expects
  // an answer.
  const QByteArray longue(100'001, 'A');
  const QByteArray entete = "\xA7Quorvine\n3\nP0800\n";
  // The two size cases are far above and just above the limit: 4 GiB is 2 to the power 32, whose
  // low 32 bits are all zero, and the other is 16,777,216 + 1 bytes. The four others put the long
  // line in turn in a middle value, the last value, the process number and the word, since each
  // must be caught.
  const struct {
    const char* nom;
    QByteArray octets;
    qint64 taille;  // made sparse to that size when not 0
    int origine;
    QString message;
  } cas[] = {
      {"4 GiB", entete + "A", qint64(4) << 30, origine_scrutation,
       prefixe2 + trop_grand + depose_erreurs},
      {"one byte too many", entete + "A", (qint64(16) << 20) + 1, origine_ligne_de_commande,
       prefixe_commande + trop_grand + non_traite},
      {"long value", entete + "AB\n" + longue + "\nCD", 0, origine_scrutation,
       prefixe2 + trop_longue + depose_erreurs},
      {"long last value", entete + "AB\n" + longue, 0, origine_ligne_de_commande,
       prefixe_commande + trop_longue + non_traite},
      {"long process number", "\xA7Quorvine\n" + longue + "\nP0800\nA", 0, origine_scrutation,
       prefixe2 + trop_longue + depose_erreurs},
      {"long word", "\xA7Quorvine\n3\nP0800" + longue + "\nA", 0, origine_scrutation,
       prefixe2 + trop_longue + depose_erreurs},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    QFile::remove(serveur("Errors/x.txt"));
    const QString fichier = depose("x.txt", c.octets);
    // Extends the file without writing the added bytes, so its beginning remains a valid request
    // and only its size is wrong.
    if (c.taille != 0) {
      ASSERT_TRUE(QFile::resize(fichier, c.taille));
    }
    EXPECT_EQ(serveur_traite_fi_tous(fichier, c.origine), c.message);
    const bool scrute = c.origine == origine_scrutation;
    EXPECT_EQ(QFileInfo::exists(fichier), !scrute);
    EXPECT_EQ(QFileInfo::exists(serveur("Errors/x.txt")), scrute);
    // Hidden files are listed too, so a partial result would be seen whatever its name.
    EXPECT_EQ(QDir(serveur("Results")).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_FALSE(etat().serveur_bloque);
    QFile::remove(fichier);
  }
  QFile::remove(serveur("Errors/x.txt"));
  // A value of the longest length is answered.
  const QString fichier = depose("x.txt", entete + longue.left(100'000));
  EXPECT_EQ(serveur_traite_fi_tous(fichier, origine_scrutation), QString());
  // The request begins with a single-byte "§" and no mark, so its answer is expected in Windows
  // Latin 1.
  EXPECT_TRUE(lit(serveur("Results/Result_3.txt")) ==
              datafiles::encode_texte(codage::windows_latin_1,
                                      police(8, QString::fromLatin1(longue.left(100'000)), false)));
}

// A file that may still be being written must be neither refused nor removed. The truncated text
// used here would go to "Errors" if no writer had it open, as in RefusedFilesByOrigin.
TEST_F(Traitement, FilesNotReadyStayForALaterPass) {
  const QString vide = depose("vide.txt", "");
  const QString zeros = depose("zeros.txt", QByteArray(16, '\0'));
  const QString en_cours = depose("en_cours.txt", "\xA7Quorvine\n3\nP01");
  QFile ecrivain(en_cours);
  ASSERT_TRUE(ecrivain.open(QIODevice::Append));  // its writer still has it open
  for (const QString& f : {vide, zeros, en_cours}) {
    // An empty answer alone could also mean success; it is the file still being there that shows
    // it was put off.
    EXPECT_EQ(serveur_traite_fi_tous(f, origine_scrutation), QString()) << f.toStdString();
    EXPECT_TRUE(QFileInfo::exists(f));
  }
  // Completes the cut word "P01" into "P0110" and adds the value, so the same file becomes a valid
  // request once closed.
  ecrivain.write("10\n978020137962");
  ecrivain.close();
  EXPECT_EQ(serveur_traite_fi_tous(en_cours, origine_scrutation), QString());
  EXPECT_EQ(QString::fromUtf8(lit(serveur("Results/Result_3.txt"))), police(1, "978020137962"));
  EXPECT_FALSE(QFileInfo::exists(en_cours));
}

TEST_F(Traitement, AFileTheUserMayNotReadGoesToErrors) {
  // Permissions do not hold back the superuser, so the refusal could not be provoked.
  if (superutilisateur()) GTEST_SKIP() << "the superuser reads every file";
  const QString fichier =
      depose("ferme.txt", instruction(encodage_fichier::u8, "\n", {"3", "P0110", "1"}));
  // Reading is denied, yet the file can still be moved, because a rename depends on the rights of
  // the folders and not on those of the file.
  ASSERT_TRUE(QFile::setPermissions(fichier, QFileDevice::WriteOwner));
  EXPECT_TRUE(serveur_traite_fi_tous(fichier, origine_scrutation)
                  .contains("n'a pas pu être ouvert en lecture."));
  EXPECT_EQ(noms("Errors"), QStringList{"ferme.txt"});
}

// Besides requests, the folder carries short messages: "Quorvine", a four-letter word, then any
// content. Each is acted on through the services and then removed, as the two empty lists at the
// end confirm.
TEST_F(Traitement, MessagesBetweenInstances) {
  services.stade = bibliotheque::stade_de_lancement::serveur_lance;
  EXPECT_EQ(serveur_traite_fi_tous(depose("m", "QuorvineMont"), origine_scrutation), QString());
  EXPECT_EQ(services.bascules, 1);
  // At this stage of launch the same message is consumed without switching the interface, so the
  // counter stays at 1.
  services.stade = bibliotheque::stade_de_lancement::ouverture;
  serveur_traite_fi_tous(depose("m", "QuorvineMont"), origine_scrutation);
  EXPECT_EQ(services.bascules, 1);

  // The character after "Erre" chooses the window and stays in the text: "S" leads to the simple
  // one, "@" to the list.
  serveur_traite_fi_tous(depose("m", "QuorvineErreSfolder report"), origine_scrutation);
  EXPECT_EQ(services.simples, QStringList{"Sfolder report"});
  // The literal is cut in two because the following "e" is a hexadecimal digit and would be read
  // as part of the \xA9 escape.
  serveur_traite_fi_tous(depose("m", QByteArray("QuorvineErre@entr\xC3\xA9"
                                                "e")),
                         origine_scrutation);
  EXPECT_EQ(services.listes, QStringList{QString::fromUtf8("@entrée")});

  // The message carries only the path, so the state file has to exist, with a beginning that looks
  // like XML.
  const QString etat = chemin("sauvegarde.quorvine");
  ecrit(etat, "<?xml");
  services.accepte = true;
  serveur_traite_fi_tous(depose("m", "QuorvineEtat" + etat.toUtf8()), origine_scrutation);
  EXPECT_EQ(services.restaurations, QStringList{etat});
  // The user is asked before a state is restored; the opening of the question follows from the
  // default mode of the services, server alone.
  ASSERT_EQ(services.questions.size(), 1);
  EXPECT_TRUE(services.questions[0].startsWith(
      "Quorvine est actuellement lancé en mode serveur seul.\n\n"));

  EXPECT_EQ(serveur_traite_fi_tous(depose("m", "QuorvineQuit"), origine_scrutation), QString());
  EXPECT_EQ(services.quits, 1);
  EXPECT_EQ(noms("Instructions"), QStringList());
  EXPECT_EQ(noms("Errors"), QStringList());
}

// A later instance hands over a state whose name is not valid UTF-8 by the name's bytes: the
// state restored is that file.
TEST_F(Traitement, AStateMessageKeepsTheBytesOfItsName) {
  // In UTF-8 neither \xE9 followed by "t" nor \xFF is valid, so a plain conversion to text and
  // back would lose these bytes.
  const QByteArray nom = QFile::encodeName(chemin("")) + "\xE9tat\xFF.quorvine";
  // A name that is not valid UTF-8 is beyond the temporary folder's own removal.
  const struct retrait {
    QByteArray nom;
    // Removes the file by its bytes when the test ends, including when an assertion leaves it
    // early.
    ~retrait() { ::unlink(nom.constData()); }
  } garde{nom};
  {
    QFile f;
    // Opened through fopen() with the bytes themselves, so that creating the file does not depend
    // on the name conversion under test. The enclosing block closes it, and so writes its content
    // out, before the message is processed.
    ASSERT_TRUE(
        f.open(::fopen(nom.constData(), "w"), QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    f.write("<?xml");
  }
  services.accepte = true;
  serveur_traite_fi_tous(depose("m", "QuorvineEtat" + nom), origine_scrutation);
  ASSERT_EQ(services.restaurations.size(), 1);
  // Compared as bytes, because the readable form of the path could look right and still name
  // another file.
  EXPECT_EQ(platform::octets_du_chemin(services.restaurations[0]), nom);
  EXPECT_EQ(noms("Instructions"), QStringList());
}

// A quit message that was waiting before this instance took the single-instance lock was meant
// for an earlier one: it is removed and not acted on.
TEST_F(Traitement, AQuitMessageOlderThanTheInstanceIsIgnored) {
  // The state is shared by the whole program, so the value is kept here and put back at the end of
  // the test.
  const std::int64_t avant = etat().serveur_debut_instance_ns.load();
  // The start is held in nanoseconds and the clock gives milliseconds, hence the factor of
  // 1,000,000.
  etat().serveur_debut_instance_ns = std::int64_t(QDateTime::currentMSecsSinceEpoch()) * 1000000;
  const QString ancien = depose("m", "QuorvineQuit");
  QFile f(ancien);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  // The age of a message is judged by the file's modification time, set here to 60 seconds before
  // the start of the instance.
  ASSERT_TRUE(
      f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
  f.close();
  EXPECT_EQ(serveur_traite_fi_tous(ancien, origine_scrutation), QString());
  EXPECT_EQ(services.quits, 0);
  EXPECT_EQ(noms("Instructions"), QStringList());
  EXPECT_EQ(noms("Errors"), QStringList());
  // One written since is acted on.
  serveur_traite_fi_tous(depose("m", "QuorvineQuit"), origine_scrutation);
  EXPECT_EQ(services.quits, 1);
  etat().serveur_debut_instance_ns = avant;
}

// What a blocked server takes from its folder: a quit message of its own, nothing else.
TEST_F(Traitement, WhileBlockedOnlyAQuitMessageIsTaken) {
  const QString requete =
      depose("a.txt", instruction(encodage_fichier::u8, "\n", {"4", "P0110", "1"}));
  const QString mont = depose("m", "QuorvineMont");
  // False means that nothing was taken: the request and the other message both stay in the folder,
  // to be handled once the server is unblocked.
  EXPECT_FALSE(serveur_traite_demande_arret(requete));
  EXPECT_FALSE(serveur_traite_demande_arret(mont));
  EXPECT_EQ(services.bascules, 0);
  EXPECT_EQ(noms("Instructions"), (QStringList{"a.txt", "m"}));
  EXPECT_EQ(noms("Results"), QStringList());

  QFile::remove(mont);
  // True means that a quit message was found and acted on; it is removed, while the waiting
  // request is left alone.
  EXPECT_TRUE(serveur_traite_demande_arret(depose("m", "QuorvineQuit")));
  EXPECT_EQ(services.quits, 1);
  EXPECT_EQ(noms("Instructions"), QStringList{"a.txt"});
  EXPECT_EQ(noms("Errors"), QStringList());
}

// A message counts only if its file belongs to the right user. A blocked server leaves a foreign
// one in place, while a normal pass refuses it with a report and moves it to "Errors".
TEST_F(Traitement, MessagesOfAnotherUserAreNotActedOn) {
  if (!superutilisateur()) GTEST_SKIP() << "giving a file to another user needs the superuser";
  const QString message = depose("m", "QuorvineQuit");
  ASSERT_EQ(::chown(message.toLocal8Bit().constData(), 12345, 12345), 0);
  EXPECT_FALSE(serveur_traite_demande_arret(message));  // a blocked server leaves it
  EXPECT_TRUE(QFileInfo::exists(message));
  EXPECT_FALSE(serveur_traite_fi_tous(message, origine_scrutation).isEmpty());
  EXPECT_EQ(services.quits, 0);
  EXPECT_TRUE(QFileInfo::exists(serveur("Errors/m")));
}

// What happens to a saved state depends on its origin: at launch its path is only noted for later,
// a restoration asks the user first, and the command line and the polling treat it as an invalid
// instruction file. The polling case comes last because it moves the file away.
TEST_F(Traitement, SavedStatesByOrigin) {
  const QByteArray contenu("<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine>\n</quorvine>\n");
  // The XML declaration takes 38 characters and "<" one more, which puts the root's name at
  // position 39. The check makes sure that the sample keeps this layout.
  ASSERT_EQ(contenu.mid(39, 8), "quorvine");
  const QString etat = depose("etat.quorvine", contenu);
  EXPECT_EQ(serveur_traite_fi_tous(etat, origine_lancement), QString());
  EXPECT_EQ(services.fichier_lancement, etat);
  services.accepte = false;
  EXPECT_EQ(serveur_traite_fi_tous(etat, origine_restauration), QString());
  EXPECT_EQ(services.questions.size(), 1);
  // The question was asked and refused, so no restoration may have been requested.
  EXPECT_TRUE(services.restaurations.isEmpty());
  EXPECT_TRUE(serveur_traite_fi_tous(etat, origine_ligne_de_commande).contains("entête"));
  EXPECT_TRUE(serveur_traite_fi_tous(etat, origine_scrutation).contains("erronés"));
}

// A foreign file that only bears the state files' name, dropped on the main window: the user is
// told that it could not be read, as on the command line, and nothing is restored.
TEST_F(Traitement, AForeignFileDroppedAsAStateSaysSo) {
  // The name alone fits a state file; the content does not, and it is the content that decides.
  const QString etranger = depose(".quorvine", "[Desktop Entry]\nName=autre\n");
  serveur_restaure_fichier_depose(etranger);
  ASSERT_EQ(services.messages.size(), 1);
  EXPECT_TRUE(services.messages[0].contains("n'a pas pu être interprété"))
      << services.messages[0].toStdString();
  EXPECT_TRUE(services.questions.isEmpty());
  EXPECT_TRUE(services.restaurations.isEmpty());
  // A real state asks first, and says nothing more when refused.
  const QString etat = depose(
      "etat.quorvine", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine>\n</quorvine>\n");
  services.accepte = false;
  serveur_restaure_fichier_depose(etat);
  // Still the one message from the foreign file: refusing the question adds none.
  EXPECT_EQ(services.messages.size(), 1);
  EXPECT_EQ(services.questions.size(), 1);
}

// With a file in place of the results folder, no answer can be written. Later requests would fail
// in the same way, so the server blocks, and the request is kept in "Errors" so that it is not
// lost.
TEST_F(Traitement, UnanswerableRequestGoesToErrorsAndBlocks) {
  QDir(serveur("Results")).removeRecursively();
  ecrit(serveur("Results"), "a file where the folder should be");
  const QString fichier =
      depose("a.txt", instruction(encodage_fichier::u8, "\n", {"4", "P0110", "1"}));
  EXPECT_EQ(serveur_traite_fi_tous(fichier, origine_scrutation),
            "Le fichier «" + nbsp + "a.txt" + nbsp +
                "», trouvé dans le dossier des instructions, n'a pas pu être traité" + nbsp +
                "!\nIl a été transféré dans le dossier des fichiers d'instructions erronés.\n"
                "Cette erreur entraîne le blocage du serveur en scrutation" +
                nbsp + "!");
  EXPECT_TRUE(etat().serveur_bloque);
  EXPECT_EQ(noms("Instructions"), QStringList());
  EXPECT_EQ(noms("Errors"), QStringList{"a.txt"});
}

TEST_F(Traitement, AResultThatCannotBeReplacedKeepsTheRequest) {
  const QString ancien = serveur("Results/Result_4.txt");
  ecrit(ancien, "old");
  // The flag makes the old result impossible to replace or delete. Where it cannot be set, the
  // failure cannot be provoked and the test is skipped.
  if (!immuable(ancien, true)) GTEST_SKIP() << "no immutable flag here";
  const QString fichier =
      depose("a.txt", instruction(encodage_fichier::u8, "\n", {"4", "P0110", "1"}));
  const QString message = serveur_traite_fi_tous(fichier, origine_scrutation);
  // Cleared before the checks, so that the file can be removed with its folder even if one of them
  // fails.
  immuable(ancien, false);
  EXPECT_TRUE(message.contains("un fichier de résultats nommé «" + nbsp + "Result_4.txt" + nbsp +
                               "» préexiste"));
  EXPECT_TRUE(etat().serveur_bloque);
  EXPECT_EQ(noms("Errors"), QStringList{"a.txt"});
  // Only the old result is left: the new answer must not remain under a working name.
  EXPECT_EQ(noms("Results"), QStringList{"Result_4.txt"});
}

// A file put aside carries its process number and then its original name:
// ".Quorvine_en_cours_7_client a.txt" is request 7, first called "client a.txt". The number tells
// whether the work was finished before the interruption.
TEST_F(Traitement, InterruptedRequestsAreTakenUpAgain) {
  // Put aside before its result was published, and put aside after.
  ecrit(serveur("Instructions/.Quorvine_en_cours_7_client a.txt"), "a");
  ecrit(serveur("Results/Pre_7.txt"), "partial");
  ecrit(serveur("Instructions/.Quorvine_en_cours_8_b.txt"), "b");
  ecrit(serveur("Results/Result_8.txt"), "answer");
  serveur_reprend_travaux_interrompus(serveur("Instructions"));
  // Request 7 had only a partial "Pre_7.txt", so it gets its own name back and will be processed
  // again. Request 8 already had its result, so its put-aside file is removed and the answer is
  // not produced twice.
  EXPECT_EQ(noms("Instructions"), QStringList{"client a.txt"});
  EXPECT_EQ(lit(serveur("Instructions/client a.txt")), "a");
}

}  // namespace
