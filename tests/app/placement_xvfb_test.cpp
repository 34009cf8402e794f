// Where the real program puts its windows on a scaled screen (run under Xvfb by the CTest entry
// "interface_xvfb"; skipped without a display or xdotool): with QT_SCALE_FACTOR=1.5 the screen
// has room neither for the main window and the attached output window side by side nor one
// above the other, yet both lie wholly on the screen and the output window, as wide as its texts
// need, covers neither "Coder" nor the part of the value field where the value shows;
// with QT_SCALE_FACTOR=1.6 the self-training window, opened from the keyboard, stays on the
// screen and leaves the pages' command row clear. On screens of their own,
// under a window manager, as a new user opens the self-training window then the output window:
// on 1280 x 800 and 1024 x 600 the output window leaves the self-training window clear (the two
// one above the other beside the main window), and at the scale 2 on 1600 x 1000 neither covers
// "Coder", the value field or the other window.
#include <QProcess>
#include <QRect>

#include "affichage.h"
#include "serveur_x.h"

namespace {

class InterfacePlacement : public ProgrammeAffiche {
 protected:
  // A first start on a screen of its own (`ecran` pixels, the program scaled by `facteur`) under
  // openbox, as a new user goes: "Mode d'autoformation" on the welcome page (Space, the button
  // having the focus), its "OK" and the message that follows, then "Code-barres > Créer un code
  // à barres". The ids of the main window, the self-training window and the output window.
  struct fenetres_ouvertes {
    QString principale, formation, sortie;
  };
  void formation_puis_sortie(double facteur, fenetres_ouvertes& w) {
    if (facteur != 1.0) env_.insert("QT_SCALE_FACTOR", QString::number(facteur));
    demarre_gestionnaire();
    if (IsSkipped() || HasFatalFailure()) return;
    const int largeur = static_cast<int>(640 * facteur);
    const auto principale_agrandie = [largeur] {
      return fenetres("Quorvine", [largeur](QSize t) { return t.width() == largeur; }).value(0);
    };
    const bool lancee = demarre_jusqu_a({}, [&] { return !principale_agrandie().isEmpty(); });
    if (HasFatalFailure()) return;
    ASSERT_TRUE(lancee) << etat_programme();
    w.principale = principale_agrandie();
    const auto formation = [] {
      return fenetres("Autoformation", [](QSize) { return true; }).value(0);
    };
    // Space goes to the focused button once the welcome page has followed the splash.
    for (int essai = 0; essai < 60 && w.formation.isEmpty(); ++essai) {
      ASSERT_EQ(programme_->state(), QProcess::Running) << etat_programme();
      touches(w.principale, {"space"});
      attend([&] { return !(w.formation = formation()).isEmpty(); }, 3000);
    }
    ASSERT_FALSE(w.formation.isEmpty())
        << "Space opened no self-training window; " << etat_programme();
    // "OK" of the self-training welcome, then the message that says what to do next.
    const auto message = [largeur] {
      return fenetres("^Quorvine$", [largeur](QSize t) { return t.width() != largeur; }).value(0);
    };
    touches(w.principale, {"Return"});
    QString d;
    ASSERT_TRUE(attend([&] { return !(d = message()).isEmpty(); }, 30000)) << etat_programme();
    touches(d, {"Return"});
    ASSERT_TRUE(attend([&] { return message().isEmpty(); }, 20000)) << etat_programme();
    ASSERT_TRUE(menu(w.principale, {"alt+f", "Right", "Right", "Down", "Down", "Return"}));
    ASSERT_TRUE(attend(
        [&] {
          return !(w.sortie =
                       fenetres("Information à imprimer", [](QSize) { return true; }).value(0))
                      .isEmpty();
        },
        30000))
        << "no output window; " << etat_programme();
  }
  // On a screen `taille` at the scale 1, the self-training window then the output window
  // opened: the three windows wholly on the screen and none over another, the output window as
  // wide as its strip's texts need (314) or, given `largeur`, exactly that wide.
  void trois_fenetres_separees(QSize taille, int largeur = 0) {
    ServeurX x(
        {"-screen", "0", QStringLiteral("%1x%2x24").arg(taille.width()).arg(taille.height())});
    if (x.affichage().isEmpty()) GTEST_SKIP() << "no Xvfb";
    const auto remet = sur_le_serveur(x);
    fenetres_ouvertes w;
    formation_puis_sortie(1, w);
    if (IsSkipped() || HasFatalFailure()) return;
    const QRect ecran({0, 0}, taille);
    const QRect rm = rectangle_absolu(w.principale);
    const QRect rf = rectangle_absolu(w.formation);
    const QRect rs = rectangle_absolu(w.sortie);
    for (const QRect& r : {rm, rf, rs}) EXPECT_TRUE(ecran.contains(r)) << texte(r);
    EXPECT_FALSE(rs.intersects(rf)) << texte(rs) << " over " << texte(rf);
    EXPECT_FALSE(rs.intersects(rm)) << texte(rs) << " over " << texte(rm);
    EXPECT_FALSE(rf.intersects(rm)) << texte(rf) << " over " << texte(rm);
    if (largeur > 0)
      EXPECT_EQ(rs.width(), largeur) << texte(rs);
    else
      EXPECT_GE(rs.width(), 314) << texte(rs);
    quitte();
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

TEST_F(InterfacePlacement, SurUnEcranAgranditLaSortieResteALEcranSansCouvrirCoder) {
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
  const QRect principale = rectangle_absolu(principale_agrandie());
  const QRect attachee = rectangle_absolu(sortie);
  ASSERT_FALSE(principale.isEmpty());
  ASSERT_FALSE(attachee.isEmpty());
  EXPECT_TRUE(affichage.contains(principale)) << texte(principale);
  // The screen's 682.67 pixels of the program: a pixel lost to the rounding.
  EXPECT_TRUE(affichage.adjusted(0, 0, 1, 1).contains(attachee)) << texte(attachee);
  // Its strip's texts whole (no narrower than 314 of the program's pixels); the page (640 x 400)
  // ends with the main window: "Coder" at (544, 360) on it, 86 x 20, the value field at
  // (12, 138), 614 x 22.
  EXPECT_GE(attachee.width(), static_cast<int>(314 * facteur)) << texte(attachee);
  const auto sur_la_page = [&](int x, int y, int l, int h) {
    return QRect(principale.x() + static_cast<int>(x * facteur),
                 principale.y() + principale.height() - static_cast<int>((400 - y) * facteur),
                 static_cast<int>(l * facteur), static_cast<int>(h * facteur));
  };
  for (const QRect& r : {sur_la_page(544, 360, 86, 20), sur_la_page(12, 138, 614 / 2, 22)}) {
    EXPECT_FALSE(attachee.intersects(r)) << texte(attachee) << " over " << texte(r);
  }
  touches(principale_agrandie(), {"ctrl+q"});
  EXPECT_TRUE(programme_->waitForFinished(30000)) << "the program did not quit";
}

// A first start on a screen scaled by 1.6 (800 x 640 of the program's pixels): the welcome page
// shows with "Mode d'autoformation" focused, so that Space alone opens the self-training window;
// with room beside the main window for neither window, that window lies wholly on the screen
// and leaves clear the row at the page's bottom right where the pages have their command buttons
// (the welcome page's "OK" and "Mode expert", which come next, and "Coder").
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
  const QRect principale = rectangle_absolu(principale_agrandie());
  const QRect f = rectangle_absolu(id);
  ASSERT_FALSE(principale.isEmpty());
  ASSERT_FALSE(f.isEmpty());
  EXPECT_TRUE(affichage.contains(f)) << texte(f);
  // The row from (379, 358) to (630, 410) of the 640 x 430 page, which ends with the window.
  const auto px = [facteur](int v) { return static_cast<int>(v * facteur); };
  const QRect commandes(principale.x() + px(379), principale.bottom() - px(430 - 358),
                        px(630 - 379), px(410 - 358));
  EXPECT_FALSE(f.intersects(commandes)) << texte(f) << " over " << texte(commandes);
  touches(principale_agrandie(), {"ctrl+q"});
  EXPECT_TRUE(programme_->waitForFinished(30000)) << "the program did not quit";
}

// On a 1280 x 800 screen the main window leaves room on its right for the output window only,
// and the self-training window, with no room on the left, took it: the output window, shown
// next, goes under it in that strip, whole in width (its texts need no scrolling), rather than at
// that window's very place or in a strip at the screen's left that scrolls.
TEST_F(InterfacePlacement, LaSortieOuverteApresLaFormationNeLaCouvrePas) {
  trois_fenetres_separees({1280, 800}, 350);
}

// On a 1024 x 600 screen no place is free for both secondary windows: they go one above the
// other in the strip on the main window's right, both made lower (the guide's text and the
// output window's canvas shorter), rather than the output window covers the self-training window
// or the main window.
TEST_F(InterfacePlacement, SurUnPetitEcranLesDeuxFenetresSEmpilentACoteDeLaPrincipale) {
  trois_fenetres_separees({1024, 600});
}

// On a 1600 x 1000 screen at the scale 2 (800 x 500 of the program's pixels) the main window
// leaves no room beside it: the self-training window, which opened over the page's bottom right,
// leaves "Coder" clear once the output window opens, and neither window covers the part of the
// value field where the value shows, nor the other window.
TEST_F(InterfacePlacement, AuDoubleLesFenetresLaissentCoderEtLeChampLibres) {
  ServeurX x({"-screen", "0", "1600x1000x24"});
  if (x.affichage().isEmpty()) GTEST_SKIP() << "no Xvfb";
  const auto remet = sur_le_serveur(x);
  fenetres_ouvertes w;
  formation_puis_sortie(2, w);
  if (IsSkipped() || HasFatalFailure()) return;
  const QRect ecran(0, 0, 1600, 1000);
  const QRect rm = rectangle_absolu(w.principale);
  const QRect rf = rectangle_absolu(w.formation);
  const QRect rs = rectangle_absolu(w.sortie);
  ASSERT_EQ(rm.width(), 1280) << texte(rm);
  for (const QRect& r : {rf, rs}) EXPECT_TRUE(ecran.contains(r)) << texte(r);
  // The page (640 x 400 of the program's pixels) ends with the main window's client area:
  // "Coder" at (544, 360) on it, 86 x 20, the value field at (12, 138), 614 x 22.
  const auto sur_la_page = [&rm](int x, int y, int l, int h) {
    return QRect(rm.x() + 2 * x, rm.y() + rm.height() - 2 * (400 - y), 2 * l, 2 * h);
  };
  const QRect coder = sur_la_page(544, 360, 86, 20);
  const QRect valeur = sur_la_page(12, 138, 614 / 2, 22);
  for (const QRect& r : {rf, rs}) {
    EXPECT_FALSE(r.intersects(coder)) << texte(r) << " over " << texte(coder);
    EXPECT_FALSE(r.intersects(valeur)) << texte(r) << " over " << texte(valeur);
  }
  EXPECT_FALSE(rs.intersects(rf)) << texte(rs) << " over " << texte(rf);
  touches(w.principale, {"ctrl+q"});
  EXPECT_TRUE(programme_->waitForFinished(30000)) << "the program did not quit";
}

}  // namespace
