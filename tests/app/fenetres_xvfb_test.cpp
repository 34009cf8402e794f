// The main window and its secondary windows under a window manager (openbox, started by the test
// on the display of the CTest entry "interface_xvfb"; skipped without a display, xdotool, openbox
// or wmctrl): minimised with a secondary window open, the main window comes back with that
// window, from the window manager's list, by an activation or by a second launch; minimised
// again at once after a restore, it stays so.
#include <signal.h>
#include <sys/types.h>

#include <string_view>

#include "affichage.h"

namespace {

class InterfaceFenetres : public ProgrammeAffiche {};

TEST_F(InterfaceFenetres, LaFenetrePrincipaleRestaureeRevientAvecSaFenetreSecondaire) {
  demarre_gestionnaire();
  if (IsSkipped() || HasFatalFailure()) return;
  const struct {
    const char* nom;
    QString titre;
    std::function<void(const QString& principale)> ouvre;
  } secondaires[] = {
      {"self-training window", "Autoformation - Quorvine",
       [](const QString& m) { touches(m, {"ctrl+question"}); }},
      // The link "Un serveur ? À quoi ça sert ?" of the server page, below the menu bar and the
      // tab strip.
      {"server documentation window", "Documentation - Quorvine Serveur",
       [](const QString& m) { clique(m, 40 + 96, taille(m).height() - 430 + 30 + 41 + 10); }},
  };
  for (const auto& s : secondaires) {
    SCOPED_TRACE(s.nom);
    const auto secondaire = [&] { return fenetres(s.titre, [](QSize) { return true; }).value(0); };
    demarre_avec("<main_contenu>6</main_contenu><onglets_contenu>0,1,2,6</onglets_contenu>");
    if (HasFatalFailure()) return;
    const QString m = principale();
    s.ouvre(m);
    ASSERT_TRUE(attend([&] { return !secondaire().isEmpty(); })) << etat_programme();
    // Restored as from the window list, as by Alt+Tab, and by a second launch.
    for (const char* facon : {"window list", "activation", "second launch"}) {
      SCOPED_TRACE(facon);
      xdo({"windowminimize", "--sync", m});
      const auto cachees = [&] { return principale().isEmpty() && secondaire().isEmpty(); };
      ASSERT_TRUE(attend(cachees)) << "not minimised; " << etat_programme();
      if (std::string_view(facon) == "window list") {
        wmctrl({"-i", "-a", m});
      } else if (std::string_view(facon) == "activation") {
        xdo({"windowactivate", m});
      } else {
        EXPECT_EQ(lance({}).code, 0);
      }
      const auto revenues = [&] { return !principale().isEmpty() && !secondaire().isEmpty(); };
      ASSERT_TRUE(attend(revenues))
          << "the main window did not come back with its secondary window; " << etat_programme();
    }
    {
      // Restored from the window list and minimised again at once, before the program has
      // dealt with the restore (held back here, as a loaded machine may hold it): the windows
      // stay minimised once it has.
      SCOPED_TRACE("minimised again at once");
      const auto cachees = [&] { return principale().isEmpty() && secondaire().isEmpty(); };
      xdo({"windowminimize", "--sync", m});
      // The program has seen the minimise once it has withdrawn its secondary window, which the
      // window manager then no longer lists.
      ASSERT_TRUE(attend([&] { return cachees() && !wmctrl({"-l"}).contains(s.titre); }))
          << "not minimised; " << etat_programme();
      // The restore comes later, as a user's does: the program learns that the keyboard has left
      // only 400 ms after it has (the toolkit waits that long in case it comes back), and it
      // brings its windows forward when the keyboard comes back only once it has learnt that. A
      // pause, as nothing outside the program shows it.
      QThread::msleep(1000);
      const pid_t programme = pid_t(xdo({"getwindowpid", m}).toLongLong());
      const pid_t gestionnaire = pid_t(gestionnaire_->processId());
      ASSERT_GT(programme, 0);
      // The window manager restores the main window while the program is held, then is held in
      // turn with the second minimise waiting for it: the program sees the restore, and what it
      // asks of the window manager comes after that minimise.
      ASSERT_EQ(::kill(programme, SIGSTOP), 0);
      wmctrl({"-i", "-a", m});
      const bool restauree = attend([&] { return !principale().isEmpty(); });
      ASSERT_EQ(::kill(gestionnaire, SIGSTOP), 0);
      xdo({"windowminimize", m});
      ASSERT_EQ(::kill(programme, SIGCONT), 0);
      // A menu of the main window opens and closes once the program has dealt with what came
      // before the keys: the restore and the keyboard handed to the window.
      const bool a_suivi = restauree && menu(m, {"alt+f", "Escape"});
      ASSERT_EQ(::kill(gestionnaire, SIGCONT), 0);
      ASSERT_TRUE(restauree) << "the window manager did not restore the main window; "
                             << etat_programme();
      ASSERT_TRUE(a_suivi) << "no menu of the main window; " << etat_programme();
      ASSERT_TRUE(attend(cachees))
          << "a window came back after the second minimise; " << etat_programme();
      xdo({"windowactivate", m});
      ASSERT_TRUE(attend([&] { return !principale().isEmpty() && !secondaire().isEmpty(); }))
          << "the main window did not come back with its secondary window; " << etat_programme();
    }
    quitte();
    if (HasFatalFailure()) return;
  }
}

}  // namespace
