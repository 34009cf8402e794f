// Where the real program puts its windows on a scaled screen (run under Xvfb by the CTest entry
// "interface_xvfb"; skipped without a display or xdotool): with QT_SCALE_FACTOR=1.5 the screen
// has room neither for the main window and the attached output window side by side nor one
// above the other, yet both lie wholly on the screen and the output window covers none of the
// main window, whose controls reach its right edge ("Coder", the resolution list, the links);
// with QT_SCALE_FACTOR=1.6 the self-training window, opened from the keyboard, stays on the
// screen and covers as little of the main window as the screen allows; on a 1280 x 800 screen
// of its own, under a window manager, the output window opened after the self-training window
// leaves it clear.
#include <QRect>
#include <QRegularExpression>
#include <QScopeGuard>

#include "affichage.h"
#include "serveur_x.h"

namespace {

class InterfacePlacement : public ProgrammeAffiche {
 protected:
  // A window's rectangle on the display (device pixels), empty when it cannot be read.
  static QRect rectangle(const QString& id) {
    const QRegularExpressionMatch m =
        QRegularExpression("Position: (-?\\d+),(-?\\d+).*Geometry: (\\d+)x(\\d+)",
                           QRegularExpression::DotMatchesEverythingOption)
            .match(xdo({"getwindowgeometry", id}));
    if (!m.hasMatch()) return {};
    return {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
            m.captured(4).toInt()};
  }
  // A rectangle as the failure messages give it.
  static std::string texte(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
  }
};

TEST_F(InterfacePlacement, SurUnEcranAgranditLaSortieResteALEcranSansCouvrirLaFenetrePrincipale) {
  const QStringList ecran = xdo({"getdisplaygeometry"}).split(' ', Qt::SkipEmptyParts);
  ASSERT_EQ(ecran.size(), 2);
  const QRect affichage(0, 0, ecran[0].toInt(), ecran[1].toInt());
  // 640 pixels of the program are 960 on the display: the main window is the widest one.
  const double facteur = 1.5;
  if (affichage.width() < 960 + 90 || affichage.height() < 700)
    GTEST_SKIP() << "screen too small for the case";
  env_.insert("QT_SCALE_FACTOR", "1.5");
  // Started on the single barcode page, which shows the attached output window.
  ecrit(chemin("data/Quorvine/Quorvine_6_0.prefs"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><quorvine>"
        "<main_contenu>2</main_contenu><onglets_contenu>0,1,2</onglets_contenu>"
        "<acceuil_cb_ne_pas_afficher_au_demarrage>True</acceuil_cb_ne_pas_afficher_au_demarrage>"
        "</quorvine>");
  const int largeur_principale = static_cast<int>(640 * facteur);
  const auto principale_agrandie = [largeur_principale] {
    return fenetres("Quorvine",
                    [largeur_principale](QSize t) { return t.width() == largeur_principale; })
        .value(0);
  };
  const bool lancee = demarre_jusqu_a({}, [&] { return !principale_agrandie().isEmpty(); });
  if (HasFatalFailure()) return;
  ASSERT_TRUE(lancee) << "no main window; visible: " << visibles().toStdString();
  QString sortie;
  ASSERT_TRUE(attend(
      [&] {
        return !(sortie = fenetres("Information à imprimer", [](QSize) { return true; }).value(0))
                    .isEmpty();
      },
      30000))
      << "no output window; visible: " << visibles().toStdString();
  // Both windows have their places as they show (the output window with the page, once the
  // splash is over): read at once.
  const QRect principale = rectangle(principale_agrandie());
  const QRect attachee = rectangle(sortie);
  ASSERT_FALSE(principale.isEmpty());
  ASSERT_FALSE(attachee.isEmpty());
  EXPECT_TRUE(affichage.contains(principale)) << texte(principale);
  EXPECT_TRUE(affichage.contains(attachee)) << texte(attachee);
  EXPECT_FALSE(attachee.intersects(principale)) << texte(attachee) << " over " << texte(principale);
  touches(principale_agrandie(), {"ctrl+q"});
  EXPECT_TRUE(programme_->waitForFinished(30000)) << "the program did not quit";
}

// A first start on a screen scaled by 1.6 (800 x 640 of the program's pixels): the welcome page
// shows with "Mode d'autoformation" focused, so that Space alone opens the self-training window;
// with room beside the main window for neither window, that window lies wholly on the screen
// and covers no more of the main window than the screen's width forces.
TEST_F(InterfacePlacement, SurUnEcranAgranditLaFormationSOuvreAuClavierDansLEcran) {
  const QStringList ecran = xdo({"getdisplaygeometry"}).split(' ', Qt::SkipEmptyParts);
  ASSERT_EQ(ecran.size(), 2);
  const QRect affichage(0, 0, ecran[0].toInt(), ecran[1].toInt());
  const double facteur = 1.6;
  const int largeur_principale = static_cast<int>(640 * facteur);
  const int largeur_formation = static_cast<int>(300 * facteur);
  if (affichage.width() < largeur_principale + 100 || affichage.height() < 900 ||
      affichage.width() >= largeur_principale + largeur_formation + 40)
    GTEST_SKIP() << "the screen does not make the case";
  env_.insert("QT_SCALE_FACTOR", "1.6");
  const auto principale_agrandie = [largeur_principale] {
    return fenetres("Quorvine",
                    [largeur_principale](QSize t) { return t.width() == largeur_principale; })
        .value(0);
  };
  const auto formation = [] {
    return fenetres("Autoformation", [](QSize) { return true; }).value(0);
  };
  const bool lancee = demarre_jusqu_a({}, [&] { return !principale_agrandie().isEmpty(); });
  if (HasFatalFailure()) return;
  ASSERT_TRUE(lancee) << "no main window; visible: " << visibles().toStdString();
  // Space goes to the focused control once the welcome page has followed the splash.
  QString id;
  for (int essai = 0; essai < 30 && id.isEmpty(); ++essai) {
    ASSERT_EQ(programme_->state(), QProcess::Running)
        << "the program ended: " << programme_->readAllStandardError().toStdString();
    touches(principale_agrandie(), {"space"});
    attend([&] { return !(id = formation()).isEmpty(); }, 3000);
  }
  ASSERT_FALSE(id.isEmpty()) << "Space opened no self-training window; visible: "
                             << visibles().toStdString();
  const QRect principale = rectangle(principale_agrandie());
  const QRect f = rectangle(id);
  ASSERT_FALSE(principale.isEmpty());
  ASSERT_FALSE(f.isEmpty());
  EXPECT_TRUE(affichage.contains(f)) << texte(f);
  // The two windows, 10 of the program's pixels from the screen's edges, overlap by what their
  // widths exceed the screen's.
  const int force =
      principale.width() + f.width() + static_cast<int>(20 * facteur) - affichage.width();
  EXPECT_LE(f.intersected(principale).width(), force + 2)
      << texte(f) << " over " << texte(principale);
  touches(principale_agrandie(), {"ctrl+q"});
  EXPECT_TRUE(programme_->waitForFinished(30000)) << "the program did not quit";
}

// A first start on a 1280 x 800 screen under openbox, as a new user goes: "Mode d'autoformation"
// on the welcome page, its "OK" and the message that follows, then "Code-barres > Créer un code
// à barres". The main window leaves room on its right for the output window only, and the
// self-training window, with no room on the left, took it: the output window, shown next, lies
// on the screen off the self-training window, never narrower than its strip's texts (it
// scrolls then), rather than at that window's very place.
TEST_F(InterfacePlacement, LaSortieOuverteApresLaFormationNeLaCouvrePas) {
  ServeurX x({"-screen", "0", "1280x800x24"});
  if (x.affichage().isEmpty()) GTEST_SKIP() << "no Xvfb";
  const auto remet = sur_le_serveur(x);
  demarre_gestionnaire();
  if (IsSkipped() || HasFatalFailure()) return;
  const bool lancee = demarre_jusqu_a({}, [] { return !principale().isEmpty(); });
  if (HasFatalFailure()) return;
  ASSERT_TRUE(lancee) << etat_programme();
  attend_fin_du_lancement();
  if (HasFatalFailure()) return;
  const QString m = principale();
  const auto formation = [] {
    return fenetres("Autoformation", [](QSize) { return true; }).value(0);
  };
  QString f;
  for (int essai = 0; essai < 30 && f.isEmpty(); ++essai) {
    touches(m, {"space"});
    attend([&] { return !(f = formation()).isEmpty(); }, 3000);
  }
  ASSERT_FALSE(f.isEmpty()) << "Space opened no self-training window; " << etat_programme();
  // "OK" of the self-training welcome, then the message that says what to do next.
  const auto message = [] {
    return fenetres("^Quorvine$", [](QSize t) { return t.width() != 640; }).value(0);
  };
  touches(m, {"Return"});
  QString d;
  ASSERT_TRUE(attend([&] { return !(d = message()).isEmpty(); }, 30000)) << etat_programme();
  touches(d, {"Return"});
  ASSERT_TRUE(attend([&] { return message().isEmpty(); }, 20000)) << etat_programme();
  ASSERT_TRUE(menu(m, {"alt+f", "Right", "Right", "Down", "Down", "Return"}));
  QString sortie;
  ASSERT_TRUE(attend(
      [&] {
        return !(sortie = fenetres("Information à imprimer", [](QSize) { return true; }).value(0))
                    .isEmpty();
      },
      30000))
      << "no output window; " << etat_programme();
  const QRect ecran(0, 0, 1280, 800);
  const QRect rf = rectangle(f);
  const QRect rs = rectangle(sortie);
  ASSERT_FALSE(rf.isEmpty());
  ASSERT_FALSE(rs.isEmpty());
  EXPECT_TRUE(ecran.contains(rs)) << texte(rs);
  EXPECT_FALSE(rs.intersects(rf)) << texte(rs) << " over " << texte(rf);
  quitte();
}

}  // namespace
