// The self-training mode of the real program on a real display: on a fresh account the welcome
// page opens and its "Mode d'autoformation" button shows the training window; the window's
// arrows walk the steps of a page and the frame moves from control to control on the screen; F6
// brings the keyboard to the window, whose Right key walks the steps too and from which the main
// window's menus open; "Mode d'autoformation" (Ctrl+?) leaves and enters the mode; a state saved
// from the state page is restored from the same page after a restart. The program runs on an
// Xvfb of its own whose screen is a file, so that the test reads the screen's pixels and saves
// pictures of it under captures_ui/ (run by the CTest entry "interface_xvfb"; skipped without a
// display).
#include <QCoreApplication>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QtEndian>

#include <cstdlib>

#include "ecran_x.h"
#include "programme.h"
#include "serveur_x.h"

namespace {

using essais::image_x;

// A pixel of the training frame's accent colour.
bool accent(const image_x& e, int x, int y) {
  const auto c = e.pixel(x, y);
  return std::abs(c[0] - 0x8C) < 30 && c[1] < 40 && std::abs(c[2] - 0x36) < 30;
}
bool memes_accents(const image_x& a, const image_x& b) {
  if (a.largeur != b.largeur || a.hauteur != b.hauteur) return false;
  for (int y = 0; y < a.hauteur; ++y) {
    for (int x = 0; x < a.largeur; ++x) {
      if (accent(a, x, y) != accent(b, x, y)) return false;
    }
  }
  return true;
}

class InterfaceFormation : public Programme {
 protected:
  void SetUp() override {
    Programme::SetUp();
    if (qEnvironmentVariable("DISPLAY").isEmpty()) GTEST_SKIP() << "no display";
    if (QProcess::execute("xdotool", {"version"}) != 0) GTEST_SKIP() << "no xdotool";
    // An Xvfb of our own, its screen kept in a file.
    QDir().mkpath(chemin("fb"));
    xvfb_ = std::make_unique<ServeurX>(
        QStringList{"-screen", "0", "1280x1024x24", "-fbdir", chemin("fb")});
    affichage_ = xvfb_->affichage();
    ASSERT_FALSE(affichage_.isEmpty()) << "Xvfb did not start";
    essais::surveille(xvfb_->processus());
    env_.insert("DISPLAY", affichage_);
    env_.remove("QT_QPA_PLATFORM");
  }
  void TearDown() override {
    if (programme_ && programme_->state() != QProcess::NotRunning) {
      programme_->kill();
      programme_->waitForFinished(10000);
    }
    xvfb_.reset();
    Programme::TearDown();
  }

