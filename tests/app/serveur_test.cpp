// The polling server as client software sees it: instruction files answered by a running
// server, later instances passing their messages, quitting (a blocked server too, and on the
// stop signals), a huge value, and a server killed in the middle of a request.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <climits>
#include <csignal>

#include "datafiles/codage_texte.h"
#include "platform/natif/verrou.h"
#include "platform/verrou_nomme.h"
#include "programme.h"
#include "server/instance_unique.h"
#include "serveur_x.h"
#include "transcription/classe_objet_transcripteur.h"

namespace serveur_test {

bool verrou_d_instance_libre(const QString& documents) {
  platform::verrou_nomme verrou(serveur::nom_mutex_instance_unique(), documents);
  return verrou.essaie();
}

// The build under AddressSanitizer, whose shadow memory and quarantine add to a process's
// memory and which runs slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sous_asan = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sous_asan = true;
#else
constexpr bool sous_asan = false;
#endif
#else
constexpr bool sous_asan = false;
#endif

// The peak resident memory of a running process (VmHWM), in bytes; 0 when unknown.
qint64 pic_memoire(qint64 pid) {
  QFile f(QStringLiteral("/proc/%1/status").arg(pid));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& ligne : f.readAll().split('\n')) {
    if (ligne.startsWith("VmHWM:"))
      return ligne.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
  }
  return 0;
}

}  // namespace serveur_test

using essais::immuable;
using essais::superutilisateur;
using serveur_test::pic_memoire;
using serveur_test::sous_asan;
using serveur_test::verrou_d_instance_libre;

namespace {

const QByteArray ean = "9:HSKCKB=X\\^[WY:>";  // 978020137962 with quiet zones
const QString nbsp(QChar(0x00A0));

QByteArray demande(int numero, int valeurs = 1) {
  QByteArray d = "\xA7Quorvine\n" + QByteArray::number(numero) + "\nP0110";
  for (int i = 0; i < valeurs; ++i) d += "\n978020137962";
  return d;
}

using Serveur = Programme;

TEST_F(Serveur, AnswersManyClientsAtOnce) {
  demarre_serveur();
  constexpr int nombre = 200;
  for (int i = 1; i <= nombre; ++i) depose(QString("demande %1.txt").arg(i), demande(i, i % 5 + 1));
  ASSERT_TRUE(attend([&] {
    return noms("Results").size() == nombre && noms("Instructions").isEmpty();
  })) << noms("Results").size()
      << " answers";
  for (int i = 1; i <= nombre; ++i) {
    const QByteArray attendu = (QList<QByteArray>(i % 5 + 1, ean)).join('\n');
    ASSERT_EQ(lit(serveur(QString("Results/Result_%1.txt").arg(i))), attendu) << i;
  }
  EXPECT_EQ(noms("Errors"), QStringList());
}

TEST_F(Serveur, WaitsForAFileStillBeingWrittenAndRefusesAnUnreadableOne) {
  demarre_serveur();
  QFile lent(serveur("Instructions/lent.txt"));
  ASSERT_TRUE(lent.open(QIODevice::WriteOnly));
  lent.write("\xA7Quorvine\n3\nP01");
  lent.flush();
  depose("illisible.txt", QByteArray("\x89PNG\r\n\x1A\n", 8) + QByteArray(100, 'x'));
  ASSERT_TRUE(attend([&] { return noms("Errors") == QStringList{"illisible.txt"}; }));
  // Many passes meet the half-written file: that a pass leaves it shows only as time goes by.
  QThread::msleep(200);
  EXPECT_EQ(noms("Instructions"), QStringList{"lent.txt"});
  lent.write("10\n978020137962");
  lent.close();
  ASSERT_TRUE(attend([&] { return QFileInfo::exists(serveur("Results/Result_3.txt")); }));
  EXPECT_EQ(lit(serveur("Results/Result_3.txt")), ean);
  EXPECT_EQ(noms("Errors"), QStringList{"illisible.txt"});
  const QByteArray journal = lit(chemin("data/Quorvine/Quorvine_Server_New_Errors.txt"));
  EXPECT_TRUE(journal.startsWith("@"));
  EXPECT_TRUE(journal.contains(
      "Serveur 6.0 par scrutation de dossier\nLe fichier \xC2\xAB\xC2\xA0illisible.txt"));
  EXPECT_EQ(journal.count("\n@"), 0);  // one entry
}

TEST_F(Serveur, LaterInstancesPassTheirMessages) {
  QProcess* premier = demarre_serveur();
  sortie s = lance({});  // no argument: "come forward"
  EXPECT_EQ(s.code, 0);
  EXPECT_TRUE(attend([&] { return noms("Instructions").isEmpty(); }));
  EXPECT_EQ(premier->state(), QProcess::Running);
  EXPECT_EQ(lance({"-o"}).code, 0);  // ends without sending anything
  EXPECT_EQ(premier->state(), QProcess::Running);

  // A failing command line hands its report to the running instance, which shows it.
  s = lance({"-p", chemin("absent.txt")});
  EXPECT_EQ(s.code, 1);
  EXPECT_TRUE(attend([&] {
    premier->waitForReadyRead(10);
    return premier->peek(1 << 20).contains(
        "mais la seconde partie n'est pas le chemin d'un fichier.");
  })) << premier->peek(1 << 20).toStdString();

  s = lance({"-q"});
  EXPECT_EQ(s.code, 0);
  ASSERT_TRUE(premier->waitForFinished(30000));
  EXPECT_EQ(premier->exitCode(), 0);
  EXPECT_EQ(lance({"-q"}).code, 0);  // no instance: nothing to do
  // The lock is free again: a new server starts.
  QProcess* second = demarre_serveur();
  EXPECT_EQ(second->state(), QProcess::Running);
  second->terminate();  // SIGTERM quits as cleanly
  ASSERT_TRUE(second->waitForFinished(30000));
  EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second->exitCode(), 0);
}

