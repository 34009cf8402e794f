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
  static void clic(const QString& fenetre, int x, int y) { clique(fenetre, x, y + 50); }
  // Another program takes the clipboard with this text: once it has, the clipboard gives it.
  static void xclip_met(const QByteArray& texte) {
    QProcess x;
    x.start("xclip", {"-selection", "clipboard", "-i"});
    x.waitForStarted(10000);
    x.write(texte);
    x.closeWriteChannel();
    x.waitForFinished(10000);
    EXPECT_TRUE(attend([&] { return presse_papiers("UTF8_STRING") == texte; }, 20000))
        << "xclip did not take the clipboard";
  }
  // The table's rows on the window (its top at 183, 19 pixels a row) and its columns: the values
  // to code, what the page prints, the error mark.
  static QRect cellule(int ligne, int colonne) {
    static constexpr int bords[] = {38, 299, 562, 611};
    return QRect(QPoint(bords[colonne] + 2, 184 + 19 * ligne),
                 QPoint(bords[colonne + 1] - 2, 198 + 19 * ligne));
  }
  // Whether the cell shows text (dark on its light ground).
  static bool texte_dans(const QString& w, int ligne, int colonne) {
    return image(w).encre(cellule(ligne, colonne));
  }
  // Whether the row is highlighted: the ground of its number, left of its text, is not light.
  static bool surlignee(const QString& w, int ligne) {
    const auto c = image(w).pixel(16, 186 + 19 * ligne);
    return c[0] >= 0 && !essais::clair(c);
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
  attend_fin_du_lancement();
  if (HasFatalFailure()) return;
  const QString w = principale();

  // Menu "Code-barres", its item "Transcrire une colonne" (the third from the bottom).
  ASSERT_TRUE(menu(w, {"alt+f", "Right", "Right", "Up", "Up", "Up", "Return"}));
  xclip_met("978020137962\nx\n400638133393\n");
  touches(w, {"ctrl+v"});
  ASSERT_TRUE(attend([&] { return texte_dans(w, 2, 0); }, 30000))
      << "the column was not imported; " << etat_programme();

  // "Action", then its second item "Transcrire la colonne à coder": each row gets what the page
  // prints (the error row its reason).
  ASSERT_TRUE(ouvre_menu([&] { clic(w, 587, 371); })) << "no action menu; " << etat_programme();
  ASSERT_TRUE(touches_menus({"Down", "Down", "Return"}));
  ASSERT_TRUE(attend([&] {
    return texte_dans(w, 0, 1) && texte_dans(w, 1, 1) && texte_dans(w, 2, 1);
  })) << "the column was not transcribed; "
      << etat_programme();
  // The error walk: down twice (one error, whose row is highlighted: the second press beeps and
  // stays, with nothing to see).
  clic(w, 529, 377);
  ASSERT_TRUE(attend([&] { return surlignee(w, 1); }, 20000)) << "the walk found no error";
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
  ASSERT_TRUE(ouvre_menu([&] { clic(w, 100, 160); })) << "no cell menu; " << etat_programme();
  ASSERT_TRUE(touches_menus({"Down", "Down", "Down", "Down", "Down", "Return"}));
  // The row shows the value pasted (longer than the "x" it replaces) and no error.
  ASSERT_TRUE(attend([&] {
    const essais::image_x e = image(w);
    QRect apres_x = cellule(1, 0);
    apres_x.setLeft(apres_x.left() + 20);
    return e.encre(apres_x) && !e.encre(cellule(1, 2));
  })) << "the value was not pasted into the cell; "
      << etat_programme();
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
  ASSERT_TRUE(ouvre_menu([&] { clic(w, 328, 342); })) << "no format list; " << etat_programme();
  ASSERT_TRUE(touches_menus({"Down", "Return"}));
  ASSERT_TRUE(attend_export("RTF paragraphes", "text/rtf", {}))
      << presse_papiers("TARGETS").toStdString();
  const QByteArray rtf = presse_papiers("text/rtf");
  EXPECT_TRUE(rtf.startsWith("{\\rtf")) << rtf.left(60).toStdString();
  EXPECT_EQ(presse_papiers("application/rtf"), rtf);
  EXPECT_FALSE(presse_papiers("TARGETS").contains("text/plain"));
  ASSERT_TRUE(ouvre_menu([&] { clic(w, 328, 342); })) << "no format list; " << etat_programme();
  ASSERT_TRUE(touches_menus({"Down", "Down", "Return"}));
  ASSERT_TRUE(attend_export("HTML paragraphes", "text/html", {}));
  const QByteArray html = presse_papiers("text/html");
  EXPECT_TRUE(html.startsWith("<html")) << html.left(60).toStdString();
  EXPECT_TRUE(html.contains("class=\"ok\""));

  quitte();
}

}  // namespace