  QString xdo(const QStringList& arguments) const { return essais::xdotool(arguments, affichage_); }
  // The visible windows whose name holds `nom`, with their place and size on the screen.
  QList<QPair<QString, QRect>> fenetres(const QString& nom) const {
    QList<QPair<QString, QRect>> trouvees;
    for (const QString& id :
         xdo({"search", "--onlyvisible", "--name", nom}).split('\n', Qt::SkipEmptyParts)) {
      const QString g = xdo({"getwindowgeometry", id});
      const QRegularExpressionMatch p = QRegularExpression("Position: (-?\\d+),(-?\\d+)").match(g);
      const QRegularExpressionMatch t = QRegularExpression("Geometry: (\\d+)x(\\d+)").match(g);
      if (!p.hasMatch() || !t.hasMatch() || t.captured(1).toInt() < 100) continue;
      trouvees.append({id, QRect(p.captured(1).toInt(), p.captured(2).toInt(),
                                 t.captured(1).toInt(), t.captured(2).toInt())});
    }
    return trouvees;
  }
  QPair<QString, QRect> principale() const {
    for (const auto& f : fenetres("Quorvine")) {
      if (f.second.width() == 640) return f;
    }
    return {};
  }
  QPair<QString, QRect> formation() const { return fenetres("Autoformation").value(0); }
  // A dialog or message of the program: neither the main window nor the training window.
  QPair<QString, QRect> dialogue() const {
    for (const auto& f : fenetres("Quorvine")) {
      if (f.second.width() != 640 && f.second.width() != 300) return f;
    }
    return {};
  }
  // The top left of the main window's page area (below its menu bar), on the screen.
  QPoint coin_page() const {
    const QRect m = principale().second;
    return {m.left(), m.top() + m.height() - 430};
  }
  // Clicks at a point of the main window's page area, or of the training window; what the click
  // brings about is for the caller to wait for.
  void clique_page(int x, int y) const {
    const auto m = principale();
    const int barre = m.second.height() - 430;
    xdo({"mousemove", "--window", m.first, QString::number(x), QString::number(y + barre), "click",
         "1"});
  }
  void clique_formation(int x, int y) const {
    xdo({"mousemove", "--window", formation().first, QString::number(x), QString::number(y),
         "click", "1"});
  }
  // Keys to the window once it has the keyboard; the program takes them in their order.
  void touches(const QString& fenetre, const QStringList& noms) const {
    xdo({"windowactivate", "--sync", fenetre});
    xdo({"windowfocus", "--sync", fenetre});
    if (!attend([&] { return xdo({"getwindowfocus"}) == fenetre; }, 20000)) {
      ADD_FAILURE() << "the keyboard did not come to the window " << fenetre.toStdString();
      return;
    }
    for (const QString& n : noms) xdo({"key", n});
  }
  // From the window, through its menu bar, each key once the menus show what the one before did
  // (ecran_x.h): `noms` begins with the key that opens a menu (Alt and its letter).
  bool menu(const QString& fenetre, const QStringList& noms) const {
    touches(fenetre, {});
    return essais::touches_surgissants([this](const QStringList& a) { return xdo(a); },
                                       programme_->processId(), noms);
  }
  // Waits for the file dialog, types the path into it and confirms: true once that dialog has
  // gone, so that what comes next is not taken for it.
  bool donne_chemin(const QString& fichier) const {
    const QString d = repond({});
    if (d.isEmpty()) return false;
    xdo({"type", "--delay", "10", fichier});
    xdo({"key", "Return"});
    if (attend([&] { return dialogue().first != d; }, 20000)) return true;
    ADD_FAILURE() << "the file dialog stayed after its path";
    return false;
  }
  // Waits for a dialog, drawn (its light ground at its bottom left corner on the screen: a window
  // is mapped, black, before the program has handled its showing, and keys sent then may be
  // lost), and answers it with the keys given: the dialog, empty when it could not be answered.
  // A failure says which wait failed.
  QString repond(const QStringList& noms) const {
    QPair<QString, QRect> d;
    const auto dessinee = [&] {
      image_x e;
      return e.lit(chemin("fb/Xvfb_screen0")) &&
             essais::clair(e.pixel(d.second.left() + 2, d.second.bottom() - 2));
    };
    if (!attend([&] { return !(d = dialogue()).first.isEmpty() && dessinee(); }, 60000)) {
      ADD_FAILURE() << (d.first.isEmpty() ? std::string("no dialog came")
                                          : "the dialog " + d.first.toStdString() +
                                                " was never seen drawn");
      return {};
    }
    touches(d.first, noms);
    if (noms.isEmpty()) return d.first;  // a file dialog, which the typing that follows answers
    const auto partie = [&] { return dialogue().first != d.first; };
    if (attend(partie, 20000)) return d.first;
    // Its picture where the test runs, and whether the same keys given again end it.
    image_x e;
    e.lit(chemin("fb/Xvfb_screen0"));
    const std::string photo = essais::photo_d_echec(e, d.second, d.first);
    touches(d.first, noms);
    const bool ensuite = attend(partie, 20000);
    ADD_FAILURE() << "the dialog " << d.first.toStdString() << " stayed after the keys "
                  << noms.join(' ').toStdString() << "; " << photo << "; the same keys again "
                  << (ensuite ? "ended it" : "did not end it either");
    return {};
  }
  void demarre() {
    programme_ = std::make_unique<QProcess>();
    programme_->setProcessEnvironment(env_);
    programme_->start(QStringLiteral(QUORVINE_BINARY), {});
    ASSERT_TRUE(programme_->waitForStarted(10000));
    essais::surveille(*programme_);
    ASSERT_TRUE(attend([&] { return !principale().first.isEmpty(); }, 30000)) << "no main window";
    // The start is over once the splash (the about page) has given way to the first page.
    ASSERT_TRUE(attend(
        [&] {
          image_x e;
          return e.lit(chemin("fb/Xvfb_screen0")) && essais::montre_une_page(e, coin_page());
        },
        180000))
        << "the splash did not give way to a page";
  }
  void quitte() {
    touches(principale().first, {"ctrl+q"});
    if (programme_->waitForFinished(30000)) {
      EXPECT_EQ(programme_->exitCode(), 0) << programme_->readAllStandardError().toStdString();
      return;
    }
    // What the screen shows, the program's windows and the keyboard's, for the failure.
    QStringList vues;
    for (const auto& f : fenetres(".")) {
      vues << xdo({"getwindowname", f.first}) +
                  QStringLiteral(" %1x%2").arg(f.second.width()).arg(f.second.height());
    }
    image_x e;
    e.lit(chemin("fb/Xvfb_screen0"));
    const std::string photo =
        essais::photo_d_echec(e, QRect(0, 0, e.largeur, e.hauteur), QStringLiteral("ecran"));
    FAIL() << "the program did not quit; visible: " << vues.join(" | ").toStdString()
           << "; keyboard with \"" << xdo({"getwindowname", xdo({"getwindowfocus"})}).toStdString()
           << "\"; the screen, " << photo;
  }
  // The screen once its accent-coloured pixels have stayed the same for a while: on a loaded
  // machine a page may still be drawing, and its own accent-coloured parts would be taken for a
  // frame. Nothing tells that the drawing is over but time: the picture counts once two looks a
  // quarter of a second apart found it unchanged.
  image_x ecran() const {
    image_x e;
    EXPECT_TRUE(e.lit(chemin("fb/Xvfb_screen0")));
    for (int pareils = 0, essais = 0; pareils < 2 && essais < 40; ++essais) {
      QThread::msleep(250);
      image_x suivant;
      if (!suivant.lit(chemin("fb/Xvfb_screen0"))) break;
      pareils = memes_accents(suivant, e) ? pareils + 1 : 0;
      e = std::move(suivant);
    }
    return e;
  }
  // The screen once its accent-coloured pixels differ from `avant` and have settled: what a
  // click or a key changes may take seconds to show on a loaded machine.
  image_x ecran_change(const image_x& avant) const {
    image_x e;
    if (attend([&] { return !memes_accents(e = ecran(), avant); })) return e;
    ADD_FAILURE() << "the screen did not change";
    return avant;
  }
  // The same once the zone (by default the training window) shows something else than in
  // `avant`, settled: a new page, its step in the training window. A menu still open over the
  // main window changes the screen too, and what it covered shows again only once the page has
  // painted it anew.
  image_x ecran_nouvelle_page(const image_x& avant, QRect zone = {}) const {
    if (zone.isEmpty()) zone = formation().second;
    if (attend([&] { return !ecran().memes_pixels(avant, zone); })) return ecran();
    ADD_FAILURE() << "the screen did not change";
    return avant;
  }
  // The main window's page area below where the menus of its bar drop.
  QRect sous_les_menus() const { return QRect(coin_page() + QPoint(0, 160), QSize(640, 270)); }
  // The accent-coloured pixels of the main window's page area that were not there in `avant`:
  // their bounding box (the frame drawn round the step's control).
  QRect nouveau_cadre(const image_x& avant, const image_x& apres) const {
    const QRect m = principale().second;
    QRect boite;
    for (int y = m.top() + m.height() - 430; y <= m.bottom(); ++y) {
      for (int x = m.left(); x <= m.right(); ++x) {
        if (accent(apres, x, y) && !accent(avant, x, y)) boite |= QRect(x, y, 1, 1);
      }
    }
    return boite;
  }
  void capture(const QString& nom) const {
    const image_x e = ecran();
    QRect r = principale().second;
    const auto f = formation();
    if (!f.first.isEmpty()) r |= f.second;
    // The build folder: the first folder above the program that holds the build's cache.
    QDir dossier_build = QFileInfo(QStringLiteral(QUORVINE_BINARY)).absoluteDir();
    while (!dossier_build.exists("CMakeCache.txt") && dossier_build.cdUp()) {
    }
    const QString dossier = dossier_build.filePath("captures_ui");
    EXPECT_TRUE(essais::enregistre_png(e, r.adjusted(-4, -4, 4, 4), dossier + "/" + nom + ".png"));
  }
  QByteArray preferences() const { return lit(chemin("data/Quorvine/Quorvine_6_0.prefs")); }
  static QString valeur(const QByteArray& document, const QString& cle) {
    const QRegularExpressionMatch m =
        QRegularExpression("<" + cle + ">([^<]*)</" + cle + ">").match(QString::fromUtf8(document));
    return m.hasMatch() ? m.captured(1) : QStringLiteral("<absent>");
  }

