// The font pages of the real program on a real display (run under Xvfb by the CTest entry
// "interface_xvfb"; skipped without a display or xdotool), against the private home's fonts
// folder ($XDG_DATA_HOME/fonts/Quorvine):
//   - the automatic choices read from the preferences install the current font at launch and
//     uninstall every barcode font at close, behind the progress window;
//   - the manual page installs the font selected in its list through its actions menu, then
//     uninstalls it, the status column following each time.
// fontconfig reads a configuration of the test's own: the system's, without the computer's fonts
// folder, so that no font of the machine is ever taken for one of the program's.
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>

#include "affichage.h"

namespace {

class InterfacePolices : public ProgrammeAffiche {
 protected:
  void SetUp() override {
    ProgrammeAffiche::SetUp();
    if (IsSkipped()) return;
    ecrit(chemin("fonts.conf"),
          "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
          "<fontconfig>\n  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
          "  <selectfont><rejectfont><glob>/usr/local/share/fonts/*</glob></rejectfont>"
          "</selectfont>\n</fontconfig>\n");
    env_.insert("FONTCONFIG_FILE", chemin("fonts.conf"));
    env_.insert("XDG_CACHE_HOME", chemin("cache"));
  }

  // A click at a place of the page (it lies 50 pixels below the window's top).
  static void clic(int x, int y) { clique(principale(), x, y + 50); }

  // The program's fonts in the user's folder.
  QStringList polices_utilisateur() const {
    return QDir(chemin("data/fonts/Quorvine")).entryList({"*.ttf"}, QDir::Files);
  }

  // Ctrl+Q; gives the time from the key to the program's end.
  qint64 quitte() {
    QElapsedTimer chrono;
    chrono.start();
    touches(principale(), {"ctrl+q"});
    EXPECT_TRUE(programme_->waitForFinished(60000)) << "the program did not quit";
    EXPECT_EQ(programme_->exitCode(), 0) << programme_->readAllStandardError().toStdString();
    return chrono.elapsed();
  }
};

TEST_F(InterfacePolices, InstalleLaPoliceCouranteAuLancementEtRetireToutALaFermeture) {
  // Ean 13 with the user's folder at launch and every barcode font uninstalled at close.
  demarre_avec(
      "<main_numero_codage>1</main_numero_codage>"
      "<polices_auto_popup_lancement>2</polices_auto_popup_lancement>"
      "<polices_auto_popup_fermeture>2</polices_auto_popup_fermeture>");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(attend([&] { return !polices_utilisateur().isEmpty(); }, 30000))
      << "the current font was not installed at launch";
  const QStringList installees = polices_utilisateur();
  ASSERT_EQ(installees.size(), 1) << installees.join(' ').toStdString();
  EXPECT_TRUE(QRegularExpression("^EanT\\d+[LNRG]\\.ttf$").match(installees[0]).hasMatch())
      << installees[0].toStdString();
  // A font installed during the run (here by hand, as the manual page would) goes at close too.
  ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVINE_RESOURCES) + "/fonts/C39T24L.ttf",
                          chemin("data/fonts/Quorvine/C39T24L.ttf")));

  QElapsedTimer chrono;
  chrono.start();
  touches(principale(), {"ctrl+q"});
  // The progress window shows while the fonts go, and the close waits for it.
  EXPECT_TRUE(attend([] { return !dialogue().isEmpty(); }, 20000)) << "no progress window";
  ASSERT_TRUE(programme_->waitForFinished(60000)) << "the program did not quit";
  EXPECT_EQ(programme_->exitCode(), 0) << programme_->readAllStandardError().toStdString();
  EXPECT_GE(chrono.elapsed(), 5000);
  EXPECT_TRUE(polices_utilisateur().isEmpty()) << polices_utilisateur().join(' ').toStdString();
}

TEST_F(InterfacePolices, LaPageManuelleInstallePuisDesinstalleLaPoliceChoisie) {
  // The manual page first, listing by name; nothing automatic.
  demarre_avec(
      "<main_contenu>7</main_contenu><onglets_contenu>7</onglets_contenu>"
      "<polices_manu_popup_lister_par>2</polices_manu_popup_lister_par>");
  if (HasFatalFailure()) return;
  EXPECT_TRUE(polices_utilisateur().isEmpty());
  // The list's first row, C128T24A, then the actions menu: the install row's submenu, then
  // "utilisateur".
  clic(100, 110);
  ASSERT_TRUE(ouvre_menu([] { clic(554, 371); })) << "no actions menu; " << etat_programme();
  ASSERT_TRUE(touches_menus({"Down", "Right", "Down", "Return"})) << etat_programme();
  ASSERT_TRUE(attend([&] { return polices_utilisateur() == QStringList{"C128T24A.ttf"}; }, 30000))
      << polices_utilisateur().join(' ').toStdString();
  // The install's report, closed with its button.
  QString rapport;
  ASSERT_TRUE(attend([&] { return !(rapport = dialogue()).isEmpty(); }, 20000)) << "no report";
  touches(rapport, {"Return"});
  ASSERT_TRUE(attend([] { return dialogue().isEmpty(); }, 20000));

  // The same row still selected: the first enabled row is now the uninstall.
  ASSERT_TRUE(ouvre_menu([] { clic(554, 371); })) << "no actions menu; " << etat_programme();
  ASSERT_TRUE(touches_menus({"Down", "Return"})) << etat_programme();
  EXPECT_TRUE(attend([&] { return polices_utilisateur().isEmpty(); }, 30000))
      << polices_utilisateur().join(' ').toStdString();
  quitte();
}

}  // namespace
