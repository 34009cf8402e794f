// The launch forms that show a server window, on a real display: "-w" shows the launch choice
// (whose wait "-q", SIGTERM, SIGINT and SIGHUP end), "-o" the server-alone window and the history
// of the errors that reach it (a faulty instruction file dropped by another process, a blocked
// server that the history's button unblocks), a failing command line relaunches the program to show
// its report, and a received command line is shown before it runs when the server settings ask for
// it. Without the interface module the server runs headless.
#include <csignal>

#include <QStandardPaths>
#include <QtEndian>

#include "affichage.h"
#include "platform/verrou_nomme.h"
#include "server/instance_unique.h"

namespace {

const QSize choix_lancement{640, 440};
const QSize ligne_commande{640, 440};
const QSize serveur_seul{600, 405};
const QSize historique{640, 430};

class LancementFenetres : public ProgrammeAffiche {
 protected:
  // The server settings record: launch mode, error display mode, errors kept, show the received
  // command line.
  void reglages(int lancement, int affichage, bool montre_ligne = false) {
    QByteArray octets(288, '\0');
    const qint64 champs[] = {lancement, affichage, 5, 0, montre_ligne ? 1 : 0};
    for (int i = 0; i < 5; ++i) qToBigEndian<qint64>(champs[i], octets.data() + 8 * i);
    ecrit(chemin("data/Quorvine/Quorvine_6_0_server.prefs"), octets);
  }
  // Asks the running program to quit, as "-q" does, and checks that it ended cleanly.
  void arrete() {
    EXPECT_EQ(lance({"-q"}).code, 0);
    ASSERT_TRUE(programme_->waitForFinished(30000)) << "the program did not quit";
    EXPECT_EQ(programme_->exitCode(), 0) << programme_->readAllStandardError().toStdString();
  }
  bool serveur_pret() const { return QFileInfo::exists(serveur("Quorvine.path_u16")); }
  // The launch choice's countdown has stopped: its bar (at 110, 398, 315 × 20) has given way to
  // the window's ground.
  static bool temporisation_arretee(const QString& choix) {
    const essais::image_x e = image(choix);
    if (!e.valide()) return false;
    const auto fond = e.pixel(300, 392);
    return essais::clair(fond) && e.pixel(120, 408) == fond && e.pixel(300, 408) == fond &&
           e.pixel(420, 408) == fond;
  }
};

TEST_F(LancementFenetres, LaunchChoiceThenServerAlone) {
  reglages(5, 1);
  demarre_programme({"-w"});
  ASSERT_FALSE(HasFatalFailure());
  const QString choix = attend_fenetre(choix_lancement);
  ASSERT_FALSE(choix.isEmpty()) << "no launch choice: " << programme_->state() << " "
                                << programme_->readAllStandardError().toStdString();
  // The window manager shows the window's own title, nothing appended.
  EXPECT_EQ(xdo({"getwindowname", choix}).toStdString(), "Quorvine Serveur");
  EXPECT_TRUE(attend([&] { return serveur_pret(); })) << "the server does not poll";
  // Return stops the countdown, then applies the choice shown: the server alone, for this
  // launch only.
  touches(choix, {"Return", "Return"});
  EXPECT_TRUE(attend([] { return fenetre(choix_lancement).isEmpty(); }, 10000));
  EXPECT_EQ(programme_->state(), QProcess::Running);
  EXPECT_EQ(lit(chemin("data/Quorvine/Quorvine_6_0_server.prefs")).mid(0, 8),
            QByteArray("\0\0\0\0\0\0\0\5", 8));
  arrete();
}

// A quit request ("-q"), SIGTERM, SIGINT or SIGHUP while the launch choice waits ends the run, as
// it ends a running server: the status is that of a clean quit and the single-instance lock is
// free.
TEST_F(LancementFenetres, AQuitRequestOrAStopSignalEndsTheWaitOfTheLaunchChoice) {
  const struct {
    const char* nom;
    int signal;  // 0: "-q"
  } demandes[] = {{"-q", 0}, {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
  reglages(5, 1);
  for (const auto& d : demandes) {
    SCOPED_TRACE(d.nom);
    demarre_programme({"-w"});
    ASSERT_FALSE(HasFatalFailure());
    const QString choix = attend_fenetre(choix_lancement);
    ASSERT_FALSE(choix.isEmpty()) << "no launch choice";
    ASSERT_TRUE(attend([&] { return serveur_pret(); })) << "the server does not poll";
    // Return stops the countdown: the window waits for the operator until the request comes.
    touches(choix, {"Return"});
    ASSERT_TRUE(attend([&] { return temporisation_arretee(choix); }, 20000))
        << "the countdown did not stop; " << etat_programme();
    ASSERT_EQ(fenetre(choix_lancement), choix);
    if (d.signal == 0) {
      EXPECT_EQ(lance({"-q"}).code, 0);
    } else {
      ASSERT_EQ(::kill(pid_t(programme_->processId()), d.signal), 0);
    }
    ASSERT_TRUE(programme_->waitForFinished(30000)) << "the program did not quit";
    EXPECT_EQ(programme_->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programme_->exitCode(), 0) << programme_->readAllStandardError().toStdString();
    platform::verrou_nomme verrou(serveur::nom_mutex_instance_unique(), chemin("Documents"));
    EXPECT_TRUE(verrou.essaie()) << "the single-instance lock is still held";
  }
}

// A lock path that cannot be used (a folder there) stops a launch with windows: it says why in a
// window and on standard error, and ends with status 1 once the message is answered.
TEST_F(LancementFenetres, AnUnusableLockIsSaidInAWindow) {
  reglages(2, 1);
  ASSERT_TRUE(QDir().mkpath(chemin("Documents/.fr.quorvine.quorvine_6_0.tmp.lock")));
  demarre_programme({"-o"});
  ASSERT_FALSE(HasFatalFailure());
  QString message;
  ASSERT_TRUE(attend(
      [&] {
        message = fenetres("Quorvine", [](QSize) { return true; }).value(0);
        return !message.isEmpty() || programme_->state() != QProcess::Running;
      },
      180000));
  ASSERT_FALSE(message.isEmpty()) << "no message: "
                                  << programme_->readAllStandardError().toStdString();
  touches(message, {"Return"});
  ASSERT_TRUE(programme_->waitForFinished(30000)) << "the program did not end";
  EXPECT_EQ(programme_->exitCode(), 1);
  EXPECT_TRUE(programme_->readAllStandardError().contains("c'est un dossier"));
  EXPECT_FALSE(serveur_pret());
}

TEST_F(LancementFenetres, ServerAloneShowsErrorsAndUnblocks) {
  reglages(2, 1);
  demarre_programme({"-o"});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(attend([&] { return serveur_pret(); })) << "the server does not poll";
  // The window is shown, then minimised at once.
  EXPECT_TRUE(attend([] {
    return !xdo({"search", "--name", "Quorvine Serveur"}).isEmpty();
  })) << "no server-alone window";

  depose("commande.txt", "pas un fichier d'instructions");
  const QString liste = attend_fenetre(historique);
  ASSERT_FALSE(liste.isEmpty()) << "no history window";
  EXPECT_TRUE(attend([&] { return noms("Errors") == QStringList{"commande.txt"}; }));

  // The errors folder turned into a file: the next faulty file blocks the server, and a good
  // request waits until the history's button unblocks it.
  QDir(serveur("Errors")).removeRecursively();
  ecrit(serveur("Errors"), "un fichier à la place du dossier");
  depose("bloquant.txt", "toujours pas un fichier d'instructions");
  ASSERT_TRUE(attend([&] {
    return lit(chemin("data/Quorvine/Quorvine_Server_Errors.txt")).contains("bloquant.txt");
  })) << "the blocking error did not reach the history";
  QFile::remove(serveur("Errors"));
  ASSERT_TRUE(QDir().mkpath(serveur("Errors")));
  depose("bon.txt", "\xA7Quorvine\n9\nP0110\n978020137962");
  // A request left alone shows only as time goes by: a second for the blocked server to answer
  // it if it would.
  QThread::msleep(1000);
  EXPECT_FALSE(QFileInfo::exists(serveur("Results/Result_9.txt")));
  clique(liste, 465 + 78, 366 + 10);  // "Débloquer le serveur"
  EXPECT_TRUE(attend([&] { return QFileInfo::exists(serveur("Results/Result_9.txt")); }, 20000))
      << "the unblocked server did not resume";
  EXPECT_TRUE(attend([&] { return QFileInfo::exists(serveur("Errors/bloquant.txt")); }, 20000));
  arrete();
}

TEST_F(LancementFenetres, FailingRunRelaunchesToShowItsReport) {
  reglages(5, 1);
  const sortie s = lance({"-p", chemin("absent.txt")});
  EXPECT_EQ(s.code, 1);
  EXPECT_TRUE(s.err.contains("mais la seconde partie n'est pas le chemin d'un fichier."));
  // The relaunched program shows the report in the history window; its report file is gone.
  const QString liste = attend_fenetre(historique);
  ASSERT_FALSE(liste.isEmpty()) << "no relaunch";
  EXPECT_TRUE(attend([&] {
    return QDir(chemin("data/Quorvine")).entryList({"erreur*.txt"}, QDir::Files).isEmpty();
  }));
  // "Fermer" ends the relaunched program, which releases the single-instance lock: a new server
  // starts and polls.
  clique(liste, 557 + 32, 394 + 10);  // "Fermer", in the row of the plain layout
  EXPECT_TRUE(attend([] { return fenetre(historique).isEmpty(); }, 20000));
  EXPECT_EQ(lance({"-q"}).code, 0);  // returns once no instance runs
  QProcess* p = demarre_serveur({"-o"});
  EXPECT_EQ(p->state(), QProcess::Running);
}

TEST_F(LancementFenetres, ReceivedCommandLineIsShownBeforeItRuns) {
  reglages(5, 1, true);
  demarre_programme({"-s", "U8", "10", "P0110", "978020137962"});
  ASSERT_FALSE(HasFatalFailure());
  const QString w = attend_fenetre(ligne_commande);
  ASSERT_FALSE(w.isEmpty()) << "no command-line window";
  EXPECT_EQ(programme_->state(), QProcess::Running);  // nothing runs while it is shown
  touches(w, {"Return", "Return"});                   // stops the countdown, then "Poursuivre"
  ASSERT_TRUE(programme_->waitForFinished(30000));
  EXPECT_EQ(programme_->exitCode(), 0) << programme_->readAllStandardError().toStdString();
  EXPECT_EQ(programme_->readAllStandardOutput(), "9:HSKCKB=X\\^[WY:>");
}

// A second launch brings the running program forward from behind another program's window, and
// gives it the keyboard, under a window manager: the main window with its input field, restored
// when minimised, the modal window open over it, the server-alone window.
TEST_F(LancementFenetres, UnSecondLancementAmeneLeProgrammeDevantAvecLeClavier) {
  if (QStandardPaths::findExecutable("xlogo").isEmpty()) GTEST_SKIP() << "no xlogo";
  demarre_gestionnaire();
  if (IsSkipped() || HasFatalFailure()) return;
  const QString page_unique =
      "<main_numero_codage>10</main_numero_codage><main_contenu>2</main_contenu>"
      "<onglets_contenu>0,1,2</onglets_contenu>";
  // A window of the program titled "Quorvine" but the main window: a message.
  const auto message = [] {
    for (const QString& id : fenetres("Quorvine", [](QSize t) { return t.width() != 640; })) {
      if (xdo({"getwindowname", id}) == "Quorvine") return id;
    }
    return QString();
  };
  enum class etat { principale, minimisee, modale, serveur_seul };
  const struct {
    const char* nom;
    etat e;
  } cas[] = {{"main window", etat::principale},
             {"main window minimised", etat::minimisee},
             {"a modal window open", etat::modale},
             {"server-alone window", etat::serveur_seul}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    QString attendue;
    if (c.e == etat::serveur_seul) {
      reglages(2, 1);
      demarre_programme({"-o"});
      ASSERT_FALSE(HasFatalFailure());
      // Minimised at once: found by its title alone.
      const auto trouvee = [&] {
        return !(attendue = xdo({"search", "--name", "Quorvine Serveur"})).isEmpty();
      };
      ASSERT_TRUE(attend(trouvee, 180000)) << "no server-alone window; " << etat_programme();
      ASSERT_TRUE(attend([&] { return serveur_pret(); })) << "the server does not poll";
    } else {
      reglages(5, 1);
      demarre_avec(page_unique);
      if (HasFatalFailure()) return;
      attendue = principale();
      if (c.e == etat::minimisee) {
        xdo({"windowminimize", "--sync", attendue});
      } else if (c.e == etat::modale) {
        // "Coder" with an empty value asks whether an empty barcode is really wanted.
        touches(attendue, {"Return"});
        ASSERT_TRUE(attend([&] { return !(attendue = message()).isEmpty(); }))
            << "no question; " << etat_programme();
      }
    }
    // Another program in front, with the keyboard.
    QProcess logo;
    logo.start("xlogo", {"-geometry", "1200x900+0+0"});
    ASSERT_TRUE(logo.waitForStarted(10000));
    QString autre;
    ASSERT_TRUE(attend([&] {
      return !(autre = xdo({"search", "--onlyvisible", "--name", "xlogo"})).isEmpty();
    }));
    xdo({"windowactivate", "--sync", autre});
    ASSERT_TRUE(attend([&] { return clavier() == autre; }));

    EXPECT_EQ(lance({}).code, 0);
    EXPECT_TRUE(attend([&] { return clavier() == attendue; }))
        << "the keyboard did not come to the program; " << etat_programme();
    if (c.e == etat::principale || c.e == etat::minimisee) {
      EXPECT_TRUE(tape_et_copie("devant")) << etat_programme();
    } else if (c.e == etat::modale) {
      xdo({"key", "Escape"});
      EXPECT_TRUE(attend([&] { return message().isEmpty(); })) << etat_programme();
    }
    logo.kill();
    logo.waitForFinished(10000);
    arrete();
    if (HasFatalFailure()) return;
  }
}

// A display, but no interface module: the launch choice's server runs headless, as without a
// display, and says why on standard error.
TEST_F(LancementFenetres, WithoutTheModuleTheServerRunsHeadless) {
  env_.insert("QUORVINE_MODULE_INTERFACE", chemin("absent.so"));
  QProcess* p = demarre_serveur({"-w"});
  ASSERT_EQ(p->state(), QProcess::Running);
  EXPECT_TRUE(fenetre(choix_lancement).isEmpty());
  depose("demande.txt", "\xA7Quorvine\n4\nP0110\n978020137962");
  EXPECT_TRUE(attend([&] { return QFileInfo::exists(serveur("Results/Result_4.txt")); }));
  EXPECT_EQ(lance({"-q"}).code, 0);
  ASSERT_TRUE(p->waitForFinished(30000));
  EXPECT_EQ(p->exitCode(), 0);
  EXPECT_TRUE(p->readAll().contains("le module d'interface est introuvable"));
}

}  // namespace