  QString affichage_;
  std::unique_ptr<ServeurX> xvfb_;
  std::unique_ptr<QProcess> programme_;
};

TEST_F(InterfaceFormation, AccueilFormationEtapesEtEtatRestaureApresRedemarrage) {
  demarre();
  capture("xvfb_accueil");
  // A fresh account opens on the welcome page: its "Mode d'autoformation" button (335, 390,
  // 170 × 20) shows the training window.
  ASSERT_TRUE(formation().first.isEmpty());
  clique_page(335 + 85, 390 + 10);
  ASSERT_TRUE(attend([&] { return !formation().first.isEmpty(); }, 10000)) << "no training window";
  EXPECT_EQ(formation().second.size(), QSize(300, 430));
  // Placed beside the main window, inside the screen.
  EXPECT_TRUE(QRect(0, 0, 1280, 1024).contains(formation().second));
  EXPECT_FALSE(formation().second.intersects(principale().second));
  capture("xvfb_accueil_formation");

  // "Mode d'autoformation" of the menu leaves the mode, and again enters it.
  touches(principale().first, {"ctrl+question"});
  EXPECT_TRUE(attend([&] { return formation().first.isEmpty(); }, 5000)) << "still shown";
  touches(principale().first, {"ctrl+question"});
  ASSERT_TRUE(attend([&] { return !formation().first.isEmpty(); }, 5000)) << "not shown again";

  // The symbology page by the first item of the menu "Code-barres", then the arrows (the right one
  // at 162, 363, 50 × 30): each step draws a frame round a control, which moves with the next step.
  const image_x accueil = ecran();
  ASSERT_TRUE(menu(principale().first, {"alt+f", "Right", "Right", "Return"}));
  const image_x page0 = ecran_nouvelle_page(accueil);
  clique_formation(162 + 25, 363 + 15);
  const image_x etape1 = ecran_change(page0);
  const QRect cadre1 = nouveau_cadre(page0, etape1);
  capture("xvfb_page_0_etape_1");
  clique_formation(162 + 25, 363 + 15);
  const image_x etape2 = ecran_change(etape1);
  const QRect cadre2 = nouveau_cadre(page0, etape2);
  capture("xvfb_page_0_etape_2");
  ASSERT_FALSE(cadre1.isEmpty()) << "no frame at step 1";
  ASSERT_FALSE(cadre2.isEmpty()) << "no frame at step 2";
  EXPECT_NE(cadre1, cadre2);
  // Step 2 frames the symbology field (240 × 22): the frame is a little wider and taller.
  EXPECT_GE(cadre2.width(), 242) << cadre2.width();
  EXPECT_LE(cadre2.width(), 250) << cadre2.width();
  EXPECT_GE(cadre2.height(), 24) << cadre2.height();
  EXPECT_LE(cadre2.height(), 32) << cadre2.height();
  // The left arrow (94, 363) goes back: the first frame again.
  clique_formation(94 + 25, 363 + 15);
  const image_x retour = ecran_change(etape2);
  EXPECT_EQ(nouveau_cadre(page0, retour), cadre1);
  // From the keyboard: F6 in the main window gives the keyboard to the training window, whose
  // Right key walks the steps as its right arrow does.
  touches(principale().first, {"F6"});
  ASSERT_TRUE(attend([&] { return xdo({"getwindowfocus"}) == formation().first; }, 20000))
      << "F6 did not bring the keyboard to the training window";
  xdo({"key", "Right"});
  EXPECT_EQ(nouveau_cadre(page0, ecran_change(retour)), cadre2);

  // In the mode, "Enregistrer l'état du logiciel sous…" shows the state page; its save button
  // (310, 363, 310 × 20) saves the state.
  const QString etat = chemin("etat formation.quorvine");
  const image_x page_avant_etat = ecran();
  // The main window's menus open from the training window as from the main window.
  ASSERT_TRUE(menu(formation().first, {"alt+f", "Up", "Up", "Up", "Return"}));
  ecran_nouvelle_page(page_avant_etat, sous_les_menus());
  capture("xvfb_page_etat");
  clique_page(310 + 155, 363 + 10);
  ASSERT_TRUE(donne_chemin(etat));
  ASSERT_TRUE(attend([&] { return QFileInfo::exists(etat); }, 20000)) << "no state saved";
  // "L'état du logiciel a été correctement enregistré\u00A0!"
  ASSERT_FALSE(repond({"Return"}).isEmpty());
  const QByteArray enregistre = lit(etat);
  EXPECT_EQ(valeur(enregistre, "main_numero_codage"), "1");
  quitte();

  // The saved state, with another symbology and completed with the keys of the pages this build
  // does not have yet, restored from the state page after a restart.
  QByteArray complet = enregistre;
  complet.replace("<main_numero_codage>1</main_numero_codage>",
                  "<main_numero_codage>7</main_numero_codage>");
  QByteArray remplissage;
  for (int i = 0; i < 60; ++i) remplissage += QString("<essai_%1>x</essai_%1>").arg(i).toUtf8();
  complet.replace("</quorvine>", remplissage + "</quorvine>");
  ecrit(etat, complet);
  demarre();
  // The welcome page again (its box was left unticked); the mode from the menu.
  touches(principale().first, {"ctrl+question"});
  ASSERT_TRUE(attend([&] { return !formation().first.isEmpty(); }, 5000));
  const image_x accueil_apres = ecran();
  ASSERT_TRUE(menu(principale().first, {"alt+f", "Up", "Up", "Up", "Return"}));
  ecran_nouvelle_page(accueil_apres, sous_les_menus());
  clique_page(310 + 155, 390 + 10);  // "Restaurer un état enregistré du logiciel…"
  ASSERT_TRUE(donne_chemin(etat));
  ASSERT_FALSE(repond({"Return"}).isEmpty());  // how far the restore went
  quitte();
  EXPECT_EQ(valeur(preferences(), "main_numero_codage"), "7");
}

}  // namespace