// A message that finds the one before it still waiting waits for its turn while the instance is
// busy with a large request: a bring-forward, then a failing command line's report, which the
// instance shows once it has taken the first; then a bring-forward and a quit request, which
// stops it once its request is answered.
TEST_F(Serveur, AMessageWaitsForItsTurnWhileTheInstanceIsBusy) {
  const int valeurs = sous_asan ? 300000 : 1200000;  // 15 MiB: about a second of work
  QProcess* p = demarre_serveur();
  const QString absent = chemin("absent.txt");
  for (const int numero : {1, 2}) {
    SCOPED_TRACE(numero);
    depose(QString("gros %1.txt").arg(numero), demande(numero, valeurs));
    ASSERT_TRUE(attend([&] {
      return ecrit_sans_nom(p->processId(), serveur("Results")) >= 0 ||
             QFileInfo::exists(serveur(QString("Results/Result_%1.txt").arg(numero)));
    })) << "no answer begun";
    const sortie mont = lance({});  // left while the slot is free
    EXPECT_EQ(mont.code, 0);
    EXPECT_EQ(mont.err, QByteArray());
    if (numero == 1) {
      const sortie s = lance({"-p", absent});
      EXPECT_EQ(s.code, 1);
      EXPECT_TRUE(s.err.contains("mais la seconde partie n'est pas le chemin d'un fichier."));
      EXPECT_FALSE(s.err.contains("transmis")) << s.err.toStdString();
      EXPECT_TRUE(attend([&] {
        p->waitForReadyRead(10);
        return p->peek(1 << 20).contains(
            "mais la seconde partie n'est pas le chemin d'un fichier.");
      })) << p->peek(1 << 20).toStdString();
    } else {
      const sortie s = lance({"-q"});
      EXPECT_EQ(s.code, 0) << s.err.toStdString();
      EXPECT_EQ(s.err, QByteArray());
      ASSERT_TRUE(p->waitForFinished(30000));
      EXPECT_EQ(p->exitCode(), 0);
    }
    EXPECT_EQ(lit(serveur(QString("Results/Result_%1.txt").arg(numero))).count('\n'), valeurs - 1);
  }
  EXPECT_EQ(noms("Instructions"), QStringList());
}

