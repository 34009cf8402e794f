// The clipboard column page of the real program on a real display (run under Xvfb by the CTest
// entry "interface_xvfb"; skipped without a display, xdotool or xclip): another process (xclip)
// puts a column on the clipboard, the page imports it (Ctrl+V), transcribes it (action menu),
// walks its errors (arrows), takes a pasted value into one cell (cell menu), and exports it back
// (Ctrl+C, then the RTF and HTML forms), which xclip reads from the clipboard under the Linux
// MIME types. Keys and clicks go through xdotool, as a user's would.
#include <QProcess>

#include "affichage.h"

namespace {

class InterfaceColonne : public ProgrammeAffiche {
 protected:
  void SetUp() override {
    ProgrammeAffiche::SetUp();
    if (IsSkipped()) return;
    if (QProcess::execute("xclip", {"-version"}) != 0) GTEST_SKIP() << "no xclip";
  }
  // A click at a place of the column page (the page lies 50 pixels below the window's top, under
  // the menu bar and the tabs).
  static void clic(const QString& fenetre, int x, int y) {
    xdo({"mousemove", "--window", fenetre, QString::number(x), QString::number(y + 50), "click",
         "1"});
    QThread::msleep(500);
  }
  // Another program takes the clipboard with this text.
  static void xclip_met(const QByteArray& texte) {
    QProcess x;
    x.start("xclip", {"-selection", "clipboard", "-i"});
    x.waitForStarted(10000);
    x.write(texte);
    x.closeWriteChannel();
    x.waitForFinished(10000);
    QThread::msleep(300);
  }
  // Waits until the clipboard's form name is `nom` and its text differs from `avant`.
  static bool attend_export(const QString& nom, const QString& type, const QByteArray& avant) {
    return attend(
        [&] {
          return presse_papiers("application/x-quorvine") == nom.toUtf8() &&
                 presse_papiers(type) != avant;
        },
        20000);
  }
};

TEST_F(InterfaceColonne, ImportsTranscribesEditsAndExportsAColumnOfAnotherProgram) {
  // A first start on a display that has just come up may not show its window: one more try.
  const bool fenetre = demarre_jusqu_a({}, [] { return !principale().isEmpty(); });
  if (HasFatalFailure()) return;
  ASSERT_TRUE(fenetre) << "no main window";
  QThread::msleep(2000);
  const QString w = principale();

  // Menu "Code-barres", its item "Transcrire une colonne" (the third from the bottom).
  touches(w, {"alt+f", "Right", "Right", "Up", "Up", "Up", "Return"});
  xclip_met("978020137962\nx\n400638133393\n");
  touches(w, {"ctrl+v"});
  QThread::msleep(2500);

  // "Action", then its second item "Transcrire la colonne à coder".
  clic(w, 587, 371);
  touches(w, {"Down", "Down", "Return"});
  QThread::msleep(2500);
  // The error walk: down twice (one error: the second press beeps and stays).
  clic(w, 529, 377);
  clic(w, 529, 377);

  // The text export, protected: one line per value between quotes.
  touches(w, {"ctrl+c"});
  ASSERT_TRUE(attend_export("format texte", "text/plain", "x\n"))
      << presse_papiers("TARGETS").toStdString();
  const QString texte = QString::fromUtf8(presse_papiers("text/plain;charset=utf-8"));
  QStringList lignes = texte.split('\n');
  ASSERT_EQ(lignes.size(), 3) << texte.toStdString();
  for (const QString& l : lignes) EXPECT_TRUE(l.startsWith('"') && l.endsWith('"'));
  EXPECT_TRUE(lignes[1].contains("caractère")) << lignes[1].toStdString();
  EXPECT_FALSE(lignes[0].contains("caractère"));

  // Another program's value pasted into the second row's cell, through the cell menu: its
  // sixth item, "Coller le presse-papier dans la cellule".
  xclip_met("9780201379624\n");
  clic(w, 100, 160);
  touches(w, {"Down", "Down", "Down", "Down", "Down", "Return"});
  QThread::msleep(800);
  touches(w, {"ctrl+c"});
  ASSERT_TRUE(attend_export("format texte", "text/plain", "9780201379624\n"));
  const QStringList apres =
      QString::fromUtf8(presse_papiers("text/plain;charset=utf-8")).split('\n');
  ASSERT_EQ(apres.size(), 3);
  EXPECT_EQ(apres[0], lignes[0]);
  EXPECT_EQ(apres[2], lignes[2]);
  EXPECT_NE(apres[1], lignes[1]);
  EXPECT_FALSE(apres[1].contains("caractère")) << apres[1].toStdString();

  // The format pop-up's next rows: the page exports again at once as RTF, then as HTML.
  clic(w, 328, 342);
  touches(w, {"Down", "Return"});
  ASSERT_TRUE(attend_export("RTF paragraphes", "text/rtf", {}))
      << presse_papiers("TARGETS").toStdString();
  const QByteArray rtf = presse_papiers("text/rtf");
  EXPECT_TRUE(rtf.startsWith("{\\rtf")) << rtf.left(60).toStdString();
  EXPECT_EQ(presse_papiers("application/rtf"), rtf);
  EXPECT_FALSE(presse_papiers("TARGETS").contains("text/plain"));
  clic(w, 328, 342);
  touches(w, {"Down", "Down", "Return"});
  ASSERT_TRUE(attend_export("HTML paragraphes", "text/html", {}));
  const QByteArray html = presse_papiers("text/html");
  EXPECT_TRUE(html.startsWith("<html")) << html.left(60).toStdString();
  EXPECT_TRUE(html.contains("class=\"ok\""));

  quitte();
}

}  // namespace
