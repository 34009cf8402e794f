// The main window and its secondary windows under a window manager (openbox, started by the test
// on the display of the CTest entry "interface_xvfb"; skipped without a display, xdotool, openbox
// or wmctrl): minimised with a secondary window open, the main window comes back with that
// window, from the window manager's list, by an activation or by a second launch.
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
    quitte();
    if (HasFatalFailure()) return;
  }
}

}  // namespace