// A stopped instance takes no message: those that find one still waiting wait their time, the
// quit request its 15 seconds, then say so and leave nothing behind. Only a message that could
// not be written blames the disk.
TEST_F(Serveur, AStoppedInstanceIsWaitedForAndNamed) {
  QProcess* p = demarre_serveur();
  const QString pid = QString::number(p->processId());
  ASSERT_EQ(::kill(pid_t(p->processId()), SIGSTOP), 0);
  // A failed check leaves no stopped process behind (nor signals another that took its number).
  struct reprise {
    QProcess* p;
    ~reprise() {
      if (p->state() == QProcess::Running) ::kill(pid_t(p->processId()), SIGCONT);
    }
  } reprend{p};
  EXPECT_EQ(lance({}).code, 0);  // the slot was free
  EXPECT_EQ(lit(serveur("Instructions/Quorvine_instruction_interne.txt")), "QuorvineMont");

  const struct {
    QStringList arguments;
    int code;
    QString texte;
  } cas[] = {
      {{"-q"},
       1,
       "Quorvine : l'instance en cours ne s'est pas arrêtée (son processus est suspendu)" + nbsp +
           "!\nElle reprend par le signal SIGCONT" + nbsp + ": kill -CONT " + pid + ".\n"},
      {{},
       0,
       "Quorvine" + nbsp +
           ": l'instance en cours n'a pas pu être ramenée au premier plan (son processus "
           "est suspendu)" +
           nbsp + "!\nElle reprend par le signal SIGCONT" + nbsp + ": kill -CONT " + pid + ".\n"},
      {{"-p", chemin("absent.txt")},
       1,
       "Quorvine" + nbsp +
           ": ce rapport n'a pas pu être transmis à l'instance en cours (son processus est "
           "suspendu)" +
           nbsp + "!\nElle reprend par le signal SIGCONT" + nbsp + ": kill -CONT " + pid + ".\n"},
  };
  // Side by side: the quit request's wait is the longest.
  std::vector<std::unique_ptr<QProcess>> runs;
  QElapsedTimer chrono;
  chrono.start();
  for (const auto& c : cas) {
    runs.push_back(std::make_unique<QProcess>());
    runs.back()->setProcessEnvironment(env_);
    runs.back()->start(QStringLiteral(QUORVINE_BINARY), c.arguments);
  }
  for (std::size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(cas[i].arguments.join(' ').toStdString());
    ASSERT_TRUE(runs[i]->waitForFinished(60000));
    if (i == 0) {
      EXPECT_GE(chrono.elapsed(), 14000);  // its 15 seconds
    }
    EXPECT_EQ(runs[i]->exitCode(), cas[i].code);
    const QString err = QString::fromUtf8(runs[i]->readAllStandardError());
    EXPECT_TRUE(err.endsWith(cas[i].texte)) << err.toStdString();
  }
  EXPECT_EQ(noms("Instructions"), QStringList{"Quorvine_instruction_interne.txt"});
  EXPECT_EQ(lit(serveur("Instructions/Quorvine_instruction_interne.txt")), "QuorvineMont");

  // Continued, it takes the waiting message and serves on: nothing of the others came.
  ASSERT_EQ(::kill(pid_t(p->processId()), SIGCONT), 0);
  ASSERT_TRUE(attend([&] { return noms("Instructions").isEmpty(); }));
  depose("demande.txt", demande(4));
  ASSERT_TRUE(attend([&] { return QFileInfo::exists(serveur("Results/Result_4.txt")); }));
  EXPECT_EQ(p->state(), QProcess::Running);

  // A message that cannot be written (a folder under its temporary name).
  ASSERT_TRUE(QDir().mkdir(serveur("Instructions/_Quorvine_instruction_interne.txt")));
  const sortie s = lance({});
  EXPECT_EQ(s.code, 0);
  EXPECT_TRUE(s.err.endsWith(
      "premier plan, le message n'a pas pu \xC3\xAAtre d\xC3\xA9pos\xC3\xA9 dans le dossier des "
      "instructions (disque plein ou dossier prot\xC3\xA9g\xC3\xA9 en \xC3\xA9"
      "criture\xC2\xA0?)\xC2\xA0!\n"))
      << s.err.toStdString();
  ASSERT_TRUE(QDir().rmdir(serveur("Instructions/_Quorvine_instruction_interne.txt")));
  EXPECT_EQ(lance({"-q"}).code, 0);
  ASSERT_TRUE(p->waitForFinished(30000));
  EXPECT_EQ(p->exitCode(), 0);
}

// A blocked server processes no file, but a quit request ("-q") still stops it, whatever blocks
// it: a faulty file that cannot be moved to "Errors", or a locked file.
TEST_F(Serveur, AQuitRequestStopsABlockedServer) {
  const struct {
    const char* nom;
    bool verrou;  // a locked file, else a faulty file that cannot be moved
  } blocages[] = {{"locked file", true}, {"unmovable faulty file", false}};
  // A failed check leaves no immutable file for the removal of the temporary home.
  struct deverrouillage {
    QString chemin;
    ~deverrouillage() { immuable(chemin, false); }
  } garde{serveur("Instructions/verrou.txt")};
  for (const auto& b : blocages) {
    SCOPED_TRACE(b.nom);
    QString bloquant;
    if (b.verrou) {
      bloquant = "verrou.txt";
      ecrit(serveur("Instructions/verrou.txt"), demande(5));
      if (!immuable(serveur("Instructions/verrou.txt"), true)) {
        QFile::remove(serveur("Instructions/verrou.txt"));
        continue;  // no immutable flag here
      }
    } else {
      QDir(serveur("Errors")).removeRecursively();
      ecrit(serveur("Errors"), "a file where the folder should be");
      bloquant = "illisible.txt";
    }
    QProcess* bloque = demarre_serveur();
    if (!b.verrou) depose(bloquant, "not an instruction file");
    ASSERT_TRUE(attend([&] {
      bloque->waitForReadyRead(10);
      return bloque->peek(1 << 20).contains("blocage du serveur");
    }));
    // Blocked: a request waits, which shows only as time goes by.
    depose("demande.txt", demande(7));
    QThread::msleep(300);
    EXPECT_FALSE(QFileInfo::exists(serveur("Results/Result_7.txt")));

    const sortie s = lance({"-q"});
    EXPECT_EQ(s.code, 0) << s.err.toStdString();
    ASSERT_TRUE(bloque->waitForFinished(30000));
    EXPECT_EQ(bloque->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(bloque->exitCode(), 0);
    EXPECT_TRUE(verrou_d_instance_libre(chemin("Documents")));
    // The message is gone; nothing else was processed.
    EXPECT_EQ(noms("Instructions"), (QStringList{"demande.txt", bloquant}));
    EXPECT_FALSE(QFileInfo::exists(serveur("Results/Result_7.txt")));

    immuable(serveur("Instructions/verrou.txt"), false);
    for (const QString& nom : noms("Instructions")) QFile::remove(serveur("Instructions/" + nom));
  }
}

// SIGTERM, SIGINT and SIGHUP quit a serving instance as "-q" does: a clean end, the lock free.
// Started under nohup, the program keeps ignoring SIGHUP.
TEST_F(Serveur, StopSignalsQuitAsCleanlyAsAQuitRequest) {
  const struct {
    const char* nom;
    int signal;
  } signaux[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
  for (const auto& s : signaux) {
    SCOPED_TRACE(s.nom);
    QProcess* p = demarre_serveur();
    ASSERT_EQ(::kill(pid_t(p->processId()), s.signal), 0);
    ASSERT_TRUE(p->waitForFinished(30000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0);
    EXPECT_TRUE(verrou_d_instance_libre(chemin("Documents")));
  }

  QFile::remove(serveur("Quorvine.path_u16"));
  serveurs_.push_back(std::make_unique<QProcess>());
  QProcess* sous_nohup = serveurs_.back().get();
  sous_nohup->setProcessEnvironment(env_);
  sous_nohup->start(QStringLiteral("nohup"), {QStringLiteral(QUORVINE_BINARY), "-o"});
  ASSERT_TRUE(sous_nohup->waitForStarted(10000));
  ASSERT_TRUE(attend([&] { return QFileInfo::exists(serveur("Quorvine.path_u16")); }));
  ASSERT_EQ(::kill(pid_t(sous_nohup->processId()), SIGHUP), 0);
  EXPECT_FALSE(sous_nohup->waitForFinished(1000));
  EXPECT_EQ(lance({"-q"}).code, 0);
  ASSERT_TRUE(sous_nohup->waitForFinished(30000));
  EXPECT_EQ(sous_nohup->exitCode(), 0);
}

// A "-q" that gives up on a server that does not answer takes its message back, and a quit
// message from before a server's start does not stop it.
TEST_F(Serveur, AQuitThatGivesUpLeavesNothingForTheNextServer) {
  QProcess* muet = demarre_serveur();
  ASSERT_EQ(::kill(pid_t(muet->processId()), SIGSTOP), 0);  // holds the lock, answers nothing
  const sortie s = lance({"-q"});
  EXPECT_EQ(s.code, 1);
  EXPECT_TRUE(s.err.contains("ne s'est pas arr\xC3\xAAt\xC3\xA9"));
  EXPECT_EQ(noms("Instructions"), QStringList());
  muet->kill();
  ASSERT_TRUE(muet->waitForFinished(10000));

  // A message that has waited since before the start, as one left by a "-q" that was killed.
  ecrit(serveur("Instructions/Quorvine_instruction_interne.txt"), "QuorvineQuit");
  QFile ancien(serveur("Instructions/Quorvine_instruction_interne.txt"));
  ASSERT_TRUE(ancien.open(QIODevice::ReadWrite));
  ASSERT_TRUE(ancien.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                 QFileDevice::FileModificationTime));
  ancien.close();
  QProcess* suivant = demarre_serveur();
  depose("demande.txt", demande(6));
  ASSERT_TRUE(attend([&] { return QFileInfo::exists(serveur("Results/Result_6.txt")); }, 20000));
  EXPECT_EQ(lit(serveur("Results/Result_6.txt")), ean);
  EXPECT_EQ(noms("Instructions"), QStringList());
  EXPECT_EQ(suivant->state(), QProcess::Running);
}

// One value of 50 MB is transcribed in time and memory in proportion to its length: a small
// request dropped right after it is answered soon after, and the server's memory stays well
// under a gigabyte. The value mixes letters, digit runs, escapes and function characters, so
// that the optimised encoder changes sets all along it.
// Requests beyond the limits go to "Errors" with their reason without being read whole: an
// instruction file of 4 GiB (sparse: 4 KiB on disk) and a value of 10 MB; the small request
// dropped after them is answered, and the server's memory stays far below the file's size.
TEST_F(Serveur, HugeRequestsAreRefusedUnreadAndTheNextAnswered) {
  const qint64 memoire_au_plus = qint64(sous_asan ? 1024 : 512) << 20;
  QProcess* p = demarre_serveur();
  ecrit(serveur("Instructions/_enorme.txt"), "\xC2\xA7Quorvine\n41\nP0800\nAb12");
  ASSERT_TRUE(QFile::resize(serveur("Instructions/_enorme.txt"), qint64(4) << 30));
  ASSERT_TRUE(
      QFile::rename(serveur("Instructions/_enorme.txt"), serveur("Instructions/enorme.txt")));
  depose("longue.txt", "\xC2\xA7Quorvine\n43\nP0800\nAb\n" + QByteArray(10'000'000, 'c'));
  depose("petite.txt", demande(42));
  ASSERT_TRUE(attend([&] { return QFileInfo::exists(serveur("Results/Result_42.txt")); }, 120000))
      << "the small request was not answered";
  EXPECT_EQ(lit(serveur("Results/Result_42.txt")), ean);
  ASSERT_TRUE(attend([&] { return noms("Errors").size() == 2; }, 120000))
      << noms("Errors").join(' ').toStdString();
  EXPECT_EQ(noms("Errors"), (QStringList{"enorme.txt", "longue.txt"}));
  EXPECT_EQ(noms("Results"), QStringList{"Result_42.txt"});
  const qint64 pic = pic_memoire(p->processId());
  EXPECT_GT(pic, 0);
  EXPECT_LT(pic, memoire_au_plus) << pic / (1 << 20) << " MB";
  // A refused file is logged after its move to "Errors".
  const QString fichier_journal = chemin("data/Quorvine/Quorvine_Server_New_Errors.txt");
  attend([&] {
    const QByteArray j = lit(fichier_journal);
    return j.contains("enorme.txt") && j.contains("longue.txt");
  });
  const QByteArray journal = lit(fichier_journal);
  EXPECT_TRUE(journal.contains(
      "enorme.txt\xC2\xA0\xC2\xBB, trouv\xC3\xA9 dans le dossier des instructions, "
      "d\xC3\xA9passe la taille maximale d'un fichier d'instructions (16\xC2\xA0Mio)."))
      << journal.toStdString();
  EXPECT_TRUE(journal.contains(
      "longue.txt\xC2\xA0\xC2\xBB, trouv\xC3\xA9 dans le dossier des instructions, "
      "contient une ligne de plus de 100\xC2\xA0"
      "000 caract\xC3\xA8res."))
      << journal.toStdString();
  EXPECT_TRUE(attend([&] { return noms("Instructions").isEmpty(); }));
}

TEST_F(Serveur, AKilledServerLeavesNoFalseAnswerAndAnswersAfterARestart) {
  constexpr int valeurs = 100000;
  QProcess* premier = demarre_serveur();
  depose("gros.txt", demande(77, valeurs));
  // Killed while it writes the answer, which has no name until it is whole.
  ASSERT_TRUE(attend([&] {
    return ecrit_sans_nom(premier->processId(), serveur("Results")) > 0 ||
           !noms("Results").isEmpty();
  })) << "no answer begun";
  ::kill(pid_t(premier->processId()), SIGKILL);
  ASSERT_TRUE(premier->waitForFinished(10000));
  // A result under the final name is only ever a complete one.
  const QByteArray apres_coup = lit(serveur("Results/Result_77.txt"));
  if (apres_coup != "<absent>") {
    EXPECT_EQ(apres_coup.count('\n'), valeurs - 1);
  }

  demarre_serveur();
  ASSERT_TRUE(attend([&] { return QFileInfo::exists(serveur("Results/Result_77.txt")); }, 120000));
  const QByteArray reponse = lit(serveur("Results/Result_77.txt"));
  EXPECT_EQ(reponse.count('\n'), valeurs - 1);
  EXPECT_TRUE(reponse.startsWith(ean + "\n"));
  EXPECT_TRUE(attend([&] { return noms("Instructions").isEmpty(); }));
}

TEST_F(Serveur, AStopInTheMiddleOfARequestKeepsItForTheNextStart) {
  constexpr int valeurs = 300000;
  QProcess* premier = demarre_serveur();
  depose("gros.txt", demande(78, valeurs));
  // Stopped while it writes the answer, which has no name until it is whole.
  ASSERT_TRUE(attend([&] {
    return ecrit_sans_nom(premier->processId(), serveur("Results")) > 0 ||
           !noms("Results").isEmpty();
  })) << "no answer begun";
  premier->terminate();
  ASSERT_TRUE(premier->waitForFinished(60000));
  EXPECT_EQ(premier->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(premier->exitCode(), 0);
  if (QFileInfo::exists(serveur("Results/Result_78.txt")))
    GTEST_SKIP() << "answered before the stop";
  EXPECT_EQ(noms("Instructions"), QStringList{"gros.txt"});
  demarre_serveur();
  ASSERT_TRUE(attend([&] { return QFileInfo::exists(serveur("Results/Result_78.txt")); }, 120000));
  EXPECT_EQ(lit(serveur("Results/Result_78.txt")).count('\n'), valeurs - 1);
}

// What a server killed in the middle of writing a file leaves: the hidden fresh file of the write
// (".Pre_N.txt.XXXX.tmp" and the like). The next start removes those of its own folders.
TEST_F(Serveur, AServerKilledDuringWritesLeavesNoTemporaryFileAfterItsRestart) {
  const auto temporaires = [&] {
    QStringList trouves;
    for (const QString& dossier : QStringList{"", "Instructions", "Results", "Errors"}) {
      for (const QString& nom : noms(dossier)) {
        if (nom.startsWith('.') && nom.endsWith(".tmp")) trouves << dossier + "/" + nom;
      }
    }
    return trouves;
  };
  // Leftovers of an earlier run, one in each folder.
  const QStringList restes = {"Results/.Pre_5.txt.3k9x0a.tmp", ".Quorvine.path_u16.1x.tmp",
                              "Instructions/._Quorvine_instruction_interne.txt.zz.tmp",
                              "Errors/.a.txt.q.tmp"};
  for (const QString& reste : restes) {
    ecrit(serveur(reste), "reste");
    const timespec il_y_a_une_heure[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, serveur(reste).toLocal8Bit().constData(), il_y_a_une_heure, 0),
              0);
  }
  // And a run killed while it writes a large result, caught in the write when possible.
  for (int essai = 0; essai < 5; ++essai) {
    QProcess* p = demarre_serveur();
    depose(QString("gros %1.txt").arg(essai), demande(90 + essai, 50000));
    attend([&] {
      for (const QString& nom : noms("Results")) {
        if (nom.endsWith(".tmp") || nom.startsWith("Result_")) return true;
      }
      return false;
    });
    ::kill(pid_t(p->processId()), SIGKILL);
    ASSERT_TRUE(p->waitForFinished(10000));
    if (temporaires().size() > restes.size()) break;
  }

  // A start removes the temporary files changed before it began, by file times that lag the
  // clock by a few milliseconds: the next start comes a clear while after the last write.
  QThread::msleep(100);
  demarre_serveur();
  depose("petit.txt", demande(1));
  ASSERT_TRUE(attend([&] { return QFileInfo::exists(serveur("Results/Result_1.txt")); }));
  EXPECT_TRUE(attend([&] { return temporaires().isEmpty(); }))
      << temporaires().join(' ').toStdString();
}

// A lock path that cannot be used is an error said in French, never taken for a running instance:
// a link, a FIFO, a folder, a device, another user's file (the superuser's after "sudo -E").
// The program's own lock file, left behind, is simply taken.
TEST_F(Serveur, AnUnusableLockIsAnErrorNotARunningInstance) {
  EXPECT_EQ(lance({"-q"}).code, 0);  // the record and the documents folder of a first run
  const QString verrou = chemin("Documents/.fr.quorvine.quorvine_6_0.tmp.lock");
  const QByteArray v = verrou.toLocal8Bit();
  const struct {
    const char* nom;
    std::function<bool()> pose;
    const char* raison;
  } cas[] = {
      {"link", [&] { return ::symlink(chemin("ailleurs").toLocal8Bit(), v) == 0; },
       "c'est un lien symbolique"},
      {"FIFO", [&] { return ::mkfifo(v, 0600) == 0; }, "c'est un tube nomm\xC3\xA9"},
      {"folder", [&] { return QDir().mkpath(verrou); }, "c'est un dossier"},
      {"device",
       [&] { return superutilisateur() && ::mknod(v, S_IFCHR | 0600, makedev(1, 3)) == 0; },
       "c'est un p\xC3\xA9riph\xC3\xA9rique"},
      {"another user's file",
       [&] {
         ecrit(verrou, "");
         return superutilisateur() && ::chown(v, 65534, 65534) == 0;
       },
       "il appartient \xC3\xA0 un autre utilisateur"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    QFile::remove(verrou);
    QDir().rmdir(verrou);
    if (!c.pose()) continue;  // not for an ordinary user
    for (const QStringList& arguments : {QStringList{"-o"}, QStringList{"-q"}}) {
      SCOPED_TRACE(arguments.join(' ').toStdString());
      const sortie s = lance(arguments);
      EXPECT_EQ(s.code, 1);
      EXPECT_TRUE(s.err.contains("le verrou d'instance unique") && s.err.contains(c.raison))
          << s.err.toStdString();
    }
  }
  QFile::remove(verrou);
  QDir().rmdir(verrou);
  ecrit(verrou, "");
  ASSERT_EQ(::chmod(v, 0400), 0);
  QProcess* p = demarre_serveur();
  EXPECT_EQ(p->state(), QProcess::Running) << p->readAll().toStdString();
  EXPECT_EQ(lance({"-q"}).code, 0);
  ASSERT_TRUE(p->waitForFinished(30000));
  EXPECT_EQ(p->exitCode(), 0);
}

// A lock that cannot be created is said of its folder, with what to do about it: a documents
// folder that is a file, one whose path is longer than the system allows.
TEST_F(Serveur, ALockThatCannotBeCreatedIsSaidOfItsFolder) {
  EXPECT_EQ(lance({"-q"}).code, 0);  // the record of a first run
  ecrit(chemin("fichier"), "");
  QString trop_long = chemin("Documents");
  while (trop_long.size() <= PATH_MAX) trop_long += "/" + QString(200, u'd');
  const struct {
    const char* nom;
    QString documents;
    QString raison;
  } cas[] = {
      {"a file", chemin("fichier"),
       QStringLiteral("\u00A0» n'est pas un dossier.\nRemplacez-le par un dossier ou "
                      "désignez-en un autre, puis relancez Quorvine\u00A0!")},
      {"a path too long", trop_long,
       QStringLiteral("\u00A0» a un chemin trop long pour le système.\nDésignez un dossier des "
                      "documents de chemin plus court, puis relancez Quorvine\u00A0!")},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    env_.insert("XDG_DOCUMENTS_DIR", c.documents);
    for (const QStringList& arguments : {QStringList{"-o"}, QStringList{"-q"}}) {
      SCOPED_TRACE(arguments.join(' ').toStdString());
      const sortie s = lance(arguments);
      EXPECT_EQ(s.code, 1);
      const QString erreur = QString::fromUtf8(s.err);
      EXPECT_TRUE(erreur.contains(
          QStringLiteral(
              "Quorvine\u00A0: le verrou d'instance unique ne peut pas être créé, car le "
              "dossier des documents «\u00A0") +
          c.documents + c.raison))
          << erreur.left(300).toStdString();
    }
  }
}

// A quit asked while an instance is still starting (it has not taken the lock yet: the start of
// the windows, a tenth of a second or more) waits for it and ends it.
TEST_F(Serveur, AQuitRightAfterALaunchEndsTheStartingInstance) {
  EXPECT_EQ(lance({"-q"}).code, 0);  // the record and the documents folder of a first run
  ServeurX x;
  if (x.affichage().isEmpty()) GTEST_SKIP() << "no Xvfb";
  env_.insert("DISPLAY", x.affichage());
  env_.insert("QT_QPA_PLATFORM", "xcb");
  const std::string verrou =
      chemin("Documents/.fr.quorvine.quorvine_6_0.tmp.lock").toLocal8Bit().toStdString();
  serveurs_.push_back(std::make_unique<QProcess>());
  QProcess* p = serveurs_.back().get();
  p->setProcessEnvironment(env_);
  p->setProcessChannelMode(QProcess::MergedChannels);
  p->start(QStringLiteral(QUORVINE_BINARY), QStringList{});
  ASSERT_TRUE(p->waitForStarted(10000));
  // The start is seen from its first instructions on, while the lock is still free.
  bool vu = false;
  QElapsedTimer chrono;
  chrono.start();
  while (!vu && p->state() == QProcess::Running && chrono.elapsed() < 60000) {
    vu = platform::natif::demarrage_en_cours(verrou);
    QThread::usleep(500);
  }
  ASSERT_TRUE(vu) << "the starting instance is not seen " << p->readAll().toStdString();
  arrete(p);
}

// A quit request that cannot be written (the disk is full: here, no file may grow) says so and
// names the stop signal and the server's process, which the signal still ends.
TEST_F(Serveur, AQuitThatCannotBeWrittenNamesTheStopSignal) {
  QProcess* p = demarre_serveur();
  QProcess q;
  q.setProcessEnvironment(env_);
  q.start("sh", {"-c", "ulimit -f 0; trap '' XFSZ; exec \"$0\" -q", QUORVINE_BINARY});
  ASSERT_TRUE(q.waitForFinished(60000));
  const QByteArray erreur = q.readAllStandardError();
  EXPECT_EQ(q.exitCode(), 1);
  EXPECT_TRUE(erreur.contains("n'a pas pu \xC3\xAAtre d\xC3\xA9pos\xC3\xA9"
                              "e") &&
              erreur.contains("SIGTERM\xC2\xA0: kill " + QByteArray::number(p->processId())))
      << erreur.toStdString();
  EXPECT_EQ(noms("Instructions"), QStringList());
  EXPECT_EQ(p->state(), QProcess::Running);
  p->terminate();
  ASSERT_TRUE(p->waitForFinished(30000));
  EXPECT_EQ(p->exitCode(), 0);
}

}  // namespace
